#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/units/combat/records/ArmorType.h"
#include "game/units/combat/records/AttackType.h"

#include <cstdint>

namespace Velk
{

/// The kinds of combat unit that a fleet's strength counts.
enum class FleetUnitType
{
    Invalid = -1,
    Light,
    Lrm,
    AntiFighter,
    Carrier,
    FighterSquad,
    BomberSquad,
    Defense,
    Support,
    Heavy,
    Siege,
    CapitalShip,
    Count
};

constexpr EnumNames<FleetUnitType> NamesOf(FleetUnitType)
{
    return {"Light",   "Lrm",     "AntiFighter", "Carrier", "FighterSquad", "BomberSquad",
            "Defense", "Support", "Heavy",       "Siege",   "CapitalShip"};
}

/// The fighting strength of a group of entities: damage per second by attack type, hit points by armour type for the
/// combat units and for the rest, and the combat units by kind.
struct FleetInfo : Record
{
    /// "%s-dps" per attack type, "%s-hp" per armour type for the combat units and again for the others, "%s-tt" per
    /// unit type.
    void Describe(Fields& fields) override;

    /// Every value by its bit pattern, doubled when negative, and the counts.
    std::uint32_t GetCheckSum() const;

    /// Some attack type deals damage.
    bool HasAnyDps() const;

    void Clear() { *this = FleetInfo(); }

    EnumArray<AttackType, float> dps = {};
    EnumArray<ArmorType, float> combatHitPoints = {};
    EnumArray<ArmorType, float> otherHitPoints = {};
    EnumArray<FleetUnitType, int> unitCounts = {};
};

} // namespace Velk
