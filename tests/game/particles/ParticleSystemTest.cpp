/*
 * Runs the particle system as a whole: a definition is filled in, either saved as a text archive
 * under Particle or used straight from memory, and started for a controller. Steps then add
 * pending time and update, and the tests look at what comes out: particles, drawn quads, pool
 * counts, cached definitions, reported errors and printed statistics. The system is one shared
 * instance that the base fixture initializes before a test body runs. A simulation that ends
 * clears its controller's pointer, so tests use that pointer to tell whether it is still running.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/Settings.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/particles/ParticleSystem.h"
#include "game/particles/affectors/ParticleAffectorFactory.h"
#include "game/particles/affectors/ParticleAffector_LinearInflate.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "tests/game/particles/ParticleTest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the paths the system asks to have watched. Their number tells how many definitions were
// taken up from files, and a kept path can be handed back to ReloadDefinition as if the file had
// changed.
struct RecordingWatcher : ParticleFileWatcher
{
    void WatchParticleFile(StringView path) override { paths.emplace_back(path); }

    std::vector<DynamicString> paths;
};

class ParticleSystemTest : public ParticleTest
{
protected:
    ParticleSystemTest()
    {
        // SaveAs and WriteWholeFile need this folder below the working directory. A folder that
        // already exists is no error here.
        std::filesystem::create_directory("Particle");
        particleSystem.SetFileWatcher(&watcher);
    }

    void SaveAs(StringView name)
    {
        // A failed assertion leaves just this helper and the calling test runs on. The file holds
        // the definition as it is now, so later changes need another save.
        ASSERT_TRUE(definition.SaveToFile(Format("Particle/%s.particle", name), ArchiveType::Text));
    }

    int CountDrawnQuads()
    {
        BeginFrame();
        particleSystem.RenderAll(GalaxyBasis());
        // Each particle is drawn as a quad of two triangles, hence the halving. Drawing adds no
        // time, so counting between steps does not disturb the simulation.
        return GetFrame().CountPrimitives(RecordedDraw::Kind::Vertices3D) / 2;
    }

    /// Each line with its padding closed up.
    std::vector<std::string> PrintStats()
    {
        DebugTextRender page;
        particleSystem.GetStats().PrintPage(page);

        std::vector<std::string> lines;
        for (const DebugTextRender::StringInfo& info : page.GetLines())
        {
            std::string& line = lines.emplace_back(ToUtf8(info.text));
            // Drops a space that follows another space, while other doubled letters stay. One
            // trailing space survives, which is why some expected lines end in one.
            line.erase(std::unique(line.begin(), line.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                       line.end());
        }
        return lines;
    }

    RecordingWatcher watcher;
};

TEST_F(ParticleSystemTest, RunsAFileByNameFromItsFirstQuadToItsEnd)
{
    definition.totalLifeTime = 1.5f;
    definition.CreateEmitter(ParticleEmitter::Kind::Ring)->settings = {
        .emitRate = 8.0f, .particleLifeTime = 0.75f, .pipelineEffectId = PipelineEffectId::ParticleAdditive};
    SaveAs(u"Halo");

    particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(u"Halo"), controller);
    std::vector<int> quadCounts;
    // Counts before each step, so the first entry is 0. A rate of 8 gives 2 particles per quarter
    // second, and after 0.75 seconds as many die as are born, which holds the count at 6. The
    // seventh entry is taken at 1.5 seconds, and the update after it ends the simulation. The
    // limit of 20 stops the loop if it never ends.
    while (controller.GetSimulation() && quadCounts.size() < 20)
    {
        quadCounts.push_back(CountDrawnQuads());
        Step();
    }

    EXPECT_THAT(quadCounts, ElementsAre(0, 2, 4, 6, 6, 6, 6));
    EXPECT_EQ(CountDrawnQuads(), 0);
    EXPECT_EQ(particleSystem.GetParticlePool().GetUsedCount(), 0);
}

TEST_F(ParticleSystemTest, ChangesParticlesUnderEachAffectorOfAFile)
{
    ParticleEmitterSettings& emitter = AddBurst<ParticleEmitter_Point>().settings;
    emitter.position = {0, 0.25f, 0};
    emitter.startColor = {1, 0, 0};
    emitter.particleLifeTime = 1.0f;
    emitter.minStartLinearSpeed = emitter.maxStartLinearSpeed = 1.0f;
    definition.CreateAffector(ParticleAffector::Kind::Drag);
    const std::string whole = WriteToText(definition);
    // Keeps the archive up to its affector list, so that run can append a list with a single
    // affector of the kind under test.
    const std::string emitterText = whole.substr(0, whole.find("NumAffectors"));

    // What can be seen of the particle after two updates.
    const auto run = [&](ParticleAffector::Kind kind, std::string_view attachedName) {
        std::string affector = WriteToText(*MakeParticleAffector(kind));
        // Jitter is written with a force of 0, which would change nothing and make the last
        // comparison fail.
        if (kind == ParticleAffector::Kind::Jitter)
            affector = Replace(affector, "JitterForce 0", "JitterForce 1");
        affector = Replace(affector, "numAttachedEmitters 0",
                           "numAttachedEmitters 1\nattachedEmitterName \"" + std::string(attachedName) + "\"");
        WriteWholeFile("Particle/Puff.particle", "TXT\nParticleSimulation\n" + emitterText +
                                                     "NumAffectors 1\nAffectorType \"" + std::string(EnumName(kind)) +
                                                     "\"\nAffectorContents\n" + affector + "length 0\n");
        // The file is rewritten under the same name, so without this the definition cached by the
        // previous run would be used again.
        particleSystem.ReleaseAllDefinitions();
        // Equal seeds give each run the same random draws, which leaves the affector as the one
        // cause of a difference.
        RandomStreams::Get().presentation.SetSeed(1);
        particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(u"Puff"), controller);
        Step();
        Step();

        const Particle particle = GetParticles().empty() ? Particle() : GetParticles()[0];
        return std::tuple(particle.position.sectorPosition, particle.color, particle.width);
    };

    for (ParticleAffector::Kind kind : EnumValues<ParticleAffector::Kind>())
    {
        if (kind == ParticleAffector::Kind::ExposedByController)
            continue;
        // No emitter is called "Other", so this is the baseline. The name "point" must match it
        // too, because attached names are compared with regard to case.
        const auto unaffected = run(kind, "Other");
        EXPECT_EQ(run(kind, "point"), unaffected) << EnumName(kind);
        EXPECT_NE(run(kind, "Point"), unaffected) << EnumName(kind);
    }
}

TEST_F(ParticleSystemTest, MovesByTheSumOfThePendingSteps)
{
    auto& point = AddBurst<ParticleEmitter_Point>();
    point.settings.particlesRotate = true;
    point.settings.minStartAngularSpeed = point.settings.maxStartAngularSpeed = 2.0f;
    definition.CreateAffector(ParticleAffector::Kind::LinearForceInDirection)->SetAffectsEmitter(0, true);
    Start();

    // Without pending time even an emitter with a huge rate creates nothing.
    particleSystem.UpdateAll();
    EXPECT_THAT(GetParticles(), IsEmpty());

    // This quarter second and the one from Step are taken together as one update of 0.5 seconds.
    // The second UpdateAll finds no time left and must not move the particle again.
    particleSystem.AddPendingTime(0.25f);
    Step(0.25f);
    particleSystem.UpdateAll();
    // The figures fit a speed that grows by 0.25 per update and is applied after growing: 0.25 *
    // 0.5 = 0.125, then 0.5 * 0.5 = 0.25 more, which makes 0.375.
    EXPECT_EQ(GetParticles()[0].position.sectorPosition.x, 0.125f);
    // A positive angular speed turns the rotation downwards: -2 * 0.5.
    EXPECT_EQ(GetParticles()[0].rotation, -1.0f);

    Step(0.5f);
    EXPECT_EQ(GetParticles()[0].position.sectorPosition.x, 0.375f);
}

TEST_F(ParticleSystemTest, AgesWithoutABasisButLeavesItsParticlesAlone)
{
    AddBurst<ParticleEmitter_Point>();
    Start();
    Step();

    controller.basis.reset();
    // The simulation's clock goes on to 10 seconds while the particle keeps the age from the first
    // step. The next update then ends the simulation, so a missing basis does not prolong it.
    Step(9.75f);
    EXPECT_EQ(GetParticles()[0].age, 0.25f);
    Step();
    EXPECT_EQ(controller.GetSimulation(), nullptr);
}

TEST_F(ParticleSystemTest, EndsASimulationForItsControllerAndStillUpdatesTheRest)
{
    definition.hasInfiniteLifeTime = true;
    Start();
    {
        TestController other;
        particleSystem.CreateSimulationFromDefinition(definition, other);
        // A controller holds one simulation at a time, so this one replaces the one before, and
        // the count is 2 rather than 3.
        particleSystem.CreateSimulationFromDefinition(definition, other);
        EXPECT_EQ(definition.usage.instanceCount, 2);

        controller.shouldEnd = true;
        // ShouldEnd takes effect although the definition's life is infinite, and the removal must
        // not make the update pass over the other simulation.
        Step(100.0f);
        EXPECT_EQ(controller.GetSimulation(), nullptr);
        EXPECT_EQ(other.GetSimulation()->GetTime(), 100.0f);
    }
    // Leaving the block destroyed the second controller, which ended its simulation and gave back
    // its use of the definition.
    EXPECT_THAT(particleSystem.GetSimulations(), IsEmpty());
    EXPECT_EQ(definition.usage.instanceCount, 0);
}

TEST_F(ParticleSystemTest, AppliesExposedAffectorsLastAndToAllEmitters)
{
    AddBurst<ParticleEmitter_Point>();
    AddBurst<ParticleEmitter_Point>();
    definition.CreateAffector(ParticleAffector::Kind::LinearBoundedInflate)->SetAffectsEmitter(1, true);
    ParticleAffector_LinearInflate exposed;
    controller.exposedAffector = &exposed;

    Start();
    Step();

    EXPECT_FALSE(controller.needsAffectorSetup);
    // The first emitter gets just the exposed inflation, 1 + 0.25. For the second, the bounded
    // affector sets the width to 0 before the exposed one adds 0.25. In the other order the
    // bounded one would overwrite that and leave 0.
    EXPECT_EQ(GetParticles()[0].width, 1.25f);
    EXPECT_EQ(controller.GetSimulation()->GetGroups().Back().GetParticles()[0].width, 0.25f);
}

TEST_F(ParticleSystemTest, CountsWhatFullPoolsRefuse)
{
    // The setting of 500 still gives room for 2000 simulations, as the expectations below show,
    // while the 7000 particles are taken as they stand.
    Settings::Get().SetInt(SettingKey::MaxParticleSimulationsCount, 500);
    Settings::Get().SetInt(SettingKey::MaxParticleCount, 7000);
    // The base fixture has already initialized the system, so the pools have to be set up again
    // for the new settings.
    particleSystem.Initialize();
    AddBurst<ParticleEmitter_Point>(10'000'000);

    // Created at full size at once, because simulations refer to their controllers and these must
    // not move in memory.
    std::vector<TestController> controllers(2001);
    for (TestController& each : controllers)
        particleSystem.CreateSimulationFromDefinition(definition, each);
    Step();

    EXPECT_EQ(controllers.back().GetSimulation(), nullptr);
    EXPECT_EQ(particleSystem.GetSimulationFailureCount(), 1);
    EXPECT_EQ(controllers.front().GetSimulation()->GetGroups().Front().GetEmittedCount(), 7000);
    // Each of the 2000 simulations asks for 10,000,000 particles and the first one gets all 7000.
    // The sum, 19,999,993,000, does not fit 32 bits, hence the LL.
    EXPECT_EQ(particleSystem.GetParticlePool().GetFailureCount(), 2000 * 10'000'000LL - 7000);
    EXPECT_EQ(CountDrawnQuads(), 7000);

    particleSystem.Shutdown();
    Start();
    EXPECT_THAT(particleSystem.GetSimulations(), IsEmpty());
}

TEST_F(ParticleSystemTest, AllocatesNothingWhileSimulationsComeAndGo)
{
    // Replaces the burst's rate, so 500 particles come with each step and all 6000 are out after 3
    // of the 4 seconds.
    AddBurst<ParticleEmitter_Point>(6000).settings.emitRate = 2000.0f;
    definition.totalLifeTime = 4.0f;
    const auto play = [&] {
        particleSystem.CreateSimulationFromDefinition(definition, controller);
        while (controller.GetSimulation())
        {
            Step();
            CountDrawnQuads();
        }
    };
    // The first round lets buffers grow to their full size. The counter is created after it, so
    // that it sees just the second round.
    play();

    const AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.GetCount(), 0);
    // The usage keeps the peak of a round and does not add up the two.
    EXPECT_EQ(definition.usage.maxParticleCount, 6000);
}

TEST_F(ParticleSystemTest, CachesEachSpellingOfANameOnceUntilAllAreReleased)
{
    SaveAs(u"Spark");
    ParticleSimulationDefinitionRef spark(u"Spark");
    ASSERT_NE(spark.GetDefinition(), nullptr);
    EXPECT_EQ(particleSystem.FindOrLoadDefinition(u"Spark"), spark.GetDefinition());
    EXPECT_NE(particleSystem.FindOrLoadDefinition(u"spark"), spark.GetDefinition());
    particleSystem.FindOrLoadDefinition(u"spark");
    // Four lookups with two spellings lead to two watched files, so repeated lookups come from the
    // cache.
    EXPECT_EQ(watcher.paths.size(), 2u);

    definition.length = 3.0f;
    SaveAs(u"Spark");
    particleSystem.ReleaseAllDefinitions();
    // After the release the reference looks its definition up again and gets the newly saved file.
    // Hold the reference across a release, not the pointer it returned.
    EXPECT_EQ(spark.GetDefinition()->length, 3.0f);

    SaveAs(u"Smoke");
    // Reading a new name into a reference must also drop the definition it had found for the old
    // one.
    ReadFromText("effect \"Smoke\"\n", [&](Fields& fields) { fields("effect", spark); });
    EXPECT_EQ(spark.GetDefinition()->GetName(), u"Smoke");
}

TEST_F(ParticleSystemTest, ReportsAMissingFileEachTimeAndADamagedOneOnce)
{
    WriteWholeFile("Particle/Junk.particle", "no archive\n");
    WriteWholeFile("Particle/Short.particle", "BIN\n");
    const auto useTwice = [&](StringView name) {
        const ParticleSimulationDefinitionRef reference(name);
        particleSystem.CreateSimulation(reference, controller);
        // A second reference of the same name has found nothing itself yet, so a missing repeat of
        // the error is owed to the system's cache.
        particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(reference.GetName()), controller);
        return TakeErrors();
    };

    EXPECT_THAT(useTwice(u""), IsEmpty());
    EXPECT_THAT(useTwice(u"Lost"), ElementsAre(HasSubstr("Failed to find file 'Lost.particle'"), HasSubstr("Lost")));
    EXPECT_EQ(controller.GetSimulation(), nullptr);

    EXPECT_THAT(useTwice(u"Junk"), ElementsAre(HasSubstr("Could not detect if Archive File is Binary or Text")));
    // A file that exists but can't be read still yields a definition that can be started, unlike a
    // missing file.
    EXPECT_NE(controller.GetSimulation(), nullptr);
    // The word BIN gets past the detection, but nothing follows it. Other errors may come along,
    // so just this one is counted.
    EXPECT_THAT(useTwice(u"Short"), testing::Contains(HasSubstr("Failed to load particle file")).Times(1));
}

TEST_F(ParticleSystemTest, ReloadsAWatchedFileInPlace)
{
    SaveAs(u"Spark");
    const ParticleSimulationDefinitionRef spark(u"Spark");
    particleSystem.CreateSimulation(spark, controller);
    const ParticleSimulationDefinition& cached = *spark.GetDefinition();

    AddBurst<ParticleEmitter_Point>().settings.textureNames[0] = u"Glow";
    SaveAs(u"Spark");
    // The reload fills the existing definition object, so the reference taken above stays valid
    // and shows the new emitter with its texture loaded. The running simulation is ended.
    particleSystem.ReloadDefinition(watcher.paths.at(0));

    EXPECT_EQ(controller.GetSimulation(), nullptr);
    ASSERT_EQ(cached.GetEmitters().size(), 1u);
    EXPECT_NE(cached.GetEmitters()[0]->GetTexture(), nullptr);
}

TEST_F(ParticleSystemTest, PrintsItsStatistics)
{
    LoadFonts();
    EXPECT_THAT(PrintStats(),
                testing::IsSupersetOf({"No active particle simulations...", "No particle simulations created..."}));

    AddBurst<ParticleEmitter_Point>(2);
    SaveAs(u"Small");
    // Adds to the emitter already there, so Large has 2 + 5 = 7 particles.
    AddBurst<ParticleEmitter_Point>(5);
    SaveAs(u"Large");
    TestController second, third;
    particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(u"Small"), controller);
    particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(u"Small"), second);
    particleSystem.CreateSimulation(ParticleSimulationDefinitionRef(u"Large"), third);
    for (int frame = 0; frame < 12; ++frame)
    {
        particleSystem.GetStats().NextFrame();
        Step(0.05f);
    }

    // Small runs twice, which gives 2 * 2 + 7 = 11 particles. The counts of updates stand for one
    // frame, not for all twelve. The active table sums over instances, so Small has 4 there, while
    // the worst table has 2, the peak of a single simulation.
    EXPECT_THAT(PrintStats(),
                ElementsAre("", "Particle Pool - Max :6000", "Particle Pool - Used :11", "Sim Pool - Max :2000",
                            "Sim Pool - Used :3", "Sims Updated :3", "Particles Affected :11", "",
                            "(Active Simulations) TotalParticleCount TotalUpdateTime(ms) Instances ", "Large 7 0.00 1 ",
                            "Small 4 0.00 2 ", "",
                            "(Worst Simulations) MaxParticleCount MaxUpdateTime(ms) MaxInstances ", "Small 2 0.00 2 ",
                            "Large 7 0.00 1 ", ""));
}

} // namespace
} // namespace Velk
