/*
 * Applies each affector directly to hand-made particles, with no particle system running. The
 * fixture supplies the context an affector works from: half a second, an emitter alpha, a
 * controller with a scale, and a basis moved to x = 100 and turned by a quarter. Affect passes one
 * particle through and returns the changed copy, and a few tests pass an array where the particles
 * matter together. Attached particles are taken to be in the simulation's own frame, so the basis
 * matters once affectAttachedParticles is off.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/particles/affectors/ParticleAffector_ColorOscillator.h"
#include "game/particles/affectors/ParticleAffector_Drag.h"
#include "game/particles/affectors/ParticleAffector_Fade.h"
#include "game/particles/affectors/ParticleAffector_Jitter.h"
#include "game/particles/affectors/ParticleAffector_KillParticlesNearPoint.h"
#include "game/particles/affectors/ParticleAffector_LinearBoundedInflate.h"
#include "game/particles/affectors/ParticleAffector_LinearForceInDirection.h"
#include "game/particles/affectors/ParticleAffector_LinearForceToPoint.h"
#include "game/particles/affectors/ParticleAffector_LinearInflate.h"
#include "game/particles/affectors/ParticleAffector_RotateAboutAxis.h"
#include "game/particles/affectors/ParticleAffector_SizeOscillator.h"
#include "tests/game/particles/ParticleTest.h"
#include "tests/support/MathMatchers.h"

#include <array>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

// The mass of 2 is part of every acceleration expected from these particles.
Particle At(const Vector3& position, const Vector3& velocity = {})
{
    return {.position = GalaxyPosition().Add(position), .velocity = velocity, .mass = 2.0f};
}

// The life of 5 seconds matters to fading out, which goes by the time a particle has left.
Particle Aged(float age)
{
    return {.age = age, .lifeTime = 5.0f};
}

/// Affects particles for half a second, in a simulation that stands at (100, 0, 0), a quarter turned.
class ParticleAffectorTest : public testing::Test
{
protected:
    ParticleAffectorTest()
    {
        context.basis.position.sectorPosition = {100, 0, 0};
        context.basis.rotation = quarterTurn;
    }

    Particle Affect(const ParticleAffector& affector, Particle particle) const
    {
        // The particle came in by value, so a test can reuse its own one for several cases.
        affector.Apply({&particle, 1}, context);
        return particle;
    }

    // Must be declared before the context, whose initializer refers to it. Since it is a
    // reference, a scale set later in a test reaches the affector.
    TestController controller;
    ParticleAffector::Context context = {.controller = controller, .deltaTime = 0.5f, .emitterAlpha = 0.8f};
};

TEST_F(ParticleAffectorTest, IsActiveFromItsStartUntilJustBeforeItsEnd)
{
    ParticleAffector_Drag affector;
    affector.startTime = 1.0f;
    affector.totalLifeTime = 1.0f;
    // With an infinite life the total of 1 second is ignored.
    EXPECT_TRUE(affector.IsActive(9.0f));

    affector.hasInfiniteLifeTime = false;
    // The active span runs from 1 up to but not including 2 seconds.
    EXPECT_FALSE(affector.IsActive(0.99f));
    EXPECT_TRUE(affector.IsActive(1.0f));
    EXPECT_FALSE(affector.IsActive(2.0f));

    affector.isEnabled = false;
    // Being disabled wins even inside the span.
    EXPECT_FALSE(affector.IsActive(1.5f));
}

TEST_F(ParticleAffectorTest, LeavesParticlesAtOrBeyondAThresholdAlone)
{
    ParticleAffector_KillParticlesNearPoint affector;
    affector.youngThreshold = 4.0f;
    affector.oldThreshold = 2.0f;
    const auto listAffected = [&](bool useYoung, bool useOld) {
        affector.useYoungThreshold = useYoung;
        affector.useOldThreshold = useOld;
        // The ages go from old to young, and two are equal so that neighbours of the same age are
        // both taken or both left. All the particles lie near enough to the point to be killed, so
        // the flag shows which ones the affector reached.
        std::array particles = {Aged(5), Aged(4), Aged(3), Aged(3), Aged(2), Aged(1)};
        affector.Apply(particles, context);

        std::vector<float> ages;
        for (const Particle& particle : particles)
        {
            if (particle.isKilled)
                ages.push_back(particle.age);
        }
        return ages;
    };

    EXPECT_THAT(listAffected(true, false), ElementsAre(3, 3, 2, 1));
    EXPECT_THAT(listAffected(false, true), ElementsAre(5, 4, 3, 3));
    EXPECT_THAT(listAffected(true, true), ElementsAre(3, 3));
    // The range now asks for older than 4.5 and younger than 4, which no particle can meet.
    affector.oldThreshold = 4.5f;
    EXPECT_THAT(listAffected(true, true), ElementsAre());
}

TEST_F(ParticleAffectorTest, OscillatesColor)
{
    ParticleAffector_ColorOscillator affector;
    affector.startColor = {1, 0, 0, 0};
    affector.endColor = {0, 0, 1, 0};
    affector.endAlpha = 0.0f;
    context.emitterAlpha = 0.5f;

    // A quarter of the way through a period of 1 second gives 0.75 red and 0.25 blue. Alpha runs
    // separately from 1 to 0 and is multiplied by the emitter's: 0.75 * 0.5 = 0.375. The alpha of
    // 0 in the two colors plays no part.
    EXPECT_EQ(Affect(affector, Aged(0.25f)).color, Color(0.75f, 0, 0.25f, 0.375f));
    // Past one period the way leads back, so 1.25 seconds stands at 0.75 of the way.
    EXPECT_EQ(Affect(affector, Aged(1.25f)).color, Color(0.25f, 0, 0.75f, 0.125f));
    // A period of zero must not be divided by, and the color stays as it was.
    affector.transitionPeriod = 0.0f;
    EXPECT_EQ(Affect(affector, Aged(1.0f)).color, Color());
}

TEST_F(ParticleAffectorTest, OscillatesSize)
{
    ParticleAffector_SizeOscillator affector;
    affector.transitionPeriod = 2.0f;
    affector.endSizeY = 9.0f;

    EXPECT_EQ(Affect(affector, Aged(0.5f)).width, 1.5f);
    // Half a second into the way back leaves 0.75 of the way: 1 + 8 * 0.75 = 7. At 4.5 seconds the
    // size grows again and stands at 1 + 8 * 0.25 = 3.
    EXPECT_EQ(Affect(affector, Aged(2.5f)).height, 7.0f);
    EXPECT_EQ(Affect(affector, Aged(4.5f)).height, 3.0f);
    affector.transitionPeriod = 0.0f;
    EXPECT_EQ(Affect(affector, Aged(1.0f)).width, 1.0f);
}

TEST_F(ParticleAffectorTest, FadesInAndOut)
{
    ParticleAffector_Fade affector;
    affector.doFadeIn = true;
    affector.fadeInTime = 2.0f;

    // At age 1 half of the emitter's 0.8 has come in, and at 2 all of it. At 3 neither fade
    // applies and the particle keeps its own alpha of 1. At 4.5 half a second is left of a fade of
    // one second, which gives 0.4 again.
    for (const auto& [age, alpha] : {std::pair{1.0f, 0.4f}, {2.0f, 0.8f}, {3.0f, 1.0f}, {4.5f, 0.4f}})
        EXPECT_FLOAT_EQ(Affect(affector, Aged(age)).color.alpha, alpha) << age;

    affector.fadeOutTime = 5.0f;
    // Four of five seconds are left: 0.8 * 4 / 5 = 0.64, where fading in would give 0.4.
    EXPECT_FLOAT_EQ(Affect(affector, Aged(1.0f)).color.alpha, 0.64f) << "Fading out wins where both apply.";
    affector.fadeOutTime = affector.fadeInTime = 0.0f;
    // Times of zero would lead to 0 / 0 at the very end and the very start of a life. The first
    // case gets the emitter's alpha and the second keeps its own.
    EXPECT_FLOAT_EQ(Affect(affector, Aged(5.0f)).color.alpha, 0.8f);
    EXPECT_FLOAT_EQ(Affect(affector, Aged(0.0f)).color.alpha, 1.0f);
}

TEST_F(ParticleAffectorTest, DragsByTheSquareOfTheSpeed)
{
    ParticleAffector_Drag affector;
    EXPECT_THAT(Affect(affector, At({}, {0, 4, 0})).acceleration, IsNearVector({0, -4, 0}));
    // A speed as low as 0.03 gets no drag at all, rather than a tiny one.
    EXPECT_EQ(Affect(affector, At({}, {0, 0.03f, 0})).acceleration, Vector3());
    // A mass of zero can't be divided by, so the particle is left alone.
    EXPECT_EQ(Affect(affector, {.velocity = {0, 4, 0}, .mass = 0.0f}).acceleration, Vector3());

    // A negative coefficient must not turn drag into a push.
    affector.dragCoefficient = -1.0f;
    EXPECT_EQ(Affect(affector, At({}, {0, 4, 0})).acceleration, Vector3());
}

TEST_F(ParticleAffectorTest, JittersEachAloneOrAllAlike)
{
    const RandomStreams streams;
    ParticleAffector_Jitter affector;
    affector.jitterForce = 12.0f;

    for (bool useCommonForce : {false, true})
    {
        affector.useCommonForce = useCommonForce;
        std::array particles = {At({}), At({})};
        affector.Apply(particles, context);

        // Just the direction is random, so the length is the same in both modes.
        EXPECT_NEAR(particles[0].acceleration.GetLength(), 3.0f, roundingTolerance);
        // Alone, each particle gets its own direction. With the common force both must be exactly
        // equal.
        EXPECT_EQ(particles[0].acceleration == particles[1].acceleration, useCommonForce);
    }
}

TEST_F(ParticleAffectorTest, KillsWithinTheDistanceOfATurnedPoint)
{
    ParticleAffector_KillParticlesNearPoint affector;
    affector.point = {5, 0, 0};
    // The distance is 1 and excludes its edge: 0.99 away is killed, 1 away is not.
    EXPECT_TRUE(Affect(affector, At({5.99f, 0, 0})).isKilled);
    EXPECT_FALSE(Affect(affector, At({6, 0, 0})).isKilled);

    affector.affectAttachedParticles = false;
    // For free particles the point is turned from (5, 0, 0) to (0, 5, 0) and then moved by 100
    // along x. The second check is where it would lie without the turn.
    EXPECT_TRUE(Affect(affector, At({100, 5, 0})).isKilled);
    EXPECT_FALSE(Affect(affector, At({105, 0, 0})).isKilled);
}

TEST_F(ParticleAffectorTest, InflatesSteadilyOrByTheControllersScale)
{
    ParticleAffector_LinearInflate steady;
    steady.widthInflateRate = -3.0f;
    // The width would be 1 - 3 * 0.5 = -0.5 and is held at zero.
    EXPECT_EQ(Affect(steady, {}).width, 0.0f);
    EXPECT_EQ(Affect(steady, {}).height, 1.5f);

    ParticleAffector_LinearBoundedInflate bounded;
    bounded.minWidth = 2.0f;
    bounded.maxWidth = 6.0f;
    bounded.maxHeight = 8.0f;
    controller.scale = 0.25f;
    // The scale picks a place between the bounds, 2 + (6 - 2) * 0.25 = 3. This replaces the old
    // size, and time plays no part.
    EXPECT_EQ(Affect(bounded, {}).width, 3.0f);
    EXPECT_EQ(Affect(bounded, {}).height, 2.0f);
}

TEST_F(ParticleAffectorTest, PushesInADirectionThatTurnsWithTheSimulation)
{
    ParticleAffector_LinearForceInDirection affector;
    affector.direction = {2, 0, 0};
    affector.maxForce = 7.0f;
    controller.scale = 0.5f;
    EXPECT_EQ(Affect(affector, At({})).acceleration, (Vector3{2, 0, 0}));

    affector.affectAttachedParticles = false;
    // The same push is turned from x to y by the basis, with its strength unchanged.
    EXPECT_EQ(Affect(affector, At({})).acceleration, (Vector3{0, 2, 0}));
}

TEST_F(ParticleAffectorTest, PullsToAPointThatDoesNotTurn)
{
    ParticleAffector_LinearForceToPoint affector;
    affector.point = {3, 0, 4};
    affector.maxForce = 20.0f;
    affector.affectAttachedParticles = false;

    // The point is moved by the basis to (103, 0, 4) but not turned, which would put it at (100,
    // 3, 4).
    EXPECT_THAT(Affect(affector, At({100, 0, 0})).acceleration, IsNearVector({3, 0, 4}));
    // At the point itself there is no direction to pull in, and the result must be zero rather
    // than NaN.
    EXPECT_EQ(Affect(affector, At({103, 0, 4})).acceleration, Vector3());
}

TEST_F(ParticleAffectorTest, SteersRoundAnAxis)
{
    ParticleAffector_RotateAboutAxis affector;
    // The axis's length has no influence: at distance 2 the circle's speed is 3 * 2 = 6, not five
    // times that.
    affector.axisOfRotation = {0, 0, 5};
    affector.angularVelocity = 3.0f;
    affector.radius = 4.0f;
    // The speeds of 7 outward and along the axis are ignored. The acceleration set below is
    // replaced across the axis, and its z of 1 is kept.
    Particle particle = At({2, 0, 9}, {7, -1, 7});
    particle.acceleration = {1, 1, 1};

    // Inward is -x and the tangent -y. The circle's speed is 6, of which 5 is missing, and the pull is 36 / 4.
    EXPECT_THAT(Affect(affector, particle).acceleration, IsNearVector({-9, -5, 1}));
    // On the axis there is neither an inward direction nor a tangent.
    EXPECT_EQ(Affect(affector, At({0, 0, 9}, {1, 1, 1})).acceleration, Vector3());

    // Without a radius or an axis the affector does nothing, so the earlier acceleration stays
    // whole.
    affector.radius = 0.0f;
    EXPECT_EQ(Affect(affector, particle).acceleration, particle.acceleration);
    affector.radius = 4.0f;
    affector.axisOfRotation = {};
    EXPECT_EQ(Affect(affector, particle).acceleration, particle.acceleration);
}

} // namespace
} // namespace Velk
