#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidDef.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRaid.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/ComputerPlayersTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using State = PirateRaidSystem::State;
using testing::ElementsAre;

struct RaidEvent
{
    GameEventType type;
    std::u16string title;
    std::u16string details;

    bool operator==(const RaidEvent&) const = default;
};

class RecordedRaidNotices final : public PirateRaidNotices, public EconomyNotices, public ShipNotices
{
public:
    void RaiseRaidEvent(int /*playerIndex*/, GameEventType type, StringView title, StringView details) override
    {
        events.push_back({type, std::u16string(title), std::u16string(details)});
    }
    void PickPlayerTheme(int raidingPlayerIndex) override { themes.push_back(raidingPlayerIndex); }
    void RaisePirateGameEvent(int /*playerIndex*/, GameEventType type, StringView text) override
    {
        events.push_back({type, std::u16string(text), {}});
    }
    void ShowTaunt(int speakerIndex, StringView line) override
    {
        taunts.push_back({speakerIndex, std::u16string(line)});
    }

    std::vector<RaidEvent> events;
    std::vector<int> themes;
    std::vector<std::pair<int, std::u16string>> taunts;
};

/// Player 0 is the local user and players 1 and 2 are computers, each with a planet, and the pirates (player 10) have a
/// planet linked to all three. The countdowns are short: the first warning after 2 s, the launch 3 s later, the next
/// warning 5 s after that.
class PirateRaidSystemTest : public ComputerPlayersTest
{
protected:
    PirateRaidSystemTest()
    {
        PirateRaidDef& definition = GameplayConstantsSystem::Get().pirateRaidDef;
        definition.firstWarningTime = 2.0f;
        definition.minSendRaidTime = definition.maxSendRaidTime = 3.0f;
        definition.normalWarningTime = 5.0f;
        definition.arrivalDelayTime = 1.0f;

        PlayerSetup setup;
        for (int k = 0; k < normalPlayerCount; ++k)
            setup.slots[k].status = k < 3 ? PlayerSetupSlotStatus::AI : PlayerSetupSlotStatus::Closed;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        players.SetActivePlayerFromSetup(setup);
        SetViewer(0);
        GetAI(pirateIndex).SetPirateRaider(true);

        Entity& star = CreateStar({});
        Entity& pirateBase = CreatePlanet(star, {-40000.0f, 0.0f, 0.0f}, pirateIndex);
        for (int k = 0; k < 3; ++k)
        {
            Entity& home = CreatePlanet(star, {0.0f, 0.0f, 40000.0f * float(k - 1)}, k);
            homeIds.push_back(home.GetID());
            Link(pirateBase, home);
        }
        pirateBaseId = pirateBase.GetID();

        GetGalaxy().GetPirateRaidSystem().SetNotices(&notices);
        players.SetNotices(&notices);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
        GetGalaxy().GetPirateRaidSystem().Start();
    }

    ~PirateRaidSystemTest() override
    {
        GetGalaxy().GetPirateRaidSystem().SetNotices(nullptr);
        GetGalaxy().GetPlayerSystem().SetNotices(nullptr);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
    }

    PirateRaidSystem& Raids() { return GetGalaxy().GetPirateRaidSystem(); }

    int GetTargetIndex()
    {
        return Raids().GetTargetPlayer() ? Raids().GetTargetPlayer()->GetIPlayer()->GetIndex() : -1;
    }

    void PlaceBounty(int payer, int target, float amount)
    {
        GetPlayer(payer).GetEconomy().AddBountyOnPlayer(target, amount, false);
    }

    std::u16string NameOf(int index) { return std::u16string(GetPlayer(index).GetName()); }

    RecordedRaidNotices notices;
    std::vector<int> homeIds;
    int pirateBaseId = -1;
};

