#include "game/player/stats/PlayerEntityCounts.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/UIDMap.h"

#include <cstdint>

namespace Velk
{
namespace
{

constexpr Label countLabel = "entityCountTypeCount";
constexpr Label itemLabel = "entityTypeCount";

} // namespace

PlayerEntityCounts::PlayerEntityCountTypeArray& PlayerEntityCounts::GetList(CountList list)
{
    using enum CountList;
    switch (list)
    {
    case Now:
        return current;
    case Built:
        return built;
    case Lost:
        return lost;
    default:
        return killed;
    }
}

void PlayerEntityCounts::Describe(Fields& fields)
{
    if (!fields.IsReading())
    {
        for (CountList list : EnumValues<CountList>())
            fields.Array(countLabel, itemLabel, GetList(list));
        return;
    }
    for (CountList list : EnumValues<CountList>())
    {
        int read = 0; // The items beyond the headings, which the array drops, come last.
        fields.Array(countLabel, GetList(list), [&](int& count) {
            fields(itemLabel, count);
            if (read < enumCount<StatCountType>)
                places[list][StatCountType(read++)] = UIDMap::ReadPlace::Here();
        });
    }
    // What is past only grows; what a heading holds now may fall below none, as a unit that another player built
    // is lost.
    for (CountList list : {CountList::Built, CountList::Lost, CountList::Killed})
        for (StatCountType type : EnumValues<StatCountType>())
            if (const int count = GetList(list)[type]; count < 0)
            {
                const UIDMap::PlaceOfReport place(places[list][type]);
                ReportError("entityTypeCount of %s is %d, which the game cannot take; it must be 0 or more\n",
                            EnumName(type), count);
                return;
            }
}

void PlayerEntityCounts::AddLost(CountTotals& totals) const
{
    for (StatCountType type : EnumValues<StatCountType>())
        totals[type] += lost[type];
}

bool PlayerEntityCounts::AreKillsAmongTheLosses(const CountTotals& lostByAll) const
{
    // A unit that a player's unit destroys is lost by its owner, and every unit under a heading has one.
    for (StatCountType type : EnumValues<StatCountType>())
    {
        if (killed[type] <= lostByAll[type])
            continue;
        const UIDMap::PlaceOfReport place(places[CountList::Killed][type]);
        ReportError("entityTypeCount of %s killed is %d, more than the %d that all the players have lost\n",
                    EnumName(type), killed[type], lostByAll[type]);
        return false;
    }
    return true;
}

StatCountType PlayerEntityCounts::FindHeadingOutOfStep() const
{
    // A unit counts under a heading as it is built and as it is lost, for the same player, so what a heading holds
    // now is what was built under it less what was lost, whoever owned the unit between.
    for (StatCountType type : EnumValues<StatCountType>())
        if (current[type] != std::int64_t(built[type]) - lost[type])
            return type;
    return StatCountType::Invalid;
}

void PlayerEntityCounts::ReportOutOfStep(StatCountType type, int held) const
{
    // An edit or a bug changes one of the three. Units held that bear out the count now leave built or lost: the one
    // beyond what the other two make it, as a count raised or a unit counted twice leaves it. Else the count now is
    // the one that lies.
    const auto name = EnumName(type);
    const std::int64_t now = current[type];
    const std::int64_t made = built[type];
    const std::int64_t gone = lost[type];
    if (now != held)
    {
        const UIDMap::PlaceOfReport place(places[CountList::Now][type]);
        ReportError("entityTypeCount of %s is %d, where %d built and %d lost leave %d\n", name, now, made, gone,
                    made - gone);
    }
    else if (made - gone > now)
    {
        const UIDMap::PlaceOfReport place(places[CountList::Built][type]);
        ReportError("entityTypeCount of %s built is %d, where the %d that the player has and the %d lost make %d\n",
                    name, made, now, gone, now + gone);
    }
    else
    {
        const UIDMap::PlaceOfReport place(places[CountList::Lost][type]);
        ReportError("entityTypeCount of %s lost is %d, where the %d built less the %d that the player has leave %d\n",
                    name, gone, made, now, made - now);
    }
}

} // namespace Velk
