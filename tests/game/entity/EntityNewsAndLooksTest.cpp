/*
 * Checks what entities tell and show the local player: pings and their wording, rows of the empire
 * window, event times, names, meshes and moving sounds. Recording objects are hooked into the
 * galaxy's presentation and count what the entities ask of them. Several tests then save and load;
 * the load replaces the entities, so a test keeps the ID and gets the new object from Find.
 * SumState and GetCheckSum show which of this state counts towards a checksum and which does not.
 */
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/entity/EmpireWindowInfo.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/RecordedPings.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestNodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velk
{
namespace
{

using testing::HasSubstr;
using testing::Not;

/// Counts the effects that it is asked to show, and where they sit.
class PingEffects final : public BuffEffectPlayer
{
public:
    bool AreEffectsOn() const override { return true; }

    // Returns null, so the caller gets no effect to hold on to; the tests look at the recorded
    // placement instead.
    PersistentEffect* AddAttachedEffect(const BuffEffectPlacement& placement) override
    {
        ++shown;
        lastEntity = &placement.entity;
        lastOffset = placement.offset;
        return nullptr;
    }

    int shown = 0;
    Entity* lastEntity = nullptr;
    GalaxyPositionOffset lastOffset;
};

/// Starts what it is asked to play, as the presentation does for an entity that the local player hears.
class StartingPlayer final : public EntitySoundPlayer
{
public:
    void PlayFadingSoundAtEntity(Entity&, const SoundID& sound, Sound3D& instance) override
    {
        ++calls;
        // calls counts every request, but an instance that already plays is not started again, so
        // a repeated request leaves its sound running.
        if (instance.IsPlaying())
            return;
        // The data has to be set first, because the next line reads the fade-in time from it.
        instance.SetData(sound.FindSoundData());
        SoundSystem::Get().StartInstance(instance, instance.GetData()->fadeInTime, Sound::maxVolume);
    }

    int calls = 0;
};

class EntityNewsAndLooksTest : public GalaxyTest
{
protected:
    EntityNewsAndLooksTest() : GalaxyTest(AddTestNodeClasses)
    {
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &pings);
    }
    // Unhooks while pings still exists and before the base class is destroyed, since members and
    // bases go after this body has run.
    ~EntityNewsAndLooksTest() override
    {
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::soundPlayer, nullptr);
    }

    TestNode& Make() { return static_cast<TestNode&>(Create("CannonShellTech")); }

    // Dereferences the result, so the ID has to belong to an entity in the galaxy.
    TestNode& Find(int id) { return static_cast<TestNode&>(*GetGalaxy().FindEntityById(id)); }

    /// The whole state of the galaxy as a text save holds it.
    std::string SaveText() { return ReadWholeFile(Save(ArchiveType::Text)); }

    void LoadSounds()
    {
        // Both sounds loop and take 0.5 seconds to fade, so a sound that was replaced is still in
        // the playing list when the tests count.
        WriteSoundFiles({.effects = {{.name = "EngineHum", .is3D = true, .isLooping = true, .fadeOutTime = 0.5f},
                                     {.name = "JumpCharge", .is3D = true, .isLooping = true, .fadeOutTime = 0.5f}}});
        SoundSystem::Get().LoadSoundData();
        for (int frame = 0; frame < 150; ++frame)
            SoundSystem::Get().Update();
    }

    int CountFadingOut() const
    {
        int count = 0;
        // A fade target of 0 marks a sound on its way out; it is still among the playing ones.
        for (const Sound* sound : SoundSystem::Get().GetPlayingSounds())
            count += sound->GetFadeTarget() == 0.0f;
        return count;
    }

    RecordedPings pings;
    HeadlessDevices devices;
};

TEST_F(EntityNewsAndLooksTest, APingStaysActiveForThePingTime)
{
    LoadGameplayConstants();
    TestNode& planet = Make();
    EXPECT_FALSE(planet.IsPingActive());

    // The ping at time 2 lasts until 8: it is active at 7.999 and over at 8.
    AdvanceTime(2.0);
    planet.Ping(nullptr, true);
    EXPECT_TRUE(planet.IsPingActive());
    AdvanceTime(5.999);
    EXPECT_TRUE(planet.IsPingActive());
    AdvanceTime(0.001);
    EXPECT_FALSE(planet.IsPingActive()) << "the data's pingTime is 6 seconds";
}

