#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedLoopVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/records/GameStat.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace Velk
{

class Galaxy;

/// The statistics of every normal player in the running game: a sample of each statistic once a minute of game time,
/// the latest 500 samples, and the smallest and largest value that each statistic has had. The statistics screen draws
/// them, a saved game carries them, and the end of a game may write the newest to a file. The values come from the
/// players' own records; these only sample, keep and hand them out.
class GameStats
{
public:
    static constexpr float sampleInterval = 60.0f; ///< Game seconds between two samples.
    static constexpr int samplePeriodTicks = 6000;
    static constexpr int maxSamples = 500;
    static constexpr int pageCount = 9;

    /// One value per statistic, each labelled with the statistic's name.
    struct StatValues : Record
    {
        void Describe(Fields& fields) override;

        float& operator[](GameStat stat) { return values[stat]; }
        float operator[](GameStat stat) const { return values[stat]; }

        EnumArray<GameStat, float> values = {};
    };

    /// One sample: the values of each lobby slot, "P0" to "P9".
    struct StatValuesForPlayers : Record
    {
        void Describe(Fields& fields) override;

        std::array<StatValues, normalPlayerCount> players = {};
    };

    /// Samples the players of the galaxy and the slots of its lobby.
    explicit GameStats(Galaxy& galaxy);

    /// The statistic's label in files; empty for what is no statistic.
    static std::string_view GetStatName(GameStat stat);

    /// "IDS_GameStat_" and the name; empty for what is no statistic.
    static DynamicString GetStatStringId(GameStat stat);

    /// The statistics of a group, which one tab of the statistics screen shows, in its order; none for a group beyond
    /// the last.
    static std::span<const GameStat> GetGroupStats(int group);

    /// At the start of a game: no samples, every extreme 0, except that culture is scaled to at least 100 percent.
    void Reset();

    /// Every tick: a sample on each multiple of `samplePeriodTicks`, from tick 0.
    void Update();

    /// The value of the sample-th oldest sample held; 0 beyond them.
    float GetSampledValue(int sample, int playerIndex, GameStat stat) const;

    /// The value of the newest sample; 0 without one.
    float GetMostRecentValue(int playerIndex, GameStat stat) const;

    int GetSampleCount() const { return sampledStats->GetCount(); }
    float GetFirstSampleTime() const { return firstSampleTime; }
    float GetMinimum(GameStat stat) const { return minSampledStats[stat]; }
    float GetMaximum(GameStat stat) const { return maxSampledStats[stat]; }

    /// What a saved game holds: "firstSampleTime", the time that the samples span, and "mostRecentStats". Reading
    /// starts afresh and keeps the newest sample's values only as extremes; the history begins again with the next
    /// sample.
    void DescribeSavedGamePart(Fields& fields);

    /// Everything, as a saved game's statistics file holds it: "firstSampleTime", "minSampledStats",
    /// "maxSampledStats" and "sampledStats".
    void Describe(Fields& fields);

    /// Takes every sample and extreme of another, which samples the same galaxy.
    void TakeFrom(GameStats&& other);

    /// At the end of a game: the newest sample of each player in a text file of the "Stats" folder named by the month,
    /// day, hour and minute. False when the file cannot be written.
    bool WritePlayerStatsFile() const;

private:
    using History = FixedLoopVector<StatValuesForPlayers, maxSamples>;

    void TakeSample();
    bool IsSampledSlot(int playerIndex) const;
    void Fold(const StatValues& values);
    const StatValuesForPlayers* GetNewestSample() const;

    Galaxy& galaxy;
    float firstSampleTime = 0.0f;                                        ///< Game seconds of the oldest sample held.
    std::unique_ptr<History> sampledStats = std::make_unique<History>(); ///< Oldest first; megabytes, so on the heap.
    StatValues minSampledStats;
    StatValues maxSampledStats;
};

} // namespace Velk
