#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The kind of an entity, which decides the class of its definition and its own.
enum class EntityType
{
    Invalid = -1,
    Ability,
    Buff,
    EmpireWindowNode,
    Fighter,
    Squad,
    Debris,
    Weapon,
    CannonShell,
    CapitalShip,
    EntryVehicle,
    Fleet,
    Formation,
    Frigate,
    MissionAttackPlanet,
    MissionColonize,
    MissionExplore,
    MissionRaid,
    PipCloud,
    Planet,
    PlanetBonus,
    PlanetConnection,
    PlanetModuleHangarDefense,
    PlanetModuleShipFactory,
    PlanetModuleStandard,
    PlanetModuleTradePort,
    PlanetModuleRefinery,
    PlanetModuleUserAbilityModule, ///< A name only: no class of definition or entity goes with it.
    PlanetModuleWeaponDefense,
    Player,
    Quest,
    ResearchSubject,
    ResourceAsteroid,
    Star,
    Count
};

constexpr EnumNames<EntityType> NamesOf(EntityType)
{
    return {"Ability",
            "Buff",
            "EmpireWindowNode",
            "Fighter",
            "Squad",
            "Debris",
            "Weapon",
            "CannonShell",
            "CapitalShip",
            "EntryVehicle",
            "Fleet",
            "Formation",
            "Frigate",
            "MissionAttackPlanet",
            "MissionColonize",
            "MissionExplore",
            "MissionRaid",
            "PipCloud",
            "Planet",
            "PlanetBonus",
            "PlanetConnection",
            "PlanetModuleHangarDefense",
            "PlanetModuleShipFactory",
            "PlanetModuleStandard",
            "PlanetModuleTradePort",
            "PlanetModuleRefinery",
            "PlanetModuleUserAbilityModule",
            "PlanetModuleWeaponDefense",
            "Player",
            "Quest",
            "ResearchSubject",
            "ResourceAsteroid",
            "Star"};
}

/// The six types of structure in a planet's orbit that have a class.
constexpr bool IsPlanetModuleType(EntityType type)
{
    return type >= EntityType::PlanetModuleHangarDefense && type <= EntityType::PlanetModuleWeaponDefense &&
           type != EntityType::PlanetModuleUserAbilityModule;
}

} // namespace Velk