TEST_F(EntityNewsAndLooksTest, APingTellsTheLocalPlayerOfAnothersPingWhenAskedAndShowsItsEffectOnWhatStays)
{
    LoadGameplayConstants();
    ParticleSystem::Get().Initialize();
    PingEffects effects;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::buffEffects, &effects);
    AddPlayersToGalaxy(GetGalaxy());
    Entity* local = GetGalaxy().GetPlayerSystem().FindPlayer(0);
    Entity* other = GetGalaxy().GetPlayerSystem().FindPlayer(1);
    SetViewer(0);
    TestNode& node = Make();

    struct Case
    {
        Entity* pinger;
        bool notify;
        int told; ///< In all, after the ping.
    };
    // told is a running total. A ping without a pinger and one by the other player are told,
    // giving 2; the local player's own and one sent with notify false add nothing.
    const Case cases[] = {{nullptr, true, 1}, {other, true, 2}, {local, true, 2}, {other, false, 2}};
    for (const Case& test : cases)
    {
        node.Ping(test.pinger, test.notify);
        EXPECT_EQ(pings.told, test.told) << (test.pinger ? test.pinger->GetID() : -1) << " " << test.notify;
    }
    EXPECT_EQ(pings.lastPinger, other);
    EXPECT_EQ(effects.shown, 4) << "every ping shows its effect";
    EXPECT_EQ(effects.lastEntity, &node);
    EXPECT_EQ(effects.lastOffset.offset, Vector3()) << "at the centre of an entity without buffs";

    Entity& ship = Create("CapitalShipTechBattleship");
    ship.GetIPing()->Ping(other, false);
    EXPECT_EQ(effects.lastEntity, &ship);
    EXPECT_EQ(effects.lastOffset.offset, Vector3(0.0f, 120.0f, 0.0f)) << "at the mesh's point above the ship";

    // Without a viewer the ping still shows its effect, which makes six: four from the cases, one
    // on the ship and this one.
    SetViewer(GalaxyViewer::none);
    node.Ping(other, true);
    EXPECT_EQ(pings.told, 2) << "no one to tell without a local player";

    SetViewer(0);
    // Removed but not yet flushed, so the reference is still good. The listener is told once more,
    // while the count of effects stays at 6.
    GetGalaxy().RemoveEntity(node);
    node.Ping(other, true);
    EXPECT_EQ(pings.told, 3);
    EXPECT_EQ(effects.shown, 6) << "no effect on an entity that is leaving";
    SetViewer(GalaxyViewer::none);
    // effects is a local, so its hook has to go before it does.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::buffEffects, nullptr);
}

TEST_F(EntityNewsAndLooksTest, APingIsToldInWordsThatRevealNoMoreThanTheLocalPlayerKnows)
{
    AddPlayersToGalaxy(GetGalaxy());
    Entity& watcher = *GetGalaxy().GetPlayerSystem().FindPlayer(0);
    Entity& star = Create("StarYellow");
    Entity& planet = Create("PlanetTerran");
    Entity& beyond = Create("PlanetTerran");
    // Sets up the planets' records of what each player knows; one of them is marked as explored
    // further down.
    for (Entity* body : {&planet, &beyond})
        body->GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    // The lane is added to both planets, so that exploring planet is enough to make beyond known.
    Entity& lane = Create("PlanetConnection");
    lane.GetIPlanetConnection()->Setup(planet, beyond, 280000.0f, PlanetConnectionType::PhaseLane);
    planet.GetIOrbitBody()->AddConnection(lane);
    beyond.GetIOrbitBody()->AddConnection(lane);
    TestNode& ship = Make();
    planet.GetIParent()->AddChild(ship);
    TestNode& drifter = Make();

    // Compares the whole notice: the text, the entity it names and the one it focuses on. A null
    // for either entity means that the notice gives none away.
    auto expect = [&](Entity& pinged, const char* stringID, Entity* named, Entity* focus, const char* when) {
        const PingNotice notice = pinged.GetIPing()->ChooseNotice(watcher);
        EXPECT_STREQ(notice.stringID, stringID) << when;
        EXPECT_EQ(notice.named, named) << when;
        EXPECT_EQ(notice.focus, focus) << when;
    };
    expect(star, "IDS_GAMEMESSAGE_PING", &star, &star, "a star, always by name");
    expect(planet, "IDS_GAMEMESSAGE_PING_UNKNOWN", nullptr, nullptr, "a planet never heard of");
    expect(ship, "IDS_GAMEMESSAGE_PING_UNKNOWN", nullptr, nullptr, "at a planet never heard of");
    expect(drifter, "IDS_GAMEMESSAGE_PING_UNKNOWN", nullptr, nullptr, "out in space");

    // One flag changes three notices. planet is now named, beyond may be focused on but not named,
    // and the ship, still unseen, is replaced by its planet.
    planet.GetIOrbitBody()->GetPlayerInfo(0)->isExplored = true;
    expect(planet, "IDS_GAMEMESSAGE_PING", &planet, &planet, "an explored planet");
    expect(beyond, "IDS_GAMEMESSAGE_PING_NOTEXPLORED", nullptr, &beyond, "a planet known by its lane");
    expect(ship, "IDS_GAMEMESSAGE_PING_NOTDETECTED", &planet, &planet, "unseen at an explored planet");

    // Exploring the planet was not enough to reveal the ship; detecting it is.
    watcher.GetIPlayer()->detectedOrbitBodies.PushBack(&planet);
    expect(ship, "IDS_GAMEMESSAGE_PING", &ship, &ship, "seen at a detected planet");
}

