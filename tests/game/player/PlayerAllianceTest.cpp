/*
 * Checks the agreements between players: how one-sided offers become mutual alliances, which of
 * them keep the peace, what may still be changed, and who is told. The fixture adds the players
 * and registers itself as receiver of events and offers, and its helpers set an agreement in one
 * direction or in both. An alliance counts as mutual once each side has agreed toward the other,
 * so most tests change one direction at a time. Later tests cover the cooldown of a broken treaty,
 * removed players, bad indices, checksums and saving.
 */
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ICheckSum.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

using enum AllianceType;

// Keeps the kind of event and the player it is about, in the order raised. The receiver's index
// and the text are dropped, so tests do not depend on the wording.
struct RecordedEvents final : EconomyNotices
{
    void RaisePlayerGameEvent(int /*toldIndex*/, GameEventType type, StringView /*text*/, int playerIndex) override
    {
        events.emplace_back(type, playerIndex);
    }

    std::vector<std::pair<GameEventType, int>> events;
};

// Collects the index of the offering player for each offer reported to the listener, repeats
// included.
struct OfferListener final : PlayerSystemListener
{
    void OnAllianceOffered(int offeringPlayerIndex) override { flaggedTabs.push_back(offeringPlayerIndex); }

    std::vector<int> flaggedTabs;
};

class PlayerAllianceTest : public PlayersTest
{
protected:
    PlayerAllianceTest()
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
        // Players must exist before the tests reach for their alliances by index.
        AddPlayers();
        GetPlayers().SetNotices(&notices);
        GetPlayers().SetListener(&listener);
    }

    ~PlayerAllianceTest() override
    {
        // Both receivers are members of this class and are destroyed before the base fixture, so
        // the player system must let go of them first.
        GetPlayers().SetNotices(nullptr);
        GetPlayers().SetListener(nullptr);
    }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }
    PlayerAlliance& AllianceOf(int index) { return GetPlayer(index).GetAlliance(); }

    /// The local user plays the slot.
    void MakeLocal(int index)
    {
        // The active player and the viewer are set separately and must name the same slot,
        // otherwise offers and display would follow different players.
        PlayerSetup setup;
        setup.slots[index].status = PlayerSetupSlotStatus::Human;
        GetPlayers().SetActivePlayerFromSetup(setup);
        SetViewer(index);
    }

    // Sets one direction only. Toward a player that has not agreed in return this is an offer, and
    // with false it withdraws the agreement.
    void Agree(int from, int to, AllianceType type, bool value = true)
    {
        AllianceOf(from).SetAllianceStatus(to, type, value);
    }

    void AllyBoth(int a, int b, AllianceType type)
    {
        Agree(a, b, type);
        Agree(b, a, type);
    }

    // Takes the checksum of the whole player entity, so a test can tell whether any summed state
    // has changed.
    std::uint32_t SumOf(int index) { return GetPlayer(index).GetEntity().GetICheckSum()->GetCheckSum(); }

    RecordedEvents notices;
    OfferListener listener;
};

