#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/units/combat/records/ArmorType.h"
#include "game/units/combat/records/AttackType.h"

#include <cstdint>

namespace Velk
{

class Entity;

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
/// combat units and for the rest, and the combat units by kind. Two strengths compare by the time that each needs to
/// destroy the other's combat units.
struct FleetInfo : Record
{
    using HitPoints = EnumArray<ArmorType, float>;

    /// "%s-dps" per attack type, "%s-hp" per armour type for the combat units and again for the others, "%s-tt" per
    /// unit type.
    void Describe(Fields& fields) override;

    /// Every value by its bit pattern, doubled when negative, and the counts.
    std::uint32_t GetCheckSum() const;

    void Clear() { *this = FleetInfo(); }

    /// A live entity of the running game adds its current strength, a prototype made from a definition (`live`
    /// false) its full strength. A carrier adds the fighters of its squads. A dead entity adds nothing.
    void AddEntity(Entity& entity, bool live);

    /// Each entity of the list as a live one.
    void AddEntitiesOfList(const EntityList& list);

    /// The other's damage and hit points; the unit counts stay.
    void Accumulate(const FleetInfo& other);

    /// Some attack type deals damage.
    bool HasAnyDps() const;
    float GetTotalDps() const;

    /// Seconds that `attacker` needs to destroy `hitPoints`: 0 for none, the largest float when some armour type
    /// takes no damage from it.
    static float GetTimeToKill(const HitPoints& hitPoints, const FleetInfo& attacker);

    /// The time that this fleet needs to destroy the other's combat units over the time that the other needs to
    /// destroy this one's; below 1 when this one wins. The largest float when the other cannot harm this one.
    float GetKillTimeRatio(const FleetInfo& other) const;

    /// False also for a ratio that compares unordered.
    bool IsKillTimeRatioAbove(const FleetInfo& other, float threshold) const;

    EnumArray<AttackType, float> dps = {};
    HitPoints combatHitPoints = {};
    HitPoints otherHitPoints = {};
    EnumArray<FleetUnitType, int> unitCounts = {};

private:
    void AddCombatUnit(Entity& entity, float hitPoints, bool live);

    /// The fighters of a carrier's squads: those it has, or for a prototype those of full squads of its kinds.
    void AddSquadsOf(Entity& owner, bool live);
};

} // namespace Velk