TEST_F(EntityNewsAndLooksTest, ResettingARowClearsItOncePerRefreshButKeepsItsFold)
{
    TestNode& ship = Make();
    EmpireWindowInfo& row = ship.GetRecord(0);
    auto fill = [&] {
        row.childRows.PushBack(&ship);
        row.stackedEntities.PushBack(&ship);
        row.isTopLevelRow = true;
        row.isStacked = true;
        row.rects[0] = {1, 2, 3, 4};
        row.rowIndex = 5;
        row.column = 2;
        row.areChildrenVisible = false;
    };

    // Reset clears when the key it is given is new to the row. The first call with 8 empties what
    // fill put in, save for the fold; the second finds 8 already stored and leaves the refilled
    // row intact.
    fill();
    row.Reset(8);
    EXPECT_EQ(row.refreshKey, 8);
    EXPECT_TRUE(row.childRows.IsEmpty() && row.stackedEntities.IsEmpty());
    EXPECT_FALSE(row.isTopLevelRow || row.isStacked);
    EXPECT_EQ(row.rects[0], Rectangle());
    EXPECT_EQ(row.rowIndex, -1);
    EXPECT_EQ(row.column, -1);
    EXPECT_FALSE(row.areChildrenVisible);

    fill();
    row.Reset(8);
    EXPECT_EQ(row.childRows.GetCount(), 1) << "the same refresh again";
    EXPECT_EQ(row.rowIndex, 5);
}

TEST_F(EntityNewsAndLooksTest, OnlyTheFoldOfTheFirstRowIsSavedAndNeitherItNorTheIconsAreShared)
{
    TestNode& ship = Make();
    BrushSystem::Get().LoadBrushSets();
    ASSERT_NE(ship.GetSmallHUDIcon(), nullptr);
    EXPECT_EQ(ship.GetSmallHUDIcon()->GetName(), u"EntityIconCannonShell") << "the picture of its definition's kind";
    EXPECT_EQ(ship.GetNodeIcon(), ship.GetSmallHUDIcon()) << "a row node shows the small icon";
    EXPECT_EQ(ship.GetNodeColor(Color(1.0f, 0.5f, 0.0f, 0.5f), 0.5f), Color(1.0f, 0.5f, 0.0f, 0.25f));

    ship.GetRecord(0).areChildrenVisible = false;
    ship.GetRecord(1).areChildrenVisible = false;
    const std::uint32_t sum = ship.SumState();
    ship.GetRecord(0).areChildrenVisible = true;
    EXPECT_EQ(ship.SumState(), sum) << "not summed";
    // Folded again before the save, because true is what a loaded row shows when no fold was kept
    // for it, as record 1 does below.
    ship.GetRecord(0).areChildrenVisible = false;
    const int id = ship.GetID();

    ExpectSaveRuleHolds(ArchiveType::Text, 5);
    EXPECT_FALSE(Find(id).GetRecord(0).areChildrenVisible);
    EXPECT_TRUE(Find(id).GetRecord(1).areChildrenVisible) << "the row under a fleet is not kept";

    EXPECT_THAT(SaveText(), HasSubstr("areChildrenVisible"));
    // While this object lives, saves leave the fold out.
    LocalStateLeftOut snapshot;
    EXPECT_THAT(SaveText(), Not(HasSubstr("areChildrenVisible")));
}

