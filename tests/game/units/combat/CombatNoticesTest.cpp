/*
 * Checks which attacks the local player is told of, in what words, and who receives salvage when a
 * ship is lost. RecordingNotices takes the place of the galaxy's notice hook and keeps what is
 * raised. Whether a notice comes depends on the viewer, on the victim's owner and on the kind of
 * fleet that owner has at the orbit body, so tests file ships there with OwnShip, choose a viewer
 * with SetViewer and then call Attack.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/PlayerFleetType.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/CombatTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr std::string_view heavy = "FrigatePhaseHeavy";
constexpr std::string_view scout = "FrigatePhaseScout";

// The three vectors grow together, so one index describes one notice. A test that clears only one
// of them can no longer match it with the others.
class RecordingNotices final : public ShipNotices
{
public:
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text, Entity* focus) override
    {
        events.push_back(type);
        texts.push_back(ToUtf8(text));
        focuses.push_back(focus);
    }

    std::vector<GameEventType> events;
    std::vector<std::string> texts;
    std::vector<Entity*> focuses;
};

/// Players 1 and 2 fight at the orbit body, whose records of each player's own ships the test keeps.
class CombatNoticesTest : public CombatTest
{
protected:
    CombatNoticesTest()
    {
        StringSystem::Get().Load();
        // Ten null entries: the orbit body's records start with no entity filed for any player.
        Entity* const unfiledPlayers[10] = {};
        orbitBody->GetAllPlayerInfo().Init(unfiledPlayers);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
    }

    ~CombatNoticesTest() override
    {
        // The recorder is a member of this class and is destroyed before the base class, so the
        // hook must be emptied first or it would point to a dead object.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
        SetViewer(GalaxyViewer::none);
    }

    // Ship alone creates the combatant; the two lists filled here are the orbit body's records of
    // the player's force. The player must have a record there, because the pointer to it is used
    // unchecked.
    TestCombatant& OwnShip(std::string_view definitionName, int player)
    {
        TestCombatant& ship = Ship(definitionName, player, 100.0f);
        PlayerOrbitBodyInfo& info = *orbitBody->GetPlayerInfo(player);
        info.ownedChildren.PushBack(&ship);
        info.ownedCapitalShipsAndFrigates.PushBack(&ship);
        return ship;
    }

    // Takes the hit through to its landing, so that a notice raised at either step is recorded
    // before the test looks.
    void Attack(TestCombatant& victim, Entity& dealer)
    {
        Hit(victim, &dealer, AttackType::AntiHeavy, DamageAffectType::ShieldsAndHull, 10.0f);
        Land(victim);
    }

    RecordingNotices notices;
};

TEST_F(CombatNoticesTest, TheLocalPlayerHearsOfAttacksOnItsForceUnlessItIsAScout)
{
    TestCombatant& attacker = OwnShip(heavy, 2);
    TestCombatant& lone = OwnShip(heavy, 1);
    Attack(lone, attacker);
    EXPECT_TRUE(notices.events.empty()) << "no local player";

    SetViewer(1);
    // The same attack as before, now with a local player who owns the victim; only the viewer has
    // changed.
    Attack(lone, attacker);
    EXPECT_THAT(notices.events, testing::ElementsAre(GameEventType::PlayerUnitUnderAttack));
    EXPECT_THAT(notices.focuses, testing::ElementsAre(&lone));
    EXPECT_THAT(notices.texts, testing::ElementsAre("Our ship Phase Heavy Cruiser is under attack."))
        << "a frigate, which has no name of its own, is told of by its kind";
    EXPECT_EQ(GetPlayerFleetTypeAtOrbitBody(*orbitBody, 1), PlayerFleetType::Ship);

    // Only the events are cleared, because the checks from here on look at nothing else.
    notices.events.clear();
    TestCombatant& lookout = OwnShip(scout, 3);
    SetViewer(3);
    Attack(lookout, attacker);
    EXPECT_EQ(GetPlayerFleetTypeAtOrbitBody(*orbitBody, 3), PlayerFleetType::Scout);
    EXPECT_TRUE(notices.events.empty()) << "a lone scout under attack raises nothing";

    // Made with Ship and not OwnShip, as there is no player whose records could list it.
    TestCombatant& unowned = Ship(heavy, -1, 100.0f);
    Attack(unowned, attacker);
    EXPECT_TRUE(notices.events.empty());
}

TEST_F(CombatNoticesTest, AnAllysForceIsReportedOnlyWhenItIsMoreThanAScoutingParty)
{
    TestCombatant& attacker = OwnShip(heavy, 2);
    TestCombatant& allied = OwnShip(heavy, 1);
    players.MakeFriends(1, 4);
    // The viewer owns nothing here and is only a friend of the victim's owner.
    SetViewer(4);
    Attack(allied, attacker);
    EXPECT_TRUE(notices.events.empty()) << "a lone allied frigate";

    // Two frigates at an orbit body of no player's are a small force, above a scouting party.
    OwnShip(heavy, 1);
    EXPECT_EQ(GetPlayerFleetTypeAtOrbitBody(*orbitBody, 1), PlayerFleetType::Small);
    Attack(allied, attacker);
    EXPECT_THAT(notices.events, testing::ElementsAre(GameEventType::AllyUnitUnderAttack));
    EXPECT_THAT(notices.texts, testing::ElementsAre("Our ally's Phase Heavy Cruiser is under attack."));
}

TEST_F(CombatNoticesTest, SalvageGoesOnceToEachOtherPlayerWithALivingWarshipThere)
{
    TestCombatant& victim = OwnShip(heavy, 2);
    OwnShip(heavy, 1);
    OwnShip(heavy, 1);
    OwnShip(heavy, 3);
    TestCombatant& wreck = OwnShip(heavy, 4);
    wreck.Kill();
    // Player 2 still has a living warship there, so it is left out for having lost the victim and
    // not for want of a ship. Likewise player 1 has two ships, which must not bring it two
    // payments.
    OwnShip(heavy, 2);
    players.research[{1, ResearchFloatModifierType::SalvageWreckagePercent}] = 0.5f;
    players.research[{3, ResearchFloatModifierType::SalvageWreckagePercent}] = 0.25f;

    victim.AwardSalvage(2.0f, Price(100.0f, 40.0f, 8.0f));
    ASSERT_EQ(players.salvages.size(), 2u) << "player 4 has only a wreck there, and player 2 lost the ship";
    EXPECT_EQ(players.salvages[0].first, 1);
    EXPECT_EQ(players.salvages[0].second, Price(100.0f, 40.0f, 8.0f)) << "2 x 0.5 of the price";
    EXPECT_EQ(players.salvages[1].first, 3);
    // 2 x 0.25 is half of the price, so 100, 40 and 8 become 50, 20 and 4.
    EXPECT_EQ(players.salvages[1].second, Price(50.0f, 20.0f, 4.0f));
}

} // namespace
} // namespace Velk
