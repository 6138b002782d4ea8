/*
 * Runs a galaxy of small test entities and a few real ships to check how buffs are applied,
 * started, updated, ended, summed and saved. The buff definitions are mostly text files written
 * before the galaxy is used, and a stand-alone carrier class takes the place of a real body. A
 * buff goes through a fixed path: applying it puts it among the new buffs, the end of the tick
 * moves it to the carried ones, and a pass on each tick divisible by 50 starts or updates it. A
 * tick is 0.01 s, so the tests count ticks exactly to land just before or just after a pass.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/records/BuffFinishCondition.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IShipPhysics.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Velk
{
namespace
{

/// Something that carries buffs, has a place and can die.
class TestCarrier final : public Entity,
                          public IArchive,
                          public IBuffContainer,
                          public ICheckSum,
                          public IDamage,
                          public ISpatial
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IArchive, IBuffContainer, ICheckSum, IDamage, ISpatial>;

    // Entity is the first base and so is built first, which lets the later bases take AsEntity()
    // in their own constructors.
    explicit TestCarrier(const PlanetConnectionDef& definition)
        : Entity(definition), IBuffContainer(AsEntity()), IDamage(AsEntity(), damageDefinition)
    {}

    // With no regeneration and restore rates of 0, the hull changes only by what a test does, so
    // the repair test can expect exact figures.
    bool CanRegenerate() override { return false; }
    // The cap that the repair test runs into: its last step would reach 110 without it.
    float GetBaseMaxHullPoints() const override { return 100.0f; }
    // With no shields at all, the ShieldFailure condition counts as met for this carrier.
    float GetBaseMaxShieldPoints() const override { return 0.0f; }
    float GetBaseHullPointRestoreRate() const override { return 0.0f; }
    float GetBaseShieldPointRestoreRate() const override { return 0.0f; }
    float GetBaseArmorPoints() const override { return 0.0f; }
    float GetMaxMitigation() const override { return 0.0f; }
    float GetExperiencePointsForDestroying() const override { return 0.0f; }
    void OnDeath(Entity*) override {}
    void UpdateDying(float) override {}
    bool UsesPersistentDamageEffects() const override { return false; }

    void DescribeState(Fields& fields) override
    {
        // The basis comes before the container's own state. An empty container adds 0 to the sum,
        // so a fresh carrier's check sum equals that of its basis alone.
        fields("Basis", basis);
        IBuffContainer::DescribeState(fields);
    }
    std::uint32_t GetCheckSum() override { return SumState(); }
    const GalaxyBasis& GetBasis() const override { return basis; }
    // Range is measured between the edges: two carriers whose centres are 30 apart have a gap of
    // 30 - 10 - 10 = 10.
    float GetRadius() const override { return 10.0f; }

    // Public so that a test can move the carrier by writing its position directly.
    GalaxyBasis basis;

private:
    // Static because the constructor hands it to the IDamage base, and bases are built before
    // ordinary members. All carriers share this one default definition.
    static inline const DamageDefinition damageDefinition;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// The body begins with its reapply rule, which the common flags follow.
std::string BuffFile(const std::string& body)
{
    // The cut falls just after the first line break, so the reapply rule must be the whole first
    // line of the body. The order of the fields in the file is then: entity type, reapply rule,
    // the three common flags, and the rest.
    const std::size_t ruleEnd = body.find('\n') + 1;
    return "TXT\nentityType \"Buff\"\n" + body.substr(0, ruleEnd) +
           "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n" +
           body.substr(ruleEnd);
}

/// A speed-up of 0.5 at every level, ending 2.2 s after its start.
const char* const speedBuff = "onReapplyDuplicateType \"StackNewBuff\"\n"
                              "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n"
                              "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"LinearMaxSpeed\"\n"
                              "\tvalue\n\t\tLevel:0 0.5\n\t\tLevel:1 0.5\n\t\tLevel:2 0.5\n"
                              "numEntityBoolModifiers 0\nnumFinishConditions 1\nfinishCondition\n"
                              "\tfinishConditionType \"TimeElapsed\"\n\ttime\n\t\tLevel:0 2.2\n\t\tLevel:1 2.2\n"
                              "\t\tLevel:2 2.2\n";

/// A modifier of the level's value, with the given reapply rule, that never ends on its own.
std::string LevelledBuff(const std::string& rule, const std::string& modifier, const std::string& values)
{
    // The rule is put on the first line, where BuffFile expects it. The values must be complete
    // lines, each ending in a line break, because the next field follows them directly.
    return "onReapplyDuplicateType \"" + rule +
           "\"\nnumInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n"
           "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"" +
           modifier + "\"\n\tvalue\n" + values + "numEntityBoolModifiers 0\nnumFinishConditions 0\n";
}

/// Three instant actions (on a delay of 1.2 s, on damage, on a beam's firing at a chance of 1) and two periodic
/// ones (three times every 0.6 s, and for ever every 0.4 s).
const char* const busyBuff =
    "onReapplyDuplicateType \"ReplaceWithNewBuff\"\n"
    "numInstantActions 3\n"
    "instantAction\n\tbuffInstantActionType \"RecordDamage\"\n\tinstantActionTriggerType \"OnDelay\"\n"
    "\tdelayTime 1.2\n"
    "instantAction\n\tbuffInstantActionType \"RecordDamage\"\n\tinstantActionTriggerType \"OnDamageTaken\"\n"
    "instantAction\n\tbuffInstantActionType \"RecordDamage\"\n\tinstantActionTriggerType \"OnWeaponFired\"\n"
    "\tnumWeaponClasses 1\n\tweaponClassForWeaponPassive \"BEAM\"\n"
    "\tpassiveWeaponEffectChance\n\t\tLevel:0 1.0\n\t\tLevel:1 1.0\n\t\tLevel:2 1.0\n"
    "numPeriodicActions 2\n"
    "periodicAction\n\tactionCountType \"Finite\"\n\tactionCount\n\t\tLevel:0 3.0\n\t\tLevel:1 3.0\n"
    "\t\tLevel:2 3.0\n\tactionIntervalTime\n\t\tLevel:0 0.6\n\t\tLevel:1 0.6\n\t\tLevel:2 0.6\n"
    "\tbuffInstantActionType \"RecordDamage\"\n\tinstantActionTriggerType \"AlwaysPerform\"\n"
    "periodicAction\n\tactionCountType \"Infinite\"\n"
    "\tactionIntervalTime\n\t\tLevel:0 0.4\n\t\tLevel:1 0.4\n\t\tLevel:2 0.4\n"
    "\tbuffInstantActionType \"RecordDamage\"\n\tinstantActionTriggerType \"OnChance\"\n"
    "\tbuffApplyChance\n\t\tLevel:0 0.5\n\t\tLevel:1 0.5\n\t\tLevel:2 0.5\n"
    "numOverTimeActions 0\nnumEntityModifiers 0\n"
    "numEntityBoolModifiers 1\nentityBoolModifier \"DisableRegeneration\"\nnumFinishConditions 0\n";

/// Repairs 10 hull points a second, for ever.
const char* const repairBuff = "onReapplyDuplicateType \"StackNewBuff\"\n"
                               "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 1\n"
                               "overTimeAction\n\tbuffOverTimeActionType \"RestoreHull\"\n"
                               "\thullRestoreRate\n\t\tLevel:0 10.0\n\t\tLevel:1 10.0\n\t\tLevel:2 10.0\n"
                               "numEntityModifiers 0\nnumEntityBoolModifiers 0\nnumFinishConditions 0\n";

/// Disables weapons and construction, for ever.
const char* const disablingBuff = "onReapplyDuplicateType \"StackNewBuff\"\n"
                                  "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n"
                                  "numEntityModifiers 0\nnumEntityBoolModifiers 2\n"
                                  "entityBoolModifier \"DisableWeapons\"\nentityBoolModifier \"DisableConstruction\"\n"
                                  "numFinishConditions 0\n";

// Handed to the GalaxyTest constructor by the fixture, so that the definitions and the carrier's
// class are in place before a test creates anything.
void WriteBuffFiles()
{
    const std::filesystem::path folder = "GameInfo";
    std::filesystem::create_directories(folder);
    // The carrier borrows the PlanetConnection type and gives no fields of its own.
    WriteWholeFile(folder / "TestCarrier.entity", "TXT\nentityType \"PlanetConnection\"\n");
    WriteWholeFile(folder / "TestBuffSpeed.entity", BuffFile(speedBuff));
    WriteWholeFile(folder / "TestBuffBusy.entity", BuffFile(busyBuff));
    WriteWholeFile(folder / "TestBuffRepair.entity", BuffFile(repairBuff));
    WriteWholeFile(folder / "TestBuffDisable.entity", BuffFile(disablingBuff));
    const std::string levels = "\t\tLevel:0 0.1\n\t\tLevel:1 0.2\n\t\tLevel:2 0.4\n";
    // The four files differ only in their rule. With values of 0.1, 0.2 and 0.4, the sum tells
    // which buffs are carried: 0.3 can only be levels 0 and 1 together, and 0.6 only levels 1 and
    // 2.
    for (const char* rule : {"KeepOldBuff", "ReplaceWithNewBuff", "ReplaceWithNewBuffIfSamePlayer", "StackNewBuff"})
        WriteWholeFile(folder / ("TestBuff" + std::string(rule) + ".entity"),
                       BuffFile(LevelledBuff(rule, "DamageAsDamageTarget", levels)));
    // This and the next file change the same modifier, so that their values meet in one factor.
    // Level 2 is positive in both, in spite of the second one's name, to show two positive values
    // adding up.
    WriteWholeFile(folder / "TestBuffPlus.entity",
                   BuffFile(LevelledBuff("StackNewBuff", "HyperspaceSpeed",
                                         "\t\tLevel:0 0.3\n\t\tLevel:1 1.0\n\t\tLevel:2 0.7\n")));
    WriteWholeFile(folder / "TestBuffMinus.entity",
                   BuffFile(LevelledBuff("StackNewBuff", "HyperspaceSpeed",
                                         "\t\tLevel:0 -0.3\n\t\tLevel:1 -1.0\n\t\tLevel:2 0.6\n")));
    // From here on an entity of type PlanetConnection is built as a TestCarrier. The cast in
    // CreateCarrier and the lookup after loading both depend on it.
    EntityPool::Get().Register(EntityType::PlanetConnection,
                               EntityClass::Of<TestCarrier>(EntityPoolGroup::PlanetConnection));
}

// A place on the x axis of the sector, which leaves the rest of the position at its default, so
// distances between carriers are plain differences in x.
GalaxyPosition At(float x)
{
    GalaxyPosition position;
    position.sectorPosition = Vector3(x, 0.0f, 0.0f);
    return position;
}

EntityDefName Name(const char16_t* name)
{
    return EntityDefName(StringView(name));
}

class BuffContainerTest : public GalaxyTest
{
protected:
    BuffContainerTest() : GalaxyTest(WriteBuffFiles) {}

    // The cast is unchecked. It holds because WriteBuffFiles registers TestCarrier for the type
    // named in TestCarrier.entity.
    TestCarrier& CreateCarrier() { return static_cast<TestCarrier&>(Create("TestCarrier")); }

    // Looks only among the carried buffs, so a buff just applied must first pass the end of a
    // tick. The reference is good only until the buff is removed.
    static IBuff& BuffAt(const IBuffContainer& container, int index)
    {
        return *container.GetBuffs().GetIteratorAtIndex(index).operator*()->GetIBuff();
    }

    static void Apply(TestCarrier& carrier, const char16_t* name, int level, Entity* player = nullptr,
                      float delay = 0.0f)
    {
        // The carrier is both the first and the last spawner of its own buff, there is no target,
        // and the range is 0. Tests that need other entities or a range call ApplyBuff themselves.
        carrier.ApplyBuff(Name(name), &carrier, player, &carrier, nullptr, level, 0.0f, delay);
    }
};

// Follows one buff through its whole life, with a check on each side of every change so that a
// start or an end that is one tick off is seen.
TEST_F(BuffContainerTest, ABuffJoinsAtTheEndOfItsTickStartsOnTheNextPassAndIsUndoneWhenItEnds)
{
    TestCarrier& carrier = CreateCarrier();
    Apply(carrier, u"TestBuffSpeed", 0);
    EXPECT_EQ(carrier.GetNewBuffs().GetCount(), 1);
    EXPECT_TRUE(carrier.GetBuffs().IsEmpty());

    RunTicks(1); // tick 0: its pass found nothing, and the end of the tick moved the buff in
    EXPECT_TRUE(carrier.GetNewBuffs().IsEmpty());
    ASSERT_EQ(carrier.GetBuffs().GetCount(), 1);
    // The buff is carried but has not started, so it adds nothing and the factor is still the
    // neutral 1.
    EXPECT_EQ(carrier.GetModifierScalar(BuffEntityModifierType::LinearMaxSpeed), 1.0f);

    RunTicks(49); // to tick 49: no pass
    EXPECT_FALSE(BuffAt(carrier, 0).startedThisFrame);
    RunTicks(1); // tick 50 starts it
    EXPECT_TRUE(BuffAt(carrier, 0).startedThisFrame);
    EXPECT_EQ(BuffAt(carrier, 0).lastUpdateTick, 50);
    // The factor is 1 plus the sum of the values, 1 + 0.5. Floats compare exactly here since 0.5
    // and 1.5 have exact binary forms.
    EXPECT_EQ(carrier.GetModifierScalar(BuffEntityModifierType::LinearMaxSpeed), 1.5f);

    RunTicks(199); // to tick 249: 2.0 s of its 2.2 have passed at tick 200
    EXPECT_EQ(carrier.GetBuffs().GetCount(), 1);
    EXPECT_EQ(carrier.GetModifierScalar(BuffEntityModifierType::LinearMaxSpeed), 1.5f);
    RunTicks(1); // tick 250, 2.5 s: finished and removed at the flush
    // The time of 2.2 s is only looked at on a pass, so the buff really lasts until 2.5 s. Once
    // finished, it leaves the container and the galaxy in the same tick, which the last check
    // confirms.
    EXPECT_TRUE(carrier.GetBuffs().IsEmpty());
    EXPECT_EQ(carrier.GetModifierScalar(BuffEntityModifierType::LinearMaxSpeed), 1.0f);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Buff).IsEmpty());
}

TEST_F(BuffContainerTest, ASpeedBuffRaisesAShipsTopSpeedUntilItEnds)
{
    Entity& ship = Create("FrigateTechLight");
    const IShipPhysics& physics = *ship.GetIShipPhysics();
    // Stops the test if the definition has another speed, since the later figures are worked out
    // from 760.
    ASSERT_EQ(physics.GetMaxSpeedLinear(), 760.0f) << "its definition's";
    ship.GetIBuffContainer()->ApplyBuff(Name(u"TestBuffSpeed"), &ship, nullptr, &ship, nullptr, 0, 0.0f, 0.0f);
    // Runs ticks 0 to 49. The buff has been carried since the end of tick 0, but no pass has come
    // to start it.
    RunTicks(50);
    EXPECT_EQ(physics.GetMaxSpeedLinear(), 760.0f) << "not yet started";
    RunTicks(1); // the pass of tick 50 starts it
    EXPECT_EQ(physics.GetMaxSpeedLinear(), 1140.0f) << "760 x 1.5";
    // Runs ticks 51 to 250. The passes at 100, 150 and 200 leave the buff in place, the last of
    // them at 2.0 s of 2.2.
    RunTicks(200); // the pass of tick 250, 2.5 s after it was applied, ends it
    EXPECT_EQ(physics.GetMaxSpeedLinear(), 760.0f);
}

// Each case applies a buff for one player, then a second of the same type, and checks how many are
// left, whether the first is among them, and what they add up to.
TEST_F(BuffContainerTest, TheReapplyRuleKeepsReplacesOrAddsBuffs)
{
    Entity& psi = Create("PlayerPsi");
    Entity& phase = Create("PlayerPhase");
    struct Case
    {
        const char16_t* name;
        int firstLevel;
        int secondLevel;
        Entity* secondPlayer;
        int expectedCount;
        bool isFirstKept;
        float expectedSum; ///< Of DamageAsDamageTarget.
    };
    // Keeping the old buff holds against an equal or a lower level, but a higher one replaces it.
    // Plain replacement ignores both level and player, so level 0 displaces level 2. The third
    // rule replaces only for the same player and otherwise stacks, giving 0.2 + 0.1 = 0.3.
    const Case cases[] = {
        {u"TestBuffKeepOldBuff", 1, 1, &psi, 1, true, 0.2f},
        {u"TestBuffKeepOldBuff", 1, 0, &psi, 1, true, 0.2f},
        {u"TestBuffKeepOldBuff", 1, 2, &psi, 1, false, 0.4f},
        {u"TestBuffReplaceWithNewBuff", 2, 0, &phase, 1, false, 0.1f},
        {u"TestBuffReplaceWithNewBuffIfSamePlayer", 1, 0, &psi, 1, false, 0.1f},
        {u"TestBuffReplaceWithNewBuffIfSamePlayer", 1, 0, &phase, 2, true, 0.3f},
        {u"TestBuffStackNewBuff", 1, 2, &psi, 2, true, 0.6f},
    };
    for (const Case& c : cases)
    {
        TestCarrier& carrier = CreateCarrier();
        Apply(carrier, c.name, c.firstLevel, &psi);
        // The first buff must be among the carried ones before the second is applied, because the
        // rule compares only with those. Without this tick both would land.
        RunTicks(1);
        Entity* first = carrier.GetBuffs().Front();
        Apply(carrier, c.name, c.secondLevel, c.secondPlayer);
        // Any 50 ticks in a row hold exactly one tick divisible by 50, so one pass comes whatever
        // tick the case began at.
        RunTicks(50); // both, if both are carried, have started by the next pass
        EXPECT_EQ(carrier.GetBuffs().GetCount(), c.expectedCount) << ToUtf8(c.name) << " " << c.secondLevel;
        EXPECT_EQ(carrier.GetBuffs().Contains(first), c.isFirstKept) << ToUtf8(c.name) << " " << c.secondLevel;
        // All the values here are positive, and their sum is the one at index 0.
        const auto& sums = carrier.GetFloatModifier(BuffEntityModifierType::DamageAsDamageTarget);
        EXPECT_FLOAT_EQ(sums[0], c.expectedSum) << ToUtf8(c.name) << " " << c.secondLevel;
        GetGalaxy().RemoveEntity(carrier);
        // Removal takes effect at the flush. Doing it at once clears the carrier and its buffs
        // away before the next case, so the final check finds no buff left behind.
        GetGalaxy().FlushRemovedEntities();
    }
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Buff).IsEmpty());
}

// Level 1 followed by level 0 would leave a single buff under this rule if the first were already
// carried. Buffs still waiting are not compared, so both get in.
TEST_F(BuffContainerTest, TwoApplicationsInOneTickBothLandWhateverTheRule)
{
    TestCarrier& carrier = CreateCarrier();
    Apply(carrier, u"TestBuffKeepOldBuff", 1);
    Apply(carrier, u"TestBuffKeepOldBuff", 0);
    EXPECT_EQ(carrier.GetNewBuffs().GetCount(), 2);
    // The system lists the container once for each application, so one carrier appears twice. The
    // end of the tick has to cope with that repeat and empties the list.
    EXPECT_EQ(GetGalaxy().GetBuffContainerSystem().GetContainersWithNewBuffs().GetCount(), 2);
    RunTicks(1);
    EXPECT_EQ(carrier.GetBuffs().GetCount(), 2);
    EXPECT_TRUE(GetGalaxy().GetBuffContainerSystem().GetContainersWithNewBuffs().IsEmpty());
}

TEST_F(BuffContainerTest, ModifiersSplitBySignAndGiveTheirFactor)
{
    TestCarrier& carrier = CreateCarrier();
    EXPECT_EQ(carrier.GetCheckSum(), CalculateCheckSumOfGalaxyBasis(carrier.basis)) << "an empty container sums 0";
    struct Case
    {
        int plusLevel;  ///< -1 for none.
        int minusLevel; ///< -1 for none.
        float factor;
    };
    // Positive values multiply by 1 + their sum and negative ones divide by 1 + their size: 1.3 /
    // 1.3 = 1, 1 / (1 + 1.0) = 0.5 and 1 + 1.0 = 2. In the last case both are positive, so 1 + 0.7
    // + 0.6 = 2.3. A value of -1 halves the result and does not bring it to 0.
    const Case cases[] = {{0, 0, 1.0f}, {-1, 1, 0.5f}, {1, -1, 2.0f}, {2, 2, 2.3f}};
    for (const Case& c : cases)
    {
        TestCarrier& subject = CreateCarrier();
        if (c.plusLevel >= 0)
            Apply(subject, u"TestBuffPlus", c.plusLevel);
        if (c.minusLevel >= 0)
            Apply(subject, u"TestBuffMinus", c.minusLevel);
        // Always enough from any starting tick: the first moves the buffs in at its end, and the
        // 50 after it contain a pass. With 50 the only pass could be the first tick, which comes
        // too early.
        RunTicks(51);
        EXPECT_FLOAT_EQ(subject.GetModifierScalar(BuffEntityModifierType::HyperspaceSpeed), c.factor)
            << c.plusLevel << " " << c.minusLevel;
        GetGalaxy().RemoveEntity(subject);
        GetGalaxy().FlushRemovedEntities();
    }

    Entity& psi = Create("PlayerPsi");
    Apply(carrier, u"TestBuffPlus", 2, &psi);
    Apply(carrier, u"TestBuffMinus", 2, &psi);
    Apply(carrier, u"TestBuffPlus", 1);
    RunTicks(51);
    // Only the two buffs applied for this player count, 0.7 + 0.6. The third, applied for no
    // player, is left out, and unlike the scalar the result has no 1 added.
    EXPECT_FLOAT_EQ(carrier.GetEntityModifierSumFromPlayer(BuffEntityModifierType::HyperspaceSpeed, &psi, false), 1.3f);
    EXPECT_EQ(carrier.GetEntityModifierSumFromPlayer(BuffEntityModifierType::HyperspaceSpeed, &psi, true), 1.0f);
    EXPECT_FLOAT_EQ(carrier.GetEntityModifierSumFromPlayer(BuffEntityModifierType::HyperspaceSpeed, nullptr, true),
                    1.0f);
}

TEST_F(BuffContainerTest, TriggersAndPeriodicActionsRunOnTheirSchedule)
{
    TestCarrier& carrier = CreateCarrier();
    Apply(carrier, u"TestBuffBusy", 0);
    RunTicks(1);
    // The reference can be kept for the whole test, because this buff has no finish condition and
    // nothing here removes it.
    IBuff& buff = BuffAt(carrier, 0);
    EXPECT_TRUE(carrier.GetWeaponPassiveBuffs().IsEmpty()) << "not started";

    struct Pass
    {
        bool delayDone; ///< At 1.2 s.
        int finiteCount;
        int infiniteCount;
    };
    // Passes at 0.5, 1.0, 1.5 and 2.0 s: the finite action is due at 0, 0.6 and 1.2 s, the other every 0.4 s.
    const Pass passes[] = {{false, 1, 1}, {false, 2, 2}, {true, 3, 3}, {true, 3, 4}};
    for (const Pass& pass : passes)
    {
        // The endless action has a chance of 0.5, so whether it succeeds varies. The test
        // therefore looks for a change in the random stream, and the count goes up on every pass
        // either way.
        const int drawsBefore = RandomStreams::Get().simulation.GetState();
        RunTicks(50);
        EXPECT_NE(RandomStreams::Get().simulation.GetState(), drawsBefore) << "the chance action draws each time";
        EXPECT_EQ(buff.didInstantAction[0], pass.delayDone) << buff.lastUpdateTick;
        EXPECT_EQ(buff.periodicActionCount[0], pass.finiteCount) << buff.lastUpdateTick;
        EXPECT_EQ(buff.periodicActionCount[1], pass.infiniteCount) << buff.lastUpdateTick;
    }

    // The buff joins this list when it starts, as it has an action triggered by weapons.
    EXPECT_EQ(carrier.GetWeaponPassiveBuffs().GetCount(), 1);
    carrier.OnWeaponFired(WeaponClassType::Gauss, 0.5f, nullptr);
    EXPECT_FALSE(buff.didInstantAction[2]) << "another weapon class";
    // The action's chance is 1.0, so a matching weapon class is sure to set it off and the result
    // does not depend on the random stream.
    carrier.OnWeaponFired(WeaponClassType::Beam, 0.5f, nullptr);
    EXPECT_TRUE(buff.didInstantAction[2]);
    EXPECT_FALSE(buff.didInstantAction[1]);

    // Damage adds up over the calls: the hull gets 30 + 5 = 35 and the shields 12 + 0 = 12. The
    // flags follow the order of the actions in the file, with the one for damage at index 1.
    carrier.OnDamageTaken(nullptr, 30.0f, 12.0f, 50.0f, false, DamageInfo());
    carrier.OnDamageTaken(nullptr, 5.0f, 0.0f, 5.0f, false, DamageInfo());
    EXPECT_TRUE(buff.didInstantAction[1]);
    EXPECT_EQ(buff.hullDamageTaken, 35.0f);
    EXPECT_EQ(buff.shieldDamageTaken, 12.0f);
    buff.FireTrigger(InstantActionTriggerType::OnDelay);
    EXPECT_FALSE(buff.didInstantAction[1]) << "another trigger clears a repeating action";
    EXPECT_TRUE(buff.didInstantAction[0]) << "an action that ran once stays done";

    carrier.OnEnteredHyperspace();
    // Entering hyperspace and using an ability each set their own flag, and the exit flag stays
    // clear until an exit is reported.
    carrier.OnAbilityUsed();
    EXPECT_TRUE(buff.hasEnteredHyperspace);
    EXPECT_FALSE(buff.hasExitedHyperspace);
    EXPECT_TRUE(buff.hasUsedAbility);
}

TEST_F(BuffContainerTest, DisabledTestsFollowTheFlagsAndTheFeaturesOfTheCarrier)
{
    TestCarrier& carrier = CreateCarrier();
    Apply(carrier, u"TestBuffBusy", 0);
    // The flag counts only from the pass that starts the buff, not from when it is applied.
    EXPECT_FALSE(carrier.IsRegenerationDisabled());
    RunTicks(51);
    EXPECT_TRUE(carrier.GetBoolModifier(BuffEntityBoolModifierType::DisableRegeneration));
    EXPECT_TRUE(carrier.IsRegenerationDisabled());
    EXPECT_FALSE(carrier.AreLinearEnginesDisabled()) << "no engines";
    EXPECT_FALSE(carrier.AreAbilitiesDisabled()) << "no abilities";

    carrier.InterruptBuffs(false);
    // Interrupting only marks the buff for removal. It stays in the container, and Front() can
    // still find it, until the flush at the end of the next tick.
    EXPECT_TRUE(GetGalaxy().IsEntityPendingRemoval(*carrier.GetBuffs().Front()));
    // This is tick 51, which has no pass, so it is the flush alone that takes the buff out and
    // clears the flag.
    RunTicks(1);
    EXPECT_TRUE(carrier.GetBuffs().IsEmpty());
    EXPECT_FALSE(carrier.IsRegenerationDisabled());
}

// One buff sets both flags on every ship, and the answers still differ, because each test also
// asks whether the ship has anything to disable.
TEST_F(BuffContainerTest, OnlyWhatHasWeaponsOrBombsOrSquadsHasThemDisabled)
{
    const struct
    {
        const char* ship;
        bool areWeaponsDisabled;
        bool isConstructionDisabled;
    } cases[] = {
        {"FrigateTechLight", true, false},   // a weapon, and no room for squads
        {"FrigateTechColony", false, false}, // neither weapons nor bombs
        {"FrigateTechSiege", true, false},   // bombs, and no weapon
        {"FrigateTechCarrier", true, true},  // a weapon and squads
    };
    for (const auto& [ship, areWeaponsDisabled, isConstructionDisabled] : cases)
    {
        Entity& entity = Create(ship);
        IBuffContainer& buffs = *entity.GetIBuffContainer();
        buffs.ApplyBuff(Name(u"TestBuffDisable"), &entity, nullptr, &entity, nullptr, 0, 0.0f, 0.0f);
        // Runs up to and including the next pass wherever the clock stands: 51 ticks from tick 0,
        // and 50 from tick 51.
        RunTicks(50 - GameClock::Get().GetTick() % 50 + 1);
        // Makes sure that the flag itself is set, so that a false answer below comes from what the
        // ship lacks and not from a buff that has yet to start.
        ASSERT_TRUE(buffs.GetBoolModifier(BuffEntityBoolModifierType::DisableWeapons)) << ship;
        EXPECT_EQ(buffs.AreWeaponsDisabled(), areWeaponsDisabled) << ship;
        EXPECT_EQ(buffs.IsConstructionDisabled(), isConstructionDisabled) << ship;
    }
}

TEST_F(BuffContainerTest, ADeadCarrierIsSkippedAndALeavingOneTakesItsBuffsAlong)
{
    TestCarrier& carrier = CreateCarrier();
    TestCarrier& spawner = CreateCarrier();
    // The spawner is also the target, so removing that one entity later must clear three of the
    // buff's references.
    carrier.ApplyBuff(Name(u"TestBuffBusy"), &spawner, nullptr, &spawner, &spawner, 0, 0.0f, 0.0f);
    RunTicks(1);
    IBuff& buff = BuffAt(carrier, 0);

    carrier.Kill();
    RunTicks(50);
    // -1 is the value from before the first update, so neither the pass at tick 50 nor any other
    // has touched the buff.
    EXPECT_EQ(buff.lastUpdateTick, -1) << "the pass skips the dead";
    Apply(carrier, u"TestBuffSpeed", 0);
    EXPECT_TRUE(carrier.GetNewBuffs().IsEmpty()) << "nothing lands on the dead";

    GetGalaxy().RemoveEntity(spawner);
    // Once an entity is gone, the buffs that named it hold null in its place, and the buff itself
    // lives on with its carrier.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(buff.firstSpawner, nullptr);
    EXPECT_EQ(buff.lastSpawner, nullptr);
    EXPECT_EQ(buff.target, nullptr);

    GetGalaxy().RemoveEntity(carrier);
    // The buff goes with its carrier here, so the reference to it must not be used after this
    // line.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Buff).IsEmpty());
    EXPECT_TRUE(GetGalaxy().GetBuffContainerSystem().GetBuffContainers().IsEmpty());
}

// Asks a condition made by hand about one real buff, without running any ticks between cases, so
// the time stays at 0.01 s and each case differs only in what its own function sets.
TEST_F(BuffContainerTest, EachFinishConditionReadsItsStateAndItsEntities)
{
    TestCarrier& carrier = CreateCarrier();
    TestCarrier& spawner = CreateCarrier();
    Entity& psi = Create("PlayerPsi");
    // This buff type has no finish conditions and no actions, so nothing ends it, and conditions
    // that wait for all its actions are met at once.
    carrier.ApplyBuff(Name(u"TestBuffStackNewBuff"), &spawner, &psi, &spawner, &spawner, 1, 0.0f, 0.0f);
    RunTicks(1);
    Entity& buffEntity = *carrier.GetBuffs().Front();
    IBuff& buff = *buffEntity.GetIBuff();

    // The same value at every level, so the level of the buff does not matter to a case.
    const auto table = [](float value) {
        BuffLevelFloatTable levels;
        levels.values = {value, value, value};
        return levels;
    };
    // The first level of a subject of the first spawner's race.
    const auto needArmor = [](BuffFinishCondition& condition) {
        ResearchPrerequisite armor;
        armor.subject = Name(u"ResearchPsiCombatArmor");
        armor.level = 1;
        condition.researchPrerequisites.PushBack(armor);
    };
    struct Case
    {
        const char* what;
        FinishConditionType type;
        std::function<void(BuffFinishCondition&, IBuff&)> set;
        bool isMet;
    };
    using enum FinishConditionType;
    // Time is met at or past the limit: 0.01 + 9.98 = 9.99 s falls short of 10 and 10.01 s does
    // not. Damage must exceed its limit, so 60 + 40 = 100 is not enough and 101 is. A fighter
    // count of 2.7 is cut to 2. A gap of 10 is out of range 0 but within 10.5, and carriers 15
    // apart overlap.
    const Case cases[] = {
        {"time short", TimeElapsed, [&](auto& c, auto& b) { c.time = table(10.0f), b.startTime = -9.98f; }, false},
        {"time", TimeElapsed, [&](auto& c, auto& b) { c.time = table(10.0f), b.startTime = -10.0f; }, true},
        {"damage at", DamageTaken,
         [&](auto& c, auto& b) {
             c.damageNeeded = table(100.0f), c.typeOfDamageNeeded = DamageAffectType::ShieldsAndHull;
             b.hullDamageTaken = 60.0f, b.shieldDamageTaken = 40.0f;
         },
         false},
        {"damage over", DamageTaken,
         [&](auto& c, auto& b) {
             c.damageNeeded = table(100.0f), c.typeOfDamageNeeded = DamageAffectType::ShieldsAndHull;
             b.hullDamageTaken = 61.0f, b.shieldDamageTaken = 40.0f;
         },
         true},
        {"hull only", DamageTaken,
         [&](auto& c, auto& b) {
             // Shield damage is left out here: the two together make 130, but the hull's 90 stays
             // under 100.
             c.damageNeeded = table(100.0f), c.typeOfDamageNeeded = DamageAffectType::OnlyHull;
             b.hullDamageTaken = 90.0f, b.shieldDamageTaken = 40.0f;
         },
         false},
        {"no damage type", DamageTaken, [&](auto&, auto& b) { b.hullDamageTaken = 1000.0f; }, false},
        {"fighters short", FightersKilled,
         [&](auto& c, auto& b) { c.fightersKilled = table(2.7f), b.fightersKilled = 1; }, false},
        {"fighters", FightersKilled, [&](auto& c, auto& b) { c.fightersKilled = table(2.7f), b.fightersKilled = 2; },
         true},
        {"no delay actions", AllOnDelayInstantActionsDone, [](auto&, auto&) {}, true},
        {"no periodic actions", AllPeriodicActionsDone, [](auto&, auto&) {}, true},
        {"ability", AbilityUsed, [](auto&, auto& b) { b.hasUsedAbility = true; }, true},
        {"no ability", AbilityUsed, [](auto&, auto&) {}, false},
        {"entered", EnterHyperspace, [](auto&, auto& b) { b.hasEnteredHyperspace = true; }, true},
        {"exited", ExitHyperspace, [](auto&, auto& b) { b.hasEnteredHyperspace = true; }, false},
        {"target", NoTarget, [](auto&, auto&) {}, false},
        {"no target", NoTarget, [](auto&, auto& b) { b.target = nullptr; }, true},
        {"apart", OutOfRange, [&](auto&, auto&) { spawner.basis.position = At(30.0f); }, true},
        {"touching", OutOfRange, [&](auto&, auto&) { spawner.basis.position = At(15.0f); }, false},
        {"far within range", OutOfRange, [&](auto&, auto& b) { spawner.basis.position = At(30.0f), b.range = 10.5f; },
         false},
        {"no spawner", OutOfRange, [](auto&, auto& b) { b.lastSpawner = nullptr; }, true},
        {"spawner lacks it", FirstSpawnerNoLongerHasBuff,
         [](auto& c, auto&) { c.buffTypeToQuery = Name(u"TestBuffStackNewBuff"); }, true},
        {"spawner has it", LastSpawnerNoLongerHasBuff,
         [&](auto& c, auto&) {
             c.buffTypeToQuery = Name(u"TestBuffStackNewBuff");
             carrier.ApplyBuff(c.buffTypeToQuery, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f);
             // Moves the new buff among the carried ones at once. A tick would do the same but
             // would also move the clock that the time cases rely on.
             carrier.ActivateNewBuffs();
             // The last spawner must be an entity that carries the buff, and the usual spawner
             // carries none. The next case's Init puts the old one back.
             buff.lastSpawner = &carrier;
         },
         false},
        {"unowned target", TargetOwnerIsNeutral, [](auto&, auto&) {}, true},
        {"not a module", TargetIsConstructed, [](auto&, auto&) {}, true},
        {"not a module either", TargetNoLongerActivelyBeingConstructed, [](auto&, auto&) {}, true},
        {"no module to update", TargetConstructionCannotBeUpdated, [](auto&, auto&) {}, false},
        {"unowned carrier", OwnerChanged, [](auto&, auto&) {}, false},
        {"unowned friend", TargetOwnerIsFriendly, [](auto&, auto&) {}, false},
        {"no shields", ShieldFailure, [](auto&, auto&) {}, true},
        {"no research needed", ResearchNotMet, [](auto&, auto&) {}, false},
        {"no player to research", ResearchNotMet,
         [&](auto& c, auto& b) {
             needArmor(c);
             // The requirement is set but there is no player whose research could be looked up,
             // and the condition then counts as not met.
             b.firstSpawnerPlayerOwner = nullptr;
         },
         false},
        {"invalid", Invalid, [](auto&, auto& b) { b.hasUsedAbility = true; }, false},
    };
    for (const Case& c : cases)
    {
        // Init must come before the case's own changes, as it would overwrite them. It clears what
        // the case before left in the buff, such as damage, flags and null references.
        buff.Init(&carrier, &spawner, &psi, &spawner, &spawner, 1, 0.0f, 0.0f); // at 0.01 s
        // Init does not move entities, so the spawner is put back where the carrier is. Otherwise
        // the distance from one range case would carry over into the next.
        spawner.basis.position = GalaxyPosition();
        BuffFinishCondition condition;
        condition.finishConditionType = c.type;
        c.set(condition, buff);
        EXPECT_EQ(condition.IsMet(buffEntity), c.isMet) << c.what;
    }
}

TEST_F(BuffContainerTest, ABuffSavesItsStateInOrderAndSumsAllOfIt)
{
    CreateCarrier(); // Identifier 0 sums as no entity does.
    TestCarrier& carrier = CreateCarrier();
    TestCarrier& spawner = CreateCarrier();
    Entity& psi = Create("PlayerPsi");
    // Level 2 and range 4 differ from the defaults used elsewhere, and the target differs from the
    // spawner, so a mix-up of these fields would show in the text.
    carrier.ApplyBuff(Name(u"TestBuffBusy"), &spawner, &psi, &spawner, &carrier, 2, 4.0f, 0.0f);
    // Ends just after the pass of tick 50, which explains the saved text: the buff has started,
    // each periodic action has run once, and the action delayed by 1.2 s has not.
    RunTicks(51);
    IBuff& buff = BuffAt(carrier, 0);
    buff.fightersKilled = 3;
    buff.damageRecorded = 1.5f;
    buff.hullDamageTaken = 6.0f;
    buff.shieldDamageTaken = 2.0f;
    buff.hasExitedHyperspace = true;

    const auto id = [](const Entity& entity) { return std::to_string(entity.GetID()); };
    // Compares the whole text, so the order of the fields is checked along with their values.
    // Entities are written as identifiers, with -1 for none, and five action flags are written
    // although this buff has three instant actions.
    EXPECT_EQ(WriteToText([&](Fields& fields) { buff.DescribeState(fields); }),
              "firstSpawner " + id(spawner) + "\nfirstSpawnerPlayerOwner " + id(psi) + "\nlastSpawner " + id(spawner) +
                  "\nowner " + id(carrier) + "\nplayerOwnerOnSpawn -1\ntarget " + id(carrier) +
                  "\nlevel 2\nrange 4.000000\nstartTime 0.000000\nstartedThisFrame TRUE\nlastUpdateTick 50\n"
                  "hasEnteredHyperspace FALSE\nhasExitedHyperspace TRUE\nhasUsedAbility FALSE\n"
                  "hullDamageTaken 6.000000\nshieldDamageTaken 2.000000\nfightersKilled 3\ndamageRecorded 1.500000\n"
                  "didInstantAction:0 FALSE\ndidInstantAction:1 FALSE\ndidInstantAction:2 FALSE\n"
                  "didInstantAction:3 FALSE\ndidInstantAction:4 FALSE\n"
                  "periodicActionCount:0 1\nperiodicActionCount:1 1\n");

    // Every saved field counts in the sum: each change, made on top of the ones before, changes it.
    const std::function<void()> changes[] = {
        [&] { buff.firstSpawner = nullptr; },
        [&] { buff.firstSpawnerPlayerOwner = nullptr; },
        [&] { buff.lastSpawner = nullptr; },
        [&] { buff.owner = nullptr; },
        [&] { buff.playerOwnerOnSpawn = &psi; },
        [&] { buff.target = nullptr; },
        [&] { buff.level = 1; },
        [&] { buff.range = 3.0f; },
        [&] { buff.startTime = -1.0f; },
        [&] { buff.startedThisFrame = false; },
        [&] { buff.lastUpdateTick = 0; },
        [&] { buff.hasEnteredHyperspace = true; },
        [&] { buff.hasExitedHyperspace = false; },
        [&] { buff.hasUsedAbility = true; },
        [&] { buff.hullDamageTaken = 7.0f; },
        [&] { buff.shieldDamageTaken = 3.0f; },
        [&] { buff.fightersKilled = 4; },
        [&] { buff.damageRecorded = 2.5f; },
        [&] { buff.didInstantAction[4] = true; },
        [&] { buff.periodicActionCount[1] = 2; },
    };
    for (int i = 0; i < int(std::size(changes)); ++i)
    {
        // Taken afresh each time, since the changes pile up. Each one must therefore give its
        // field a value different from the one it has at that moment.
        const std::uint32_t before = buff.GetCheckSum();
        changes[i]();
        EXPECT_NE(buff.GetCheckSum(), before) << "change " << i;
    }
}

TEST_F(BuffContainerTest, APhaseGateEndIsListedWithItsPlayerWhileItsBuffHasStarted)
{
    TestCarrier& carrier = CreateCarrier();
    Entity& psi = Create("PlayerPsi");
    Entity& phase = Create("PlayerPhase");
    // A reference to the player's own list, so the later checks see what the passes and removals
    // do to it.
    EntityList& ends = psi.GetIPlayer()->phaseGateEndPoints;
    carrier.ApplyBuff(Name(u"BuffPsiPhaseGateEnd"), &carrier, &psi, &carrier, nullptr, 0, 0.0f, 0.0f);
    RunTicks(1);
    EXPECT_TRUE(ends.IsEmpty()) << "listed by the pass that starts it";
    RunTicks(50);
    EXPECT_THAT(ends, testing::ElementsAre(&carrier));
    // The gate end belongs to the player the buff was applied for, so another player's question
    // gets false for the same carrier.
    EXPECT_TRUE(carrier.IsPhaseGateEndPointForPlayer(&psi));
    EXPECT_FALSE(carrier.IsPhaseGateEndPointForPlayer(&phase));

    carrier.RemoveBuffOfType(Name(u"BuffPsiPhaseGateEnd"));
    // Removal by name also waits for the end of the tick. No pass falls on tick 51, so the
    // player's list is cleared by the buff's leaving and not by an update.
    RunTicks(1);
    EXPECT_TRUE(carrier.GetBuffs().IsEmpty());
    EXPECT_TRUE(ends.IsEmpty());
}

TEST_F(BuffContainerTest, AnOverTimeActionWorksByTheSecondAndNotOnThePassThatStartsIt)
{
    TestCarrier& carrier = CreateCarrier();
    carrier.SetHullAndShieldPoints(50.0f, 0.0f);
    Apply(carrier, u"TestBuffRepair", 0);
    RunTicks(51); // tick 50 starts it
    // The starting pass repairs nothing, even though 0.5 s have gone by since the buff was
    // applied.
    EXPECT_EQ(carrier.GetCurrentHullPoints(), 50.0f);
    RunTicks(50);
    // One pass later the action has worked for 0.5 s, and 10 a second x 0.5 s = 5 points.
    EXPECT_EQ(carrier.GetCurrentHullPoints(), 55.0f);
    RunTicks(50);
    EXPECT_EQ(carrier.GetCurrentHullPoints(), 60.0f);
    // Ten more passes would add 50 points and reach 110, so the hull stops at its maximum of 100.
    RunTicks(500);
    EXPECT_EQ(carrier.GetCurrentHullPoints(), 100.0f) << "at most the maximum";
}

TEST_F(BuffContainerTest, ALoadedContainerSumsTheModifiersOfItsBuffsAgain)
{
    Apply(CreateCarrier(), u"TestBuffPlus", 1);
    RunTicks(51);
    // The second round saves what the first one loaded, so the factor has to survive two loads in
    // a row.
    for (ArchiveType type : bothArchiveTypes)
    {
        Load(Save(type));
        // Looked up again after each load rather than kept from before, as loading puts new
        // entities in place. The carrier is the only PlanetConnection, so Front() finds it.
        Entity& carrier = *GetGalaxy().GetEntities(EntityType::PlanetConnection).Front();
        EXPECT_FLOAT_EQ(carrier.GetIBuffContainer()->GetModifierScalar(BuffEntityModifierType::HyperspaceSpeed), 2.0f)
            << "1 + 1.0 of level 1";
    }
}

TEST_F(BuffContainerTest, TheSaveRuleHoldsWhileBuffsAct)
{
    // Brings together a buff with triggers and random draws, one that is delayed and ends by time,
    // and one that only changes a modifier.
    TestCarrier& carrier = CreateCarrier();
    Entity& psi = Create("PlayerPsi");
    Apply(carrier, u"TestBuffBusy", 1, &psi);
    Apply(carrier, u"TestBuffSpeed", 0, nullptr, 0.7f);
    Apply(carrier, u"TestBuffPlus", 2, &psi);
    // Stops 20 ticks after the pass at tick 100, so the state is saved between two passes, with
    // periodic actions partly done.
    RunTicks(120);
    ExpectSaveRuleHolds(ArchiveType::Text, 200);
    ExpectSaveRuleHolds(ArchiveType::Binary, 150);
}

} // namespace
} // namespace Velk
