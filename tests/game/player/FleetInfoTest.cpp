/*
 * Checks how a fleet's strength is summed from its entities and how two strengths are compared
 * through the time one side needs to destroy the other. Some tests fill in damage and hit points
 * by hand to get exact times, while others add real ships, carriers and a carrier prototype. The
 * last test sends the totals through both archive types.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/player/FleetInfo.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/SquadsTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using FleetInfoTest = ShipsTest;

TEST_F(FleetInfoTest, TimeToKillWeighsEachArmourTypeByTheDamageBonusOfTheAttack)
{
    // Anti-light deals 1.6 of its damage to light armour and 0.4 to a capital ship's.
    FleetInfo attacker;
    // The time is the sum over armour types of hit points divided by effective damage: 160 / (10 x
    // 1.6) = 10 s for the light armour and 40 / (10 x 0.4) = 10 s for the capital ship armour.
    attacker.dps[AttackType::AntiLight] = 10.0f;
    FleetInfo::HitPoints hitPoints = {};
    hitPoints[ArmorType::Light] = 160.0f;
    hitPoints[ArmorType::CapitalShip] = 40.0f;
    EXPECT_FLOAT_EQ(FleetInfo::GetTimeToKill(hitPoints, attacker), 10.0f + 10.0f);

    EXPECT_EQ(FleetInfo::GetTimeToKill(hitPoints, FleetInfo()), maxFloat) << "an attacker without damage";
    // No hit points gives 0 even though the attacker has no damage either, so this case takes
    // precedence over the maximum returned above.
    EXPECT_EQ(FleetInfo::GetTimeToKill(FleetInfo::HitPoints{}, FleetInfo()), 0.0f) << "nothing to destroy";
}

TEST_F(FleetInfoTest, TheKillTimeRatioComparesHowLongEachSideNeeds)
{
    FleetInfo ours;
    ours.dps[AttackType::AntiLight] = 10.0f;
    ours.combatHitPoints[ArmorType::Light] = 160.0f;
    FleetInfo theirs;
    theirs.dps[AttackType::AntiLight] = 8.0f;
    theirs.combatHitPoints[ArmorType::Light] = 320.0f;

    // They need 160 / (1.6 x 8) = 12.5 s for ours, we need 320 / (1.6 x 10) = 20 s for theirs.
    EXPECT_FLOAT_EQ(ours.GetKillTimeRatio(theirs), 1.6f);
    // The ratio is their time over ours, reversed: 20 / 12.5 = 1.6 is how long we need divided by
    // how long they need. The limits 1.5 and 1.7 lie on either side of it.
    EXPECT_TRUE(ours.IsKillTimeRatioAbove(theirs, 1.5f));
    EXPECT_FALSE(ours.IsKillTimeRatioAbove(theirs, 1.7f));
    EXPECT_EQ(FleetInfo().GetKillTimeRatio(theirs), maxFloat) << "nothing of ours to destroy";
}

TEST_F(FleetInfoTest, ShipsAddTheirStrengthByKindAndTheDeadNothing)
{
    Entity& warship = CreateShip(frigateName, 0, {});
    Entity& colonist = CreateShip("FrigateTechColony", 0, {});
    FleetInfo fleet;
    fleet.AddEntity(warship, true);
    fleet.AddEntity(colonist, true);

    const IDamage& hull = *warship.GetIDamage();
    EXPECT_EQ(fleet.unitCounts[FleetUnitType::Light], 1);
    EXPECT_GT(fleet.GetTotalDps(), 0.0f);
    // Hit points go into one of two arrays, for fighting and for other ships, indexed by the
    // armour type of the hull.
    EXPECT_EQ(fleet.combatHitPoints[hull.GetArmorType()], hull.GetEffectiveHitPoints());
    const IDamage& colonistHull = *colonist.GetIDamage();
    EXPECT_EQ(fleet.otherHitPoints[colonistHull.GetArmorType()], colonistHull.GetEffectiveHitPoints())
        << "a colony frigate does not fight";

    // Accumulating onto a copy doubles the damage, while the unit count stays at the 1 it was
    // copied with.
    FleetInfo doubled = fleet;
    doubled.Accumulate(fleet);
    EXPECT_EQ(doubled.GetTotalDps(), 2.0f * fleet.GetTotalDps());
    EXPECT_EQ(doubled.unitCounts[FleetUnitType::Light], 1) << "the counts are not accumulated";

    warship.GetIDamage()->Kill();
    FleetInfo afterDeath;
    afterDeath.AddEntity(warship, true);
    EXPECT_FALSE(afterDeath.HasAnyDps());
    // An equal checksum shows that the dead ship left no trace in any summed field, not just in
    // the damage.
    EXPECT_EQ(afterDeath.GetCheckSum(), FleetInfo().GetCheckSum());
}

using FleetInfoOfCarriersTest = SquadsTest;

TEST_F(FleetInfoOfCarriersTest, ACarrierAddsTheFightersOfItsSquads)
{
    // Combat craft have 60 hull points, bombers 80, both very light armour, no shields and no armour points. A
    // carrier of the data, at its first level, carries 3 squads: combat squads of 6 craft, bomber squads of 4.
    Entity& carrier = CreateCarrier(0);
    AddSquad(carrier, combatType, 2);
    AddSquad(carrier, bomberType, 1);
    // A live carrier counts the craft present: two combat craft and one bomber, 2 x 60 + 80 = 200.
    FleetInfo live;
    live.AddEntity(carrier, true);
    EXPECT_EQ(live.combatHitPoints[ArmorType::VeryLight], 2.0f * 60.0f + 80.0f) << "the craft it has";
    EXPECT_EQ(live.unitCounts[FleetUnitType::CapitalShip], 1);
    EXPECT_EQ(live.unitCounts[FleetUnitType::FighterSquad], 0) << "craft count no squads";

    // A prototype has no craft yet, so its planned squads are counted at full size. Three squads
    // alternate combat, bomber, combat: 360 + 320 + 360 = 1040.
    Entity& prototype = *EntitySystem::Get().ResolveDefName(EntityDefName(u"CapitalShipTechCarrier"), 0);
    FleetInfo planned;
    planned.AddEntity(prototype, false);
    EXPECT_EQ(planned.combatHitPoints[ArmorType::VeryLight], 6.0f * 60.0f + 4.0f * 80.0f + 6.0f * 60.0f)
        << "combat, bomber, combat";
    EXPECT_EQ(planned.unitCounts[FleetUnitType::CapitalShip], 1);
}

TEST_F(FleetInfoTest, TheTwoHitPointRunsShareTheirLabelsAndReadBackByOrder)
{
    FleetInfo fleet;
    fleet.dps[AttackType::CapitalShip] = 3.5f;
    // The two runs hold different values under the same armour type, so reading them in the wrong
    // order would show as 40 where 900 belongs.
    fleet.combatHitPoints[ArmorType::Heavy] = 900.0f;
    fleet.otherHitPoints[ArmorType::Heavy] = 40.0f;
    fleet.unitCounts[FleetUnitType::Siege] = 2;
    for (ArchiveType type : bothArchiveTypes)
    {
        const FleetInfo loaded = CopyThrough(type, fleet);
        EXPECT_EQ(loaded.combatHitPoints[ArmorType::Heavy], 900.0f);
        EXPECT_EQ(loaded.otherHitPoints[ArmorType::Heavy], 40.0f);
        EXPECT_EQ(loaded.GetCheckSum(), fleet.GetCheckSum());
    }
}

} // namespace
} // namespace Velk