TEST_F(PlayerAllianceTest, OffersOfCeaseFiresAndTreatiesDecideThePeaceAndWhatMayChange)
{
    using enum AllianceChangeResult;
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<int, AllianceType>> agreements; ///< By player 1 or 2 toward the other.
        int ceaseFireOfferState;                                        ///< As local player 1 sees it.
        bool atPeace;
        AllianceChangeResult ceaseFireChange; ///< For player 1.
        AllianceChangeResult treatyChange;
    };
    // The offer state is 0 when both have agreed, 1 when just the local player has, 2 when just
    // the other has, and 3 when neither has. A cease fire or a treaty keeps the peace only when
    // mutual, and a mutual one cannot be changed without going to war. A treaty needs a cease fire
    // first, except where player 1 has already offered the treaty.
    const Case cases[] = {
        {"nothing agreed", {}, 3, false, Allowed, NeedCeaseFire},
        {"player 1 offers a cease fire", {{1, CeaseFire}}, 1, false, Allowed, NeedCeaseFire},
        {"player 2 offers a cease fire", {{2, CeaseFire}}, 2, false, Allowed, NeedCeaseFire},
        {"mutual cease fire", {{1, CeaseFire}, {2, CeaseFire}}, 0, true, MustGoToWar, Allowed},
        {"cease fire, treaty offered",
         {{1, CeaseFire}, {2, CeaseFire}, {1, PeaceTreaty}},
         0,
         true,
         MustGoToWar,
         Allowed},
        {"treaty offered without a cease fire", {{1, PeaceTreaty}}, 3, false, Allowed, Allowed},
        {"mutual treaty alone", {{1, PeaceTreaty}, {2, PeaceTreaty}}, 3, true, Allowed, MustGoToWar},
        {"trade alone keeps no peace", {{1, Trade}, {2, Trade}}, 3, false, Allowed, NeedCeaseFire},
    };
    MakeLocal(1);
    for (const Case& c : cases)
    {
        // The players are 1 and 2, so 3 - from names the other one: 3 - 1 = 2 and 3 - 2 = 1.
        for (int from : {1, 2})
            AllianceOf(from).BreakAllAlliancesWith(3 - from);
        // No grace period of an earlier case is left.
        for (int from : {1, 2})
            for (AllianceType type : EnumValues<AllianceType>())
                AllianceOf(from).FindStatus(3 - from, type)->lastBrokenAllianceTime = -1.0f;
        for (auto [from, type] : c.agreements)
            Agree(from, 3 - from, type);

        EXPECT_EQ(GetPlayers().GetAllianceOfferState(2, CeaseFire), c.ceaseFireOfferState) << c.name;
        // Peace is asked for from both sides and through the player system, since the three
        // answers must agree whichever side made the offer.
        EXPECT_EQ(AllianceOf(1).IsAtPeaceWith(2), c.atPeace) << c.name;
        EXPECT_EQ(AllianceOf(2).IsAtPeaceWith(1), c.atPeace) << c.name;
        EXPECT_EQ(GetPlayers().IsAtPeaceWith(1, 2), c.atPeace) << c.name;
        EXPECT_EQ(AllianceOf(1).IsEnemyPlayer(2), !c.atPeace) << c.name;
        EXPECT_EQ(AllianceOf(1).HasCeaseFireOrPeaceTreaty(2), c.atPeace) << c.name;
        EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, CeaseFire, false), c.ceaseFireChange) << c.name;
        EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, PeaceTreaty, false), c.treatyChange) << c.name;
        EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, Trade, false), Allowed) << c.name;
    }
}

TEST_F(PlayerAllianceTest, PendingOffersCountOnlyWhereAskedAndLostPlayersOrLockedTeamsRefuseChanges)
{
    using enum AllianceChangeResult;
    MakeLocal(1);
    Agree(2, 1, CeaseFire);
    // Puts a command in the queue without committing it. Player 2 has agreed already, so the local
    // view reads the pair as mutual (0) while the committed state is still one-sided.
    AllianceOf(1).FindStatus(2, CeaseFire)->pending.PushBack({true});
    EXPECT_EQ(GetPlayers().GetAllianceOfferState(2, CeaseFire), 0) << "the local command counts while pending";
    EXPECT_FALSE(AllianceOf(1).HasMutualAlliance(2, CeaseFire, false));
    EXPECT_TRUE(AllianceOf(1).HasMutualAlliance(2, CeaseFire, true));
    EXPECT_FALSE(AllianceOf(1).IsAtPeaceWith(2)) << "peace follows the committed agreement";
    // The last argument decides whether pending commands count: with them the cease fire is mutual
    // and demands war, without them it is still free to change.
    EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, CeaseFire, true), MustGoToWar);
    EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, CeaseFire, false), Allowed);

    AllyBoth(1, 2, PeaceTreaty);
    GameOptions options;
    options.areTeamsLocked = true;
    GetPlayers().SetGameOptions(options);
    EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, Trade, false), DisabledByGameSettings);
    // With locked teams this query answers false despite the mutual treaty, so it cannot stand in
    // for the question of peace that follows.
    EXPECT_FALSE(AllianceOf(1).HasCeaseFireOrPeaceTreaty(2));
    EXPECT_TRUE(AllianceOf(1).IsAtPeaceWith(2)) << "the team's agreements still keep the peace";

    // The lock is lifted first, so the refusal below comes from the defeat and not from the game
    // settings.
    GetPlayers().SetGameOptions(GameOptions());
    GetPlayer(2).SetDefeated();
    EXPECT_EQ(AllianceOf(1).GetCanChangeAllianceResult(2, Trade, false), OneOrMorePlayersHasLost);
    // The defeated player is refused as well as the one facing it.
    EXPECT_EQ(AllianceOf(2).GetCanChangeAllianceResult(1, Trade, false), OneOrMorePlayersHasLost);
}

