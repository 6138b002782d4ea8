#include "game/player/stats/PlayerEntityCounts.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/UIDMap.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Velk
{
namespace
{

constexpr Label countLabel = "entityCountTypeCount";
constexpr Label itemLabel = "entityTypeCount";

} // namespace

void PlayerEntityCounts::Describe(Fields& fields)
{
    const std::array<PlayerEntityCountTypeArray*, 4> arrays = {&current, &built, &lost, &killed};
    if (!fields.IsReading())
    {
        for (PlayerEntityCountTypeArray* counts : arrays)
            fields.Array(countLabel, itemLabel, *counts);
        return;
    }
    std::array<CountPlaces, 4> places;
    for (std::size_t array = 0; array < arrays.size(); ++array)
    {
        int read = 0; // The items beyond the headings, which the array drops, come last.
        fields.Array(countLabel, *arrays[array], [&](int& count) {
            fields(itemLabel, count);
            if (read < enumCount<StatCountType>)
                places[array][StatCountType(read++)] = UIDMap::ReadPlace::Here();
        });
    }
    CheckCounts(places);
}

void PlayerEntityCounts::CheckCounts(const std::array<CountPlaces, 4>& places) const
{
    // A unit counts under a heading as it is built and as it is lost, for the same player, so what a heading holds
    // now is what was built under it less what was lost, whoever owned the unit between; what is past only grows.
    const std::array<const PlayerEntityCountTypeArray*, 3> past = {&built, &lost, &killed};
    for (StatCountType type : EnumValues<StatCountType>())
    {
        for (std::size_t array = 0; array < past.size(); ++array)
        {
            const int count = (*past[array])[type];
            if (count >= 0)
                continue;
            const UIDMap::PlaceOfReport place(places[array + 1][type]);
            ReportError("entityTypeCount of %s is %d, which the game cannot take; it must be 0 or more\n",
                        EnumName(type), count);
            return;
        }
        const std::int64_t left = std::int64_t(built[type]) - lost[type];
        if (current[type] == left)
            continue;
        const UIDMap::PlaceOfReport place(places[0][type]);
        ReportError("entityTypeCount of %s is %d, where %d built and %d lost leave %d\n", EnumName(type), current[type],
                    built[type], lost[type], left);
        return;
    }
}

} // namespace Velk
