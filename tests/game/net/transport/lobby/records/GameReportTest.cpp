/*
 * Checks which statistic ids a game report asks for, and in what order, and that decoding a report
 * limits the counts it carries.
 */
#include "game/net/transport/lobby/records/GameReport.h"
#include "game/net/transport/wire/WireFields.h"
#include "tests/support/network/RawBytes.h"

#include <gmock/gmock.h>

#include <utility>

namespace Velk
{
namespace
{

TEST(GameReportTest, ReportsTheStatisticsThatTheServiceExpects)
{
    // Each pair is an inclusive range of ids, and the ranges follow each other without gaps in the
    // index: index 15 gives id 16, and index 16 gives id 18.
    const std::pair<int, int> runs[] = {{1, 16},    {18, 24},   {26, 30},   {32, 38},   {40, 93},
                                        {97, 97},   {99, 100},  {102, 108}, {110, 111}, {116, 116},
                                        {118, 127}, {129, 129}, {131, 131}};
    int index = 0;
    for (const auto& [first, last] : runs)
    {
        for (int id = first; id <= last; ++id)
            EXPECT_EQ(int(GameReport::GetReportedStat(index++)), id);
    }

    EXPECT_EQ(GameReport::GetReportedStat(index), GameStat::Invalid);
    EXPECT_EQ(GameReport::GetReportedStat(-1), GameStat::Invalid);
}

TEST(GameReportTest, BelievesACountOnlyAsFarAsItsList)
{
    // The count of 1000 is cut to the 15 entries that the list holds, and -5 gives an empty list.
    const auto report = DecodeRecord<GameReport>(Zeros(576) + Words({1000}) + Zeros(64) + Words({-5}) + Zeros(84));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->capitalShipTypes.GetCount(), 15);
    EXPECT_TRUE(report->abilityTypes.IsEmpty());
}

} // namespace
} // namespace Velk