TEST_F(PlayerAllianceTest, TheLocalPlayerHearsOfOffersFormedAndBrokenAlliancesTowardItself)
{
    // Player 2 is local, so the agreement between 3 and 4 must leave no event.
    MakeLocal(2);
    Agree(1, 2, CeaseFire);
    Agree(3, 4, CeaseFire);
    Agree(2, 1, CeaseFire); // the local player's own change toward another is not announced to it
    Agree(1, 2, CeaseFire, false);
    // Player 2 has agreed in the meantime, so the same call that was an offer at first now forms
    // the cease fire.
    Agree(1, 2, CeaseFire);
    Agree(1, 2, Trade);
    Agree(1, 2, Trade); // no change, no event
    // Player 1's changes give four events: offered, broken, formed, then the trade offer.
    // Withdrawing its cease fire counts as a break because player 2 had made it mutual just
    // before.
    EXPECT_THAT(notices.events, ElementsAre(std::pair(GameEventType::AllianceCeaseFireOffered, 1),
                                            std::pair(GameEventType::AllianceCeaseFireBroken, 1),
                                            std::pair(GameEventType::AllianceCeaseFireFormed, 1),
                                            std::pair(GameEventType::AllianceOtherOffered, 1)));
    // Two entries, for the cease fire and the trade offer. The call that formed the cease fire
    // flags nothing.
    EXPECT_THAT(listener.flaggedTabs, ElementsAre(1, 1));
}

TEST_F(PlayerAllianceTest, ABrokenTreatyKeepsThePeaceForItsCooldownAndTheEconomyPassThenTurnsThemHostile)
{
    const float cooldown = GameplayConstantsSystem::Get().timeForPeaceTreatyCooldown;
    // The timing below rests on this value, so a change in the constants stops the test here.
    ASSERT_EQ(cooldown, 45.0f);
    AllyBoth(1, 2, CeaseFire);
    AllyBoth(1, 2, PeaceTreaty);
    AllyBoth(3, 4, CeaseFire);
    // Lets game time pass, so the time of the break differs from that of the start.
    RunTicks(1000);

    Agree(3, 4, CeaseFire, false);
    EXPECT_FALSE(AllianceOf(3).IsAtPeaceWith(4)) << "a cease fire alone ends at once";
    EXPECT_FALSE(AllianceOf(3).IsInAllianceBreakGracePeriod(4));

    Agree(1, 2, CeaseFire, false);
    EXPECT_TRUE(AllianceOf(1).IsAtPeaceWith(2)) << "the treaty still holds";
    // Read just before the treaty is withdrawn, with no tick in between, so it can be compared
    // exactly with the stored time.
    const float brokenAt = float(GameClock::Get().GetGameTime());
    Agree(2, 1, PeaceTreaty, false);
    // A reference, not a copy: the checks after the ticks must see the live status.
    const PlayerAlliance::AllianceStatus& treaty = *AllianceOf(2).FindStatus(1, PeaceTreaty);
    EXPECT_EQ(treaty.lastBrokenAllianceTime, brokenAt);
    EXPECT_TRUE(treaty.forceHandleAllianceChangedWhenTimeExpired);
    EXPECT_TRUE(AllianceOf(2).IsInAllianceBreakGracePeriod(1));
    EXPECT_TRUE(AllianceOf(2).IsAtPeaceWith(1));
    EXPECT_FALSE(AllianceOf(1).IsInAllianceBreakGracePeriod(2)) << "only the side that withdrew keeps a grace period";

    // Peace ends through the passing of time alone, close to 45 s after the break, with no further
    // call by either player.
    ASSERT_TRUE(RunUntil([&] { return !AllianceOf(2).IsAtPeaceWith(1); }, 6000));
    EXPECT_NEAR(GameClock::Get().GetGameTime(), double(brokenAt) + cooldown, 0.02);
    EXPECT_TRUE(treaty.forceHandleAllianceChangedWhenTimeExpired) << "until the next economy pass";
    // The flag outlives the peace and is cleared in a later pass, so these ticks are needed before
    // it can be seen to drop.
    RunTicks(100);
    EXPECT_FALSE(treaty.forceHandleAllianceChangedWhenTimeExpired);
    EXPECT_FALSE(GetPlayers().IsAtPeaceWith(2, 1));
}

