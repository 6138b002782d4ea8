/*
 * Builds the spawn menu as a tree of pages and carries out what is chosen there. The root page
 * makes one page for each owner choice, and that page builds its whole subtree at once: ships by
 * kind and race, planet bonuses, the shell and the debris. The owner choice is handed down to the
 * ship items, which resolve it to a player index when activated. Each action reads the selection
 * first, then hands ChangeSimulation a callback that holds entity ids rather than pointers. The
 * callback looks the entities up again and does nothing if one of them is gone.
 */
#include "game/session/devtools/SpawnEntityDebugMenuPages.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/session/devtools/DebugMenuContext.h"
#include "game/session/devtools/ForceAllEntitiesDetectedDebugMenuItem.h"
#include "game/session/devtools/PlanetDebugMenuItem.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/projectiles/ICannonShell.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The shell that the developer fires.
constexpr StringView shellDefName = u"CannonShellTech";

StringView GetKindName(SpawnShipKind kind)
{
    return kind == SpawnShipKind::CapitalShip ? u"CapitalShip" : u"Frigate";
}

const IPlayerDef* FindRace(const EntityDefName& name)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(name);
    // The type check is what makes the cast valid; an unknown name and a definition of another
    // type both give null.
    return definition && definition->GetEntityType() == EntityType::Player
               ? &static_cast<const PlayerDef*>(definition)->race
               : nullptr;
}

/// The selectable races in the lobby's order, then every other race.
DynamicVector<EntityDefName> ListRaces()
{
    const AllDefNameEntitySystemHelper& names = EntitySystem::Get().GetAllDefNames();
    // A copy, so that the additions leave the shared list as it was. Selectable races A and B with
    // players B, C and A give A, B, C.
    DynamicVector<EntityDefName> races = names.selectableRaces;
    for (const EntityDefName& race : names.players)
        if (FindEntityDefName(names.selectableRaces.begin(), names.selectableRaces.end(), race) ==
            names.selectableRaces.end())
            races.PushBack(race);
    return races;
}

/// The specific pieces that the definition's damage asks for; none without damage.
void CollectSpecificDebris(const EntityDefName& name, DynamicVector<FixedString<256>>& meshes)
{
    // The damage definition is reached through the entity that the name resolves to, so a name
    // that resolves to nothing adds no meshes.
    Entity* prototype = EntitySystem::Get().ResolveDefName(name);
    const IDamage* damage = prototype ? prototype->GetIDamage() : nullptr;
    if (!damage)
        return;
    for (const FixedString<256>& mesh : damage->GetDamageDefinition().specificDebrisMeshNames)
        meshes.PushBack(mesh);
}

/// Every race's random pieces and those of its modules and fighters, then those of every capital ship and frigate.
DynamicVector<FixedString<256>> CollectAllDebrisMeshes()
{
    // Repeats are kept: a mesh that two definitions name is listed twice and gives two pieces.
    const AllDefNameEntitySystemHelper& names = EntitySystem::Get().GetAllDefNames();
    DynamicVector<FixedString<256>> meshes;
    for (const EntityDefName& raceName : names.players)
    {
        const IPlayerDef* race = FindRace(raceName);
        if (!race)
            continue;
        // The list holds addresses, so both mesh lists are walked in place without being copied,
        // the large pieces first.
        for (const PlayerDebrisData::MeshNames* random :
             {&race->data.debrisData.randomMeshNamesLarge, &race->data.debrisData.randomMeshNamesSmall})
            for (const FixedString<256>& mesh : *random)
                meshes.PushBack(mesh);
        for (const PlayerDefEntities::Page& page : race->entities.planetModuleInfo.pages)
            for (const EntityDefName& module : page)
                CollectSpecificDebris(module, meshes);
        for (const EntityDefName& fighter : race->entities.fighterTypes)
            CollectSpecificDebris(fighter, meshes);
    }
    for (const DynamicVector<EntityDefName>* ships : {&names.capitalShips, &names.frigates})
        for (const EntityDefName& ship : *ships)
            CollectSpecificDebris(ship, meshes);
    return meshes;
}

} // namespace