TEST_F(PirateRaidSystemTest, ThePlayerWithTheHighestBountyIsWarnedAndThenRaided)
{
    PlaceBounty(2, 1, 500.0f);
    EXPECT_EQ(GetTargetIndex(), 1);

    // Updates come every 100 ticks; at tick 200 the countdown ends exactly now, which is not yet past it.
    RunTicks(201);
    EXPECT_EQ(Raids().GetState(), State::CountingDown);
    EXPECT_TRUE(notices.events.empty());
    EXPECT_EQ(GetPlayer(1).GetEconomy().GetBounty().GetUnreportedIncrease(), 500.0f);
    RunTicks(100);
    ASSERT_EQ(Raids().GetState(), State::RaidImminent);
    EXPECT_EQ(GetPlayer(1).GetEconomy().GetBounty().GetUnreportedIncrease(), 0.0f) << "the warning says enough";
    EXPECT_THAT(notices.events, ElementsAre(RaidEvent{GameEventType::PirateRaidImminent, u"Pirate raid imminent",
                                                      u"The pirates are gathering to raid " + NameOf(1)}));
    EXPECT_THAT(notices.themes, ElementsAre(pirateIndex));

    // Planets: 4 owned, 3 of them by normal players, x 0.03; bounty: 500 x 0.00008; each shared by the 3 players.
    const PirateRaidSystem::RaidStrength strength = Raids().ComputeRaidStrength();
    EXPECT_FLOAT_EQ(strength.planets, 0.03f);
    EXPECT_FLOAT_EQ(strength.bounty, 0.04f / 3.0f);
    EXPECT_EQ(PirateRaidSystem::ChooseComposition(strength), 0);

    // Warned at 3 s, launched at the first update past 6 s.
    notices.events.clear();
    RunTicks(300);
    EXPECT_EQ(Raids().GetState(), State::RaidImminent);
    RunTicks(100);
    EXPECT_EQ(Raids().GetState(), State::CountingDown);
    EXPECT_EQ(Raids().GetTargetPlayer(), nullptr);
    EXPECT_EQ(Raids().GetTotalWaitingTime(), 5.0f);
    EXPECT_FLOAT_EQ(Raids().GetTimeUntilRaid(), 5.0f - 0.01f);
    EXPECT_THAT(notices.events, ElementsAre(RaidEvent{GameEventType::PirateRaidLaunched, u"Pirate raid launched",
                                                      u"A pirate fleet is on its way to " + NameOf(1)}));
    EXPECT_EQ(GetPlayer(1).GetStats().GetMiscStats().Get(PlayerMiscStat::ChosenAsPirateAttackTarget), 1.0f);

    ASSERT_EQ(Raids().GetRaidMissions().GetCount(), 1);
    Entity& mission = *Raids().GetRaidMissions().Front();
    EXPECT_EQ(mission.GetIMission()->GetTarget()->GetID(), homeIds[1]);
    EXPECT_EQ(mission.GetIMissionRaid()->GetReturnPlanet()->GetID(), pirateBaseId);
    const EntityList& raiders = mission.GetIMission()->GetRoster();
    EXPECT_FALSE(raiders.IsEmpty());
    for (Entity* ship : raiders)
        EXPECT_EQ(ship->GetIPlayerOwned()->GetPlayerIndex(), pirateIndex);
    EXPECT_EQ(Raids().GetDebugText(), u"CurrentRaidCount : 1");
    // State 1, then the bits of 12.0 and of 5.0, no target, and the mission's identifier.
    EXPECT_EQ(Raids().GetCheckSum(), 1u + 0x41400000u + 0x40a00000u + std::uint32_t(mission.GetID()));

    mission.GetIMissionRaid()->SetTargetPlayerIndex(1);
    EXPECT_TRUE(Raids().IsPlayerBeingRaided(1));
    EXPECT_FALSE(Raids().IsPlayerBeingRaided(0));

    // Saved with the raiders on their way: the mission, its roster and the countdown load whole.
    ExpectSaveRuleHolds(ArchiveType::Text, 300);
}

TEST_F(PirateRaidSystemTest, ATargetStaysUntilAnotherCarriesAStrictlyGreaterBounty)
{
    PlaceBounty(2, 0, 300.0f);
    PlaceBounty(2, 1, 300.0f);
    const int first = GetTargetIndex();
    EXPECT_TRUE(first == 0 || first == 1);

    const int drawsBefore = RandomStreams::Get().simulation.GetState();
    PlaceBounty(0, first == 0 ? 1 : 0, 0.0f);
    Raids().ChooseTargetPlayer();
    EXPECT_EQ(GetTargetIndex(), first);
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), drawsBefore); // nobody to draw among

    PlaceBounty(0, 2, 300.0f);
    EXPECT_EQ(GetTargetIndex(), first);
    PlaceBounty(1, 2, 1.0f);
    EXPECT_EQ(GetTargetIndex(), 2);

    // A target that loses is dropped, and any player still playing may follow it, even without bounty.
    GetPlayer(2).SetDefeated();
    GetPlayer(first == 0 ? 1 : 0).SetDefeated();
    Raids().ChooseTargetPlayer();
    EXPECT_EQ(GetTargetIndex(), first);
}

TEST_F(PirateRaidSystemTest, RaidersWithoutAPlanetStopForGood)
{
    SetPlanetOwner(*GetGalaxy().FindEntityById(pirateBaseId), -1);
    RunTicks(1);
    EXPECT_EQ(Raids().GetState(), State::Inactive);

    SetPlanetOwner(*GetGalaxy().FindEntityById(pirateBaseId), pirateIndex);
    PlaceBounty(2, 1, 500.0f);
    RunTicks(1000);
    EXPECT_EQ(Raids().GetState(), State::Inactive);
    EXPECT_EQ(GetTargetIndex(), -1);
    EXPECT_TRUE(notices.events.empty());
}