TEST_F(PlayerAllianceTest, AKeptPeaceEndsWithTheAgreementOrThePlayerThatTheIndexNamed)
{
    AllyBoth(1, 2, CeaseFire);
    AllyBoth(1, 3, PeaceTreaty);
    // Asking here matters: the answers given before a change must not linger after it, which is
    // what the rest of the test checks.
    ASSERT_TRUE(AllianceOf(1).IsAtPeaceWith(2));
    ASSERT_TRUE(AllianceOf(3).IsAtPeaceWith(1));
    ASSERT_FALSE(AllianceOf(2).IsAtPeaceWith(3));

    Agree(2, 1, CeaseFire, false);
    // Player 2 withdrew, yet player 1 is the one asked, so the break has to reach the side whose
    // own agreement still stands.
    EXPECT_FALSE(AllianceOf(1).IsAtPeaceWith(2)) << "the side that kept its word hears of the break";
    AllyBoth(2, 3, CeaseFire);
    // Players 2 and 3 were not at peace when asked above, so a change must also replace an earlier
    // negative answer.
    EXPECT_TRUE(AllianceOf(3).IsAtPeaceWith(2));

    ASSERT_TRUE(AllianceOf(1).IsAtPeaceWith(3));
    ASSERT_TRUE(AllianceOf(2).IsAtPeaceWith(3));
    Entity& leaving = GetPlayer(3).GetEntity();
    GetGalaxy().RemoveEntity(leaving);
    // Removal takes effect at the flush, and from then on the index must stop giving the answer it
    // gave for the player who left.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_FALSE(AllianceOf(1).IsAtPeaceWith(3)) << "index 3 names no player";
    EXPECT_FALSE(AllianceOf(2).IsAtPeaceWith(3));
    // An index without a player counts as an enemy here, even though player 1 had a mutual treaty
    // with it.
    EXPECT_TRUE(AllianceOf(1).IsEnemyPlayer(3));
}

TEST_F(PlayerAllianceTest, TradePartnersShareTheirListsAndLetTheirCargoShipsPass)
{
    Entity& cargoShip = CreateOwned("FrigateTechTradeShip", 2);
    Entity& warship = CreateOwned("FrigateTechLight", 2);
    Entity& unowned = CreateOwned("FrigateTechLight", -1);
    Entity& ownShip = CreateOwned("FrigateTechLight", 1);

    EXPECT_TRUE(AllianceOf(1).IsEnemyEntity(cargoShip));
    Agree(1, 2, Trade);
    // The partner list stays empty after one side agrees and is filled for both sides by the
    // second agreement.
    EXPECT_TRUE(AllianceOf(1).GetTradePartnerPlayers().IsEmpty()) << "an offer is no alliance";
    Agree(2, 1, Trade);
    ASSERT_EQ(AllianceOf(1).GetTradePartnerPlayers().GetCount(), 1);
    EXPECT_EQ(AllianceOf(1).GetTradePartnerPlayers().Front(), &GetPlayer(2).GetEntity());
    ASSERT_EQ(AllianceOf(2).GetTradePartnerPlayers().GetCount(), 1);
    EXPECT_EQ(AllianceOf(2).GetTradePartnerPlayers().Front(), &GetPlayer(1).GetEntity());
    EXPECT_TRUE(GetPlayers().HasMutualTradeAlliance(1, 2));
    EXPECT_TRUE(AllianceOf(1).IsSelfOrTradePartner(2));
    EXPECT_TRUE(AllianceOf(1).IsSelfOrTradePartner(1));

    // Mutual trade exempts the partner's trade ship but not its warship, because trade by itself
    // makes no peace.
    EXPECT_FALSE(AllianceOf(1).IsEnemyEntity(cargoShip));
    EXPECT_FALSE(GetPlayers().IsEnemyEntity(1, cargoShip));
    EXPECT_TRUE(AllianceOf(1).IsEnemyEntity(warship));
    EXPECT_FALSE(AllianceOf(1).IsEnemyEntity(unowned));
    // An unowned ship is neither an enemy nor at peace, so one answer must not be derived by
    // negating the other.
    EXPECT_FALSE(AllianceOf(1).IsAtPeaceWithEntity(&unowned));
    EXPECT_FALSE(AllianceOf(1).IsEnemyEntity(ownShip));
    EXPECT_TRUE(AllianceOf(1).IsEnemyEntity(GetPlayer(10).GetEntity())) << "a pirate faction is nobody's ally";

    AllyBoth(1, 2, ExternalVision);
    // A call by one side clears both directions, and with them the partner lists that each side
    // keeps.
    AllianceOf(2).BreakAllAlliancesWith(1);
    EXPECT_TRUE(AllianceOf(1).GetTradePartnerPlayers().IsEmpty());
    EXPECT_TRUE(AllianceOf(2).GetShareExternalVisionPlayers().IsEmpty());
    for (AllianceType type : EnumValues<AllianceType>())
        EXPECT_FALSE(AllianceOf(1).HasAllianceToward(2, type) || AllianceOf(2).HasAllianceToward(1, type));
}