SpawnOwnerChoice SpawnOwnerChoice::ForPlayer(const Galaxy& galaxy, int playerIndex)
{
    SpawnOwnerChoice choice{.kind = Kind::OnePlayer, .playerIndex = playerIndex};
    // Without a player at the index the name stays empty, but the choice still keeps the index.
    if (Entity* player = galaxy.GetPlayerSystem().GetNormalPlayer(playerIndex))
        choice.name = player->GetIPlayer()->GetName();
    return choice;
}

SpawnOwnerChoice SpawnOwnerChoice::ForKind(Kind kind)
{
    // The index stays at -1, so code that reads playerIndex must check the kind first, as Resolve
    // and GetColor do.
    SpawnOwnerChoice choice{.kind = kind};
    choice.name = kind == Kind::RandomPlayer ? u"Random Player" : u"Active Player";
    return choice;
}

int SpawnOwnerChoice::Resolve(const Galaxy& galaxy) const
{
    switch (kind)
    {
    case Kind::OnePlayer:
        return playerIndex;
    case Kind::RandomPlayer:
        // The draw is scaled and cut down to a whole index: if there were 10 seats, 0.37 would
        // give 3. A draw of exactly 1 would give 10, one past the end, which the minimum brings
        // back to 9. The presentation stream is used because this runs outside the simulation
        // change, whose own stream must not be advanced from here.
        return std::min(normalPlayerCount - 1,
                        int(double(RandomStreams::Get().presentation.GetFloat()) * normalPlayerCount));
    case Kind::ActivePlayer:
        break;
    }
    return galaxy.GetPlayerSystem().GetActivePlayerIndex();
}

void SpawnShipDebugMenuItem::Activate(bool /*isForward*/)
{
    // FindPlanetOf takes a null entity, so an empty selection and an entity with no planet above
    // it end in the same message.
    const Entity* planet = FindPlanetOf(context.GetSelection().GetPrimaryEntity());
    if (!planet)
        return context.Post(kind == SpawnShipKind::CapitalShip ? u"Need planet selected to spawn CapitalShip."
                                                               : u"Need planet selected to spawn Frigate.");
    const int planetId = planet->GetID();
    // Settled before the change is handed over, so a random owner is drawn once for each
    // activation and the callback works with a fixed index.
    const int ownerIndex = owner.Resolve(context.GetGalaxy());
    // The callback reads shipName and kind through this, so the item must still exist when the
    // change runs.
    context.ChangeSimulation([this, planetId, ownerIndex](Galaxy& galaxy) {
        Entity* planet = galaxy.FindEntityById(planetId);
        // A drawn seat that nobody plays gets nothing, though the galaxy holds a player for every seat.
        const PlayerSystem& players = galaxy.GetPlayerSystem();
        if (!planet || !players.GetNormalPlayer(ownerIndex) || !players.IsSlotOccupied(ownerIndex))
            return;
        const bool isCapitalShip = kind == SpawnShipKind::CapitalShip;
        PlanetCapitalShipManagement::SpawnShip(
            shipName, ownerIndex, *planet,
            isCapitalShip ? PlanetModuleRoleType::CapitalShipFactory : PlanetModuleRoleType::FrigateFactory, nullptr);
        if (isCapitalShip)
            return;
        // Just frigates get this far. An owner without an entry at the planet has no knowledge to
        // refresh.
        if (PlayerOrbitBodyInfo* info = planet->GetIOrbitBody()->GetAllPlayerInfo().Find(ownerIndex))
            RefreshOwnerKnowledge(*info);
    });
}

