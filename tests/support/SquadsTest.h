#pragma once

#include "game/galaxy/GalaxyTick.h"
#include "game/units/combat/CombatPlayers.h"
#include "tests/support/ShipsTest.h"

#include <functional>
#include <string_view>

namespace Velk
{

class Entity;
class Galaxy;

/// Every player fights every other and sees all.
class WarringPlayers final : public CombatPlayers
{
public:
    bool HasPlayer(int playerIndex) const override { return playerIndex >= 0; }
    bool IsEnemyEntity(int playerIndex, Entity& entity) const override;
    bool IsEntityDetected(int, Entity&) const override { return true; }
};

/// The AI step as the game spreads it, all at once every 50 ticks: the fast and slow order AI of every unit that
/// takes orders, then every fighter's fast step and its choice of targets.
class SquadAIPass final : public GalaxyPass
{
public:
    explicit SquadAIPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    Galaxy& galaxy;
};

/// A squad of the owner's type, attached to it and asked for, with `count` fighters added at once.
Entity& AttachNewSquad(Galaxy& galaxy, Entity& owner, int type, int count);

/// A galaxy of the game's own carriers, squads and fighters at one planet, with players at war.
class SquadsTest : public ShipsTest
{
protected:
    static constexpr std::string_view carrierName = "CapitalShipTechCarrier";
    static constexpr int combatType = 0;
    static constexpr int bomberType = 1;

    explicit SquadsTest(const std::function<void()>& alsoBeforeLoading = {});
    ~SquadsTest() override;

    /// Built for the owner at the planet, whole and with a full antimatter pool.
    Entity& CreateCarrier(int ownerIndex, const Vector3& position = {});

    /// A frigate of the owner at the planet, whole and armed.
    Entity& CreateFrigateAt(int ownerIndex, const Vector3& position, std::string_view definitionName = frigateName);

    /// A squad of the carrier's type, attached to it, with `count` fighters added at once.
    Entity& AddSquad(Entity& carrier, int type, int count);

    /// The AI step runs from now on.
    void StartAI() { GetGalaxy().BindPass(GalaxyTickStep::AI, aiPass); }

    WarringPlayers players;
    SquadAIPass aiPass{GetGalaxy()};
    Entity* planet = nullptr;
};

} // namespace Velk
