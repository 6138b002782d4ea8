// Buffs under the load of a large battle: 10,000 buffs on 2,000 units, each buff repairing and harming its carrier
// every half second by periodic actions and repairing it over time, with a modifier and a flag in the carrier's sums.
// Reports the galaxy's ticks per second, each span of 50 ticks holding one buff pass, and shows that a steady tick
// allocates nothing while the pools have room.

#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestBuffUnits.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

constexpr int unitCount = 2000;
constexpr int buffsPerUnit = 5;
constexpr int ticksPerBuffPass = 50;

std::string Table(const char* value)
{
    const std::string text = value;
    return "\n\t\tLevel:0 " + text + "\n\t\tLevel:1 " + text + "\n\t\tLevel:2 " + text + "\n";
}

/// Every half second it repairs a hull point and deals one; over time it repairs two a second and drains none.
std::string BusyBuff(const char* modifier, const char* flag)
{
    return "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
           "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable FALSE\nisChannelling FALSE\n"
           "numInstantActions 0\nnumPeriodicActions 2\n"
           "periodicAction\n\tactionCountType \"Infinite\"\n\tactionIntervalTime" +
           Table("0.5") +
           "\tbuffInstantActionType \"RestoreHullPoints\"\n\tinstantActionTriggerType \"AlwaysPerform\"\n\thull" +
           Table("1.0") + "periodicAction\n\tactionCountType \"Infinite\"\n\tactionIntervalTime" + Table("0.5") +
           "\tbuffInstantActionType \"DoDamage\"\n\tinstantActionTriggerType \"AlwaysPerform\"\n\tdamage" +
           Table("1.0") +
           "\tdamageAffectType \"AFFECTS_ONLY_HULL\"\n\tdamageType \"ENERGY\"\n\tisDamageShared FALSE\n"
           "numOverTimeActions 2\noverTimeAction\n\tbuffOverTimeActionType \"RestoreHull\"\n\thullRestoreRate" +
           Table("2.0") + "overTimeAction\n\tbuffOverTimeActionType \"DrainAntiMatter\"\n\tdrainAntiMatterRate" +
           Table("0.0") + "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"" + modifier +
           "\"\n\tvalue" + Table("0.1") + "numEntityBoolModifiers 1\nentityBoolModifier \"" + flag +
           "\"\nnumFinishConditions 0\n";
}

const char* const modifiers[buffsPerUnit] = {"LinearMaxSpeed", "WeaponCooldown", "ShieldMitigation", "WeaponRange",
                                             "HullPointRestoreRate"};
const char* const flags[buffsPerUnit] = {"HasShieldMeshEffect", "ProxySensor", "CannotBeScuttled", "PhaseDodge",
                                         "JumpBlockerImmune"};

std::string BuffName(int index)
{
    return "BenchmarkBuff" + std::to_string(index);
}

/// The game's data with the benchmark's buffs, and the 2,000 units, each carrying its five buffs, all started.
class Battle
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    Battle()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        for (int i = 0; i < buffsPerUnit; ++i)
            WriteWholeFile(workingFolder.GetPath() / "GameInfo" / (BuffName(i) + ".entity"),
                           BusyBuff(modifiers[i], flags[i]));
        AddTestBuffUnitClass();
        EntityPool::Get().SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        LoadGameplayConstants();
        galaxy.StartRunning();
        RandomStreams::Get().simulation.SetSeed(1);

        FixedString<80> unitName;
        unitName.GetBuffer().AssignUtf8("FrigateTechLight");
        FixedString<80> buffNames[buffsPerUnit];
        for (int i = 0; i < buffsPerUnit; ++i)
            buffNames[i].GetBuffer().AssignUtf8(BuffName(i));
        for (int unit = 0; unit < unitCount; ++unit)
        {
            auto& carrier = static_cast<TestBuffUnit&>(*galaxy.CreateEntity(EntityDefName(unitName)));
            carrier.PlaceAt(float(unit) * 100.0f);
            carrier.AddAntiMatter(TestBuffUnit::maxAntiMatter);
            for (const FixedString<80>& name : buffNames)
                carrier.ApplyBuff(EntityDefName(name), &carrier, nullptr, &carrier, nullptr, 1, 0.0f, 0.0f);
        }
        galaxy.FlushAddedEntities();
        // Joined at the end of the first tick, started by the pass of the next span.
        Run(ticksPerBuffPass + 1);
    }

    ~Battle() { galaxy.Clear(); }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    int CountBuffs() const { return galaxy.GetEntities(EntityType::Buff).GetCount(); }

    Galaxy galaxy;
};

void TicksOfBuffs(benchmark::State& state)
{
    Battle battle;
    if (battle.CountBuffs() != unitCount * buffsPerUnit)
        state.SkipWithError("Not every buff was made.");
    for (auto _ : state)
        battle.Run(ticksPerBuffPass);
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()) * ticksPerBuffPass, benchmark::Counter::kIsRate);
}

void SteadyBuffTickAllocations(benchmark::State& state)
{
    Battle battle;
    constexpr int warmUpSpans = 20;
    battle.Run(warmUpSpans * ticksPerBuffPass);

    std::int64_t allocations = 0;
    for (auto _ : state)
    {
        const AllocationCounter counter;
        battle.Run(ticksPerBuffPass);
        benchmark::DoNotOptimize(battle.galaxy.GetCheckSum(true));
        allocations += counter.GetCount();
    }
    state.counters["allocations"] = double(allocations);
    if (allocations != 0)
        state.SkipWithError("A steady tick allocated.");
}

BENCHMARK(TicksOfBuffs)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyBuffTickAllocations)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
