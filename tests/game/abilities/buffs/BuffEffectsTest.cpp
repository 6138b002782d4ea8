/*
 * Performs buff instant actions through IBuff::PerformInstantAction and checks what reaches the
 * presentation side: attached effects, sounds and beams. The fixture hangs two units under one
 * orbit body and hooks a single recorder into the galaxy as both buff-effect and weapon-effect
 * player. A test adjusts the shared action, calls Perform, then reads the recorder's vectors and
 * the links held by the shared reference. Nothing is reset between calls within a test, so records
 * pile up in call order and the expected counts are running totals.
 */
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/units/weapons/WeaponEffectLaunch.h"
#include "game/units/weapons/WeaponEffectsDef.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestBuffUnits.h"
#include "tests/support/TestNodes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// An effect that lasts until it is told to finish.
class TestEffect final : public PersistentEffect
{
public:
    // Counts the call, then reports back to the owner. The first test relies on that report to
    // find attachedEffect empty after StopEffects.
    void Finish(BuffInstantActionState::BuffReferenceToEffect& owner) override
    {
        ++finishes;
        owner.OnEffectEnded(*this);
    }

    int finishes = 0;
};

// One record per AddAttachedEffect call. It is filled by position from a braced list, so the order
// of the fields must match that call.
struct ShownEffect
{
    std::string file;
    Entity* entity = nullptr;
    bool isPersistent = false;
    float startDelay = 0.0f;
};

/// Shows everything and remembers it.
class RecordingEffects final : public BuffEffectPlayer, public WeaponEffectPlayer
{
public:
    bool AreEffectsOn() const override { return true; }

    // Treats a placement with an owner as persistent and hands back the shared effect for the
    // owner to link to. A placement without one is shown once and gets null, as there is nothing
    // to finish later.
    PersistentEffect* AddAttachedEffect(const BuffEffectPlacement& placement) override
    {
        shown.push_back({ToUtf8(placement.definition.GetFilePath()), &placement.entity, placement.owner != nullptr,
                         placement.startDelay});
        return placement.owner ? &effect : nullptr;
    }

    void PlaySoundAtEntity(const SoundID&, Entity& entity, const GalaxyPositionOffset&) override
    {
        sounds.push_back(&entity);
    }

    // Reports every pair as visible, so visibility is never the reason a beam goes unrecorded.
    bool IsEitherEntityVisible(Entity&, Entity&) const override { return true; }

    void LaunchWeaponEffect(const WeaponEffectLaunch& launch) override
    {
        beams.push_back({launch.delay, launch.beamDuration});
        struckHull.push_back(launch.strikesHull);
        // The out-pointer is optional. When the caller supplies it, it receives the shared beam,
        // which is how reference.beamEffect can later be compared with its address.
        if (launch.createdBeam)
            *launch.createdBeam = &beam;
    }

    std::vector<ShownEffect> shown;
    std::vector<Entity*> sounds;
    std::vector<std::pair<float, float>> beams; ///< Delay and duration.
    std::vector<bool> struckHull;
    // Kept apart from the beam object so a test can tell which of the two a reference was linked
    // to.
    TestEffect effect;
    TestEffect beam;
};

void AddEffectFiles()
{
    std::filesystem::create_directories("Particle");
    // Default definitions are enough, since the tests look only at which file was chosen. The
    // names must match those the fixture puts in effectInfo.
    for (const char* name : {"TestGlowSmall", "TestGlowLarge"})
        ParticleSimulationDefinition().SaveToFile(FilePath::Native("Particle/" + std::string(name) + ".particle"),
                                                  ArchiveType::Text);
    AddTestNodeClasses();
    AddTestBuffUnitClass();
    EntityPool::Get().Register(EntityType::Planet, EntityClass::Of<Planet>());
}