SpawnShipSelectShipDefNamePage::SpawnShipSelectShipDefNamePage(DebugMenu2& menu, DebugMenuContext& context,
                                                               const SpawnOwnerChoice& owner, SpawnShipKind kind,
                                                               const EntityDefName& race)
    : DebugMenuPage(menu)
{
    // A race that is not found still gets its page, with an empty name and no ships; its title
    // then reads like "Random Player::Frigate - Spawn".
    const IPlayerDef* definition = FindRace(race);
    raceName = definition ? StringSystem::Get().GetString(definition->raceNameStringID) : StringView();
    title.Format("%s:%s:%s - Spawn", owner.name, raceName, GetKindName(kind));
    if (!definition)
        return;
    const auto add = [&](const EntityDefName& ship) {
        items.PushBack(std::make_unique<SpawnShipDebugMenuItem>(context, owner, kind, ship));
        AddItem(*items.Back());
    };
    // Capital ships come from the first page of the race's list alone, frigates from the list of
    // all of them.
    if (kind == SpawnShipKind::CapitalShip)
        for (const EntityDefName& ship : definition->entities.capitalShipInfo.pages[0])
            add(ship);
    else
        for (const EntityDefName& ship : definition->entities.frigateInfo.allFrigates)
            add(ship);
}

SpawnShipSelectPlayerRacePage::SpawnShipSelectPlayerRacePage(DebugMenu2& menu, DebugMenuContext& context,
                                                             const SpawnOwnerChoice& owner, SpawnShipKind kind)
    : DebugMenuPage(menu), kind(kind)
{
    title.Format("%s:%s - Select Race", owner.name, GetKindName(kind));
    for (const EntityDefName& race : ListRaces())
    {
        // Each race page is built here with all its ships, not when it is opened. With 6 races,
        // one owner choice therefore makes 12 of them, 6 for each kind.
        pages.PushBack(std::make_unique<SpawnShipSelectShipDefNamePage>(menu, context, owner, kind, race));
        AddItem(*pages.Back());
    }
}

DebugMenuItem2::Text SpawnShipSelectPlayerRacePage::GetText() const
{
    return GetKindName(kind);
}

void SpawnPlanetBonusItem::Activate(bool /*isForward*/)
{
    Entity* planet = context.GetSelection().GetPrimaryEntity();
    // Stricter than for ships: the selected entity must be a planet itself, and its ancestors are
    // not searched.
    if (!planet || !planet->GetIPlanet())
        return context.Post("Need planet selected to add planet bonus.");
    context.ChangeSimulation([this, planetId = planet->GetID()](Galaxy& galaxy) {
        Entity* planet = galaxy.FindEntityById(planetId);
        // The bonus is created only once the planet is found, so a planet that is gone leaves no
        // stray bonus behind.
        Entity* bonus = planet ? galaxy.CreateEntity(bonusName) : nullptr;
        IPlanetBonus* state = bonus ? bonus->GetIPlanetBonus() : nullptr;
        if (!state)
            return;
        // The level becomes part of the game state, so it is drawn from the simulation stream, and
        // before AddBonus, so that the planet receives a bonus whose level is already set.
        state->PickUpgradeLevelNeeded(RandomStreams::Get().simulation);
        planet->GetIPlanet()->GetBonuses().AddBonus(*bonus);
    });
}

SpawnPlanetBonusPage::SpawnPlanetBonusPage(DebugMenu2& menu, DebugMenuContext& context)
    : DebugMenuPage(menu, u"Planet Bonus")
{
    for (const EntityDefName& bonus : EntitySystem::Get().GetAllDefNames().planetBonuses)
    {
        items.PushBack(std::make_unique<SpawnPlanetBonusItem>(context, bonus));
        AddItem(*items.Back());
    }
}

