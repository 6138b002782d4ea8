/*
 * Orders entities for display to the local player. The functor works in steps, and a step decides
 * only when the two entities differ in it: fleets, then the display group, then the rules for
 * planets or for owned entities, and at last the id. The group follows from the local player, the
 * owner and the interfaces that the entity answers. The comparisons take the local player from
 * their first entity's galaxy, so both entities should belong to the same one.
 */
#include "game/player/EntityDisplayOrder.h"

#include "engine/foundation/text/StringUtilities.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"

namespace Velk
{

namespace
{

// The numbers are ranks: the functor puts the higher group first, so combat ships (9) lead and the
// group Other (0) comes last. They also leave this code as plain ints through
// GetLocalPlayerEntityGroup, so renumbering changes both the order and what callers receive.
enum class DisplayGroup
{
    None = -1,
    Other = 0,
    AtPeace = 1,
    NotAtPeace = 2,
    OrbitBody = 3,
    ModuleConstructor = 4,
    CivilianModule = 5,
    ColonyFrigate = 6,
    TacticalModule = 7,
    Squad = 8,
    CombatShip = 9,
};

/// The local player is the viewer of the entity's galaxy.
int GetLocalIndex(Entity& entity)
{
    // The viewer's index is passed on unchanged and then compared with `IPlayer::noIndex`, so both
    // constants for "no player" must be equal.
    static_assert(GalaxyViewer::none == IPlayer::noIndex);
    return GetViewerOf(entity).GetPlayerIndex();
}

/// The local player's entity in the entity's galaxy; null without one.
Entity* FindLocalPlayer(Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    const int local = GetLocalIndex(entity);
    return galaxy && local != IPlayer::noIndex ? galaxy->GetPlayerSystem().FindPlayer(local) : nullptr;
}

// The smaller key comes first and equal keys fall back to the id: keys 2 and 2 with ids 7 and 9
// put the first entity ahead.
bool IsBefore(int a, int b, Entity& first, Entity& second)
{
    return a != b ? a < b : first.GetID() < second.GetID();
}

bool ById(Entity& a, Entity& b)
{
    return a.GetID() < b.GetID();
}

/// Entities of one definition stay together: definitions are ordered by name, which is the same on every run.
bool ByDefinitionThenId(Entity& a, Entity& b)
{
    const int order = StringCompare(a.GetDefinition().GetName().GetName(), b.GetDefinition().GetName().GetName());
    return order != 0 ? order < 0 : ById(a, b);
}

// Looks at the kind of entity alone; the caller has already dealt with orbit bodies and other
// players' entities. The first interface that answers decides, and a module of neither slot type
// ends up in Other.
DisplayGroup GetOwnGroup(Entity& entity)
{
    if (entity.GetISquad())
        return DisplayGroup::Squad;
    if (const IFrigate* frigate = entity.GetIFrigate())
    {
        // A ship that carries cargo fights for nobody, whatever its role.
        if (static_cast<const FrigateDef&>(entity.GetDefinition()).cargoShip.IsCargoShip())
            return DisplayGroup::Other;
        switch (frigate->GetRoleType())
        {
        case FrigateRoleType::ModuleConstructor:
            return DisplayGroup::ModuleConstructor;
        case FrigateRoleType::Colony:
            return DisplayGroup::ColonyFrigate;
        default:
            return DisplayGroup::CombatShip;
        }
    }
    if (entity.GetICapitalShip())
        return DisplayGroup::CombatShip;
    if (const IPlanetModule* module = entity.GetIPlanetModule())
    {
        switch (module->GetDefinition().slotType)
        {
        case PlanetUpgradeSlotType::Civilian:
            return DisplayGroup::CivilianModule;
        case PlanetUpgradeSlotType::Tactical:
            return DisplayGroup::TacticalModule;
        default:
            break;
        }
    }
    return DisplayGroup::Other;
}

// A body that the local player has no record of gets `maxFloat`, which puts it behind those with a
// known time.
float GetTimeSinceLocalPlayerDetected(Entity& planet)
{
    const IOrbitBody* body = planet.GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body ? body->GetLocalPlayerInfo() : nullptr;
    return info ? info->GetTimeSinceDetected() : maxFloat;
}

} // namespace

int GetLocalPlayerEntityGroup(Entity& entity)
{
    const int local = GetLocalIndex(entity);
    // Without a local player the entities of a galaxy all share this group, so the functor's group
    // step cannot separate them.
    if (local == IPlayer::noIndex)
        return int(DisplayGroup::None);
    // Tested before the owner, so a planet stays in this group whoever holds it.
    if (entity.GetIOrbitBody())
        return int(DisplayGroup::OrbitBody);
    const int owner = GetOwnerPlayerIndex(&entity);
    if (owner != IPlayer::noIndex && owner != local)
    {
        const Galaxy* galaxy = entity.GetGalaxy();
        // Without a galaxy there is nobody to ask about peace, and the owner counts as not at
        // peace.
        const bool atPeace = galaxy && galaxy->GetPlayerSystem().IsAtPeaceWith(local, owner);
        return int(atPeace ? DisplayGroup::AtPeace : DisplayGroup::NotAtPeace);
    }
    return int(GetOwnGroup(entity));
}

bool ComparePlanetsForDisplay(Entity& a, Entity& b, bool byOwner)
{
    const int ownerA = GetOwnerPlayerIndex(&a);
    const int ownerB = GetOwnerPlayerIndex(&b);
    if (byOwner)
        return IsBefore(ownerA, ownerB, a, b);

    const int local = GetLocalIndex(a);
    // The test of `local` matters for unowned planets: without it, their owner index could equal a
    // missing local player's and they would count as its own.
    const bool isLocalA = local != IPlayer::noIndex && ownerA == local;
    const bool isLocalB = local != IPlayer::noIndex && ownerB == local;
    if (isLocalA && isLocalB)
    {
        // The smaller time is the earlier change of owner, so the planet held longest comes first.
        // Both entities must be planets here, which the functor tests before it calls.
        const float takenA = a.GetIPlanet()->GetLastTimePlayerOwnerChanged();
        const float takenB = b.GetIPlanet()->GetLastTimePlayerOwnerChanged();
        return takenA != takenB ? takenA < takenB : ById(a, b);
    }
    if (isLocalA != isLocalB)
        return isLocalA;
    // This is time elapsed, not a moment, so smaller means more recent: 5 comes before 40.
    const float seenA = GetTimeSinceLocalPlayerDetected(a);
    const float seenB = GetTimeSinceLocalPlayerDetected(b);
    return seenA != seenB ? seenA < seenB : ById(a, b);
}

bool ComparePlayerOwnedForDisplay(Entity& a, Entity& b)
{
    const int ownerA = GetOwnerPlayerIndex(&a);
    const int ownerB = GetOwnerPlayerIndex(&b);
    // Different owners are settled completely inside this block; the rules after it compare
    // entities of one owner.
    if (ownerA != ownerB)
    {
        // The owners differ, so at most one of them is the local player, and testing `a` alone
        // tells which comes first.
        const int local = GetLocalIndex(a);
        if (local != IPlayer::noIndex && (ownerA == local || ownerB == local))
            return ownerA == local;
        if (Entity* localPlayer = FindLocalPlayer(a))
        {
            // Peace decides when exactly one of the two has it; otherwise the lower owner index
            // comes first.
            PlayerAlliance& alliance = localPlayer->GetIPlayer()->GetAlliance();
            const bool peaceA = alliance.IsAtPeaceWithEntity(&a);
            if (peaceA != alliance.IsAtPeaceWithEntity(&b))
                return peaceA;
        }
        return ownerA < ownerB;
    }

    const ICapitalShip* capitalA = a.GetICapitalShip();
    const ICapitalShip* capitalB = b.GetICapitalShip();
    if (capitalA && capitalB)
    {
        // Higher levels come first, level 6 before level 4, and equal levels go by id.
        const int levelA = capitalA->GetExperienceLevel();
        const int levelB = capitalB->GetExperienceLevel();
        return levelA != levelB ? levelA > levelB : ById(a, b);
    }
    if (a.GetIFrigate() && b.GetIFrigate())
        return CompareFrigatesForDisplay(a, b);
    return ByDefinitionThenId(a, b);
}

bool CompareFrigatesForDisplay(Entity& a, Entity& b)
{
    const bool movesA = CanEntityMove(a);
    if (movesA != CanEntityMove(b))
        return movesA;
    // Both entities must be frigates, since their definitions are read untested. Of the base price
    // only the credits count: 500 comes before 300.
    const float priceA = a.GetIFrigate()->GetFrigateDefinition().basePrice.credits;
    const float priceB = b.GetIFrigate()->GetFrigateDefinition().basePrice.credits;
    if (priceA != priceB)
        return priceA > priceB;
    return ByDefinitionThenId(a, b);
}

bool EntityDisplayOrder::operator()(Entity* a, Entity* b) const
{
    const bool isFleetA = a->GetIFleet() != nullptr;
    if (isFleetA != (b->GetIFleet() != nullptr))
        return isFleetA;

    const int groupA = GetLocalPlayerEntityGroup(*a);
    const int groupB = GetLocalPlayerEntityGroup(*b);
    if (groupA != groupB)
    {
        const bool isNodeA = a->GetIEmpireWindowNode() != nullptr;
        if (isNodeA != (b->GetIEmpireWindowNode() != nullptr))
            return isNodeA;
        // Descending, unlike the owner indices and ids, which ascend.
        return groupA > groupB;
    }
    if (a->GetIPlanet() && b->GetIPlanet())
        return ComparePlanetsForDisplay(*a, *b, planetsByOwner);
    if (a->GetIPlayerOwned() && b->GetIPlayerOwned())
        return ComparePlayerOwnedForDisplay(*a, *b);
    // Reached when the two are neither both planets nor both player-owned.
    return ById(*a, *b);
}

} // namespace Velk
