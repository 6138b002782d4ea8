#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// A unit's battle record: ten running totals of what it built, lost, took, dealt and destroyed, and the damage that
/// it dealt in the current and in the last completed window of at least 15 seconds.
class IStats
{
public:
    /// Counts and amounts alike are held as floats.
    enum class StatType
    {
        Invalid = -1,
        NumFightersBuilt,
        NumFightersLost,
        ShieldDamageTaken,
        HullDamageTaken,
        ShieldDamageDone,
        HullDamageDone,
        NumFightersKilled,
        NumFrigatesKilled,
        NumCapitalShipsKilled,
        NumModulesKilled,
        Count
    };

    friend constexpr EnumNames<StatType> NamesOf(StatType)
    {
        return {"NumFightersBuilt",      "NumFightersLost", "ShieldDamageTaken", "HullDamageTaken",
                "ShieldDamageDone",      "HullDamageDone",  "NumFightersKilled", "NumFrigatesKilled",
                "NumCapitalShipsKilled", "NumModulesKilled"};
    }

    /// Seconds that a window of recent damage lasts at least.
    static constexpr float recentDamageWindow = 15.0f;

    virtual ~IStats() = default;

    /// The name that also labels the saved value; null for an index outside the ten.
    static const char* GetStatName(int index);

    /// One more of the kind of victim for the statistics that take the killer's credit.
    static void RecordKill(Entity& killer, StatType stat);

    float GetStat(StatType stat) const { return stats[stat]; }
    void AddToStat(StatType stat, float amount) { stats[stat] = float(double(stats[stat]) + amount); }

    /// A window that ended more than 15 seconds after it began becomes the last one, and a new one begins now.
    void AddRecentDamage(float amount);

    float GetRecentDamageDone() const { return recentDamageDoneFrontBuffer; }
    float GetCurrentWindowDamageDone() const { return recentDamageDoneBackBuffer; }
    float GetRecentDamageTime() const { return recentDamageTime; }

    /// The ten totals under their names, then the two windows and when the current one began; all summed.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    float recentDamageDoneBackBuffer = 0.0f;
    float recentDamageDoneFrontBuffer = 0.0f;
    float recentDamageTime = 0.0f; ///< Game time at which the current window began.
    EnumArray<StatType, float> stats = {};
};

/// The statistics that take an entity's credit: its own, or a fighter's squad's; null for anything else.
IStats* GetCreditedStats(Entity& entity);

/// The victim's `taken` total and the attacker's `done` total grow by the amount, which also counts as the attacker's
/// recent damage. Either may be absent.
void RecordDamage(Entity* victim, Entity* attacker, float amount, IStats::StatType taken, IStats::StatType done);

} // namespace Velk