TEST_F(EntityNewsAndLooksTest, EventTimesAreSavedUnsummedAndZeroInASnapshot)
{
    TestNode& planet = Make();
    const std::uint32_t sum = planet.SumState();
    planet.SetLastGameEventTime(GameEventType::Ping, 12.5f);
    planet.SetLastGameEventTime(GameEventType::AllianceCeaseFireBroken, 3.0f);
    EXPECT_EQ(planet.SumState(), sum);
    const int id = planet.GetID();

    const std::string saved = SaveText();
    EXPECT_THAT(saved, HasSubstr("lastGameEventTimeCount 144"));
    EXPECT_THAT(saved, HasSubstr("lastGameEventTime 12.5"));
    {
        // The times become zero but their count stays at 144, so a reader still finds every entry.
        // The block ends this object's life before the save rule is checked with the real times.
        LocalStateLeftOut snapshot;
        const std::string snapshotText = SaveText();
        EXPECT_THAT(snapshotText, HasSubstr("lastGameEventTimeCount 144"));
        EXPECT_THAT(snapshotText, Not(HasSubstr("lastGameEventTime 12.5")));
        EXPECT_THAT(snapshotText, Not(HasSubstr("lastGameEventTime 3")));
    }

    ExpectSaveRuleHolds(ArchiveType::Binary, 5);
    EXPECT_EQ(Find(id).GetLastGameEventTime(GameEventType::Ping), 12.5f);
    EXPECT_EQ(Find(id).GetLastGameEventTime(GameEventType::AllianceCeaseFireBroken), 3.0f);
    EXPECT_EQ(Find(id).GetLastGameEventTime(GameEventType::AttackTargetInvalidWithNoReason), 0.0f);
}

TEST_F(EntityNewsAndLooksTest, EventTimesBeyondTheTypesAreReadInStepAndDropped)
{
    TestNode& planet = Make();
    planet.SetLastGameEventTime(GameEventType::AllianceCeaseFireBroken, 3.0f);
    planet.GetRecord(0).areChildrenVisible = false;
    planet.SetName(u"Vega");
    const int id = planet.GetID();

    const std::string path = Save(ArchiveType::Text);
    // Two entries are put ahead of the saved 144, which moves each saved time two places on. The
    // 3.0 of type 0 therefore comes back under type 2, and the last two times are dropped.
    WriteWholeFile(path, Replace(ReadWholeFile(path), "lastGameEventTimeCount 144\n",
                                 "lastGameEventTimeCount 146\nlastGameEventTime 1.00 Bits=1065353216\n"
                                 "lastGameEventTime 2.00 Bits=1073741824\n"));
    Load(path);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("146 requested but only 144 allowed")));

    const TestNode& loaded = Find(id);
    EXPECT_EQ(loaded.GetLastGameEventTime(GameEventType(0)), 1.0f);
    EXPECT_EQ(loaded.GetLastGameEventTime(GameEventType(1)), 2.0f);
    EXPECT_EQ(loaded.GetLastGameEventTime(GameEventType(2)), 3.0f);
    EXPECT_FALSE(loaded.GetRecord(0).areChildrenVisible) << "what follows is read in step";
    EXPECT_EQ(loaded.GetName(), StringView(u"Vega"));
}

