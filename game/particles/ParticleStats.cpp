/*
 * Gathers work counts per frame and prints them with the pool figures and two tables of
 * definitions. AddUpdate adds to the current slot of a ring, NextFrame moves on to the next slot,
 * and PrintPage averages the others. The tables are built anew for each print: ListActive sums up
 * the running simulations, while ListWorst ranks the peaks stored in the loaded definitions, which
 * remain after their simulations have ended.
 */
#include "game/particles/ParticleStats.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSystem.h"
#include "game/particles/running/ParticleSimulation.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace Velk
{
namespace
{

constexpr Point pagePosition = {5, 10};
constexpr NamedColor headingColor = NamedColor::Yellow;
constexpr int maxTableRows = 10;
constexpr float millisecondsPerSecond = 1000.0f;

/// A row of a table: the figures of one definition.
struct CombinedParticleSimulationStats
{
    const ParticleSimulationDefinition* definition = nullptr;
    int particles = 0;
    float updateTime = 0.0f; ///< Seconds.
    int instances = 0;
};

using Row = CombinedParticleSimulationStats;

struct TableTexts
{
    std::string_view whenEmpty;
    std::string_view title;
    std::string_view particles;
    std::string_view updateTime;
    std::string_view instances;
};

constexpr TableTexts activeTexts = {"No active particle simulations...", "(Active Simulations)", "TotalParticleCount",
                                    "TotalUpdateTime(ms)", "Instances"};
constexpr TableTexts worstTexts = {"No particle simulations created...", "(Worst Simulations)", "MaxParticleCount",
                                   "MaxUpdateTime(ms)", "MaxInstances"};

DynamicVector<Row> ListActive(const ParticleSystem& system)
{
    DynamicVector<Row> rows;
    for (const auto& simulation : system.GetSimulations())
    {
        const ParticleSimulationDefinition* definition = &simulation->GetDefinition();
        // Rows are matched by the definition's address. Three simulations of one definition with
        // 40, 10 and 5 particles become a single row with 55 particles and 3 instances.
        Row* found = std::ranges::find(rows, definition, &Row::definition);
        Row& row = found != rows.end() ? *found : rows.EmplaceBack(Row{definition});
        row.particles += simulation->GetParticleCount();
        row.updateTime += simulation->GetUpdateTime();
        ++row.instances;
    }
    // Being stable, the sort keeps rows with equal counts in the order in which their definitions
    // were first met.
    std::ranges::stable_sort(rows, std::greater(), &Row::particles);
    return rows;
}

DynamicVector<Row> ListWorst(const ParticleSystem& system)
{
    DynamicVector<Row> rows;
    for (const ParticleDefinitionCache::Entry& entry : system.GetDefinitions().GetEntries())
    {
        const ParticleSimulationDefinition::Usage& usage = entry.definition->usage;
        // Definitions that were loaded but have no recorded instance are left out, so the table
        // can be empty although the cache is not.
        if (usage.maxInstances > 0)
            rows.PushBack({entry.definition.get(), usage.maxParticleCount, usage.maxUpdateTime, usage.maxInstances});
    }
    // The rank is instances times update time: 20 instances at 0.1 ms give 2.0 and come before one
    // instance at 1.5 ms. The two peaks may stem from different moments, so the product is an
    // estimate and not a measured cost.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Row& row) { return float(row.instances) * row.updateTime; });
    return rows;
}

void PrintTable(DebugTextRender& page, const TableTexts& texts, std::span<const Row> rows)
{
    if (rows.empty())
        return page.PrintColored(headingColor, "%s", texts.whenEmpty);

    page.PrintColored(headingColor, "%-40s %-20s %-20s %-15s", texts.title, texts.particles, texts.updateTime,
                      texts.instances);
    // Taking more rows from a span than it has is undefined, hence the minimum: 4 rows show 4, and
    // 25 show 10.
    const int shownCount = std::min(int(rows.size()), maxTableRows);
    for (const Row& row : rows.first(shownCount))
    {
        page.Print("%-40s %-20d %-20.2f %-15d", row.definition->GetName(), row.particles,
                   row.updateTime * millisecondsPerSecond, row.instances);
    }
    if (shownCount == maxTableRows)
        page.Print("...");
}

} // namespace

void ParticleStats::AddUpdate(int simulationCount, int particleCount)
{
    // It wraps only where nobody calls NextFrame, and so nobody looks.
    Work& work = history[currentFrame];
    work.simulationsUpdated = WrappingAdd(work.simulationsUpdated, simulationCount);
    work.particlesAffected = WrappingAdd(work.particlesAffected, particleCount);
}

void ParticleStats::NextFrame()
{
    // After slot 9 comes slot 0. The slot entered still holds the counts of ten frames ago, so it
    // is emptied before AddUpdate adds to it.
    currentFrame = (currentFrame + 1) % historyLength;
    history[currentFrame] = {};
}

void ParticleStats::PrintPage(DebugTextRender& page) const
{
    page.Print("");
    PrintCounters(page);
    page.Print("");
    PrintTable(page, activeTexts, ListActive(system));
    page.Print("");
    PrintTable(page, worstTexts, ListWorst(system));
    page.Print("");
    page.Render(pagePosition);
}

// The current slot is left out because its frame may still be gathering work. Slots not yet used
// count as zeros, so the average starts low: after three complete frames with 30 simulations each
// it is 90 / 9 = 10. Fractions are dropped.
int ParticleStats::GetAverage(int Work::*counter) const
{
    // Nine large counts can exceed an int when summed. Their average fits into one again.
    std::int64_t sum = 0;
    for (int frame = 0; frame < historyLength; ++frame)
    {
        if (frame != currentFrame)
            sum += history[frame].*counter;
    }
    return int(sum / (historyLength - 1));
}

void ParticleStats::PrintCounters(DebugTextRender& page) const
{
    const auto print = [&](std::string_view name, int value) { page.Print("%-30s:%d", name, value); };
    print("Particle Pool - Max", system.GetParticlePool().GetCapacity());
    print("Particle Pool - Used", system.GetParticlePool().GetUsedCount());
    print("Sim Pool - Max", system.GetSimulationPool().GetCapacity());
    print("Sim Pool - Used", system.GetSimulationPool().GetUsedCount());
    print("Sims Updated", GetAverage(&Work::simulationsUpdated));
    print("Particles Affected", GetAverage(&Work::particlesAffected));
}

} // namespace Velk
