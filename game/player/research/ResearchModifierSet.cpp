/*
 * Adds up what research grants into arrays indexed by modifier kind, or by the planet type,
 * upgrade path or weapon class an entry is linked to. A linked value goes to its own array alone,
 * so the plain sum of the kind does not contain it. Float values accumulate, so applying an entry
 * twice counts it twice.
 */
#include "game/player/research/ResearchModifierSet.h"

#include "engine/foundation/math/CheckSum.h"
#include "game/player/research/records/ResearchBoolModifierTable.h"
#include "game/player/research/records/ResearchFloatModifierTable.h"

namespace Velk
{
namespace
{

template<class Enum, class T>
std::uint32_t SumArray(const EnumArray<Enum, T>& values)
{
    // Unsigned addition wraps, so a large total is well defined and comes out the same on each
    // machine.
    std::uint32_t sum = 0;
    for (T value : values)
        sum += CalculateCheckSumOfValues(value);
    return sum;
}

} // namespace

void ResearchModifierSet::AddFloatModifier(const ResearchFloatModifierTable& entry, float value)
{
    using enum ResearchFloatModifierType;

    const ResearchFloatModifierType type = entry.modifierType;
    if (!IsValid(type))
        return;

    // Stays null when the entry has no valid link or its kind has no linked array; the value then
    // joins the kind's own sum. A WeaponRangeAdjustment of 0.25 without a weapon class ends in
    // floatModifiers, one with a class in weaponRangeByClass.
    float* linked = nullptr;
    if (type == PlanetPopulationCapAdjustment && IsValid(entry.linkedPlanetType))
        linked = &populationCapByPlanetType[entry.linkedPlanetType];
    else if (type == PlanetUpgradeBuildRateAdjustment && IsValid(entry.linkedPlanetUpgradeType))
        linked = &upgradeBuildRateByPath[entry.linkedPlanetUpgradeType];
    else if (type == PlanetUpgradeCostAdjustment && IsValid(entry.linkedPlanetUpgradeType))
        linked = &upgradeCostByPath[entry.linkedPlanetUpgradeType];
    else if (IsValid(entry.linkedWeaponClass))
    {
        switch (type)
        {
        case WeaponDamageAdjustment:
            linked = &weaponDamageByClass[entry.linkedWeaponClass];
            break;
        case WeaponIgnoresShieldsAdjustment:
            linked = &weaponIgnoresShieldsByClass[entry.linkedWeaponClass];
            break;
        case WeaponRangeAdjustment:
            linked = &weaponRangeByClass[entry.linkedWeaponClass];
            break;
        case WeaponRateOfFireAdjustment:
            linked = &weaponRateOfFireByClass[entry.linkedWeaponClass];
            break;
        // A weapon class on any other kind narrows nothing.
        default:
            break;
        }
    }
    float& sum = linked ? *linked : floatModifiers[type];
    sum += value;
}

void ResearchModifierSet::ApplyBoolModifier(const ResearchBoolModifierTable& entry, bool on)
{
    const ResearchBoolModifierType type = entry.modifierType;
    if (!IsValid(type))
        return;
    // An entry that is off never clears a switch that another one set, so their order does not
    // matter. Planet types are assigned instead: of two entries for one type, the last applied
    // counts.
    if (type != ResearchBoolModifierType::PlanetIsColonizable)
        boolModifiers[type] = boolModifiers[type] || on;
    else if (IsValid(entry.linkedPlanetType))
        colonizableByPlanetType[entry.linkedPlanetType] = on;
}

std::uint32_t ResearchModifierSet::GetCheckSum() const
{
    return SumArray(floatModifiers) + SumArray(populationCapByPlanetType) + SumArray(weaponDamageByClass) +
           SumArray(weaponIgnoresShieldsByClass) + SumArray(weaponRangeByClass) + SumArray(weaponRateOfFireByClass) +
           SumArray(boolModifiers) + SumArray(colonizableByPlanetType);
}

} // namespace Velk