void SpawnCannonShell(DebugMenuContext& context, bool /*isForward*/)
{
    const std::span<Entity* const> selected = context.GetSelection().GetEntities();
    // The size is tested before the indexing, which would otherwise run past a shorter selection.
    // The order of selection gives the direction, and entities after the second are ignored.
    const Entity* from = selected.size() >= 2 ? FindPlanetOf(selected[0]) : nullptr;
    const Entity* to = selected.size() >= 2 ? FindPlanetOf(selected[1]) : nullptr;
    if (!from || !to)
        return context.Post("Failed to spawn cannon shell.");
    context.ChangeSimulation([fromId = from->GetID(), toId = to->GetID()](Galaxy& galaxy) {
        Entity* from = galaxy.FindEntityById(fromId);
        Entity* to = galaxy.FindEntityById(toId);
        Entity* shell = from && to ? galaxy.CreateEntity(EntityDefName(shellDefName)) : nullptr;
        ICannonShell* flight = shell ? shell->GetICannonShell() : nullptr;
        if (!flight)
            return;
        // The shell takes its basis and its player from the firing planet, so it belongs to
        // whoever owns that planet when the change runs. The owner choice of the menu page plays
        // no part.
        flight->Launch(*to, from->GetISpatial()->GetBasis(), from->GetIPlayerOwned()->GetPlayerIndex(), from);
    });
}

void SpawnAllDebris(DebugMenuContext& context, bool /*isForward*/)
{
    // Any entity will do as the source, not just a planet; with nothing selected, nothing happens
    // and no message is posted.
    const Entity* source = context.GetSelection().GetPrimaryEntity();
    if (!source)
        return;
    context.ChangeSimulation([sourceId = source->GetID()](Galaxy& galaxy) {
        Entity* source = galaxy.FindEntityById(sourceId);
        if (!source)
            return;
        // The meshes are gathered inside the change, and each entry of the list gives one piece at
        // the source.
        for (const FixedString<256>& mesh : CollectAllDebrisMeshes())
            SpawnDebrisPiece(*source, mesh);
    });
}

SpawnEntitySelectEntityTypePage::SpawnEntitySelectEntityTypePage(DebugMenu2& menu, DebugMenuContext& context,
                                                                 const SpawnOwnerChoice& owner)
    : DebugMenuPage(menu), context(context), owner(owner),
      capitalShips(menu, context, owner, SpawnShipKind::CapitalShip),
      frigates(menu, context, owner, SpawnShipKind::Frigate), planetBonuses(menu, context),
      cannonShell(context, u"Cannon Shell", SpawnCannonShell), allDebris(context, u"Spawn All Debris", SpawnAllDebris)
{
    title.Format("%s - Select Entity Type", owner.name);
    // The members have different types, so the list names their common base pointer explicitly.
    // Its order is the order in the menu.
    for (DebugMenuItem2* item :
         std::initializer_list<DebugMenuItem2*>{&capitalShips, &frigates, &planetBonuses, &cannonShell, &allDebris})
        AddItem(*item);
}

Color SpawnEntitySelectEntityTypePage::GetColor() const
{
    // Only the choice of one player has an index to look a colour up by; for the others it is -1.
    return owner.kind == SpawnOwnerChoice::Kind::OnePlayer
               ? context.GetGalaxy().GetEntityEffects().GetPlayerColor(owner.playerIndex)
               : DebugMenuPage::GetColor();
}

void SpawnEntityRootPage::CreateItems()
{
    const Galaxy& galaxy = context.GetGalaxy();
    // These two choices are offered whatever seats are taken, and come before the players.
    CreateItem<SpawnEntitySelectEntityTypePage>(menu, context,
                                                SpawnOwnerChoice::ForKind(SpawnOwnerChoice::Kind::ActivePlayer));
    CreateItem<SpawnEntitySelectEntityTypePage>(menu, context,
                                                SpawnOwnerChoice::ForKind(SpawnOwnerChoice::Kind::RandomPlayer));
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // The index is the seat and not the place in the menu: with seats 0 and 3 taken, the choices
    // carry 0 and 3.
    for (int index = 0; index < normalPlayerCount; ++index)
        if (players.IsSlotOccupied(index))
            CreateItem<SpawnEntitySelectEntityTypePage>(menu, context, SpawnOwnerChoice::ForPlayer(galaxy, index));
}

} // namespace Velk
