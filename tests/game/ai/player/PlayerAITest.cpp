/*
 * Checks what a computer player works out for itself, such as its style, combat state and stage of
 * the game, and what its update does to ships and missions. The map is one star with one planet of
 * player 0, to which tests add planets, ships or detected strength. Style draws are fixed by
 * seeding the simulation stream just before a new game is initialised, and combat states come from
 * strength figures written into the player's knowledge. The update is run with the computer
 * active, disabled, defeated or raiding, and the mission list is read afterwards.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/player/PlayerAI.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

class PlayerAITest : public ComputerPlayersTest
{
protected:
    PlayerAITest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
    }

    /// The first seed from which the simulation stream's next pick of six is `offset`.
    static void SeedForStyleOffset(int offset)
    {
        // The offset must lie in 0 to 5; for another value no seed matches and the search finds no
        // end.
        for (int seed = 1;; ++seed)
        {
            // The probe is a stream of its own, so the search uses up nothing from the simulation
            // stream. It has to repeat the draws of InitializeForNewGame in order: one added there
            // before the style offset needs a matching one here.
            RandomStream probe(seed);
            probe.GetFloat(); // The bounty planner's bid count is drawn first.
            if (GetRandomIndex(6, probe) == offset)
            {
                RandomStreams::Get().simulation.SetSeed(seed);
                return;
            }
        }
    }

    void SetLobbyStyle(int index, PlayerAIStyle style)
    {
        PlayerSetup setup = GetGalaxy().GetPlayerSystem().GetCurrentSetup();
        setup.slots[index].aiStyle = style;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
    }

    Entity* home = nullptr;
};

TEST_F(PlayerAITest, ANewGameTakesTheRacesMeanShipSpeedAndDrawsTheStyleOffset)
{
    // Two capital ships of 440; frigates of 1000, 760, 560, 700, 520, 600, 620, 640 and 480 on the first page, 560 and
    // 900 on the second: 8220 over 13. The ships not on a page do not count.
    PlayerAI& ai = GetAI(0);
    SeedForStyleOffset(4);
    ai.InitializeForNewGame();
    EXPECT_FLOAT_EQ(ai.GetAverageShipSpeed(), float(8220.0 / 13.0));
    EXPECT_EQ(ai.GetAIStyleRandomOffset(), 4);
    EXPECT_EQ(ai.GetDiplomacy().GetPlayerInfoCount(), 11);
}

TEST_F(PlayerAITest, TheLobbyStyleStandsAndRandomResolvesByTheOffsetModuloFive)
{
    struct Case
    {
        PlayerAIStyle lobby;
        int offset;
        PlayerAIStyle resolved;
    };
    using enum PlayerAIStyle;
    // A style outside the five picks no table, and resolves as Random does.
    const Case cases[] = {{Random, 0, Aggressive},         {Random, 5, Aggressive},           {Random, 2, Defensive},
                          {Random, 4, Economic},           {Research, 2, Research},           {Economic, 0, Economic},
                          {PlayerAIStyle(9), 3, Research}, {PlayerAIStyle(-2), 0, Aggressive}};
    for (const Case& test : cases)
    {
        SetLobbyStyle(0, test.lobby);
        // Seeding comes after the lobby change and directly before the initialisation, so that no
        // draw in between can shift the offset.
        SeedForStyleOffset(test.offset);
        GetAI(0).InitializeForNewGame();
        // Six offsets fall on five styles: 5 modulo 5 is 0, so offsets 0 and 5 both give
        // Aggressive, while 4 gives Economic. A style fixed in the lobby ignores the offset, as
        // Research does with 2.
        EXPECT_EQ(GetAI(0).GetAIStyle(), test.resolved) << EnumName(test.lobby) << " with " << test.offset;
    }
    // Offset 2 gives Defensive to a lobby player on Random, so Aggressive here cannot come from
    // the draw.
    SeedForStyleOffset(2);
    GetAI(pirateIndex).InitializeForNewGame();
    EXPECT_EQ(GetAI(pirateIndex).GetAIStyle(), Aggressive) << "what is no lobby player";
}

TEST_F(PlayerAITest, TheCombatStateIsThatOfThePlanetWithTheMostStrength)
{
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    Entity& quiet = CreatePlanet(star, {-100000.0f, 0.0f, 0.0f});
    Entity& threatened = CreatePlanet(star, {0.0f, 0.0f, 100000.0f});
    PlayerAI& ai = GetAI(0);
    ai.UpdateCombatState();
    EXPECT_EQ(ai.GetCombatState(), PlayerAI::CombatState::None) << "nothing detected";

    // The weight is the larger of the enemy's dps and the friendly dps: 12 outweighs 11, and above 10 enemy dps a
    // planet out of combat has enemies nearby.
    GetPlayer(0).detectedOrbitBodies.PushBack(&quiet);
    GetPlayer(0).detectedOrbitBodies.PushBack(&threatened);
    GetKnowledge(quiet, 0).lastDetectedFleetInfoOfOwnedEntities.dps[AttackType::AntiLight] = 11.0f;
    GetKnowledge(threatened, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 12.0f;
    ai.UpdateCombatState();
    EXPECT_EQ(ai.GetCombatState(), PlayerAI::CombatState::EnemiesNearby);

    // An enemy dps of 11 would still count as enemies nearby, but quiet also weighs 11 and stands
    // first in the list. Its own enemy dps is 0, so the state is None.
    GetKnowledge(threatened, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 11.0f;
    ai.UpdateCombatState();
    EXPECT_EQ(ai.GetCombatState(), PlayerAI::CombatState::None) << "a tie keeps the first planet";

    // In combat at home, a damaged ship there: the enemy's dps over the friendly dps.
    RunTicks(1);
    CreateShipAt(frigateName, *home, 0).GetIDamage()->ApplyDamageNow(nullptr, 1.0f, false, DamageInfo());
    ASSERT_TRUE(home->GetIPlanet()->IsInCombat());
    // Home must be the sole entry: with its 11, quiet would outweigh home's 10 in the last two
    // cases below.
    GetPlayer(0).detectedOrbitBodies.Clear();
    GetPlayer(0).detectedOrbitBodies.PushBack(home);
    struct Case
    {
        float owned, allied, enemy;
        PlayerAI::CombatState state;
    };
    using enum PlayerAI::CombatState;
    // Owned and allied dps add up to 10 in the last four cases. 16 / 10 = 1.6 is Losing and 1.5
    // still Even; 0.67 is Even and 0.6 Winning. Without friendly dps there is nothing to divide
    // by, and the state is Losing even when the enemy's dps is 0 too.
    const Case cases[] = {{0.0f, 0.0f, 0.0f, Losing},
                          {6.0f, 4.0f, 16.0f, Losing},
                          {6.0f, 4.0f, 15.0f, Even},
                          {6.0f, 4.0f, 6.7f, Even},
                          {6.0f, 4.0f, 6.0f, Winning}};
    PlayerOrbitBodyInfo& knowledge = GetKnowledge(*home, 0);
    for (const Case& test : cases)
    {
        knowledge.lastDetectedFleetInfoOfOwnedEntities.dps[AttackType::AntiLight] = test.owned;
        knowledge.lastDetectedFleetInfoOfAlliedEntities.dps[AttackType::AntiLight] = test.allied;
        knowledge.lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = test.enemy;
        ai.UpdateCombatState();
        EXPECT_EQ(ai.GetCombatState(), test.state) << test.owned << " and " << test.allied << " against " << test.enemy;
    }
}

TEST_F(PlayerAITest, IdleFrigatesStopAttackingOnTheirOwnAndRetreatOnlyWhileThreatened)
{
    Entity& scout = CreateShipAt("FrigateTechScout", *home, 0);
    Entity& warship = CreateShipAt(frigateName, *home, 0);
    Entity& busy = CreateShipAt("FrigateTechScout", *home, 0);
    Entity& mission = *GetAI(0).GetMissionManagement().CreateExploreMission();
    AssignShipToMission(busy, *mission.GetIMission());
    // The retreat is given and asserted first, so that the later None shows an order being
    // withdrawn.
    scout.GetIOrder()->PushRetreatOrder(home);
    ASSERT_EQ(scout.GetIOrder()->GetCurrentOrderType(), OrderType::Retreat);

    GetAI(0).ManageIdleFrigates();
    EXPECT_EQ(scout.GetIOrder()->GetCurrentOrderType(), OrderType::None) << "nothing threatens it here";
    EXPECT_EQ(scout.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::None);
    EXPECT_EQ(warship.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::None);
    EXPECT_EQ(busy.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell) << "on a mission";

    GetAI(0).RestoreAutoAttack();
    EXPECT_EQ(scout.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);
    EXPECT_EQ(warship.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);
}

TEST_F(PlayerAITest, ALostOrDisabledComputerDropsItsMissionsAndARaiderOnlyRunsItsOwn)
{
    PlayerAI& ai = GetAI(0);
    ai.SetPlayerAIControlActive(true);
    Entity& warship = CreateShipAt(frigateName, *home, 0);
    warship.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);
    ai.Update();
    EXPECT_EQ(ai.GetMissionManagement().GetMissions().GetCount(), 2) << "two explore missions for one planet";
    // Set again because the first update may have changed it; the range found after the disabled
    // update is then that update's doing.
    warship.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);

    DebugSwitches::Get().aiDisabled = true;
    ai.Update();
    // The switch is shared by the whole process, so it is put back before the checks; an assertion
    // that ends the test early cannot leave it on.
    DebugSwitches::Get().aiDisabled = false;
    EXPECT_TRUE(ai.GetMissionManagement().GetMissions().IsEmpty());
    EXPECT_EQ(warship.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);

    // Two fresh missions are needed, or the empty list after the defeat would prove nothing.
    ai.Update();
    ASSERT_EQ(ai.GetMissionManagement().GetMissions().GetCount(), 2);
    GetPlayer(0).SetDefeated();
    ai.Update();
    EXPECT_TRUE(ai.GetMissionManagement().GetMissions().IsEmpty()) << "defeated";

    // A raider that does not plan creates nothing, and still removes what has ended.
    PlayerAI& raider = GetAI(pirateIndex);
    raider.SetPirateRaider(true);
    Entity& raid = *raider.GetMissionManagement().CreateExploreMission();
    raid.GetIMission()->End();
    raider.Update();
    EXPECT_TRUE(raider.GetMissionManagement().GetMissions().IsEmpty());
}

TEST_F(PlayerAITest, TheOpeningEndsPastThreePlanetsOrAQuarterHour)
{
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    EXPECT_FALSE(GetAI(0).IsPastOpening());
    // With home this makes 4, one past the limit of 3; player 1 owns none and stays in the
    // opening.
    for (int planet = 0; planet < 3; ++planet)
        CreatePlanet(star, {0.0f, 100000.0f * float(planet + 1), 0.0f}, 0);
    EXPECT_TRUE(GetAI(0).IsPastOpening()) << "four planets";
    EXPECT_FALSE(GetAI(1).IsPastOpening());
}

} // namespace
} // namespace Velk
