/*
 * Lists the roles of planet modules and the names that stand for them. The two lists are matched
 * by position, so a role added to the enum needs its name at the same place in NamesOf.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a planet module is for.
enum class PlanetModuleRoleType
{
    Invalid = -1,
    FrigateFactory,
    CapitalShipFactory,
    Culture,
    TradePort,
    Refinery,
    CrystalExtractor,
    MetalExtractor,
    JumpBlocker,
    WeaponDefense,
    HangarDefense,
    ResearchCombat,
    ResearchNonCombat,
    AntiMatterRecharger,
    NanoWeaponJammer,
    RepairPlatform,
    PhaseGate,
    ShieldGenerator,
    Cannon,
    Count
};

constexpr EnumNames<PlanetModuleRoleType> NamesOf(PlanetModuleRoleType)
{
    // The names are in capitals, unlike the enumerators: CapitalShipFactory has the value 1 and so
    // the second name, CAPITALSHIPFACTORY.
    return {
        "FRIGATEFACTORY",      "CAPITALSHIPFACTORY", "CULTURE",
        "TRADEPORT",           "REFINERY",           "CRYSTALEXTRACTOR",
        "METALEXTRACTOR",      "JUMPBLOCKER",        "WEAPONDEFENSE",
        "HANGARDEFENSE",       "RESEARCHCOMBAT",     "RESEARCHNONCOMBAT",
        "ANTIMATTERRECHARGER", "NANOWEAPONJAMMER",   "REPAIRPLATFORM",
        "PHASEGATE",           "SHIELDGENERATOR",    "CANNON",
    };
}

} // namespace Velk