TEST_F(PlayerAllianceTest, PlayersOrTypesOutOfRangeChangeAndReadNothing)
{
    AllyBoth(1, 2, CeaseFire);
    EXPECT_EQ(GetPlayers().GetAllianceOfferState(2, CeaseFire), 3) << "no local player";
    MakeLocal(1);
    // The same agreement reads as 3 without a local player and as 0 with one, because the state is
    // told from the local player's point of view.
    EXPECT_EQ(GetPlayers().GetAllianceOfferState(2, CeaseFire), 0);
    const std::uint32_t before = SumOf(1);
    // The indices cover a negative one, the player itself, a pirate faction and two beyond it,
    // each combined with valid and invalid types. Setting and then clearing must neither be stored
    // nor read as an alliance.
    for (int index : {-1, 1, 10, 11, 400})
        for (AllianceType type : {Trade, CeaseFire, AllianceType::Invalid, AllianceType::Count, AllianceType(99)})
        {
            AllianceOf(1).SetAllianceStatus(index, type, true);
            AllianceOf(1).SetAllianceStatus(index, type, false);
            EXPECT_FALSE(AllianceOf(1).HasAllianceToward(index, type)) << index;
            EXPECT_FALSE(AllianceOf(1).HasMutualAlliance(index, type, true)) << index;
            EXPECT_EQ(GetPlayers().GetAllianceOfferState(index, type), 3) << index;
        }
    for (AllianceType type : {AllianceType::Invalid, AllianceType::Count})
        EXPECT_EQ(GetPlayers().GetAllianceOfferState(2, type), 3);
    // An unchanged checksum shows that none of the calls above altered summed state, including the
    // real cease fire with player 2.
    EXPECT_EQ(SumOf(1), before);
    EXPECT_FALSE(AllianceOf(1).IsAtPeaceWith(-1));
    // Index -1 is neither at peace nor an enemy, while a player is at peace with itself.
    EXPECT_FALSE(AllianceOf(1).IsEnemyPlayer(-1));
    EXPECT_TRUE(AllianceOf(1).IsAtPeaceWith(1));
}

TEST_F(PlayerAllianceTest, EverySavedFieldIsSummedAndTheSaveRuleHoldsMidTreaty)
{
    const std::uint32_t fresh = SumOf(3);
    PlayerAlliance::AllianceStatus& status = *AllianceOf(3).FindStatus(4, InternalVision);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one list
    // hold them. Each alters a single field, so a field left out of the checksum is caught on its
    // own.
    for (auto change : std::initializer_list<void (*)(PlayerAlliance::AllianceStatus&)>{
             [](PlayerAlliance::AllianceStatus& s) { s.isAllied = true; },
             [](PlayerAlliance::AllianceStatus& s) { s.lastBrokenAllianceTime = 12.5f; },
             [](PlayerAlliance::AllianceStatus& s) { s.forceHandleAllianceChangedWhenTimeExpired = true; }})
    {
        PlayerAlliance::AllianceStatus saved = status;
        change(status);
        EXPECT_NE(SumOf(3), fresh);
        // The original is put back before the next change, and the sum must return to its first
        // value, or later changes would be measured against the wrong state.
        status = saved;
        EXPECT_EQ(SumOf(3), fresh);
    }
    status.pending.PushBack({true});
    EXPECT_EQ(SumOf(3), fresh) << "pending changes are the local player's alone";

    AllyBoth(1, 2, CeaseFire);
    AllyBoth(1, 2, PeaceTreaty);
    AllyBoth(1, 2, Trade);
    AllyBoth(3, 4, InternalVision);
    // A one-sided offer joins the mutual alliances, so the saved state holds agreements of both
    // forms.
    Agree(5, 6, CeaseFire);
    RunTicks(250);
    // The cease fire goes first, so the treaty alone carries the peace when it is withdrawn. The
    // save then falls a few ticks into the cooldown, with a break time and a waiting flag to be
    // restored.
    Agree(1, 2, CeaseFire, false);
    Agree(1, 2, PeaceTreaty, false);
    RunTicks(30);
    for (ArchiveType type : {ArchiveType::Text, ArchiveType::Binary})
        ExpectSaveRuleHolds(type, 4700);
}

} // namespace
} // namespace Velk
