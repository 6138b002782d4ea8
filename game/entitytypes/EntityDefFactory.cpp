/*
 * Turns an EntityType into a new definition object of the matching class. CreateDefinition is the
 * way in: it lets CreateUnnamedDefinition pick the class by a switch, gives the result its type
 * and name, and hands ownership to the caller. The fields are filled afterwards, as ReadDefinition
 * does from a file. A type without a class gives null at both steps, so a caller must test the
 * result before using it.
 */
#include "game/entitytypes/EntityDefFactory.h"

#include "game/ai/missions/MissionDef.h"
#include "game/entitytypes/abilities/AbilityDef.h"
#include "game/entitytypes/abilities/BuffDef.h"
#include "game/entitytypes/bodies/PlanetBonusDef.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/entitytypes/bodies/ResourceAsteroidDef.h"
#include "game/entitytypes/bodies/StarDef.h"
#include "game/entitytypes/combat/CannonShellDef.h"
#include "game/entitytypes/combat/DebrisDef.h"
#include "game/entitytypes/combat/EntryVehicleDef.h"
#include "game/entitytypes/combat/WeaponDef.h"
#include "game/entitytypes/interface/EmpireWindowNodeDef.h"
#include "game/entitytypes/interface/PipCloudDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefenseDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_RefineryDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactoryDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_StandardDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePortDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefenseDef.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/entitytypes/player/QuestDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/entitytypes/ships/FleetDef.h"
#include "game/entitytypes/ships/FormationDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/entitytypes/ships/SquadDef.h"

namespace Velk
{
namespace
{

// The object comes back before SetIdentity has given it a type and a name, so it is for
// CreateDefinition alone to call. Each std::unique_ptr of a derived class converts to one of
// EntityDef on return.
std::unique_ptr<EntityDef> CreateUnnamedDefinition(EntityType type)
{
    // The switch has no default and names every enumerator, Invalid and Count included, so a
    // compiler that warns of unhandled enumerators points here when a type is added.
    switch (type)
    {
    case EntityType::Ability:
        return std::make_unique<AbilityDef>();
    case EntityType::Buff:
        return std::make_unique<BuffDef>();
    case EntityType::EmpireWindowNode:
        return std::make_unique<EmpireWindowNodeDef>();
    case EntityType::Fighter:
        return std::make_unique<FighterDef>();
    case EntityType::Squad:
        return std::make_unique<SquadDef>();
    case EntityType::Debris:
        return std::make_unique<DebrisDef>();
    case EntityType::Weapon:
        return std::make_unique<WeaponDef>();
    case EntityType::CannonShell:
        return std::make_unique<CannonShellDef>();
    case EntityType::CapitalShip:
        return std::make_unique<CapitalShipDef>();
    case EntityType::EntryVehicle:
        return std::make_unique<EntryVehicleDef>();
    case EntityType::Fleet:
        return std::make_unique<FleetDef>();
    case EntityType::Formation:
        return std::make_unique<FormationDef>();
    case EntityType::Frigate:
        return std::make_unique<FrigateDef>();
    // The missions share one pool group in RegisterEntityClasses, yet each needs its own case
    // here, since each has its own definition class.
    case EntityType::MissionAttackPlanet:
        return std::make_unique<Mission_AttackPlanetDef>();
    case EntityType::MissionColonize:
        return std::make_unique<Mission_ColonizeDef>();
    case EntityType::MissionExplore:
        return std::make_unique<Mission_ExploreDef>();
    case EntityType::MissionRaid:
        return std::make_unique<Mission_RaidDef>();
    case EntityType::PipCloud:
        return std::make_unique<PipCloudDef>();
    case EntityType::Planet:
        return std::make_unique<PlanetDef>();
    case EntityType::PlanetBonus:
        return std::make_unique<PlanetBonusDef>();
    case EntityType::PlanetConnection:
        return std::make_unique<PlanetConnectionDef>();
    // As in RegisterEntityClasses, the class names carry an "Orbit_" that the enum names lack.
    case EntityType::PlanetModuleHangarDefense:
        return std::make_unique<PlanetModuleOrbit_HangarDefenseDef>();
    case EntityType::PlanetModuleShipFactory:
        return std::make_unique<PlanetModuleOrbit_ShipFactoryDef>();
    case EntityType::PlanetModuleStandard:
        return std::make_unique<PlanetModuleOrbit_StandardDef>();
    case EntityType::PlanetModuleTradePort:
        return std::make_unique<PlanetModuleOrbit_TradePortDef>();
    case EntityType::PlanetModuleRefinery:
        return std::make_unique<PlanetModuleOrbit_RefineryDef>();
    case EntityType::PlanetModuleWeaponDefense:
        return std::make_unique<PlanetModuleOrbit_WeaponDefenseDef>();
    case EntityType::Player:
        return std::make_unique<PlayerDef>();
    case EntityType::Quest:
        return std::make_unique<QuestDef>();
    case EntityType::ResearchSubject:
        return std::make_unique<ResearchSubjectDef>();
    case EntityType::ResourceAsteroid:
        return std::make_unique<ResourceAsteroidDef>();
    case EntityType::Star:
        return std::make_unique<StarDef>();
    // These three end in the null below. PlanetModuleUserAbilityModule has an entry in NamesOf
    // like the real types, but gets no object, and ReadDefinition fails the archive on that null.
    case EntityType::PlanetModuleUserAbilityModule:
    case EntityType::Invalid:
    case EntityType::Count:
        break;
    }
    // A value outside the enumerators, such as one cast from an integer, matches no case and ends
    // here too.
    return nullptr;
}

} // namespace

std::unique_ptr<EntityDef> CreateDefinition(EntityType type, StringView name)
{
    std::unique_ptr<EntityDef> definition = CreateUnnamedDefinition(type);
    // Null is passed on as it is, since there is no object to name. Frigate, for example, gives a
    // FrigateDef with its identity set, while Count gives null and SetIdentity is not called.
    if (definition)
        definition->SetIdentity(type, name);
    return definition;
}

} // namespace Velk
