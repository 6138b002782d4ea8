/*
 * Checks how visual effects are added, started, moved and ended, from explosions, hits and beams
 * to missiles, trails, flairs and jumps, and that showing them leaves the game's simulation
 * unchanged. TestView takes the place of the cameras and the sound output, while RecordingEffects
 * receives the explosion steps that the simulation fires. UpdateAll advances ages and motion;
 * RenderAll starts the effects that are due and drops those that have ended. The tests call the
 * two in turn, and many expected counts depend on which of them ran last.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/EffectView.h"
#include "game/effects/ExhaustParticleEffect.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/effects/FlairEffects.h"
#include "game/effects/HyperspaceEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/Ship.h"
#include "game/entitytypes/ships/ShipExplosion.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSystem.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "game/particles/running/ParticleSimulation.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IShield.h"
#include "game/units/combat/IShieldDefinition.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/weapons/WeaponEffectLaunch.h"
#include "game/units/weapons/WeaponEffectsDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/SoundFiles.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Every active camera sees every entity, unless the test says otherwise; sounds are counted.
struct TestView : EffectView
{
    int GetActiveCameraCount() const override { return cameraCount; }
    void DrawBeam(const BeamStrips& strips) override { beams.push_back(strips); }
    void DrawShieldImpact(const ShieldImpact&) override { ++shieldImpactCount; }
    bool IsInView(const Entity&, int) const override { return seesAll; }
    bool IsNearby(const Entity&, int) const override { return seesAll; }
    void PlaySoundAtEntity(const SoundID&, Entity&, const GalaxyPositionOffset&) override { ++soundCount; }

    int cameraCount = 1;
    bool seesAll = true;
    int soundCount = 0;
    int shieldImpactCount = 0;
    std::vector<BeamStrips> beams;
};

/// The steps of explosions as the simulation fires them, with the tick of each.
struct RecordingEffects : EntityEffects
{
    struct Fired
    {
        int tick = 0;
        float playTime = 0.0f;
        // Kept as an address so that steps with the same time can be told apart. It is good only
        // while the definition that holds the step lives.
        const ExplosionEffectDef::SubExplosionDef* step = nullptr;
    };

    void FireSubExplosion(Entity&, const ExplosionEffectDef::SubExplosionDef& subExplosion) override
    {
        // The tick is taken from the game's clock at the moment of the call, which lets a test
        // measure the time between steps.
        fired.push_back({GameClock::Get().GetTick(), subExplosion.playTime, &subExplosion});
    }

    void PlayPassingEffect(Entity& entity, const ParticleSimulationDefinitionRef& definition, const SoundID&) override
    {
        passing.emplace_back(&entity, ToUtf8(definition.GetName()));
    }

    std::vector<Fired> fired;
    std::vector<std::pair<Entity*, std::string>> passing;
};

struct TestReference : ReferenceToEffect
{
    // Only the address is kept, for comparison. The effect is on its way out, so nothing may be
    // read through it later.
    void OnEffectDestroyed(EffectWithReference& effect) override { destroyed.push_back(&effect); }

    std::vector<EffectWithReference*> destroyed;
};

class EffectSystemTest : public ShipsTest
{
protected:
    EffectSystemTest()
    {
        ParticleSystem::Get().Initialize();
        // Long enough to outlast every test.
        auto& emitter =
            static_cast<ParticleEmitter_Point&>(*definition.CreateEmitter(ParticleEmitter_Point(definition).GetKind()));
        emitter.settings.hasInfiniteEmitCount = true;
        definition.totalLifeTime = 1000.0f;
    }

    // The offset lies 40 along z in the entity's own space, which the distance checks count on.
    // With keepAlive at 1 the effect lasts until its owner stops it; at 0 it is a one-shot effect
    // that goes with its particles.
    EffectPlacement PlaceOn(Entity& entity, int keepAlive = 0)
    {
        return EffectPlacement::Make(&definition, entity, GalaxyPositionOffset(CoordinateSpace::Local, {0, 0, 40}),
                                     GalaxyOrientation(), nullptr, keepAlive);
    }

    // Declared before the effects that draw through it: members are destroyed in reverse order, so
    // the effects go first.
    TestView view;
    TestReference reference;                 ///< Outlives the effects that tell it.
    ParticleSimulationDefinition definition; ///< Outlives the simulations that run it.
    EffectSystem effects{view};
};

TEST_F(EffectSystemTest, AnExplosionFiresItsStepsOnTheirTimesAndTheShipLeavesWhenItEnds)
{
    RecordingEffects recording;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, &recording);
    Entity& frigate = CreateShip(frigateName, -1, {});
    const float totalPlayTime = static_cast<Ship&>(frigate).GetExplosion().GetTotalPlayTime();
    // The frigates' group: 3 s with steps at 0 and 0.5 s, or 3.5 s with steps at 0 and 0.6 s.
    ASSERT_TRUE(totalPlayTime == 3.0f || totalPlayTime == 3.5f) << totalPlayTime;
    // The play time tells which of the two explosions this ship has drawn, and so when its second
    // step is due.
    const float secondStep = totalPlayTime == 3.0f ? 0.5f : 0.6f;

    frigate.GetIDamage()->Kill();
    const int deathTick = GameClock::Get().GetTick();
    // Taken while the ship still exists, since afterwards it can only be looked for by its
    // identifier.
    const int id = frigate.GetID();
    ASSERT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(id); }, 1000));
    const int leftAfter = GameClock::Get().GetTick() - deathTick;

    ASSERT_EQ(recording.fired.size(), 2u);
    EXPECT_EQ(recording.fired[0].playTime, 0.0f);
    EXPECT_EQ(recording.fired[1].playTime, secondStep);
    // A hundredth of a second a tick, summed in single precision, can land either side of a step's time.
    const int firstTick = recording.fired[0].tick;
    EXPECT_NEAR(recording.fired[1].tick - firstTick, secondStep * 100.0f, 1.0f);
    // At a hundred ticks a second the ship leaves 300 or 350 ticks after the kill, give or take 2.
    EXPECT_NEAR(leftAfter, totalPlayTime * 100.0f, 2.0f);
    // The recorder is a local variable, so the galaxy must not keep its address beyond this test.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, nullptr);
}

TEST_F(EffectSystemTest, AnExplosionFiresEachStepOnceInItsOrderHowLargeTheStepsAndHidesTheMeshAtItsMoment)
{
    RecordingEffects recording;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, &recording);
    Entity& frigate = CreateShip(frigateName, -1, {});
    ExplosionEffectDefGroup& group = ExplosionEffectDefs::Get().groups.EmplaceBack();
    group.groupName = u"Test";
    ExplosionEffectDef& early = group.defs.EmplaceBack();
    early.totalPlayTime = 3.0f;
    early.makeMeshInvisibleTime = 0.0f;
    // The last two steps share a time, so only their place in the list can decide which of them
    // fires first.
    for (const float playTime : {0.0f, 0.5f, 0.5f})
        early.subExplosions.EmplaceBack().playTime = playTime;
    const ExplosionEffectDefGroupRef test(u"Test");

    ShipExplosion explosion;
    explosion.Pick(test);
    explosion.Start();
    // One update of 1 s passes 0 and 0.5 s together, so all three steps are due in the same call,
    // and so is the moment at which the mesh is hidden.
    const ShipExplosion::Moments first = explosion.Update(frigate, 1.0f);
    ASSERT_EQ(recording.fired.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(recording.fired[i].step, &early.subExplosions[i]) << i;
    EXPECT_TRUE(first.meshHidden);
    EXPECT_FALSE(first.finished);
    EXPECT_FALSE(explosion.ShowsMesh());
    // The moments tell what happened in this update alone. The mesh is still hidden, but it was
    // hidden in the update before, so nothing is reported now.
    const ShipExplosion::Moments second = explosion.Update(frigate, 1.0f);
    EXPECT_EQ(recording.fired.size(), 3u);
    EXPECT_FALSE(second.meshHidden);
    EXPECT_FALSE(second.finished);
    EXPECT_TRUE(explosion.Update(frigate, 1.0f).finished) << "3 s have played";

    // An explosion shorter than the mesh's moment ends with the mesh still shown.
    early.totalPlayTime = 0.5f;
    early.makeMeshInvisibleTime = 2.0f;
    ShipExplosion brief;
    brief.Pick(test);
    brief.Start();
    // The step of 1 s passes the end at 0.5 s but not the mesh's moment at 2 s. The end does not
    // hide the mesh on its own.
    const ShipExplosion::Moments ended = brief.Update(frigate, 1.0f);
    EXPECT_TRUE(ended.finished);
    EXPECT_FALSE(ended.meshHidden);
    EXPECT_TRUE(brief.ShowsMesh());
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, nullptr);
}

TEST_F(EffectSystemTest, AnExplosionStepAddsAFragmentUnlessTheEntityIsLeaving)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    effects.Attach(&GetGalaxy());
    ExplosionEffectDef::SubExplosionDef step;
    step.type = SubExplosionType::Effect;
    step.location = SubExplosionLocation::Surface;
    effects.FireSubExplosion(frigate, step);
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExplosion).GetCount(), 1);
    EXPECT_EQ(view.soundCount, 1);

    // The ship is marked for removal but not yet flushed, so the object can still be passed to the
    // next call.
    GetGalaxy().RemoveEntity(frigate);
    effects.FireSubExplosion(frigate, step);
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExplosion).GetCount(), 1);

    step.type = SubExplosionType::Invalid;
    effects.FireSubExplosion(frigate, step);
    EXPECT_EQ(view.soundCount, 2);
}

TEST_F(EffectSystemTest, AnAttachedEffectFollowsItsEntityAndGoesWhenTheEntityIsDestroyed)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    // Ties the effects to the galaxy, so that they hear of the ship's destruction at the end of
    // the test.
    effects.Attach(&GetGalaxy());
    AttachedEffect* effect =
        effects.AddAttachedEffect(EffectListKind::AttachedWeaponHit, nullptr, 0.0f, PlaceOn(frigate));
    ASSERT_TRUE(effect);
    effect->reference = &reference;

    effects.UpdateAll(0.01f);
    effects.RenderAll();
    ASSERT_TRUE(effect->isStarted);
    ASSERT_TRUE(effect->GetSimulation().IsRunning());
    const GalaxyPosition at = frigate.GetISpatial()->GetBasis().position;
    std::optional<GalaxyBasis> basis = effect->GetSimulation().GetController().GetBasis();
    ASSERT_TRUE(basis);
    EXPECT_EQ(GalaxyPosition::GetVectorTo(at, basis->position).GetLength(), 40.0f);

    frigate.GetISpatialModification()->GetModifiableBasis().position =
        at.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Galaxy, {500, 0, 0}), Matrix33());
    basis = effect->GetSimulation().GetController().GetBasis();
    // No update runs between the move and this read, so the basis is worked out from the ship's
    // present place. The ship moved 500 along x and the effect sits 40 along z, at right angles,
    // which puts it about 501.6 from the old position.
    EXPECT_EQ(GalaxyPosition::GetVectorTo(at, basis->position).GetLength(), std::sqrt(500.0f * 500.0f + 40.0f * 40.0f));

    GetGalaxy().RemoveEntity(frigate);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedWeaponHit).GetCount(), 0);
    EXPECT_THAT(reference.destroyed, ElementsAre(effect));
}

TEST_F(EffectSystemTest, ABuffsLastingEffectRunsOnWhileDrawnAndAStoppedOneStaysStopped)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    AttachedEffect* kept = effects.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, PlaceOn(frigate, 1));
    ASSERT_TRUE(kept);
    effects.RenderAll();
    // RenderAll starts a kept-alive effect but not its particles, which wait for the owner to call
    // KeepRunning.
    ASSERT_FALSE(kept->GetSimulation().IsRunning());

    // Its particles are made anew whenever they have gone.
    static_cast<PersistentEffect&>(*kept).KeepRunning();
    EXPECT_TRUE(kept->GetSimulation().IsRunning());
    // Stopping the simulation only takes the particles away, and the next KeepRunning makes them
    // again. StopKeptAlive, further down, ends the effect itself, and the same call then does
    // nothing.
    kept->GetSimulation().Stop();
    static_cast<PersistentEffect&>(*kept).KeepRunning();
    EXPECT_TRUE(kept->GetSimulation().IsRunning());

    kept->StopKeptAlive();
    static_cast<PersistentEffect&>(*kept).KeepRunning();
    EXPECT_FALSE(kept->GetSimulation().IsRunning());
}

TEST_F(EffectSystemTest, AddingNeedsACameraThatSeesTheEntityAndAFullListDropsItsOldest)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    view.cameraCount = 0;
    // Without a camera even a kept-alive effect is refused. With a camera that sees nothing, the
    // one-shot effect and the shield ripple below are refused but the kept-alive one is not.
    EXPECT_FALSE(effects.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, PlaceOn(frigate, 1)));
    view.cameraCount = 1;
    view.seesAll = false;
    EXPECT_FALSE(effects.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, PlaceOn(frigate)));
    EXPECT_FALSE(effects.AddShieldEffect(0.0f, nullptr, {&frigate, {}, nullptr}));
    // A kept-alive effect is always added.
    EXPECT_TRUE(effects.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, PlaceOn(frigate, 1)));
    view.seesAll = true;

    AttachedEffect* oldest = nullptr;
    // Exactly fills the list, whose room is 200. The effect added after the loop has no room left
    // and pushes out the first, so the count stays at 200 and one deletion is recorded.
    for (int i = 0; i < 200; ++i)
        if (AttachedEffect* effect =
                effects.AddAttachedEffect(EffectListKind::AttachedWeaponCritical, nullptr, 1.0f, PlaceOn(frigate)))
        {
            effect->reference = &reference;
            // Remembers the first effect only; later rounds leave it as it is.
            oldest = oldest ? oldest : effect;
        }
    EXPECT_TRUE(effects.AddAttachedEffect(EffectListKind::AttachedWeaponCritical, nullptr, 1.0f, PlaceOn(frigate)));
    const auto& list = effects.GetAttachedList(EffectListKind::AttachedWeaponCritical);
    EXPECT_EQ(list.GetCount(), 200);
    EXPECT_EQ(list.GetMaxCount(), 200);
    EXPECT_EQ(list.GetDeletedCount(), 1);
    EXPECT_THAT(reference.destroyed, ElementsAre(oldest));
}

TEST_F(EffectSystemTest, TheStatisticsPageGivesEachListItsCountsAndMemory)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    for (int i = 0; i < 3; ++i)
        effects.AddAttachedEffect(EffectListKind::AttachedExplosion, nullptr, 1.0f, PlaceOn(frigate));
    DebugTextRender page;
    effects.PrintStats(page);
    // Each list has one line at a fixed place, which the indices below rely on. A new list would
    // change both this count and the indices after it.
    ASSERT_EQ(page.GetLines().size(), 12u);
    EXPECT_EQ(ToUtf8(page.GetLines()[0].text).substr(0, 14), "# LinearPaths:");
    EXPECT_EQ(ToUtf8(page.GetLines()[2].text).substr(0, 41), "# Attached_WeaponsFire: 0 Max: 0 Deleted:");
    const std::string explosions = ToUtf8(page.GetLines()[8].text);
    EXPECT_EQ(explosions.substr(0, 42), "# Attached_Explosion: 3 Max: 3 Deleted: 0 ") << explosions;
    // The memory is that of the list's full room of 200 effects, not of the three in use, plus the
    // list object itself.
    const unsigned memory = unsigned(sizeof(AttachedEffect)) * 200u + unsigned(sizeof(EffectList<AttachedEffect>));
    EXPECT_EQ(explosions.substr(42), "Mem: " + std::to_string(memory) + " 0(mb)");
    EXPECT_EQ(ToUtf8(page.GetLines()[9].text).substr(0, 10), "# Shields:");
    EXPECT_EQ(ToUtf8(page.GetLines()[10].text).substr(0, 11), "# Missiles:");
    EXPECT_EQ(ToUtf8(page.GetLines()[11].text).substr(0, 9), "# Trails:");
}

TEST_F(EffectSystemTest, MeshPointsAreFoundByTheirNameUpToTheMostWanted)
{
    struct Recording : MeshPointEffectCallback
    {
        void OnMeshPoint(int pointIndex, StringView effectName) override
        {
            points.emplace_back(pointIndex, ToUtf8(effectName));
        }

        std::vector<std::pair<int, std::string>> points;
    } recording;
    Entity& frigate = CreateShip(frigateName, -1, {});
    // The frigate's mesh has two exhausts first, then its weapon.
    ASSERT_TRUE(EffectSystem::ForEachMeshPointContaining(frigate, u"Exhaust", u"Exh", 1, recording));
    // The point is found by the text Exhaust, and the effect's name is what follows the prefix
    // Exh, which leaves "aust".
    EXPECT_THAT(recording.points, ElementsAre(std::pair(0, std::string("aust"))));
    // The second exhaust finds the limit of 1 already reached. It is not passed to the callback
    // but raises this one warning, and the search as a whole still reports success.
    const std::vector<std::string> warnings = TakeErrors();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("No more room for 'Exhaust' effect."));
    EXPECT_THAT(warnings[0], testing::HasSubstr("Mesh Point: Exhaust\nEffect Name: aust\nMax Count: 1"));
}

TEST_F(EffectSystemTest, ChildrenWaitForTheirParentAndASixthStaysTopLevel)
{
    struct TestParent : EffectParent
    {
    } parent;
    Entity& frigate = CreateShip(frigateName, -1, {});
    std::vector<AttachedEffect*> children;
    for (int i = 0; i < 6; ++i)
        children.push_back(
            effects.AddAttachedEffect(EffectListKind::AttachedWeaponHit, &parent, 0.0f, PlaceOn(frigate)));
    // A parent has room for five children. The sixth effect is still created, but without a
    // parent, so it starts on its own.
    EXPECT_EQ(parent.children.GetCount(), 5);
    EXPECT_EQ(children[5]->parent, nullptr);

    effects.UpdateAll(1.0f);
    effects.RenderAll();
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE(children[i]->isStarted) << i;
        // The second that has passed does not run the delay below 0 while the child waits.
        EXPECT_EQ(children[i]->startDelay, 0.0f) << i;
    }
    EXPECT_TRUE(children[5]->isStarted);
}

TEST_F(EffectSystemTest, EffectsStartAfterTheirDelayAndEndAsTheirKindSays)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    AttachedEffect* delayed =
        effects.AddAttachedEffect(EffectListKind::AttachedWeaponFire, nullptr, 0.5f, PlaceOn(frigate));
    AttachedEffect* kept =
        effects.AddAttachedEffect(EffectListKind::AttachedExhaust, nullptr, 0.0f, PlaceOn(frigate, 1));
    AttachedEffect* stoppedEarly =
        effects.AddAttachedEffect(EffectListKind::AttachedExhaust, nullptr, 10.0f, PlaceOn(frigate, 1));
    ShieldEffect* shield = effects.AddShieldEffect(0.0f, nullptr, {&frigate, {}, nullptr});
    ASSERT_TRUE(delayed && kept && stoppedEarly && shield);
    // Stopped long before its delay of 10 s is over. It must leave the list in the next pass
    // rather than wait to be started first, which is why only one exhaust effect is counted below.
    stoppedEarly->StopKeptAlive();

    effects.UpdateAll(0.25f);
    effects.RenderAll();
    EXPECT_FALSE(delayed->isStarted);
    // The owner of a kept-alive effect starts its simulation.
    EXPECT_TRUE(kept->isStarted);
    EXPECT_FALSE(kept->GetSimulation().IsRunning());
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExhaust).GetCount(), 1);

    // Two steps of 0.25 s add up to exactly 0.5 s, so an effect starts as soon as its delay is
    // reached.
    effects.UpdateAll(0.25f);
    effects.RenderAll();
    EXPECT_TRUE(delayed->isStarted);
    EXPECT_TRUE(delayed->GetSimulation().IsRunning());

    // A one-shot effect goes with its simulation, a kept-alive one when stopped, a shield after 3 s.
    delayed->GetSimulation().Stop();
    kept->StopKeptAlive();
    effects.UpdateAll(2.5f);
    effects.RenderAll();
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedWeaponFire).GetCount(), 0);
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExhaust).GetCount(), 0);
    // 0.25 + 0.25 + 2.5 makes exactly 3 s, and the ripple is still there. It goes only once its 3
    // s are exceeded, by the 0.01 s of the next step.
    EXPECT_EQ(effects.GetShieldList().GetCount(), 1);
    effects.UpdateAll(0.01f);
    effects.RenderAll();
    EXPECT_EQ(effects.GetShieldList().GetCount(), 0);
}

TEST_F(EffectSystemTest, ALoopingSoundFollowsAKeptAliveEffectOrABeamAndFadesOutAfterIt)
{
    /// Starts each looping sound that it is asked to keep, as the view does within hearing range.
    struct HearingView : TestView
    {
        void PlayFadingSoundAtEntity(Sound3D& sound, Entity&, const GalaxyPositionOffset&) override
        {
            ++fadingCount;
            // This is called again in each frame, so a sound that is already playing must not be
            // started anew.
            if (!sound.IsPlaying())
                SoundSystem::Get().StartInstance(sound, 0.0f, Sound::maxVolume);
        }

        int fadingCount = 0;
    };
    HeadlessDevices devices;
    WriteSoundFiles({.effects = {{.name = "Hum", .is3D = true, .isLooping = true, .fadeOutTime = 2.0f},
                                 {.name = "Click", .is3D = true}}});
    SoundSystem& sounds = SoundSystem::Get();
    sounds.LoadSoundData();
    sounds.Update();
    const SoundID hum(u"Hum");
    const SoundID click(u"Click");
    HearingView hearing;
    // An effect system keeps the view it was made with, so the hearing view needs one of its own
    // beside the fixture's.
    EffectSystem shown{hearing};

    Entity& frigate = CreateShip(frigateName, -1, {});
    EffectPlacement humming = PlaceOn(frigate, 1);
    humming.sound = &hum;
    EffectPlacement clicking = PlaceOn(frigate, 1);
    clicking.sound = &click;
    AttachedEffect* kept = shown.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, humming);
    ASSERT_TRUE(shown.AddAttachedEffect(EffectListKind::AttachedBuff, nullptr, 0.0f, clicking));
    shown.RenderAll();
    shown.UpdateAll(0.01f);
    shown.UpdateAll(0.01f);
    // The looping sound is kept at the entity every frame; the other plays once, at the start.
    EXPECT_EQ(hearing.fadingCount, 3);
    EXPECT_EQ(hearing.soundCount, 1);
    // Only the hum plays. The click goes through PlaySoundAtEntity, which this view counts without
    // starting anything.
    EXPECT_EQ(sounds.GetPlayingSounds().size(), 1u);

    kept->StopKeptAlive();
    shown.RenderAll();
    // The one left is the clicking effect, which nobody has stopped.
    EXPECT_EQ(shown.GetAttachedList(EffectListKind::AttachedBuff).GetCount(), 1);
    EXPECT_EQ(sounds.GetPlayingSounds().size(), 1u) << "its sound fades out after it";

    BeamEffect::Parameters beam;
    beam.source = &frigate;
    beam.target = &frigate;
    beam.duration = 0.5f;
    beam.sound = &hum;
    ASSERT_TRUE(shown.AddBeamEffect(0.0f, beam));
    shown.RenderAll();
    // The beam plays an instance of its own beside the one that is fading out, although both use
    // the same sound.
    EXPECT_EQ(sounds.GetPlayingSounds().size(), 2u);
    // One second is past the beam's duration of 0.5 s, so the next pass drops it.
    shown.UpdateAll(1.0f);
    shown.RenderAll();
    EXPECT_EQ(shown.GetBeamList().GetCount(), 0);
    EXPECT_EQ(sounds.GetPlayingSounds().size(), 2u) << "the beam's sound fades out after it";
}

TEST_F(EffectSystemTest, AShieldImpactSpreadsWiderOnAPlanetAndIsDrawnOnlyOnAShieldMesh)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    Entity& planet = CreateShip("PlanetTerran", -1, {20000.0f, 0.0f, 0.0f});
    // The planet's space reaches 7800 from its centre; the frigate's mesh 89.442703.
    const ShieldImpact onPlanet = ShieldEffect::GetImpact(planet, {});
    // Half of the planet's 7800. The frigate's size below is 0.65 of its mesh instead, so the two
    // kinds of target use different factors.
    EXPECT_EQ(onPlanet.size, 3900.0f);
    EXPECT_EQ(onPlanet.reach, 750.0f);
    const ShieldImpact onFrigate = ShieldEffect::GetImpact(frigate, {1.0f, 2.0f, 3.0f});
    EXPECT_FLOAT_EQ(onFrigate.size, 58.137757f); // 0.65 x 89.442703
    EXPECT_EQ(onFrigate.reach, 50.0f);
    EXPECT_EQ(onFrigate.impactOffset, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(onFrigate.shieldPercent);

    // The frigates of the game have no shield mesh: the ripple lives its three seconds unseen.
    ASSERT_TRUE(effects.AddShieldEffect(0.0f, nullptr, {&frigate, {}, nullptr}));
    effects.RenderAll();
    EXPECT_EQ(effects.GetShieldList().GetCount(), 1);
    EXPECT_EQ(view.shieldImpactCount, 0);

    // One whose definition wraps it in its own hull is drawn while the camera sees it.
    const_cast<IShieldDefinition&>(frigate.GetIShield()->GetShieldDefinition()).shieldMeshName = u"Frigate";
    Entity& shielded = CreateShip(frigateName, -1, {500.0f, 0.0f, 0.0f});
    ASSERT_TRUE(shielded.GetIShield()->GetShieldMesh());
    ASSERT_TRUE(effects.AddShieldEffect(0.0f, nullptr, {&shielded, {}, nullptr}));
    effects.RenderAll();
    // Two ripples are alive by now, but only the one on the ship with a shield mesh is drawn.
    EXPECT_EQ(view.shieldImpactCount, 1);
    view.seesAll = false;
    // The ripple still lives but is out of sight, so the count does not grow.
    effects.RenderAll();
    EXPECT_EQ(view.shieldImpactCount, 1);
}

TEST_F(EffectSystemTest, ASimulationSavesItsEntityAsANestedIdentifierThenItsPlaceAndItsSwitches)
{
    EffectParticleSimulation simulation;
    // The last four arguments are the switches in the order in which they are saved: 1, 0, 1, 0
    // become TRUE, FALSE, TRUE, FALSE. The null entity is saved as the identifier -1.
    simulation.Setup(nullptr, GalaxyPositionOffset(CoordinateSpace::Local, {}), GalaxyOrientation(), 1, 0, 1, 0);
    const std::string saved = WriteToText(simulation);
    EXPECT_THAT(saved, testing::StartsWith("Entity\n\tentityID -1\nEntityOffset\n"));
    EXPECT_THAT(saved, testing::HasSubstr("\nOrientation\n"));
    EXPECT_THAT(saved, testing::EndsWith("NeedsToBeKeptAlive TRUE\nNeedsToOverrideParticleColor FALSE\n"
                                         "NeedsToUseShipPhysics TRUE\nNeedsToUseDistanceToTarget FALSE\n"));

    EffectParticleSimulation read;
    ASSERT_TRUE(ReadFromText(saved, read));
    // Writing the copy again compares all the saved fields at once, including the order in which
    // they stand.
    EXPECT_EQ(WriteToText(read), saved);
}

TEST_F(EffectSystemTest, ASimulationWhoseEntityIsGoneStandsStillAtFullScale)
{
    EffectParticleSimulation simulation;
    simulation.Setup(nullptr, {}, {}, 0, 0, 1, 0);
    simulation.StartNow(&definition);
    ASSERT_TRUE(simulation.IsRunning());
    // Without an entity there is no place to give, so the basis is an empty optional that a caller
    // has to test. The scale falls back to 1 instead.
    EXPECT_FALSE(simulation.GetController().GetBasis());
    EXPECT_EQ(simulation.GetController().GetScale(), 1.0f);
}

TEST_F(EffectSystemTest, AProjectileFliesStraightToItsPointAndItsHitStartsAfterItArrives)
{
    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {250.0f, 0.0f, 0.0f});
    LinearPathEffect::Parameters shot;
    shot.definition = &definition;
    shot.source = &shooter;
    shot.target = &target;
    shot.targetPosition = target.GetISpatial()->GetBasis().position;
    shot.speed = 100.0f;
    LinearPathEffect* path = effects.AddLinearPathEffect(0.0f, shot);
    ASSERT_TRUE(path);
    AttachedEffect* hit = effects.AddAttachedEffect(EffectListKind::AttachedWeaponHit, path, 0.0f, PlaceOn(target));
    ASSERT_TRUE(hit);

    // Started by the first pass; then one step sets off and each later one covers 100 of the 250.
    effects.RenderAll();
    ASSERT_TRUE(path->isStarted);
    for (const float expectedX : {0.0f, 100.0f, 200.0f})
    {
        effects.UpdateAll(1.0f);
        effects.RenderAll();
        ASSERT_EQ(effects.GetLinearPathList().GetCount(), 1);
        EXPECT_FLOAT_EQ(path->GetBasis().position.sectorPosition.x, expectedX);
        EXPECT_FALSE(hit->isStarted) << "a child waits for its parent";
    }
    // Only 50 of the 250 are left, less than the 100 that a step covers, so this step ends the
    // flight.
    effects.UpdateAll(1.0f);
    effects.RenderAll();
    EXPECT_EQ(effects.GetLinearPathList().GetCount(), 0) << "arrived in the fourth step";
    // The hit was let go when its parent left in the pass before; this further pass finds it free
    // and starts it.
    effects.RenderAll();
    EXPECT_TRUE(hit->isStarted) << "freed when its parent went";
}

TEST_F(EffectSystemTest, AMissileTurnsAtOnceWithoutAStraightLegAndHomesOnceItsTurnTimeIsUp)
{
    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {0.0f, 0.0f, 3000.0f});
    MissileEffect::Parameters shot;
    shot.definition = &definition;
    shot.source = &shooter;
    shot.target = &target;
    shot.startTurningDistance = 0.05f;
    shot.slowTurnRate = 1.0f;
    shot.maxSlowTurnTime = 100.0f;
    shot.speed = 300.0f;
    MissileEffect* missile = effects.AddMissileEffect(0.0f, shot);
    ASSERT_TRUE(missile);
    effects.RenderAll();

    effects.UpdateAll(1.0f);
    EXPECT_EQ(missile->GetState(), MissileEffect::State::Turning) << "a turning distance within 0.1 of 0";
    effects.UpdateAll(1.0f);
    EXPECT_EQ(missile->GetState(), MissileEffect::State::Turning);
    // Two steps of 1 s at a speed of 300 give 300 rather than 600, because one of them only sets
    // the missile off. As it already faces the target, all of the way lies along z.
    EXPECT_FLOAT_EQ(missile->GetBasis().position.sectorPosition.z, 300.0f) << "launched facing its target";

    // A turn time that has run out sends it home even while it still turns.
    shot.maxSlowTurnTime = -1.0f;
    shot.startTurningDistance = 500.0f;
    MissileEffect* second = effects.AddMissileEffect(0.0f, shot);
    effects.RenderAll();
    ASSERT_TRUE(second);
    AttachedEffect* hit = effects.AddAttachedEffect(EffectListKind::AttachedWeaponHit, second, 0.0f, PlaceOn(target));
    effects.RenderAll();
    // Straight for 300 and 600, past the 500 at which it turns; at 900 its turn time is up.
    for (const MissileEffect::State state : {MissileEffect::State::Straight, MissileEffect::State::Straight,
                                             MissileEffect::State::Turning, MissileEffect::State::Homing})
    {
        effects.UpdateAll(1.0f);
        EXPECT_EQ(second->GetState(), state);
    }
    // The target is 3000 away and 900 are covered, so the remaining 2100 take seven steps of 300.
    for (int frame = 0; frame < 7; ++frame)
        effects.UpdateAll(1.0f);
    EXPECT_EQ(second->GetState(), MissileEffect::State::Finished) << "it has covered the 2100 left";
    effects.RenderAll();
    EXPECT_FALSE(hit->isStarted) << "the missiles come after the hits in every pass";
    effects.RenderAll();
    EXPECT_TRUE(hit->isStarted);
}

TEST_F(EffectSystemTest, ABeamSwellsAndFadesOverItsDurationAndGoesWithEitherEnd)
{
    struct Case
    {
        float age;
        float intensity;
    };
    // With a duration of 3 s each phase lasts one second: the core grows during the first, stays
    // full during the second and fades during the third. At 0.5 s it is halfway up and at 2.5 s
    // halfway down.
    for (const Case& at :
         {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{2.5f, 0.5f}, Case{3.0f, 0.0f}})
        EXPECT_FLOAT_EQ(BeamEffect::GetCoreIntensity(at.age, 3.0f), at.intensity) << at.age;

    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {400.0f, 0.0f, 0.0f});
    BeamEffect::Parameters beam;
    beam.source = &shooter;
    beam.target = &target;
    beam.width = 20.0f;
    beam.coreColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
    beam.duration = 2.0f;
    ASSERT_TRUE(effects.AddBeamEffect(0.0f, beam));
    effects.RenderAll();
    ASSERT_EQ(view.beams.size(), 1u);
    EXPECT_FALSE(view.beams[0].hasCore) << "no core at its start";
    EXPECT_FLOAT_EQ(view.beams[0].end.sectorPosition.x, 400.0f);
    // Four frames of 0.25 s bring the beam to 1 s of its 2 s, in the middle third, where the core
    // is at full strength and keeps the alpha of 0.8 it was given.
    for (int frame = 0; frame < 4; ++frame)
    {
        effects.UpdateAll(0.25f);
        effects.RenderAll();
    }
    EXPECT_FLOAT_EQ(view.beams.back().coreColor.alpha, 0.8f) << "full from a third of its duration";
    for (int frame = 0; frame < 5; ++frame)
    {
        effects.UpdateAll(0.25f);
        effects.RenderAll();
    }
    EXPECT_EQ(effects.GetBeamList().GetCount(), 0) << "gone once two seconds have passed";
    // One drawing at age 0 and eight from 0.25 to 2 s make nine. The beam is still drawn at
    // exactly 2 s and is gone in the next frame, at 2.25 s.
    EXPECT_EQ(view.beams.size(), 9u) << "drawn at its start and in each frame of its two seconds";

    // Destroying either end takes the shots between them.
    effects.AddBeamEffect(0.0f, beam);
    LinearPathEffect::Parameters shot;
    shot.source = &target;
    shot.target = &shooter;
    effects.AddLinearPathEffect(0.0f, shot);
    MissileEffect::Parameters missile;
    missile.source = &shooter;
    missile.target = &target;
    effects.AddMissileEffect(0.0f, missile);
    // The target is the far end of the beam and the missile but the source of the projectile, so
    // both roles are covered by this one call.
    effects.RemoveEffectsOfEntity(target);
    EXPECT_EQ(effects.GetBeamList().GetCount() + effects.GetLinearPathList().GetCount() +
                  effects.GetMissileList().GetCount(),
              0);
}

TEST_F(EffectSystemTest, ABurstShowsItsHitOncePerHitLifeTimeAndItsShieldRippleOncePerTwoSeconds)
{
    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {500.0f, 0.0f, 0.0f});
    effects.Attach(&GetGalaxy());
    WeaponEffectsDef burst;
    burst.burstCount = 5;
    burst.burstDelay = 0.2f;
    burst.hitEffect = ParticleSimulationDefinitionRef(u"AutocannonHit"); // half a second
    WeaponImpactChooser impact;
    impact.SetImpactPoint({10.0f, 0.0f, 0.0f}, Matrix33());
    WeaponEffectLaunch launch{burst, shooter, target, false, true, impact, {}, {}, 0.0f, 0.0f, 0.0f, false};

    // Shots 0 and 3 hit, 0.6 s apart; the one ripple goes with shot 0.
    effects.LaunchWeaponEffect(launch);
    const auto& hits = effects.GetAttachedList(EffectListKind::AttachedWeaponHit);
    // The shots leave at 0, 0.2, 0.4, 0.6 and 0.8 s. A new hit is shown once the last one has had
    // its half second: those at 0.2 and 0.4 come too early, 0.6 is shown, and 0.8 is again too
    // early.
    ASSERT_EQ(hits.GetCount(), 2);
    EXPECT_FLOAT_EQ((*hits.begin())->startDelay, 0.0f);
    EXPECT_FLOAT_EQ((*(hits.begin() + 1))->startDelay, 0.6f);
    EXPECT_EQ(effects.GetShieldList().GetCount(), 1);

    // The launch refers to this definition rather than holding a copy, so changing it here is
    // enough for the next launch.
    burst.burstDelay = 0.5f;
    effects.LaunchWeaponEffect(launch);
    // The shots now leave at 0, 0.5, 1, 1.5 and 2 s. Ripples at least 2 s apart fit the first and
    // the last, which adds 2 to the one from before, and all five hits add to the 2 already there.
    ASSERT_EQ(effects.GetShieldList().GetCount(), 3) << "shots 0 and 4 of the slower burst";
    EXPECT_EQ(hits.GetCount(), 7) << "each of its shots, half a second apart, shows a hit";
    EXPECT_FLOAT_EQ((*(effects.GetShieldList().begin() + 2))->startDelay, 2.0f);

    burst.burstCount = 0;
    // A copy of the stream's state: if it differs after the launch, random numbers were drawn even
    // though no shot was shown.
    const RandomStream before = RandomStreams::Get().presentation;
    effects.LaunchWeaponEffect(launch);
    EXPECT_EQ(hits.GetCount(), 7) << "no shot";
    EXPECT_NE(RandomStreams::Get().presentation, before) << "the burst's shot was still drawn";
    effects.Attach(nullptr);
}

TEST_F(EffectSystemTest, AProjectileOfNoSpeedShowsNoFlightAndItsHitAfterTheShotsDelay)
{
    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {500.0f, 0.0f, 0.0f});
    effects.Attach(&GetGalaxy());
    WeaponEffectsDef shot;
    shot.weaponType = WeaponType::Projectile;
    shot.burstCount = 1;
    shot.hitEffect = ParticleSimulationDefinitionRef(u"AutocannonHit");
    shot.projectileTravelEffect = ParticleSimulationDefinitionRef(u"AutocannonHit");
    WeaponImpactChooser impact;
    impact.SetImpactPoint({10.0f, 0.0f, 0.0f}, Matrix33());
    const auto& hits = effects.GetAttachedList(EffectListKind::AttachedWeaponHit);

    // The 0.3 is the shot's delay and the 0 after it the projectile's speed. With no flight to
    // wait for, the hit has to carry the delay itself.
    effects.LaunchWeaponEffect({shot, shooter, target, false, false, impact, {}, {}, 0.3f, 0.0f, 0.0f, false});
    EXPECT_EQ(effects.GetLinearPathList().GetCount(), 0) << "nothing flies";
    ASSERT_EQ(hits.GetCount(), 1);
    EXPECT_FLOAT_EQ((*hits.begin())->startDelay, 0.3f);

    // At a speed of 500 there is a flight, and the hit becomes its child.
    effects.LaunchWeaponEffect({shot, shooter, target, false, false, impact, {}, {}, 0.3f, 500.0f, 0.0f, false});
    EXPECT_EQ(effects.GetLinearPathList().GetCount(), 1);
    ASSERT_EQ(hits.GetCount(), 2);
    EXPECT_EQ((*(hits.begin() + 1))->startDelay, 0.0f) << "it waits for the flight instead";
    effects.Attach(nullptr);
}

TEST_F(EffectSystemTest, TheCriticalShotOfABurstIsTheFloorOfTheDrawTimesTheShotsWorkedInDouble)
{
    Entity& shooter = CreateShip(frigateName, -1, {});
    Entity& target = CreateShip(frigateName, -1, {500.0f, 0.0f, 0.0f});
    effects.Attach(&GetGalaxy());
    WeaponEffectsDef burst;
    burst.burstCount = 6;
    burst.burstDelay = 0.1f;
    WeaponImpactChooser impact;
    impact.SetImpactPoint({10.0f, 0.0f, 0.0f}, Matrix33());
    const WeaponEffectLaunch launch{burst, shooter, target, true, false, impact, {}, {}, 0.0f, 0.0f, 0.0f, false};

    // The first draw, 2^20 / 2^31, makes the launch critical at the full hull's chance of 0.05; the second is
    // 1789569664 / 2^31 = 0.833333313, and 0.833333313 * 6 = 4.99999988 picks shot 4 (it is 5 once rounded to float).
    // IY points at entry 5, whose value points at entry 0; the stream's table has 32 entries.
    const auto entry = [](int index) -> std::string {
        return index == 5 ? "1048576" : index == 0 ? "1789569664" : "1";
    };
    // The stream picks an entry by dividing by 2^31 / 32 = 2^26: 335544320 gives entry 5, and the
    // 1048576 found there gives entry 0. The first draw is therefore about 0.0005, well below the
    // chance of 0.05.
    std::string stream = "Seed 1\nIY 335544320\n";
    for (int index = 0; index < 32; ++index)
        stream += "IV" + std::to_string(index) + " " + entry(index) + "\n";
    // Reading the state from text fixes the draws themselves, which a seed would not show to the
    // reader.
    ASSERT_TRUE(ReadFromText(stream, RandomStreams::Get().presentation));

    effects.LaunchWeaponEffect(launch);
    const auto& criticals = effects.GetAttachedList(EffectListKind::AttachedWeaponCritical);
    ASSERT_EQ(criticals.GetCount(), 1);
    // Shot 4 leaves at 4 * 0.1 = 0.4 s. A product rounded to float would give shot 5, which is
    // past the last of the six shots' natural pick and would show 0.5 s here.
    EXPECT_FLOAT_EQ((*criticals.begin())->startDelay, 0.4f);
    effects.Attach(nullptr);
}

TEST_F(EffectSystemTest, AHullShowsMoreWoundsTheLowerItIsAndHealsThemOneKindAtATime)
{
    // The kinds of the constants: sparks below 80 % of the hull, up to 4; leaks below 55 %, up to 3; fire below 30 %,
    // up to 2.
    const auto& kinds = GameplayConstantsSystem::Get().damageData.persistentHullDamageEffects;
    ASSERT_EQ(kinds.GetCount(), 3);
    struct Case
    {
        float hull;
        int sparks;
        int leaks;
        int fires;
    };
    // The expected counts fit the share of the threshold that is lost, times the most allowed,
    // rounded up. At a hull of 0.5 the sparks get (0.8 - 0.5) / 0.8 * 4 = 1.5, so 2, and the leaks
    // 0.05 / 0.55 * 3 = 0.27, so 1. At the threshold itself nothing shows yet.
    for (const Case& at :
         {Case{1.0f, 0, 0, 0}, Case{0.8f, 0, 0, 0}, Case{0.5f, 2, 1, 0}, Case{0.25f, 3, 2, 1}, Case{0.0f, 4, 3, 2}})
    {
        EXPECT_EQ(PersistentDamageEffects::GetAllowedCount(kinds[0], at.hull), at.sparks) << at.hull;
        EXPECT_EQ(PersistentDamageEffects::GetAllowedCount(kinds[1], at.hull), at.leaks) << at.hull;
        EXPECT_EQ(PersistentDamageEffects::GetAllowedCount(kinds[2], at.hull), at.fires) << at.hull;
    }

    Entity& frigate = CreateShip(frigateName, -1, {});
    effects.Attach(&GetGalaxy());
    IDamage& damage = *frigate.GetIDamage();
    damage.SetHullAndShieldPoints(float(double(damage.GetMaxHullPoints()) * 0.5), 0.0f);
    // Far more hits than there is room for: half a hull allows two sparks, one leak and no fire,
    // and the other hits add nothing.
    for (int hit = 0; hit < 10; ++hit)
        damage.AddPersistentDamageEffect({}, Matrix33(), 0.0f);
    const PersistentDamageEffects& wounds = damage.GetPersistentDamageEffects();
    EXPECT_EQ(wounds.GetCount(0), 2);
    EXPECT_EQ(wounds.GetCount(1), 1);
    EXPECT_EQ(wounds.GetCount(2), 0);
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedPersistentDamage).GetCount(), 3);

    damage.SetHullAndShieldPoints(damage.GetMaxHullPoints(), 0.0f);
    // A full hull allows no wounds, but each call takes away at most one of each kind. The two
    // sparks and one leak become one spark, and the next call removes that.
    damage.RemoveSurplusPersistentDamageEffects();
    EXPECT_EQ(wounds.GetCount(0) + wounds.GetCount(1), 1) << "one of each kind per step";
    damage.RemoveSurplusPersistentDamageEffects();
    EXPECT_EQ(wounds.GetCount(0), 0);
    // Healing only stops the effects; they leave the list in the next pass.
    effects.RenderAll();
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedPersistentDamage).GetCount(), 0)
        << "the healed wounds stop and go";
    effects.Attach(nullptr);
}

TEST_F(EffectSystemTest, ATrailFollowsItsEnginesWhileTheyMoveAndFadesOnceTheyStop)
{
    ExhaustTrailDef& shape = ExhaustTrailDef::Get();
    shape.segmentLifeTime = 1.0f;
    shape.segmentMaxLength = 50.0f;
    Entity& frigate = CreateShip(frigateName, -1, {});
    IRigidBody& body = *frigate.GetIRigidBody();
    // The velocity is what marks the engines as running. The ship itself is moved by hand, through
    // the basis, in the helper below.
    body.SetLinearVelocity({100.0f, 0.0f, 0.0f});
    body.Integrate(0.0f);
    GalaxyBasis& basis = frigate.GetISpatialModification()->GetModifiableBasis();
    ExhaustTrailEffect engines(frigate);
    engines.Create(u"Trail", 10.0f);
    ASSERT_EQ(engines.GetEnginePointCount(), 2) << "the frigate's two points named Exhaust";

    ExhaustTrailBatch batch;
    int tick = 0;
    // Moves the ship and updates its trails for a new tick. The batch is cleared each time, so it
    // holds the sets of the last update alone.
    const auto update = [&](float moveX) {
        basis.position = basis.position.Add({moveX, 0.0f, 0.0f});
        batch.Clear();
        engines.Update(effects, ++tick, batch);
    };
    update(0.0f);
    ASSERT_TRUE(engines.GetTrail(0) && engines.GetTrail(1));
    EXPECT_EQ(effects.GetTrailList().GetCount(), 2);
    // The first update laid a segment at the start. The move of 100 exceeds the length of 50 and
    // adds a second, the first 30 is too short, and the second 30 makes 60, which adds a third.
    update(100.0f);
    update(30.0f);
    update(30.0f);
    EXPECT_EQ(engines.GetTrail(0)->GetSegments().GetCount(), 3) << "a segment each time it is 50 from the last";
    // The ship has two trails, yet both end up in a single set.
    EXPECT_EQ(batch.sets.GetCount(), 1);

    // Three segments make two quads, transparent at the oldest end and at a third at the newest.
    FixedVector<TrailRibbonEdge, ExhaustTrailEffect::maxSegments> edges;
    engines.GetTrail(0)->BuildRibbon(GalaxyPosition().Add({0.0f, 0.0f, -500.0f}), {0.0f, 0.0f, 1.0f}, 10.0f, edges);
    ASSERT_EQ(edges.GetCount(), 3);
    EXPECT_FLOAT_EQ(edges[1].alpha, 0.0f);
    EXPECT_FLOAT_EQ(edges[2].alpha, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(edges[0].left.y - edges[0].right.y, 10.0f) << "the width across the view";

    batch.detail = 0.5f;
    update(100.0f);
    // The update that empties the ring also lays the first segment at the new detail, so 1 is left
    // rather than 0.
    EXPECT_EQ(engines.GetTrail(0)->GetSegments().GetCount(), 1) << "a new detail empties the ring";
    batch.detail = 1.0f;

    body.SetLinearVelocity({});
    body.Integrate(0.0f);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The engines are not updated in this loop, so no segments are added and the old ones
            // run out. Their life of 1 s is about 100 frames, which the limit of 200 leaves room
            // for.
            effects.UpdateAll(0.01f);
            effects.RenderAll();
            return !engines.GetTrail(0);
        },
        200));
    EXPECT_EQ(effects.GetTrailList().GetCount(), 0) << "both trails faded and went";
}

TEST_F(EffectSystemTest, FlairLightsEachPointAfterItsPauseAndTheMeshIsSearchedOncePerDefinition)
{
    // The carrier's mesh names one point Flair-RunningLight.
    Entity& carrier = CreateShip("CapitalShipTechCarrier", -1, {});
    MeshPointEffectCache cache;
    // The argument is the longest pause a light may draw; at 0 the light must come on in the first
    // update.
    FlairEffects lights(0.0f);
    lights.Create(carrier, cache);
    ASSERT_TRUE(cache.searched);
    ASSERT_EQ(cache.points.GetCount(), 1);
    // The name of the effect is the part of the point's name after "Flair-".
    EXPECT_EQ(ToUtf8(cache.points[0].definition.GetName()), "RunningLight");
    ASSERT_EQ(lights.GetCount(), 1);
    lights.Update();
    EXPECT_TRUE(lights.GetSimulation(0).IsRunning()) << "no pause at all";
    lights.StopAll();
    EXPECT_FALSE(lights.GetSimulation(0).IsRunning());

    // Another of the definition reuses the points; its pause is drawn anew, within the longest.
    Entity& second = CreateShip("CapitalShipTechCarrier", -1, {});
    FlairEffects secondLights(10.0f);
    secondLights.Create(second, cache);
    // A second search into the same cache would have added the point again and made this 2.
    EXPECT_EQ(cache.points.GetCount(), 1);
    ASSERT_EQ(secondLights.GetCount(), 1);
    EXPECT_GE(secondLights.GetPause(0), 0.0f);
    EXPECT_LT(secondLights.GetPause(0), 10.0f);
}

TEST_F(EffectSystemTest, FlairMadeAgainForAnotherMeshStopsWhatRanAndHoldsThatMeshsPointsAlone)
{
    Entity& carrier = CreateShip("CapitalShipTechCarrier", -1, {});
    MeshPointEffectCache carrierPoints;
    FlairEffects lights(0.0f);
    lights.Create(carrier, carrierPoints);
    lights.Update();
    ASSERT_TRUE(lights.GetSimulation(0).IsRunning());
    // Counts all running simulations, so that the checks below also notice one that is left
    // running after its light is gone.
    const std::size_t running = ParticleSystem::Get().GetSimulations().size();

    MeshPointEffectCache noPoints;
    // A cache that is marked as searched but holds no points looks like that of a mesh without
    // flair, so the carrier's own mesh is not searched.
    noPoints.searched = true;
    lights.Create(carrier, noPoints);
    EXPECT_EQ(lights.GetCount(), 0);
    EXPECT_EQ(ParticleSystem::Get().GetSimulations().size(), running - 1) << "the light of the last mesh stopped";
    // With no lights left, neither call has anything to work on, and both must simply return.
    lights.Update();
    lights.StopAll();

    lights.Create(carrier, carrierPoints);
    ASSERT_EQ(lights.GetCount(), 1);
    lights.Update();
    EXPECT_TRUE(lights.GetSimulation(0).IsRunning());
    // Back to the earlier count: remaking the lights has neither lost nor doubled a simulation.
    EXPECT_EQ(ParticleSystem::Get().GetSimulations().size(), running);
}

TEST_F(EffectSystemTest, AJumpsChargeAndTravelRunWhileAskedForAndItsArrivalFlashesOnce)
{
    AddPlayers();
    Entity& ship = CreateShip(frigateName, 0, {});
    Entity& orbitBody = CreateShip(frigateName, -1, {1000.0f, 0.0f, 0.0f});
    HyperspaceEffects jump(ship);
    // Stopping must be harmless before anything has been started.
    jump.StopAll();
    EXPECT_FALSE(jump.GetChargeUp().IsRunning());

    // Setting the place is also the request to run the charge. The effect hangs on the orbit body
    // at x = 1000, and the offset of -1000 brings it back to where the ship is.
    jump.SetChargeUpPlacement(orbitBody, GalaxyPositionOffset(CoordinateSpace::Galaxy, {-1000.0f, 0.0f, 0.0f}),
                              GalaxyOrientation());
    EXPECT_TRUE(jump.chargeUpActive);
    const ParticleSimulationDefinitionRef charge(u"JumpCharge");
    const ParticleSimulationDefinitionRef travel(u"JumpTravel");
    jump.Update(charge, travel);
    EXPECT_TRUE(jump.GetChargeUp().IsRunning());
    EXPECT_EQ(jump.GetChargeUp().GetEntity(), &orbitBody);
    EXPECT_FALSE(jump.GetTravel().IsRunning()) << "not yet asked for";
    // The travel effect has no such call and is asked for through this flag, which the next Update
    // reads.
    jump.travelActive = true;
    jump.Update(charge, travel);
    EXPECT_TRUE(jump.GetTravel().IsRunning());
    // Besides stopping both effects this clears the request for travel, so a later Update does not
    // bring it back.
    jump.StopAll();
    EXPECT_FALSE(jump.GetChargeUp().IsRunning() || jump.GetTravel().IsRunning() || jump.travelActive);

    RecordingEffects recording;
    HyperspaceEffects::PlayArrivalEffect(ship, recording);
    EXPECT_THAT(recording.passing, ElementsAre(std::pair(&ship, std::string("JumpExit"))));
}

TEST_F(EffectSystemTest, EnginesGlowFreelyNearTheCameraOnceEachFarFromItAndNotAtAllAtRest)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    IRigidBody& body = *frigate.GetIRigidBody();
    body.SetLinearVelocity({100.0f, 0.0f, 0.0f});
    body.Integrate(0.0f);
    const ParticleSimulationDefinitionRef glow(u"JumpTravel");
    ExhaustParticleEffect engines(frigate);
    engines.Create(glow);
    ASSERT_EQ(engines.GetEngineCount(), 2);

    const float radius = frigate.GetISpatial()->GetRadius();
    engines.Update(effects, 0.0f);
    ASSERT_TRUE(engines.GetEffect(0) && engines.GetEffect(1));
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExhaust).GetCount(), 2);
    // Waits for the start instead of assuming that it comes in the first frame, and gives up after
    // 100 frames.
    for (int frame = 0; frame < 100 && !engines.GetEffect(0)->isStarted; ++frame)
    {
        effects.UpdateAll(0.01f);
        effects.RenderAll();
    }
    // Updates the engines as seen from sixty radii away and returns the limit on their particles.
    // The value -2 stands for no running simulation, which keeps it apart from an empty optional,
    // meaning no limit.
    const auto limit = [&] {
        engines.Update(effects, float(double(radius) * 60.0));
        const ParticleSimulation* simulation = engines.GetEffect(0)->GetSimulation().GetController().GetSimulation();
        return simulation ? simulation->GetEmitLimit() : std::optional<int>(-2);
    };
    engines.Update(effects, 0.0f);
    ASSERT_NE(limit(), std::optional<int>(-2)) << "running once started";
    EXPECT_EQ(limit(), std::optional<int>(1)) << "sixty radii away";
    // Coming close again must lift the limit that the distance had set.
    engines.Update(effects, 0.0f);
    EXPECT_EQ(engines.GetEffect(0)->GetSimulation().GetController().GetSimulation()->GetEmitLimit(), std::nullopt);
    body.SetLinearVelocity({});
    body.Integrate(0.0f);
    // At rest the limit is 0, which holds back new particles while the simulation itself goes on.
    EXPECT_EQ(limit(), std::optional<int>(0)) << "at rest";

    engines.StopAll();
    // The stopped effects are dropped in this pass, and the engines then forget their pointers to
    // them.
    effects.RenderAll();
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExhaust).GetCount(), 0);
    EXPECT_FALSE(engines.GetEffect(0)) << "told when its effect went";
}

TEST_F(EffectSystemTest, AGalaxyRunsAlikeWithEffectsShownOrNotAndTheSaveRuleHoldsThroughAnExplosion)
{
    std::vector<Entity*> frigates;
    for (int i = 0; i < 3; ++i)
        frigates.push_back(&CreateShip(frigateName, -1, {float(i) * 600.0f, 0.0f, 0.0f}));
    RunTicks(1);
    for (Entity* frigate : frigates)
        frigate->GetIDamage()->Kill();
    // 40 ticks are 0.4 s, so the save falls between the first explosion step and the second, which
    // comes at 0.5 or 0.6 s.
    RunTicks(40);
    const std::string saved = Save(ArchiveType::Binary);

    effects.Attach(&GetGalaxy());
    std::vector<std::uint32_t> shown;
    // With the 40 ticks before it, this run outlasts even the explosion of 3.5 s, so the ships'
    // removal is compared too.
    for (int tick = 0; tick < 400; ++tick)
    {
        // Summing tick by tick leaves room to update and draw the effects in between, as a running
        // game does.
        std::vector<std::uint32_t> sums = RunAndSum(1);
        shown.insert(shown.end(), sums.begin(), sums.end());
        effects.UpdateAll(0.01f);
        effects.RenderAll();
    }
    const RandomStream shownStream = RandomStreams::Get().simulation;
    // From here on nothing is shown, and the same save is run once more without effects.
    effects.Attach(nullptr);

    Load(saved);
    EXPECT_EQ(RunAndSum(400), shown);
    // Effects may draw random numbers for their looks, but not from the stream of the simulation.
    // A single stray draw would leave the two states different.
    EXPECT_EQ(RandomStreams::Get().simulation, shownStream);

    // The save is loaded a third time, so that the rule is tried from the middle of the explosions
    // and not after their end.
    Load(saved);
    ExpectSaveRuleHolds(ArchiveType::Binary, 100);
}

} // namespace
} // namespace Velk