TEST_F(PirateRaidSystemTest, ALaunchWithoutAReachablePlanetOnlyRestartsTheCountdown)
{
    PlaceBounty(2, 1, 500.0f);
    RunTicks(301);
    ASSERT_EQ(Raids().GetState(), State::RaidImminent);
    // The pirates' second planet has no lane to anybody; their first changes hands.
    Entity& island = CreatePlanet(CreateStar({900000.0f, 0.0f, 0.0f}), {}, pirateIndex);
    SetPlanetOwner(*GetGalaxy().FindEntityById(pirateBaseId), 0);
    EXPECT_EQ(Raids().FindSourcePlanet(*GetGalaxy().FindEntityById(homeIds[1])), nullptr);
    EXPECT_EQ(Raids().FindSourcePlanet(island), &island);

    notices.events.clear();
    RunTicks(400);
    EXPECT_EQ(Raids().GetState(), State::CountingDown);
    EXPECT_TRUE(Raids().GetRaidMissions().IsEmpty());
    EXPECT_TRUE(notices.events.empty());
    EXPECT_EQ(Raids().GetTotalWaitingTime(), 5.0f);
}

TEST_F(PirateRaidSystemTest, TheStrengthIsSharedByThePlayersAndHeldToOne)
{
    PirateRaidDef& definition = GameplayConstantsSystem::Get().pirateRaidDef;
    definition.strengthPerOwnedPlanet = 1.2f; // 3 planets of normal players, over 3 players
    definition.strengthPerBounty = 0.0006f;   // 1,500 of bounty over 3 players: 0.3
    PlaceBounty(0, 1, 1500.0f);
    const PirateRaidSystem::RaidStrength strength = Raids().ComputeRaidStrength();
    EXPECT_FLOAT_EQ(strength.planets, 0.8f);
    EXPECT_FLOAT_EQ(strength.bounty, 0.2f);
    EXPECT_FLOAT_EQ(strength.GetTotal(), 1.0f);

    const float thresholds[] = {0.0f, 0.2f, 0.5f, 0.4f, 0.9f};
    std::ranges::copy(thresholds, definition.raidStrengthThresholds.begin());
    struct Case
    {
        float planets;
        int expected;
    };
    // The search stops at the first threshold above the strength, even when a later one is below it.
    for (const Case& test : {Case{0.45f, 1}, Case{0.1f, 0}, Case{0.5f, 3}, Case{1.0f, 4}})
        EXPECT_EQ(PirateRaidSystem::ChooseComposition({test.planets, 0.0f, 0.0f}), test.expected) << test.planets;
}

TEST_F(PirateRaidSystemTest, AGrownBountyIsAnnouncedOnceItHasSettled)
{
    // The local user is player 0; player 2 puts a bounty on player 1, who is a computer's to taunt with, has met
    // player 0 and has not spoken in the last minute. No raid comes in this test.
    GameplayConstantsSystem::Get().pirateRaidDef.firstWarningTime = 1000.0f;
    GetAI(1).SetPlayerAIControlActive(true);
    GetAI(1).GetSensorInfo().SetPlayerCount(GetGalaxy().GetEntities(EntityType::Player).GetCount());
    GetAI(1).GetSensorInfo().MarkDiscovered(0);
    GameClock::Get().Reset(GameClock::Get().GetTick(), 100.0);
    Raids().Start();
    PlaceBounty(2, 1, 2500.0f);
    RunTicks(100);
    EXPECT_TRUE(notices.events.empty()); // less than a second since the change

    AdvanceTime(1.5);
    RunTicks(100);
    EXPECT_THAT(
        notices.events,
        ElementsAre(RaidEvent{GameEventType::BountyIncreasedOther, u"The bounty on " + NameOf(1) + u" has grown", {}}));
    EXPECT_THAT(notices.taunts,
                ElementsAre(std::pair(1, std::u16string(u"Somebody wants them gone badly enough to pay."))));

    // Once told, the increase is forgotten; the local user's own bounty is never news to it.
    notices.events.clear();
    PlaceBounty(0, 2, 2500.0f);
    AdvanceTime(1.5);
    RunTicks(100);
    EXPECT_TRUE(notices.events.empty());

    PlaceBounty(1, 0, 300.0f);
    AdvanceTime(1.5);
    RunTicks(100);
    EXPECT_TRUE(notices.events.empty()); // small, and not yet two minutes old
    AdvanceTime(120.0);
    RunTicks(100);
    EXPECT_THAT(notices.events,
                ElementsAre(RaidEvent{GameEventType::BountyIncreasedPlayer, u"The bounty on your head has grown", {}}));
}

} // namespace

} // namespace Velk