TEST_F(EntityNewsAndLooksTest, ANameIsCutToItsRoomAndSummedAsItsCharacters)
{
    TestNode& ship = Make();
    TestNode& other = Make();
    // 26 letters and 4 digits make 30 characters, of which 24 are kept, up to x.
    ship.SetName(u"Abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(ship.GetName(), StringView(u"Abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(ship.nameChanges, 1);
    EXPECT_EQ(ship.GetMaxNameLength(), 24);

    EXPECT_EQ(other.GetNameCheckSum(), 0u);
    ship.SetName(u"Vega");
    other.SetName(u"agVe");
    EXPECT_EQ(ship.SumState(), other.SumState());
    // The sum adds the character codes, so order does not count: Vega and agVe agree, while f in
    // place of e makes the total one higher.
    EXPECT_EQ(ship.GetNameCheckSum(), std::uint32_t(u'V' + u'e' + u'g' + u'a'));
    other.SetName(u"agVf");
    EXPECT_EQ(other.SumState() - ship.SumState(), 1u);

    const int id = ship.GetID();
    ExpectSaveRuleHolds(ArchiveType::Text, 5);
    EXPECT_EQ(Find(id).GetName(), StringView(u"Vega"));
}

TEST_F(EntityNewsAndLooksTest, TheLightChecksumCountsTheMeshFileAndALoadSetsTheMeshUp)
{
    TestNode& ship = Make();
    const std::uint32_t bare = GetGalaxy().GetCheckSum(false);
    ship.mesh = MeshSystem::Get().FindOrLoadMesh(u"CannonShell");
    ASSERT_TRUE(ship.mesh);
    ASSERT_NE(ship.mesh->GetCheckSum(), 0u);
    // Unsigned subtraction wraps, so the difference is the mesh's part even if the total
    // overflowed.
    EXPECT_EQ(GetGalaxy().GetCheckSum(false) - bare, ship.mesh->GetCheckSum());
    EXPECT_EQ(ship.GetMeshRadius(), ship.mesh->GetBoundingRadius());

    ship.mesh = MeshSystem::Get().FindOrLoadMesh(u"Frigate");
    EXPECT_EQ(GetGalaxy().GetCheckSum(false) - bare, ship.mesh->GetCheckSum());
    // Assigning the mesh directly sets nothing up; the one setup counted below comes from the
    // load.
    EXPECT_EQ(ship.meshSetups, 0);

    const int id = ship.GetID();
    Load(Save(ArchiveType::Binary));
    EXPECT_EQ(Find(id).meshSetups, 1);
}

TEST_F(EntityNewsAndLooksTest, AChangeOfMovingSoundFadesTheOldOneOutAndTheNewOneIn)
{
    LoadSounds();
    const SoundID engine(u"EngineHum");
    const SoundID charge(u"JumpCharge");
    StartingPlayer player;
    TestNode& ship = Make();

    ship.movingSound = &engine;
    ship.UpdateMovingSound(player);
    ASSERT_EQ(ship.GetCurrentSound(), &engine);
    ASSERT_EQ(SoundSystem::Get().GetPlayingSounds().size(), 1u);
    ship.UpdateMovingSound(player);
    EXPECT_EQ(SoundSystem::Get().GetPlayingSounds().size(), 1u) << "the same sound plays on";

    // The old sound fades out while the new one plays, hence two playing and one fading.
    ship.movingSound = &charge;
    ship.UpdateMovingSound(player);
    EXPECT_EQ(ship.GetCurrentSound(), &charge);
    EXPECT_EQ(SoundSystem::Get().GetPlayingSounds().size(), 2u);
    EXPECT_EQ(CountFadingOut(), 1);

    ship.movingSound = nullptr;
    ship.UpdateMovingSound(player);
    EXPECT_EQ(ship.GetCurrentSound(), nullptr);
    EXPECT_EQ(CountFadingOut(), 2);
    // Four updates make three requests, as the one without a moving sound asks the player for
    // nothing.
    EXPECT_EQ(player.calls, 3);
}

TEST_F(EntityNewsAndLooksTest, TheSoundSystemRefreshesTheMovingSoundsOfTheLivingEveryFiftiethFrame)
{
    LoadSounds();
    const SoundID engine(u"EngineHum");
    StartingPlayer player;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::soundPlayer, &player);
    TestNode& ship = Make();
    ship.movingSound = &engine;
    // Killed before the flush that takes new entities in, so it does not join the moving sounds
    // and is not refreshed with the ship.
    auto* wreck = static_cast<TestNode*>(GetGalaxy().CreateEntity(EntityDefName(TestNode::definitionName)));
    wreck->Kill();
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(GetGalaxy().GetMovingSounds().GetCount(), 1) << "the dead do not join";

    // With a refresh on every fiftieth frame, 50 frames in a row hold exactly one, wherever the
    // count stood after loading.
    for (int frame = 0; frame < 50; ++frame)
        SoundSystem::Get().Update();
    EXPECT_EQ(player.calls, 1);
    EXPECT_EQ(SoundSystem::Get().GetPlayingSounds().size(), 1u);

    // The flush completes the removal: the ship leaves the list and its looping sound starts to
    // fade instead of playing on.
    GetGalaxy().RemoveEntity(ship);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(GetGalaxy().GetMovingSounds().IsEmpty());
    EXPECT_EQ(CountFadingOut(), 1) << "its sound fades out as it leaves";
}

} // namespace
} // namespace Velk
