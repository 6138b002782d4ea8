/*
 * Tests squads and their fighters as the rest of the game sees them: hull, place, extent,
 * grouping, ownership, visibility, check sums, combat records and the ways in which a squad or an
 * illusion ends. AddSquad gives a carrier a squad with a set number of fighters. A test then calls
 * one step directly, such as UpdateParent or DecayWithoutOwner, or runs ticks until the galaxy has
 * done it. Entities that die or are removed leave during a tick, so a test that outlasts them
 * keeps the id and looks the entity up again.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IStats.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/SquadsTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

// A tech combat fighter of data/ has 60 hull; a combat squad holds 6 of them.

namespace Velk
{
namespace
{

class SquadTest : public SquadsTest
{
};

/// A step of the galaxy that does nothing.
class IdlePass final : public GalaxyPass
{
public:
    void RunPass(GalaxyTickStep, int, float) override {}
};

TEST_F(SquadTest, TheHullOfASquadCountsTheMissingFightersAtTheirDefinitionsHull)
{
    Entity& carrier = CreateCarrier(0);
    ISquad& squad = *AddSquad(carrier, combatType, 3).GetISquad();
    squad.GetFirstFighter()->GetIDamage()->SetHullAndShieldPoints(24.0f, 0.0f);

    // The three present have 24 + 60 + 60 = 144 hull. The full figure adds 3 x 60 for the missing,
    // so the percentage is 144 / 360 = 0.4 and a squad under construction does not read as whole.
    EXPECT_EQ(squad.GetTotalHullPoints(), 144.0f);
    EXPECT_EQ(squad.GetFullMaxHullPoints(), 360.0f) << "three present and three missing, of 60";
    EXPECT_FLOAT_EQ(squad.GetHullPercent(), 0.4f);
    // Fighters that the fixture puts into the squad are booked as built on the carrier, like those
    // from its hangar.
    EXPECT_EQ(carrier.GetIStats()->GetStat(IStats::StatType::NumFightersBuilt), 3.0f);
}

TEST_F(SquadTest, ASquadIsWhereItsFirstFighterOutIsAndSitsAtTheCarriersPlanetOnlyWhileOneIsOut)
{
    Entity& carrier = CreateCarrier(0, {1000.0f, 0.0f, 0.0f});
    Entity& squadEntity = AddSquad(carrier, combatType, 2);
    ISquad& squad = *squadEntity.GetISquad();
    // No tick runs in this test, so both updates are called by hand, and again after each change.
    // The parent and the last known basis are stored values that stay stale until then.
    squad.UpdateParent();
    squad.UpdateLastKnownBasis();
    EXPECT_EQ(squadEntity.GetIChild()->GetParent(), nullptr) << "every fighter is aboard";
    EXPECT_EQ(squad.GetLastKnownBasis().position, carrier.GetISpatial()->GetBasis().position);

    // The second fighter goes out while the first stays aboard, which tells the first undocked
    // fighter from the first of the list. Its place, 500 up from the origin, also differs from the
    // carrier's at 1000 along x.
    Entity& second = **std::next(squad.GetFighters().begin());
    second.GetIFighter()->SetDocked(false);
    second.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({0.0f, 500.0f, 0.0f});
    squad.UpdateParent();
    squad.UpdateLastKnownBasis();
    EXPECT_EQ(squadEntity.GetIChild()->GetParent(), planet);
    EXPECT_EQ(squad.GetFirstUndockedFighter(), &second);
    EXPECT_EQ(squad.GetLastKnownBasis().position, second.GetISpatial()->GetBasis().position);
}

TEST_F(SquadTest, TheExtentIsTheLeadsSpeedWhileItFliesThroughItsDestinationAndFasterThan200)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squadEntity = AddSquad(carrier, combatType, 1);
    Entity& lead = *squadEntity.GetISquad()->GetFirstFighter();
    // 200 is the least extent: a lead at 150 leaves it at 200, and one at 350 raises it to 350,
    // but only under PassThrough. With ArriveAtSpeed the speed does not count.
    for (const auto& [speed, extent] : {std::pair{150.0f, 200.0f}, std::pair{350.0f, 350.0f}})
    {
        lead.GetIRigidBody()->SetLinearVelocity({0.0f, 0.0f, speed});
        // A step of zero time brings the new velocity into force without moving the craft.
        lead.GetIRigidBody()->Integrate(0.0f);
        lead.GetIShipPhysics()->SetGoal(DestinationGoal::PassThrough);
        EXPECT_EQ(squadEntity.GetISpatial()->GetRadius(), extent) << speed;
        lead.GetIShipPhysics()->SetGoal(DestinationGoal::ArriveAtSpeed);
        EXPECT_EQ(squadEntity.GetISpatial()->GetRadius(), 200.0f) << speed;
    }
}

TEST_F(SquadTest, SquadsOfOneKindAndOwnerGroupTogetherAndTakeTheirFightersToANewOwner)
{
    Entity& carrier = CreateCarrier(0);
    Entity& first = AddSquad(carrier, combatType, 1);
    Entity& second = AddSquad(carrier, combatType, 1);
    Entity& bombers = AddSquad(carrier, bomberType, 1);
    EXPECT_TRUE(first.GetIEmpireWindow()->IsGroupedWith(second));
    EXPECT_FALSE(first.GetIEmpireWindow()->IsGroupedWith(bombers));

    // The index is set on the carrier alone. The squads have to take it from there and hand it on
    // to their fighters, which the next two checks follow.
    carrier.GetIPlayerOwned()->SetPlayerIndex(3);
    EXPECT_EQ(GetOwnerPlayerIndex(&first), 3) << "a carrier that changes hands takes its squads along";
    EXPECT_EQ(GetOwnerPlayerIndex(first.GetISquad()->GetFirstFighter()), 3);
    Entity& other = CreateCarrier(0);
    Entity& foreign = AddSquad(other, combatType, 1);
    // Both are combat squads, but one now belongs to player 3 and the other to player 0, so the
    // kind alone does not group them.
    EXPECT_FALSE(first.GetIEmpireWindow()->IsGroupedWith(foreign));
}

/// Carriers whose bomber squads fly the combat squads' fighters.
class SharedFighterSquadTest : public SquadsTest
{
protected:
    // The edit is handed to the base as a callback, because the definitions have to be loaded from
    // the changed file. The text sought includes the end of the line and must match the data
    // exactly.
    SharedFighterSquadTest()
        : SquadsTest([] {
              const std::string path = "GameInfo/SquadTechBomber.entity";
              WriteWholeFile(path, Replace(ReadWholeFile(path), "fighterEntityDef \"FighterTechBomber\"\n",
                                           "fighterEntityDef \"FighterTechCombat\"\n"));
          })
    {}
};

TEST_F(SharedFighterSquadTest, SquadsOfTwoDefinitionsGroupApartThoughTheyFlyOneFighter)
{
    Entity& carrier = CreateCarrier(0);
    Entity& combat = AddSquad(carrier, combatType, 1);
    Entity& bombers = AddSquad(carrier, bomberType, 1);
    // Shows that the edit of the data took hold. With two fighter types the squads would group
    // apart anyway and the check below would prove nothing.
    ASSERT_EQ(bombers.GetISquad()->GetSquadDefinition().fighterType,
              combat.GetISquad()->GetSquadDefinition().fighterType);
    EXPECT_FALSE(combat.GetIEmpireWindow()->IsGroupedWith(bombers));
    // Two squads of the changed definition still group, so it is the squad's definition that
    // decides and not the fighter's.
    EXPECT_TRUE(bombers.GetIEmpireWindow()->IsGroupedWith(AddSquad(carrier, bomberType, 1)));
}

TEST_F(SquadTest, AnOwnerlessSquadWearsDownItsRealFightersAndLeavesWithTheLast)
{
    Entity& carrier = CreateCarrier(0);
    // The squad is gone by the end of the test, so its id is kept for the lookup that confirms it.
    const int squadID = AddSquad(carrier, combatType, 2).GetID();
    ISquad& squad = *GetGalaxy().FindEntityById(squadID)->GetISquad();
    // The illusion has to be made while the squad still has its owner, since the call goes through
    // the keeper. Its 1000 seconds keep it from expiring during the run, and it joins the list
    // behind the two real fighters.
    carrier.GetISquadOwner()->CreateIllusionFighters(1, 1000.0f);
    carrier.GetISquadOwner()->DetachSquad(*GetGalaxy().FindEntityById(squadID));
    ASSERT_EQ(squad.GetSquadOwner(), nullptr);

    // 0.05 of 60 hull a second is 1.5 a pass of 0.5 seconds.
    squad.DecayWithoutOwner(0.5f);
    EXPECT_EQ(squad.GetFirstFighter()->GetIDamage()->GetCurrentHullPoints(), 58.5f);
    Entity& illusion = **std::next(squad.GetFighters().begin(), 2);
    EXPECT_EQ(illusion.GetIDamage()->GetCurrentHullPoints(), 60.0f) << "illusions do not decay";

    // The craft mend 0.5 a second against the 3 that they lose: 24 seconds.
    ASSERT_TRUE(RunUntil([&] { return squad.GetRealFighterCount() == 0; }, 50 * 50));
    illusion.GetIDamage()->Kill();
    RunTicks(1);
    EXPECT_EQ(GetGalaxy().FindEntityById(squadID), nullptr) << "the last fighter took the squad along";
}

TEST_F(SquadTest, RemovingTheLastFighterOfAnOwnedSquadKeepsTheSquad)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 1);
    squad.GetISquad()->GetFirstFighter()->GetIDamage()->Kill();
    RunTicks(1);
    EXPECT_TRUE(squad.GetISquad()->GetFighters().IsEmpty());
    // Unlike an ownerless squad, this one survives empty. The address is compared as well, so a
    // new squad in its place would not pass.
    EXPECT_EQ(GetGalaxy().FindEntityById(squad.GetID()), &squad);
    EXPECT_EQ(carrier.GetIStats()->GetStat(IStats::StatType::NumFightersLost), 1.0f);
}

TEST_F(SquadTest, AnIllusionDiesAtTheFirstSquadPassAfterItsTimeWhereverItFliesInTheSquad)
{
    Entity& carrier = CreateCarrier(0);
    ISquad& squad = *AddSquad(carrier, combatType, 4).GetISquad();
    const double now = GameClock::Get().GetGameTime();
    const auto fighterAt = [&](int index) { return *std::next(squad.GetFighters().begin(), index); };
    // The first and the last fighters are real; the squad passes come every half second.
    fighterAt(1)->GetIFighter()->MakeIllusion(float(now + 0.2));
    fighterAt(2)->GetIFighter()->MakeIllusion(float(now + 5.0));
    // The ids are read before the ticks, because the pointers are of no use once the illusions
    // have died.
    const int soonID = fighterAt(1)->GetID();
    const int laterID = fighterAt(2)->GetID();
    const auto isInSquad = [&](int id) {
        return std::ranges::any_of(squad.GetFighters(), [id](const Entity* fighter) { return fighter->GetID() == id; });
    };

    RunTicks(100);
    EXPECT_FALSE(isInSquad(soonID));
    EXPECT_TRUE(isInSquad(laterID));
    // 600 ticks are 6 seconds on top of the 1 already run, which covers the later expiry at 5 and
    // the pass that follows it.
    EXPECT_TRUE(RunUntil([&] { return !isInSquad(laterID); }, 600));
    EXPECT_EQ(squad.GetFighters().GetCount(), 2);
    EXPECT_EQ(squad.GetRealFighterCount(), 2);
}

TEST_F(SquadTest, ASquadTakesTheFacingOfItsLeadOrthonormalisedEachTimeItTurns)
{
    Entity& carrier = CreateCarrier(0);
    ISquad& squad = *AddSquad(carrier, combatType, 1).GetISquad();
    Entity& lead = *squad.GetFirstFighter();
    // With its lead aboard the squad would follow the carrier, and the facing written below would
    // not show.
    lead.GetIFighter()->SetDocked(false);
    Matrix33 skewed;
    skewed.right = {1.0f, 0.1f, 0.0f};
    skewed.up = {0.0f, 1.0f, 0.2f};
    Matrix33 otherwise = skewed;
    // Differs from the first matrix in one component only, so a check for change that looks at
    // part of the facing would miss the turn.
    otherwise.right.z = 0.3f;
    // The first facing comes back third, so a result kept from an earlier turn has to match the
    // facing of the moment. The comparison is exact: the squad must orthonormalise the lead's raw
    // facing and not its own former result.
    for (const Matrix33& facing : {skewed, otherwise, skewed, Matrix33()})
    {
        lead.GetISpatialModification()->GetModifiableBasis().rotation = facing;
        squad.UpdateLastKnownBasis();
        Matrix33 expected = facing;
        expected.Orthonormalize();
        EXPECT_EQ(squad.GetLastKnownBasis().rotation, expected) << facing.right.z;
    }
}

TEST_F(SquadTest, AnIllusionSquadLosesItsCallerWhenTheCallerLeaves)
{
    Entity& carrier = CreateCarrier(0);
    const EntityDef& definition = *EntitySystem::Get().FindDefinition(EntityDefName(u"SquadTechCombat"));
    carrier.GetISquadOwner()->SpawnSquad(definition, 60.0f);
    RunTicks(1);
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::Squad).GetCount(), 1);
    Entity& squad = *GetGalaxy().GetEntities(EntityType::Squad).Front();
    EXPECT_EQ(squad.GetISquad()->GetIllusionOwner(), &carrier);
    // The caller is held as the illusion owner only. The squad has no keeper, so it takes none of
    // the carrier's places through one.
    EXPECT_EQ(squad.GetISquad()->GetSquadOwner(), nullptr);
    EXPECT_EQ(squad.GetISquad()->GetFighters().GetCount(), 6);

    GetGalaxy().RemoveEntity(carrier);
    RunTicks(1);
    // The squad outlives its caller, so the pointer has to be cleared on removal or it would refer
    // to an entity that is gone.
    EXPECT_EQ(squad.GetISquad()->GetIllusionOwner(), nullptr);
}

TEST_F(SquadTest, TheGalaxysAIScheduleLaunchesAFighterAtItsFastStep)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 1);
    const int fighterID = squad.GetISquad()->GetFirstFighter()->GetID();
    // Nothing in the test launches the craft itself, so the launch must come from the schedule,
    // within 100 ticks or one second.
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(fighterID)->GetIFighter()->IsDocked(); }, 100));
}

TEST_F(SquadTest, ALeavingFighterIsSeenAgainAtOnceOnlyWhenItsSquadIs)
{
    Entity& carrier = CreateCarrier(0);
    Entity& seenSquad = AddSquad(carrier, combatType, 1);
    Entity& hiddenSquad = AddSquad(carrier, combatType, 1);
    // Without an active player the pass sees everything in space; it runs here alone.
    IdlePass noSensors;
    // From here on ticks leave visibility alone. A sensor pass during the run below would mark the
    // hidden squad again and blur the difference.
    GetGalaxy().BindPass(GalaxyTickStep::Sensors, noSensors);
    SensorSystem& sensors = GetGalaxy().GetSensorSystem();
    sensors.Update();
    Entity& seen = *seenSquad.GetISquad()->GetFirstFighter();
    Entity& hidden = *hiddenSquad.GetISquad()->GetFirstFighter();
    ASSERT_TRUE(sensors.IsEntityVisible(seen));
    ASSERT_TRUE(sensors.IsEntityVisible(hidden));
    // Only the squad is forgotten, while its fighter is still marked as seen. The launch has to
    // take the fighter's visibility from the squad, which turns this one invisible.
    sensors.ForgetVisibleEntity(hiddenSquad);

    const int seenID = seen.GetID();
    const int hiddenID = hidden.GetID();
    ASSERT_TRUE(RunUntil(
        [&] {
            return !GetGalaxy().FindEntityById(seenID)->GetIFighter()->IsDocked() &&
                   !GetGalaxy().FindEntityById(hiddenID)->GetIFighter()->IsDocked();
        },
        100));
    EXPECT_TRUE(sensors.IsEntityVisible(*GetGalaxy().FindEntityById(seenID)));
    EXPECT_FALSE(sensors.IsEntityVisible(*GetGalaxy().FindEntityById(hiddenID)));
    // The galaxy must get its own sensors back before the idle pass, a local object, goes out of
    // scope.
    GetGalaxy().BindPass(GalaxyTickStep::Sensors, sensors);
}

TEST_F(SquadTest, TheSumsTakeWhatIsSavedButNotWhetherAFighterIsDocked)
{
    Entity& carrier = CreateCarrier(0);
    Entity& squad = AddSquad(carrier, combatType, 2);
    Entity& fighter = *squad.GetISquad()->GetFirstFighter();
    const auto sums = [&] {
        return std::array{carrier.GetICheckSum()->GetCheckSum(), squad.GetICheckSum()->GetCheckSum(),
                          fighter.GetICheckSum()->GetCheckSum()};
    };

    // The sums are taken afresh before each change, so every comparison answers for that one
    // change. Index 0 is the carrier, 1 the squad and 2 the fighter.
    auto before = sums();
    carrier.GetISquadOwner()->GetSquadTypeInfo(bomberType).requested = 2;
    EXPECT_NE(sums()[0], before[0]) << "the requests";

    before = sums();
    squad.GetISquad()->SetConstructionProgress(0.5f);
    EXPECT_NE(sums()[1], before[1]) << "the construction";

    before = sums();
    fighter.GetIFighter()->MakeIllusion(12.0f);
    EXPECT_NE(sums()[2], before[2]) << "the illusion and its expiry";

    before = sums();
    fighter.GetIFighter()->SetDocked(false);
    // All three sums are compared here, so docking may not show in the carrier's or the squad's
    // either.
    EXPECT_EQ(sums(), before) << "saved apart, and not summed";
}

TEST_F(SquadTest, AFightersRecordIsItsSquadsAndASquadIsHitAsItsCraftAre)
{
    using enum IStats::StatType;
    Entity& carrier = CreateCarrier(1);
    Entity& squad = AddSquad(carrier, bomberType, 2);
    Entity& fighter = *squad.GetISquad()->GetFirstFighter();
    Entity& frigate = CreateFrigateAt(2, {});
    const IStats& record = *squad.GetIStats();

    // The one who is hit comes first and the one who deals the damage second, with the two kinds
    // of record in the same order. The calls name the fighter, yet the totals are read from its
    // squad.
    RecordDamage(&frigate, &fighter, 40.0f, HullDamageTaken, HullDamageDone);
    RecordDamage(&fighter, &frigate, 25.0f, ShieldDamageTaken, ShieldDamageDone);
    IStats::RecordKill(fighter, NumFrigatesKilled);
    EXPECT_EQ(record.GetStat(HullDamageDone), 40.0f);
    // Only damage dealt enters the window, so the 25 taken leave it at 40.
    EXPECT_EQ(record.GetCurrentWindowDamageDone(), 40.0f);
    EXPECT_EQ(record.GetStat(ShieldDamageTaken), 25.0f);
    EXPECT_EQ(record.GetStat(NumFrigatesKilled), 1.0f);
    EXPECT_EQ(frigate.GetIStats()->GetStat(HullDamageTaken), 40.0f);

    // The bombers of data/ are made against heavy hulls, which makes them interceptors to those who shoot at them.
    using Column = ChanceToHitTargetType;
    EXPECT_EQ(GetChanceToHitTargetType(squad), Column::Interceptor);
    EXPECT_EQ(GetChanceToHitTargetType(fighter), Column::Interceptor);
    EXPECT_EQ(GetChanceToHitTargetType(frigate), Column::CapitalShip);
    EXPECT_EQ(GetChanceToHitTargetType(carrier), Column::CapitalShip);
    EXPECT_EQ(GetChanceToHitTargetType(*planet), Column::Invalid);

    // Against the heaviest hulls they are bombers, squad and craft alike.
    auto& craft = const_cast<FighterDef&>(static_cast<const FighterDef&>(fighter.GetDefinition()));
    for (IWeaponDefinition& weapon : craft.weaponOwner.weapons)
        weapon.damageEnums.attackType = AttackType::AntiVeryHeavy;
    // The main attack type is stored beside the weapons and does not follow them, so it is worked
    // out again after they change.
    craft.weaponOwner.mainAttackType = craft.weaponOwner.GetMainAttackType();
    EXPECT_EQ(GetChanceToHitTargetType(squad), Column::Bomber);
    EXPECT_EQ(GetChanceToHitTargetType(fighter), Column::Bomber);
}
TEST_F(SquadTest, ADeadCarrierCannotBeSelectedWhileADeadFighterCanStillBePicked)
{
    Entity& carrier = CreateCarrier(1);
    Entity& fighter = *AddSquad(carrier, combatType, 1).GetISquad()->GetFirstFighter();
    // No tick follows the kills, so both entities are still there to be asked about their state as
    // dead units.
    fighter.GetIDamage()->Kill();
    carrier.GetIDamage()->Kill();
    const IUserInterface& ship = *carrier.GetIUserInterface();
    const IUserInterface& craft = *fighter.GetIUserInterface();
    EXPECT_FALSE(ship.IsSelectable());
    EXPECT_FALSE(ship.IsPickable());
    EXPECT_FALSE(craft.IsSelectable());
    EXPECT_TRUE(craft.IsPickable());
}

} // namespace
} // namespace Velk
