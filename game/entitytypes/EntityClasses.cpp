/*
 * Tells an EntityPool which C++ class stands for each entity type, with one Register call per
 * type. Each call pairs an EntityType with EntityClass::Of for the class and, for most, an
 * EntityPoolGroup. Planet, Player, ResearchSubject and Star go without a group.
 * CreateUnnamedDefinition covers the same 32 types with their definition classes, so a type added
 * here needs a case there as well: without it CreateDefinition gives null for the type, and
 * LoadDefinition fails on its files.
 */
#include "game/entitytypes/EntityClasses.h"

#include "game/ai/missions/Mission_AttackPlanet.h"
#include "game/ai/missions/Mission_Colonize.h"
#include "game/ai/missions/Mission_Explore.h"
#include "game/ai/missions/Mission_Raid.h"
#include "game/entity/EntityPool.h"
#include "game/entitytypes/abilities/Ability.h"
#include "game/entitytypes/abilities/Buff.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/bodies/PlanetBonus.h"
#include "game/entitytypes/bodies/PlanetConnection.h"
#include "game/entitytypes/bodies/ResourceAsteroid.h"
#include "game/entitytypes/bodies/Star.h"
#include "game/entitytypes/combat/CannonShell.h"
#include "game/entitytypes/combat/Debris.h"
#include "game/entitytypes/combat/EntryVehicle.h"
#include "game/entitytypes/combat/Weapon.h"
#include "game/entitytypes/interface/EmpireWindowNode.h"
#include "game/entitytypes/interface/PipCloud.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefense.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_Refinery.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactory.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_Standard.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePort.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefense.h"
#include "game/entitytypes/player/Player.h"
#include "game/entitytypes/player/Quest.h"
#include "game/entitytypes/player/ResearchSubject.h"
#include "game/entitytypes/ships/CapitalShip.h"
#include "game/entitytypes/ships/Fighter.h"
#include "game/entitytypes/ships/Fleet.h"
#include "game/entitytypes/ships/Formation.h"
#include "game/entitytypes/ships/Frigate.h"
#include "game/entitytypes/ships/Squad.h"

namespace Velk
{

// Of the 33 types between Invalid and Count, only PlanetModuleUserAbilityModule has no row. The
// rows do not follow the enum's order: CannonShell comes third here and eighth there. To see
// whether a type is missing, compare with the enum by name, not by position.
void RegisterEntityClasses(EntityPool& pool)
{
    // Ability names AbilityDef as its Definition, the same class that CreateUnnamedDefinition
    // makes for this type. The two must stay in step, as the constructor of Ability takes no other
    // definition.
    pool.Register(EntityType::Ability, EntityClass::Of<Ability>(EntityPoolGroup::Ability));
    pool.Register(EntityType::Buff, EntityClass::Of<Buff>(EntityPoolGroup::Buff));
    pool.Register(EntityType::CannonShell, EntityClass::Of<CannonShell>(EntityPoolGroup::CannonShell));
    pool.Register(EntityType::CapitalShip, EntityClass::Of<CapitalShip>(EntityPoolGroup::CapitalShip));
    pool.Register(EntityType::Debris, EntityClass::Of<Debris>(EntityPoolGroup::Debris));
    pool.Register(EntityType::EmpireWindowNode, EntityClass::Of<EmpireWindowNode>(EntityPoolGroup::EmpireWindowNode));
    pool.Register(EntityType::EntryVehicle, EntityClass::Of<EntryVehicle>(EntityPoolGroup::EntryVehicle));
    pool.Register(EntityType::Fighter, EntityClass::Of<Fighter>(EntityPoolGroup::Fighter));
    pool.Register(EntityType::Fleet, EntityClass::Of<Fleet>(EntityPoolGroup::Fleet));
    pool.Register(EntityType::Formation, EntityClass::Of<Formation>(EntityPoolGroup::Formation));
    pool.Register(EntityType::Frigate, EntityClass::Of<Frigate>(EntityPoolGroup::Frigate));
    // The four missions are classes of their own but share the group Mission, so the group alone
    // does not tell which class an entity has.
    pool.Register(EntityType::MissionAttackPlanet, EntityClass::Of<Mission_AttackPlanet>(EntityPoolGroup::Mission));
    pool.Register(EntityType::MissionColonize, EntityClass::Of<Mission_Colonize>(EntityPoolGroup::Mission));
    pool.Register(EntityType::MissionExplore, EntityClass::Of<Mission_Explore>(EntityPoolGroup::Mission));
    pool.Register(EntityType::MissionRaid, EntityClass::Of<Mission_Raid>(EntityPoolGroup::Mission));
    pool.Register(EntityType::PipCloud, EntityClass::Of<PipCloud>(EntityPoolGroup::PipCloud));
    // No group is given here, nor for Player, ResearchSubject and Star below, which leaves it to
    // whatever Of takes when called without one.
    pool.Register(EntityType::Planet, EntityClass::Of<Planet>());
    pool.Register(EntityType::PlanetBonus, EntityClass::Of<PlanetBonus>(EntityPoolGroup::PlanetBonus));
    pool.Register(EntityType::PlanetConnection, EntityClass::Of<PlanetConnection>(EntityPoolGroup::PlanetConnection));
    // The six types for which IsPlanetModuleType answers true share the group PlanetModule. The
    // enum names lack the "Orbit_" of the class names: PlanetModuleHangarDefense goes with
    // PlanetModuleOrbit_HangarDefense. Nothing in a row's form shows a mismatched pair, so compare
    // both names when changing one.
    pool.Register(EntityType::PlanetModuleHangarDefense,
                  EntityClass::Of<PlanetModuleOrbit_HangarDefense>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::PlanetModuleShipFactory,
                  EntityClass::Of<PlanetModuleOrbit_ShipFactory>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::PlanetModuleStandard,
                  EntityClass::Of<PlanetModuleOrbit_Standard>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::PlanetModuleTradePort,
                  EntityClass::Of<PlanetModuleOrbit_TradePort>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::PlanetModuleRefinery,
                  EntityClass::Of<PlanetModuleOrbit_Refinery>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::PlanetModuleWeaponDefense,
                  EntityClass::Of<PlanetModuleOrbit_WeaponDefense>(EntityPoolGroup::PlanetModule));
    pool.Register(EntityType::Player, EntityClass::Of<Player>());
    pool.Register(EntityType::Quest, EntityClass::Of<Quest>(EntityPoolGroup::Quest));
    pool.Register(EntityType::ResearchSubject, EntityClass::Of<ResearchSubject>());
    pool.Register(EntityType::ResourceAsteroid, EntityClass::Of<ResourceAsteroid>(EntityPoolGroup::ResourceAsteroid));
    pool.Register(EntityType::Squad, EntityClass::Of<Squad>(EntityPoolGroup::Squad));
    pool.Register(EntityType::Star, EntityClass::Of<Star>());
    pool.Register(EntityType::Weapon, EntityClass::Of<Weapon>(EntityPoolGroup::Weapon));
}

} // namespace Velk
