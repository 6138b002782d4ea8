#include "game/ai/planners/ModulePlacementAnchor.h"

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/player/AIListOperations.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace Velk
{
namespace
{

using enum PlanetModuleRoleType;
using Anchor = std::optional<GalaxyPosition>;

/// A new weapon defense stands this far beyond a module that it covers, in weapon ranges, plus a draw of up to one.
constexpr double leastWeaponRangeShare = 0.25;

/// The draw below which a weapon defense covers a jump blocker, and then one below which an economy module.
constexpr float jumpBlockerChance = 0.33f;
constexpr float economyModuleChance = 0.66f;

/// A module that fewer weapon defenses than this have in range counts as unguarded.
constexpr int guardsNeeded = 2;

/// A weapon defense on the ring, without modules to cover, stands this share of its weapon range out.
constexpr double ringWeaponRangeShare = 0.5;

/// The roles whose modules a weapon defense guards first, in order.
constexpr PlanetModuleRoleType guardedRoles[] = {FrigateFactory, CapitalShipFactory, ResearchCombat, ResearchNonCombat,
                                                 Culture,        JumpBlocker,        Refinery,       TradePort};

/// The modules a weapon defense may stand by when none is unguarded, weighed by how often each role appears.
constexpr PlanetModuleRoleType economyRoles[] = {
    FrigateFactory, FrigateFactory,    FrigateFactory,     FrigateFactory,
    FrigateFactory, FrigateFactory,    CapitalShipFactory, CapitalShipFactory,
    ResearchCombat, ResearchNonCombat, ResearchCombat,     ResearchNonCombat,
    Culture,        Refinery,          TradePort};

const GalaxyPosition& PositionOf(Entity& entity)
{
    static const GalaxyPosition none;
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetBasis().position : none;
}

PlanetModuleRoleType RoleOf(Entity& module)
{
    const IPlanetModule* part = module.GetIPlanetModule();
    return part ? part->GetDefinition().roleType : Invalid;
}

float WeaponRangeOf(Entity* entity)
{
    const IAttacker* attacker = entity ? entity->GetIAttacker() : nullptr;
    return attacker ? attacker->GetWeaponRange() : 0.0f;
}

Entity* PickAtRandom(const EntityList& entities)
{
    if (entities.IsEmpty())
        return nullptr;
    return *entities.GetIteratorAtIndex(GetRandomIndex(entities.GetCount(), RandomStreams::Get().simulation));
}

/// The anchor of one module at one planet; the steps of the roles are its members.
class AnchorChoice
{
public:
    AnchorChoice(Entity& planet, const EntityDefName& moduleName)
        : planet(planet), moduleName(moduleName), modules(planet.GetIPlanet()->GetModules()),
          ownerIndex(planet.GetIPlanet()->GetOwnerIndex())
    {}

    GalaxyPosition Choose()
    {
        const Entity* prototype = EntitySystem::Get().ResolveDefName(moduleName, ownerIndex);
        const IPlanetModule* module = prototype ? const_cast<Entity*>(prototype)->GetIPlanetModule() : nullptr;
        const PlanetModuleRoleType role = module ? module->GetDefinition().roleType : Invalid;
        switch (role)
        {
        case JumpBlocker:
            return Either({[&] { return AnchorTowardThreat(); }, [&] { return AnchorTowardNeutral(); },
                           [&] { return AnchorTowardUnexplored(); }, [&] { return AnchorTowardFriendly(); },
                           [&] { return AnchorAtExistingModule(Invalid); }},
                          [&] { return AnchorOnRing(); });
        case WeaponDefense:
            return ForWeaponDefense();
        case FrigateFactory:
        case CapitalShipFactory:
            return Either(
                {[&] { return AnchorAtExistingModule(role); },
                 [&] { return AnchorAtExistingModule(role == FrigateFactory ? CapitalShipFactory : FrigateFactory); },
                 [&] { return AnchorTowardThreat(); }, [&] { return AnchorTowardNeutral(); },
                 [&] { return AnchorTowardFriendly(); }, [&] { return AnchorTowardUnexplored(); },
                 [&] { return AnchorAtExistingModule(Invalid); }},
                [&] { return AnchorOnRing(); });
        case TradePort:
        case Refinery:
            return Either({[&] { return AnchorTowardFriendly(); }, [&] { return AnchorTowardUnexplored(); }},
                          [&] { return AnchorOnRing(); });
        default:
            return Either({[&] { return AnchorAtExistingModule(WeaponDefense); },
                           [&] { return role == RepairPlatform ? Anchor() : AnchorAtExistingModule(RepairPlatform); },
                           [&] { return AnchorAtExistingModule(Invalid); }},
                          [&] { return AnchorOnRingAtDistance(0.0f); });
        }
    }

private:
    using Step = std::function<Anchor()>;

    /// The first step that gives a position, else the last, which always does.
    static GalaxyPosition Either(std::initializer_list<Step> steps, const std::function<GalaxyPosition()>& last)
    {
        for (const Step& step : steps)
            if (Anchor found = step())
                return *found;
        return last();
    }

    Anchor AnchorTowardThreat() const { return AnchorTowardNeighbour<IsPlanetAThreat>(); }
    Anchor AnchorTowardNeutral() const { return AnchorTowardNeighbour<IsPlanetNeutral>(); }
    Anchor AnchorTowardFriendly() const { return AnchorTowardNeighbour<IsPlanetFriendly>(); }
    Anchor AnchorTowardUnexplored() const { return AnchorTowardNeighbour<IsPlanetUnexplored>(); }

    /// The ring point toward a random neighbour that passes the filter for the planet's owner.
    template<class Filter>
    Anchor AnchorTowardNeighbour() const
    {
        const IOrbitBody* body = planet.GetIOrbitBody();
        const Galaxy* galaxy = planet.GetGalaxy();
        if (ownerIndex == -1 || !body || !galaxy)
            return {};
        EntityList neighbours;
        body->GetNeighbourPlanets(neighbours, nullptr, Filter(ownerIndex, galaxy->GetPlayerSystem()));
        Entity* neighbour = PickAtRandom(neighbours);
        return neighbour ? Anchor(GetRingPointToward(*neighbour)) : Anchor();
    }

    GalaxyPosition GetRingPointToward(Entity& neighbour) const
    {
        const GalaxyPosition& centre = PositionOf(planet);
        const Vector3 toNeighbour = GalaxyPosition::GetVectorToAbsolute(centre, PositionOf(neighbour));
        // Modules stay in the planet's plane unless the game lets them be placed above or below it.
        const Galaxy* galaxy = planet.GetGalaxy();
        const bool isOffPlaneAllowed = galaxy && galaxy->GetSetup().allowModuleHeight;
        const Vector3 direction =
            isOffPlaneAllowed ? toNeighbour.GetNormalized() : FlattenIntoPlane(toNeighbour.GetNormalized());
        return centre.Add(direction * modules.GetModuleRingRadius());
    }

    /// The direction without its part along the planet's axis, normalised: zero when it was along the axis.
    Vector3 FlattenIntoPlane(const Vector3& direction) const
    {
        const ISpatial* spatial = planet.GetISpatial();
        const Vector3 axis = spatial ? spatial->GetBasis().rotation.up : Vector3::UnitY();
        const double lengthSquared = axis.GetLengthSquared();
        if (!(lengthSquared > 0.0))
            return direction.GetNormalized();
        const double share = Vector3::DotUnrounded(direction, axis) / lengthSquared;
        const Vector3 flat{float(direction.x - share * axis.x), float(direction.y - share * axis.y),
                           float(direction.z - share * axis.z)};
        return flat.GetNormalized();
    }

    /// At a random module that the planet's owner has of the role, of any role for Invalid.
    Anchor AnchorAtExistingModule(PlanetModuleRoleType role) const
    {
        EntityList candidates;
        for (Entity* module : modules.GetModulesOwnedByPlanet())
            if (role == Invalid || RoleOf(*module) == role)
                candidates.PushBack(module);
        Entity* picked = PickAtRandom(candidates);
        return picked ? Anchor(PositionOf(*picked)) : Anchor();
    }

    /// At the first living module of the role that fewer than two living weapon defenses have in range.
    Anchor AnchorAtUnguardedModule(PlanetModuleRoleType role) const
    {
        EntityList guarded;
        EntityList guards;
        CollectModulesOfRole(modules.GetAllModules(), guarded, role, false);
        CollectModulesOfRole(modules.GetAllModules(), guards, WeaponDefense, false);
        for (Entity* module : guarded)
        {
            int coveredBy = 0;
            for (Entity* guard : guards)
            {
                const float distance =
                    guard == module
                        ? 0.0f
                        : GalaxyPosition::GetVectorToAbsolute(PositionOf(*guard), PositionOf(*module)).GetLength();
                if (WeaponRangeOf(guard) >= distance)
                    ++coveredBy;
            }
            if (coveredBy < guardsNeeded)
                return PositionOf(*module);
        }
        return {};
    }

    Anchor AnchorAtRandomEconomyModule() const
    {
        FixedVector<int, 15> roles;
        for (PlanetModuleRoleType role : economyRoles)
            roles.PushBack(int(role));
        for (int role : GetRandomPermutation(RandomStreams::Get().simulation, roles))
            if (Anchor found = AnchorAtExistingModule(PlanetModuleRoleType(role)))
                return found;
        return {};
    }

    GalaxyPosition ForWeaponDefense() const
    {
        RandomStream& random = RandomStreams::Get().simulation;
        Anchor found;
        for (PlanetModuleRoleType role : guardedRoles)
            if ((found = AnchorAtUnguardedModule(role)))
                break;
        // Drawn whether or not a module was found: peers must stay in step.
        const float chance = random.GetFloat();
        if (!found && chance <= jumpBlockerChance)
            found = AnchorAtExistingModule(JumpBlocker);
        if (!found && chance <= economyModuleChance)
            found = AnchorAtRandomEconomyModule();

        if (found)
        {
            const Vector3 direction = FlattenIntoPlane(random.GetUnitVector());
            const double share = double(random.GetFloat()) + leastWeaponRangeShare;
            const double range = WeaponRangeOf(EntitySystem::Get().ResolveDefName(moduleName, ownerIndex));
            return found->Add(direction * float(share * range));
        }
        Entity* unowned = EntitySystem::Get().ResolveDefName(moduleName, -1);
        if (!unowned)
            return AnchorOnRing();
        return AnchorOnRingAtDistance(float(ringWeaponRangeShare * WeaponRangeOf(unowned)));
    }

    GalaxyPosition AnchorOnRing() const
    {
        return modules.GetRandomModulePosition(RandomStreams::Get().simulation, 0.0f, 1.0f);
    }

    GalaxyPosition AnchorOnRingAtDistance(float distance) const
    {
        return modules.GetPositionOnModuleRing(RandomStreams::Get().simulation, distance);
    }

    Entity& planet;
    const EntityDefName& moduleName;
    const PlanetModules& modules;
    int ownerIndex;
};

} // namespace

GalaxyPosition ChooseModulePlacementAnchor(Entity& planet, const EntityDefName& moduleName)
{
    if (!planet.GetIPlanet())
    {
        const ISpatial* spatial = planet.GetISpatial();
        return spatial ? spatial->GetBasis().position : GalaxyPosition();
    }
    return AnchorChoice(planet, moduleName).Choose();
}

} // namespace Velk