class BuffEffectsTest : public GalaxyTest
{
protected:
    BuffEffectsTest() : GalaxyTest(AddEffectFiles)
    {
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::buffEffects, &effects);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::weaponEffects, &effects);
        // Has to exist before the first Unit call, which adds its unit as a child of this node.
        // The cast is unchecked, so this name must create a TestNode.
        orbitBody = &static_cast<TestNode&>(Create("CannonShellTech"));
        orbitBody->MakeKind(EntityInterface::IOrbitBody);
        carrier = &Unit(0.0f);
        target = &Unit(1000.0f);
        action.effectInfo.smallEffectName = ParticleSimulationDefinitionRef(u"TestGlowSmall");
        action.effectInfo.largeEffectName = ParticleSimulationDefinitionRef(u"TestGlowLarge");
        action.effectInfo.soundID = SoundID(u"TestChime");
    }

    // The hooks point at a member that dies before the GalaxyTest base does. The galaxy is
    // therefore emptied while the recorder is still alive and hooked, and only then are the hooks
    // set to null.
    ~BuffEffectsTest() override
    {
        GetGalaxy().Clear();
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::buffEffects, nullptr);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::weaponEffects, nullptr);
    }

    TestBuffUnit& Unit(float x)
    {
        auto& unit = static_cast<TestBuffUnit&>(Create("FrigateTechLight"));
        unit.PlaceAt(x);
        orbitBody->AddChild(unit);
        return unit;
    }

    // Runs the shared action with the carrier as owner and as both first and last spawner. A null
    // actionTarget falls back to the second unit, while a null buffEntity is passed on as it is.
    // The reference carries over from one call to the next.
    void Perform(BuffInstantActionType type, Entity* buffEntity = nullptr, Entity* actionTarget = nullptr)
    {
        action.type = type;
        InstantActionContext context;
        context.buffEntity = buffEntity;
        context.owner = carrier;
        context.firstSpawner = carrier;
        context.lastSpawner = carrier;
        context.target = actionTarget ? actionTarget : target;
        context.level = 0;
        IBuff::PerformInstantAction(action, reference, context);
    }

    RecordingEffects effects;
    BuffInstantAction action;
    // Declared after the recorder, so it is destroyed first and its links never outlive the
    // effects they point at.
    BuffInstantActionState::BuffReferenceToEffect reference;
    TestNode* orbitBody = nullptr;
    TestBuffUnit* carrier = nullptr;
    TestBuffUnit* target = nullptr;
};

TEST_F(BuffEffectsTest, AnAttachedEffectShowsOnTheCarrierByItsSizeAndAPersistentOneStaysLinked)
{
    Perform(BuffInstantActionType::PlayAttachedEffect);
    ASSERT_EQ(effects.shown.size(), 1u);
    EXPECT_THAT(effects.shown[0].file, testing::EndsWith("TestGlowSmall.particle"));
    EXPECT_EQ(effects.shown[0].entity, carrier);
    EXPECT_FALSE(effects.shown[0].isPersistent);
    EXPECT_EQ(effects.sounds, std::vector<Entity*>{carrier});
    // A one-shot effect leaves no link behind.
    EXPECT_FALSE(reference.attachedEffect);

    // Its sound goes with it, to play while it lasts; stopping the reference finishes it.
    Perform(BuffInstantActionType::PlayPersistantAttachedEffect);
    ASSERT_EQ(effects.shown.size(), 2u);
    EXPECT_TRUE(effects.shown[1].isPersistent);
    EXPECT_EQ(effects.sounds.size(), 1u);
    EXPECT_EQ(reference.attachedEffect, &effects.effect);
    reference.StopEffects();
    EXPECT_EQ(effects.effect.finishes, 1);
    EXPECT_FALSE(reference.attachedEffect);
}

TEST_F(BuffEffectsTest, AFighterShowsNothingAndAnEffectWithoutAFileOnlyItsSound)
{
    carrier->kind = EntityInterface::IFighter;
    Perform(BuffInstantActionType::PlayAttachedEffect);
    EXPECT_TRUE(effects.shown.empty());
    EXPECT_TRUE(effects.sounds.empty());

    carrier->kind = EntityInterface::IFrigate;
    action.effectInfo.smallEffectName = ParticleSimulationDefinitionRef();
    Perform(BuffInstantActionType::PlayAttachedEffect);
    EXPECT_TRUE(effects.shown.empty());
    EXPECT_EQ(effects.sounds.size(), 1u);
    // With no file there is no persistent effect to carry the sound, so the total stays at the one
    // sound from the one-shot call above.
    Perform(BuffInstantActionType::PlayPersistantAttachedEffect);
    EXPECT_TRUE(effects.shown.empty());
    EXPECT_EQ(effects.sounds.size(), 1u);
}

