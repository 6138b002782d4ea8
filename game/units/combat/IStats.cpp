/*
 * Keeps battle totals and a two-buffer measure of recent damage, and finds the record that a deed
 * is credited to. RecordKill and RecordDamage both go through GetCreditedStats, so an entity
 * without a record to credit is passed over. DescribeState lists the values once for both the
 * saved state and the checksum.
 */
#include "game/units/combat/IStats.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/rules/GameClock.h"
#include "game/rules/StatisticBounds.h"
#include "game/units/squads/IFighter.h"

namespace Velk
{

const char* IStats::GetStatName(int index)
{
    const StatType stat = StatType(index);
    return IsValid(stat) ? EnumName(stat).data() : nullptr;
}

void IStats::RecordKill(Entity& killer, StatType stat)
{
    if (IStats* stats = GetCreditedStats(killer))
        stats->AddToStat(stat, 1.0f);
}

void IStats::AddRecentDamage(float amount)
{
    const float now = float(GameClock::Get().GetGameTime());
    // The window rolls over only when damage arrives, so the old figures stand through a lull. Say
    // a window began at 100 and holds 40 damage: 10 more at 130 moves the 40 to the front buffer
    // and opens a window at 130 that holds 10.
    if (double(now) - recentDamageTime > recentDamageWindow)
    {
        recentDamageTime = now;
        recentDamageDoneFrontBuffer = recentDamageDoneBackBuffer;
        recentDamageDoneBackBuffer = 0.0f;
    }
    recentDamageDoneBackBuffer = float(double(recentDamageDoneBackBuffer) + amount);
}

void IStats::DescribeState(Fields& fields)
{
    fields.Keyed("%s", stats, statisticBounds);
    fields("recentDamageDoneBackBuffer", recentDamageDoneBackBuffer, statisticBounds);
    fields("recentDamageDoneFrontBuffer", recentDamageDoneFrontBuffer, statisticBounds);
    fields("recentDamageTime", recentDamageTime, GameClock::timeBounds);
}

std::uint32_t IStats::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

IStats* GetCreditedStats(Entity& entity)
{
    if (IStats* stats = entity.GetIStats())
        return stats;
    // Strike craft keep no record of their own: their squad's counts for them.
    const IFighter* fighter = entity.GetIFighter();
    // A fighter without a squad yields null, and its deeds are counted nowhere.
    Entity* squad = fighter ? fighter->GetSquad() : nullptr;
    return squad ? squad->GetIStats() : nullptr;
}

void RecordDamage(Entity* victim, Entity* attacker, float amount, IStats::StatType taken, IStats::StatType done)
{
    if (IStats* stats = victim ? GetCreditedStats(*victim) : nullptr)
        stats->AddToStat(taken, amount);
    if (IStats* stats = attacker ? GetCreditedStats(*attacker) : nullptr)
    {
        stats->AddToStat(done, amount);
        stats->AddRecentDamage(amount);
    }
}

} // namespace Velk
