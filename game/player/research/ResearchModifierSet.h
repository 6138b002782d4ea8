#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "game/planets/records/PlanetType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/research/records/ResearchBoolModifierType.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/units/weapons/records/WeaponClassType.h"

#include <cstdint>

namespace Velk
{

struct ResearchBoolModifierTable;
struct ResearchFloatModifierTable;

/// What a player's research adds up to: one number per kind of float modifier and one switch per kind of bool
/// modifier, with the kinds that name a planet type, an upgrade path or a weapon class summed apart by that link.
struct ResearchModifierSet
{
    /// Every number 0 and every switch off, but every planet type colonizable.
    ResearchModifierSet() { colonizableByPlanetType.items.fill(true); }
    void Reset() { *this = ResearchModifierSet(); }

    /// Routes the entry's value at that level to the kind, or to the kind's linked array.
    void AddFloatModifier(const ResearchFloatModifierTable& entry, float value);

    /// A colonisable-planet entry decides its planet type outright; any other entry can only switch its kind on.
    void ApplyBoolModifier(const ResearchBoolModifierTable& entry, bool on);

    float GetFloat(ResearchFloatModifierType type) const { return IsValid(type) ? floatModifiers[type] : 0.0f; }
    bool GetBool(ResearchBoolModifierType type) const { return IsValid(type) && boolModifiers[type]; }

    /// The arrays by upgrade path take no part.
    std::uint32_t GetCheckSum() const;

    EnumArray<ResearchFloatModifierType, float> floatModifiers = {};
    EnumArray<ResearchBoolModifierType, bool> boolModifiers = {}; ///< PlanetIsColonizable is kept by planet type.
    EnumArray<PlanetType, float> populationCapByPlanetType = {};
    EnumArray<PlanetType, bool> colonizableByPlanetType = {};
    EnumArray<PlanetUpgradePathType, float> upgradeBuildRateByPath = {};
    EnumArray<PlanetUpgradePathType, float> upgradeCostByPath = {};
    EnumArray<WeaponClassType, float> weaponDamageByClass = {};
    EnumArray<WeaponClassType, float> weaponIgnoresShieldsByClass = {};
    EnumArray<WeaponClassType, float> weaponRangeByClass = {};
    EnumArray<WeaponClassType, float> weaponRateOfFireByClass = {};
};

} // namespace Velk