TEST_F(BuffEffectsTest, DetachedEffectsStartOneAfterAnotherAtTheOrbitBodyWithTheirSoundsAtOnce)
{
    action.numEffects = 3;
    action.effectDelay = 0.5f;
    Perform(BuffInstantActionType::PlayDetachedEffectsInRadius);
    ASSERT_EQ(effects.shown.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(effects.shown[i].entity, orbitBody);
        // The delays are 0, 0.5 and 1.0, which floats hold exactly, so comparing for equality is
        // sound here.
        EXPECT_EQ(effects.shown[i].startDelay, 0.5f * float(i));
    }
    // All three sounds are recorded within the one Perform call, without waiting for the delayed
    // effects.
    EXPECT_EQ(effects.sounds, std::vector<Entity*>(3, orbitBody));
}

TEST_F(BuffEffectsTest, ABeamOfATimedBuffLastsItsTimeAndAPersistentBeamStaysLinked)
{
    action.hasWeaponEffects = true;
    action.weaponEffectsDef.weaponType = WeaponType::Beam;
    action.weaponEffectImpactOffsetType = WeaponEffectImpactOffsetType::Center;

    // An ability's beam has no time.
    Perform(BuffInstantActionType::PlayPersistantBeamEffect);
    ASSERT_EQ(effects.beams.size(), 1u);
    EXPECT_EQ(effects.beams[0].second, 0.0f);
    EXPECT_EQ(reference.beamEffect, &effects.beam);

    Entity& buff = Create("BuffTechVolley");
    // Passing a buff entity is what gives the beam a duration: 20 here, against 0 in the call
    // without one.
    Perform(BuffInstantActionType::PlayPersistantBeamEffect, &buff);
    ASSERT_EQ(effects.beams.size(), 2u);
    EXPECT_EQ(effects.beams[1].second, 20.0f);
    GetGalaxy().RemoveEntity(buff);

    // Without weapon effects, nothing.
    action.hasWeaponEffects = false;
    Perform(BuffInstantActionType::PlayPersistantBeamEffect);
    EXPECT_EQ(effects.beams.size(), 2u);
}

TEST_F(BuffEffectsTest, ABeamStrikesAShipWhereOnlyTheViewChoosesAndAPlanetWhereEveryPeerDoes)
{
    action.hasWeaponEffects = true;
    action.weaponEffectImpactOffsetType = WeaponEffectImpactOffsetType::RandomMesh;
    action.canWeaponEffectHitHull = true;
    Entity& planet = Create("PlanetTerran");
    GalaxyPosition& place = planet.GetISpatialModification()->GetModifiableBasis().position;
    place = place.Add(Vector3{0.0f, 0.0f, 20000.0f});
    // A copy, not a reference, or the later comparisons would set the stream against itself. It is
    // taken after the planet is created, so any draws made by that setup do not count.
    const RandomStream before = RandomStreams::Get().simulation;
    Perform(BuffInstantActionType::PlayPersistantBeamEffect);
    // For a ship, even a random mesh point must leave the simulation stream untouched.
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), before.GetState());

    // A planet's point on the face toward the carrier comes from the simulation stream; it is struck on no hull.
    Perform(BuffInstantActionType::PlayPersistantBeamEffect, nullptr, &planet);
    EXPECT_NE(RandomStreams::Get().simulation.GetState(), before.GetState());
    // The ship comes first, then the planet, which is not struck on a hull although
    // canWeaponEffectHitHull is set for both. The extra parentheses keep the macro from splitting
    // its argument at the comma inside the braces.
    EXPECT_EQ(effects.struckHull, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Velk
