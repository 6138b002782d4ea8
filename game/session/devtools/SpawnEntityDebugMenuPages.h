#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityDefName.h"
#include "game/session/devtools/ContextDebugMenuItem.h"
#include "game/session/devtools/GeneratedDebugMenuPage.h"

#include <memory>

namespace Velk
{

class Galaxy;

/// For whom the developer spawns: one lobby player, a player drawn at each choice, or the active player.
struct SpawnOwnerChoice
{
    enum class Kind
    {
        OnePlayer,
        RandomPlayer,
        ActivePlayer,
    };

    static SpawnOwnerChoice ForPlayer(const Galaxy& galaxy, int playerIndex);
    static SpawnOwnerChoice ForKind(Kind kind);

    /// The player index that the choice stands for now; a random one is drawn from the presentation stream.
    int Resolve(const Galaxy& galaxy) const;

    Kind kind = Kind::ActivePlayer;
    int playerIndex = -1;  ///< Of one player.
    FixedString<256> name; ///< The player's name, "Random Player" or "Active Player".
};

enum class SpawnShipKind
{
    CapitalShip,
    Frigate,
};

/// A finished ship of the definition for the owner, at the planet of the selection's primary entity.
class SpawnShipDebugMenuItem final : public ContextDebugMenuItem
{
public:
    SpawnShipDebugMenuItem(DebugMenuContext& context, const SpawnOwnerChoice& owner, SpawnShipKind kind,
                           const EntityDefName& shipName)
        : ContextDebugMenuItem(context, {}), owner(owner), kind(kind), shipName(shipName)
    {}

    void Activate(bool isForward) override;

protected:
    Text GetText() const override { return shipName.GetName(); }

private:
    SpawnOwnerChoice owner;
    SpawnShipKind kind;
    EntityDefName shipName;
};

/// The ships of one kind of one race.
class SpawnShipSelectShipDefNamePage final : public DebugMenuPage
{
public:
    SpawnShipSelectShipDefNamePage(DebugMenu2& menu, DebugMenuContext& context, const SpawnOwnerChoice& owner,
                                   SpawnShipKind kind, const EntityDefName& race);

protected:
    Text GetTitle() const override { return title; }
    Text GetText() const override { return raceName; }

private:
    Text title;
    Text raceName;
    DynamicVector<std::unique_ptr<SpawnShipDebugMenuItem>> items;
};

/// The races, selectable ones first, each with its ships of one kind.
class SpawnShipSelectPlayerRacePage final : public DebugMenuPage
{
public:
    SpawnShipSelectPlayerRacePage(DebugMenu2& menu, DebugMenuContext& context, const SpawnOwnerChoice& owner,
                                  SpawnShipKind kind);

protected:
    Text GetTitle() const override { return title; }
    Text GetText() const override;

private:
    SpawnShipKind kind;
    Text title;
    DynamicVector<std::unique_ptr<SpawnShipSelectShipDefNamePage>> pages;
};

/// A bonus of the definition joins the bonuses of the selected planet.
class SpawnPlanetBonusItem final : public ContextDebugMenuItem
{
public:
    SpawnPlanetBonusItem(DebugMenuContext& context, const EntityDefName& bonusName)
        : ContextDebugMenuItem(context, {}), bonusName(bonusName)
    {}

    void Activate(bool isForward) override;

protected:
    Text GetText() const override { return bonusName.GetName(); }

private:
    EntityDefName bonusName;
};

/// One item for each planet bonus definition.
class SpawnPlanetBonusPage final : public DebugMenuPage
{
public:
    SpawnPlanetBonusPage(DebugMenu2& menu, DebugMenuContext& context);

private:
    DynamicVector<std::unique_ptr<SpawnPlanetBonusItem>> items;
};

/// A shell from the planet of the first selected entity at that of the second.
void SpawnCannonShell(DebugMenuContext& context, bool isForward);

/// At the selection's primary entity, one piece of every debris mesh that the races and the ships name.
void SpawnAllDebris(DebugMenuContext& context, bool isForward);

/// What can be spawned for one owner choice.
class SpawnEntitySelectEntityTypePage final : public DebugMenuPage
{
public:
    SpawnEntitySelectEntityTypePage(DebugMenu2& menu, DebugMenuContext& context, const SpawnOwnerChoice& owner);

    /// One player's colour; white otherwise.
    Color GetColor() const override;

protected:
    Text GetTitle() const override { return title; }
    Text GetText() const override { return owner.name; }

private:
    DebugMenuContext& context;
    SpawnOwnerChoice owner;
    Text title;
    SpawnShipSelectPlayerRacePage capitalShips;
    SpawnShipSelectPlayerRacePage frigates;
    SpawnPlanetBonusPage planetBonuses;
    ContextDebugMenuItem cannonShell;
    ContextDebugMenuItem allDebris;
};

/// "Active Player", "Random Player", then each lobby player who plays, listed afresh at each opening.
class SpawnEntityRootPage final : public ContextGeneratedDebugMenuPage
{
public:
    SpawnEntityRootPage(DebugMenu2& menu, DebugMenuContext& context)
        : ContextGeneratedDebugMenuPage(menu, context, u"Spawn Entity"), menu(menu)
    {}

private:
    void CreateItems() override;

    DebugMenu2& menu;
};

} // namespace Velk
