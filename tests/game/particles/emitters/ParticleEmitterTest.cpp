/*
 * Checks what emitters create: how many particles per update, at which times, where, how fast, and
 * with which animation frame. Counting tests run quarter-second updates and compare the emitted
 * total before and after each. Placement tests use Spawn, whose tiny step leaves the start values
 * readable, and set a range's two ends equal to take the chance out of it. The settings live in
 * the shared definition, so a change to them needs a fresh start before its result can be read.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "game/particles/emitters/ParticleEmitter_Ring.h"
#include "game/particles/emitters/ParticleEmitter_Sphere.h"
#include "tests/game/particles/ParticleTest.h"
#include "tests/support/MathMatchers.h"

#include <set>
#include <vector>

namespace Velk
{
namespace
{

using testing::Each;
using testing::ElementsAre;

/// A negative coordinate lies at the far end of the next sector, where floats are this far apart.
constexpr float positionTolerance = 0.01f;

class ParticleEmitterTest : public ParticleTest
{
protected:
    /// How many particles each of the first updates of a quarter of a second creates.
    std::vector<int> CountSpawns(int updateCount, std::optional<int> limit = {})
    {
        // Starting anew clears what the emitter has counted, so cases in the same test don't
        // affect each other.
        Start();
        // The limit belongs to the running simulation, so it can be set just after the start. An
        // empty one means no limit.
        controller.GetSimulation()->SetEmitLimit(limit);
        std::vector<int> counts;
        for (int update = 0; update < updateCount; ++update)
        {
            // Uses the running total, as the number of living particles would also fall with each
            // death.
            const std::int64_t before = GetGroup().GetEmittedCount();
            Step();
            counts.push_back(int(GetGroup().GetEmittedCount() - before));
        }
        return counts;
    }

    std::vector<int> GetShownFrames() const
    {
        std::vector<int> frames;
        for (const Particle& particle : GetParticles())
            frames.push_back(particle.shownFrame);
        return frames;
    }
};

TEST_F(ParticleEmitterTest, CountsByItsRateAndLimits)
{
    ParticleEmitterSettings& settings = definition.CreateEmitter(ParticleEmitter::Kind::Point)->settings;

    // Assigning the whole settings also puts every field not named here back to its default.
    settings = {.emitRate = 2.0f};
    // Half a particle is due per update. The first update creates one regardless, and after it the
    // whole ones come at 0.5, 1 and 1.5 seconds.
    EXPECT_THAT(CountSpawns(6), ElementsAre(1, 1, 0, 1, 0, 1));

    settings = {.emitRate = 10.0f};
    // Of the 2.5 particles due per update, the half is carried over to the next, so two updates
    // make 5.
    EXPECT_THAT(CountSpawns(4), ElementsAre(2, 3, 2, 3));
    // The limit counts the whole run: 2 + 3 leaves 1 of the 6.
    EXPECT_THAT(CountSpawns(4, 6), ElementsAre(2, 3, 1, 0));
    EXPECT_THAT(CountSpawns(4, 0), Each(0));

    // The number due here is far beyond an integer, so the limit of 5 has to take hold before any
    // conversion to one.
    settings = {.emitRate = maxFloat, .hasInfiniteEmitCount = false, .maxEmitCount = 5};
    EXPECT_THAT(CountSpawns(3), ElementsAre(5, 0, 0));

    // None of these may create even the single particle that a slow emitter starts with.
    for (const ParticleEmitterSettings& idle :
         {ParticleEmitterSettings{.isEnabled = false}, {.emitRate = 0.0f}, {.emitRate = -9.0f}})
    {
        settings = idle;
        EXPECT_THAT(CountSpawns(4), Each(0));
    }
}

TEST_F(ParticleEmitterTest, KeepsToItsTimes)
{
    ParticleEmitterSettings& settings = definition.CreateEmitter(ParticleEmitter::Kind::Point)->settings;

    settings = {.emitRate = 4.0f, .startTime = 0.5f, .hasInfiniteLifeTime = false, .totalLifeTime = 0.5f};
    // Particles come in the updates that begin at 0.5, 0.75 and 1 second. The end at 0.5 + 0.5 is
    // thus still included, unlike the end of an affector.
    EXPECT_THAT(CountSpawns(7), ElementsAre(0, 0, 1, 1, 1, 0, 0));

    settings = {
        .emitRate = 4.0f, .hasEmitIntervals = true, .emitIntervalRunDuration = 0.5f, .emitIntervalWaitDuration = 0.25f};
    // The ends count here too: a run of 0.5 seconds covers three updates and a wait of 0.25 covers
    // two, so the pattern repeats after five.
    EXPECT_THAT(CountSpawns(9), ElementsAre(1, 1, 1, 0, 0, 1, 1, 1, 0));
}

TEST_F(ParticleEmitterTest, StartsParticlesInTheSimulationsFrameOrInTheGalaxy)
{
    auto& point = AddBurst<ParticleEmitter_Point>();
    // Without a cone the particle leaves exactly along the emitter's forward axis, which is x
    // here.
    point.angleVariance = 0.0f;
    point.settings.position = {1, 2, 3};
    point.settings.orientation = {.right = {0, 1, 0}, .up = {0, 0, 1}, .forward = {1, 0, 0}};
    point.settings.minStartLinearSpeed = point.settings.maxStartLinearSpeed = 5.0f;
    PlaceController({100, 0, 0}, quarterTurn);

    // An attached particle stays in the simulation's frame, so the controller's place and turn
    // don't show.
    const Particle attached = Spawn()[0];
    EXPECT_THAT(attached.position.sectorPosition, IsNearVector({1, 2, 3}));
    EXPECT_THAT(attached.velocity, IsNearVector({5, 0, 0}));

    point.settings.areParticlesAttached = false;
    const Particle free = Spawn()[0];
    // The turn takes (1, 2, 3) to (-2, 1, 3), and the controller's 100 is added to x. The velocity
    // is turned but not moved.
    EXPECT_THAT(free.position.sectorPosition, IsNearVector({98, 1, 3}));
    EXPECT_THAT(free.velocity, IsNearVector({0, 5, 0}));
}

TEST_F(ParticleEmitterTest, DrawsSpinThenConeThenSpeedFromThePresentationStream)
{
    auto& point = AddBurst<ParticleEmitter_Point>();
    point.angleVariance = 0.5f;
    point.settings.particlesRotate = true;
    point.settings.maxStartAngularSpeed = point.settings.maxStartRotation = point.settings.maxStartLinearSpeed = 1.0f;
    // A copy taken before the spawn, so it will give the same numbers as the emitter draws. The
    // checks below must call it in the emitter's order, since each call moves it on.
    RandomStream twin = RandomStreams::Get().presentation;
    const RandomStream simulationStream = RandomStreams::Get().simulation;

    const Particle particle = Spawn()[0];

    EXPECT_FLOAT_EQ(particle.angularSpeed, -twin.GetFloat());
    // Needs a tolerance because the short step has already turned the particle a little.
    EXPECT_NEAR(particle.rotation, twin.GetFloat(), roundingTolerance);
    // A draw from 0 to 1 covers the cone's full width of 1, from -0.5 to 0.5.
    const float yaw = twin.GetFloat() - 0.5f;
    const float pitch = twin.GetFloat() - 0.5f;
    const Vector3 forward = {Sin(yaw), -Cos(yaw) * Sin(pitch), Cos(yaw) * Cos(pitch)};
    EXPECT_THAT(particle.velocity, IsNearVector(forward * twin.GetFloat()));
    // Equal streams show that the emitter drew five numbers and no more.
    EXPECT_TRUE(RandomStreams::Get().presentation == twin);
    // Particles must not draw from the simulation's stream, or showing an effect would change the
    // numbers the simulation gets.
    EXPECT_TRUE(RandomStreams::Get().simulation == simulationStream);
}

TEST_F(ParticleEmitterTest, WalksRoundARing)
{
    auto& ring = AddBurst<ParticleEmitter_Ring>(5);
    ring.settings.minStartLinearSpeed = ring.settings.maxStartLinearSpeed = 1.0f;
    // Four particles make a loop, so each stands 90 degrees on and the fifth is back at the first
    // place. Equal bounds fix the height and the y radius.
    ring.shape = {.radiusYMin = 20,
                  .radiusYMax = 20,
                  .tangentialSpeed = 2,
                  .normalSpeed = 2,
                  .minSpawnHeight = 7,
                  .maxSpawnHeight = 7,
                  .isSpawnAngleRandom = false,
                  .particlesPerLoop = 4};

    const std::span<const Particle> particles = Spawn();

    const Vector3 places[] = {{10, 0, 7}, {0, 20, 7}, {-10, 0, 7}, {0, -20, 7}, {10, 0, 7}};
    ASSERT_EQ(particles.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(particles[i].GetAttachedPosition(), IsNearVector(places[i], positionTolerance));
    // At (0, 20, 7) outward is y with speed 1, the tangent is -x with 2, and the ring's normal is
    // z with 2. The length is 3, so a third of this is the forward direction.
    EXPECT_THAT(particles[1].velocity, IsNearVector({-2, 1, 2}));
    EXPECT_THAT(particles[1].orientation.forward, IsNearVector(Vector3{-2, 1, 2} / 3));
}

TEST_F(ParticleEmitterTest, ScalesSpeedsByTheShareOfTheLargestRadius)
{
    // The stop angle of 0 keeps the particles on the x axis, where just the x radius counts.
    AddBurst<ParticleEmitter_Ring>(20).shape = {
        .radiusXMin = 1, .normalSpeed = 10, .scaleStartSpeedsByRadius = true, .spawnAngleStop = 0};
    auto& sphere = AddBurst<ParticleEmitter_Sphere>(20);
    sphere.shape = {.minRadii = {1, 1, 1}, .scaleStartSpeedsByRadius = true};
    sphere.settings.minStartLinearSpeed = sphere.settings.maxStartLinearSpeed = 10.0f;

    Spawn();

    // Without this check the loops below would pass even if nothing had been created.
    ASSERT_EQ(controller.GetSimulation()->GetParticleCount(), 40);
    for (const EmitterParticles& group : controller.GetSimulation()->GetGroups())
    {
        for (const Particle& particle : group.GetParticles())
            EXPECT_NEAR(particle.velocity.GetLength(), particle.GetAttachedPosition().GetLength(), positionTolerance);
    }
}

TEST_F(ParticleEmitterTest, PlacesParticlesOnAnEllipsoid)
{
    auto& sphere = AddBurst<ParticleEmitter_Sphere>();
    sphere.shape = {.minRadii = {2, 4, 6}, .maxRadii = {2, 4, 6}, .azimuthalSpeed = 2, .polarSpeed = 3};
    sphere.settings.minStartLinearSpeed = sphere.settings.maxStartLinearSpeed = 1.0f;
    // Latitude is measured from the pole at +z, so halfPi is the equator, and longitude from x, so
    // halfPi is y.
    sphere.latitudeStart = sphere.latitudeStop = sphere.longitudeStart = sphere.longitudeStop = halfPi;

    const Particle onEquator = Spawn()[0];
    EXPECT_THAT(onEquator.GetAttachedPosition(), IsNearVector({0, 4, 0}, positionTolerance));
    // Round the axis is -x with 2, outward is y with 1, and away from the pole is -z with 3.
    EXPECT_THAT(onEquator.velocity, IsNearVector({-2, 1, -3}));

    sphere.latitudeStart = sphere.latitudeStop = 0.0f;
    const Particle atPole = Spawn()[0];
    EXPECT_THAT(atPole.GetAttachedPosition(), IsNearVector({0, 0, 6}, positionTolerance));
    // At the pole there is no way round the axis, so the azimuthal speed drops out. The polar
    // speed points along the longitude, which is y.
    EXPECT_THAT(atPole.velocity, IsNearVector({0, 3, 1}));
}

TEST_F(ParticleEmitterTest, MakesNoNaNOfAZeroRadius)
{
    // These values go by position, so a new order of the shape's fields would change what is
    // tested. Scaling by a largest radius of zero would be 0 / 0.
    AddBurst<ParticleEmitter_Ring>().shape = {0, 0, 0, 0, 0, 0, true};
    AddBurst<ParticleEmitter_Sphere>().shape = {.minRadii = {}, .maxRadii = {}, .scaleStartSpeedsByRadius = true};

    Spawn();

    for (const EmitterParticles& group : controller.GetSimulation()->GetGroups())
    {
        // NaN equals nothing, not even itself, so these comparisons would also catch one.
        EXPECT_EQ(group.GetParticles()[0].velocity, Vector3());
        EXPECT_EQ(group.GetParticles()[0].orientation, Matrix33());
    }
}

TEST_F(ParticleEmitterTest, ChoosesSpawnFrames)
{
    WriteAnimation();
    ParticleEmitterSettings& settings = AddBurst<ParticleEmitter_Point>(5).settings;
    settings.textureAnimationName = u"Flames.texanim";

    settings.textureAnimationSpawnType = TextureAnimationSpawnType::FirstFrame;
    Spawn();
    EXPECT_THAT(GetShownFrames(), ElementsAre(0, 0, 0, 0, 0));

    settings.textureAnimationSpawnType = TextureAnimationSpawnType::SequentialFrames;
    Spawn();
    // The counter moves on before it is used, so the first particle shows frame 1, and after 3 it
    // goes back to 0.
    EXPECT_THAT(GetShownFrames(), ElementsAre(1, 2, 3, 0, 1));

    settings.textureAnimationSpawnType = TextureAnimationSpawnType::RandomFrames;
    // About as many as Spawn can give, as its step of 1e-7 seconds meets a rate of 1e9. It is
    // enough to make a missing frame very unlikely.
    settings.maxEmitCount = 100;
    Spawn();
    const std::vector<int> frames = GetShownFrames();
    EXPECT_THAT(std::set(frames.begin(), frames.end()), ElementsAre(0, 1, 2, 3));
}

TEST(ParticleEmitterFrameTest, PicksARandomFrameWithoutRoundingTheProductUp)
{
    // 0.833333313 * 6 is 4.99999988 in double, but 5 once rounded to float.
    EXPECT_EQ(ParticleEmitter::GetRandomFrame(0.833333313f, 6), 4);
    EXPECT_EQ(ParticleEmitter::GetRandomFrame(0.0f, 6), 0);
    // The largest float below 1 must give the last frame, 5, and not the count itself.
    EXPECT_EQ(ParticleEmitter::GetRandomFrame(0.99999994f, 6), 5);
    EXPECT_EQ(ParticleEmitter::GetRandomFrame(0.5f, 1), 0);
}

TEST_F(ParticleEmitterTest, PlaysTheAnimationFromItsFirstFrame)
{
    WriteAnimation();
    ParticleEmitterSettings& settings = AddBurst<ParticleEmitter_Point>().settings;
    settings.textureAnimationName = u"Flames.texanim";
    settings.textureAnimationSpawnType = TextureAnimationSpawnType::SequentialFrames;
    settings.textureAnimationOnParticleFPS = 3.0f;
    Start();

    std::vector<int> frames;
    for (int update = 0; update < 7; ++update)
    {
        Step();
        frames.push_back(GetParticles()[0].shownFrame);
    }
    // The first update shows the spawn frame, 1, and from then on the animation plays from 0. A
    // step covers 0.75 frames, so now and then a frame is held for two updates, and after 3 it
    // starts over.
    EXPECT_THAT(frames, ElementsAre(1, 0, 1, 1, 2, 3, 0));
}

TEST_F(ParticleEmitterTest, PrefersTheAnimationToATextureAndSaysSo)
{
    WriteAnimation();
    // The folder and the extension are cut off, which leaves the "Fire" that opens the error
    // below.
    definition.SetNameFromPath(u"Particle\\Fire.particle");
    auto& point = AddBurst<ParticleEmitter_Point>();
    point.settings.textureNames[0] = u"Spark";
    point.settings.textureAnimationName = u"Flames.texanim";

    // Called directly, as no simulation is needed to load the resources.
    point.LoadResources();

    EXPECT_EQ(point.GetTexture(), point.GetTextureAnimation().GetTexture());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Fire: ParticleEmitter has both a Primary Texture and a TextureAnimation set. "
                            "Only one can be used."));
}

} // namespace
} // namespace Velk
