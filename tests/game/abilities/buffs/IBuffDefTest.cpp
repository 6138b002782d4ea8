/*
 * Pins down how buff definitions are stored, so that a renamed key, a reordered field or a
 * renumbered enum value shows up as a failure. The tests fill a record, write it as text and
 * compare the result with the expected lines, or copy it through an archive and compare the copy.
 * Where the stored keys depend on a type value, a table of layouts lists which keys belong to
 * which values. The long name lists are indexed by enum number, so their order is part of what is
 * checked.
 */
#include "game/abilities/buffs/IBuffDef.h"
#include "tests/game/abilities/StoredKeys.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using IBuffDefTest = EngineTest;

TEST_F(IBuffDefTest, StoresItsFlagsAndEachList)
{
    IBuffDef buff;
    buff.onReapplyDuplicateType = OnReapplyDuplicateType::StackNewBuff;
    buff.buffExclusivityForAIType = BuffExclusivityForAIType::ExclusivePerPlayer;
    buff.isChannelling = true;
    // Only the type is set here, so the trigger keeps its default and is expected as "Invalid" in
    // the text.
    buff.instantActions.EmplaceBack().type = BuffInstantActionType::MakeDead;
    buff.overTimeActions.EmplaceBack();
    // The three values are expected on one line per level, from Level:0 to Level:2.
    buff.entityModifiers.EmplaceBack().value = {{1.0f, 2.0f, 3.0f}};
    buff.entityBoolModifiers = {BuffEntityBoolModifierType::PhaseOut};
    buff.finishConditions.EmplaceBack().finishConditionType = FinishConditionType::NoTarget;

    // Each list is preceded by its count, and the empty periodic list still writes
    // "numPeriodicActions 0". The flag isInterruptable was left alone and comes out as FALSE.
    ExpectStoredAs(buff, "onReapplyDuplicateType \"StackNewBuff\"\n"
                         "buffExclusivityForAIType \"ExclusivePerPlayer\"\n"
                         "isInterruptable FALSE\n"
                         "isChannelling TRUE\n"
                         "numInstantActions 1\n"
                         "instantAction\n"
                         "\tbuffInstantActionType \"MakeDead\"\n"
                         "\tinstantActionTriggerType \"Invalid\"\n"
                         "numPeriodicActions 0\n"
                         "numOverTimeActions 1\n"
                         "overTimeAction\n"
                         "\tbuffOverTimeActionType \"Invalid\"\n"
                         "numEntityModifiers 1\n"
                         "entityModifier\n"
                         "\tbuffEntityModifierType \"Invalid\"\n"
                         "\tvalue\n"
                         "\t\tLevel:0 1.000000\n"
                         "\t\tLevel:1 2.000000\n"
                         "\t\tLevel:2 3.000000\n"
                         "numEntityBoolModifiers 1\n"
                         "entityBoolModifier \"PhaseOut\"\n"
                         "numFinishConditions 1\n"
                         "finishCondition\n"
                         "\tfinishConditionType \"NoTarget\"\n");
}

// Five instant and two periodic actions are the most that load without a report. One more of each
// is reported but not cut off, unlike the surplus entries of a target filter, which are dropped.
TEST_F(IBuffDefTest, SurplusActionsAreReportedOnReadingAndKept)
{
    IBuffDef buff;
    buff.instantActions.Resize(5);
    buff.periodicActions.Resize(2);
    IBuffDef loaded = CopyThrough(ArchiveType::Text, buff);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    buff.instantActions.Resize(6);
    buff.periodicActions.Resize(3);
    // This copy reads into the record that was already loaded with 5 and 2 entries. The counts of
    // 6 and 3 below therefore also show that reading replaces the lists; appending would give 11
    // and 5.
    CopyThrough(ArchiveType::Binary, buff, loaded);
    EXPECT_THAT(TakeErrors(), ElementsAre("Too many instant actions (6). Can only support 5\n",
                                          "Too many periodic actions (3). Can only support 2\n"));
    EXPECT_EQ(loaded.instantActions.GetCount(), 6);
    EXPECT_EQ(loaded.periodicActions.GetCount(), 3);
}

TEST_F(IBuffDefTest, APeriodicActionStoresItsCountUnlessInfiniteAndThenItsActionInline)
{
    BuffPeriodicAction periodic;
    StoredKeys stored;
    // The fields are filled once, before any layout is tried, so a key that is absent from the
    // text is absent because of the type and not because its field was empty.
    stored.Fill(periodic.actionCount, {"actionCount"});
    stored.Fill(periodic.actionIntervalTime, {"actionIntervalTime"});
    stored.Fill(periodic.instantAction.type, BuffInstantActionType::Explore, {"buffInstantActionType"});
    stored.Fill(periodic.instantAction.triggerType, InstantActionTriggerType::AlwaysPerform,
                {"instantActionTriggerType"});

    // The first string of a case names the enum values that share a layout, separated by spaces;
    // the second lists the keys in the order in which they are stored. An infinite action leaves
    // out actionCount, while Invalid is stored like Finite.
    const std::initializer_list<LayoutCase> cases = {
        {"Infinite", "actionIntervalTime buffInstantActionType instantActionTriggerType"},
        {"Finite Invalid", "actionCount actionIntervalTime buffInstantActionType instantActionTriggerType"},
    };
    // Only the type changes from one round to the next, so the expected text is the type's own
    // line followed by the lines of the listed keys.
    ForEachLayout<ActionCountType>(cases, [&](auto type, std::string_view name, std::string_view keys) {
        periodic.actionCountType = type;
        ExpectStoredAs(periodic, NameLine("actionCountType", name) + stored.GetText(keys));
    });
}

TEST_F(IBuffDefTest, EachFinishConditionStoresItsKeys)
{
    // One entry is added so that the prerequisites have content to store and a layout that dropped
    // them could be told apart.
    ResearchPrerequisites research;
    research.EmplaceBack().level = 2;

    BuffFinishCondition condition;
    StoredKeys stored;
    stored.Fill(condition.time, {"time"});
    stored.Fill(condition.damageNeeded, {"damageNeeded"});
    stored.Fill(condition.fightersKilled, {"fightersKilled"});
    stored.Fill(condition.typeOfDamageNeeded, DamageAffectType::OnlyShields, {"typeOfDamageNeeded"});
    stored.Fill(condition.buffTypeToQuery, EntityDefName(u"Link"), {"buffTypeToQuery"});
    stored.Fill(condition.researchPrerequisites, research, {"researchPrerequisites"});

    // DamageTaken is the one case with two keys, the amount first and then the kind of damage. The
    // last group has no keys at all, so its members are stored as the type line alone.
    const std::initializer_list<LayoutCase> cases = {
        {"TimeElapsed", "time"},
        {"DamageTaken", "damageNeeded typeOfDamageNeeded"},
        {"FightersKilled", "fightersKilled"},
        {"FirstSpawnerNoLongerHasBuff LastSpawnerNoLongerHasBuff", "buffTypeToQuery"},
        {"ResearchNotMet", "researchPrerequisites"},
        {"AbilityUsed AllOnDelayInstantActionsDone AllPeriodicActionsDone AntiMatterDepleted EnterHyperspace "
         "ExitHyperspace OutOfRange NoTarget OwnerChanged ShieldFailure TargetIsConstructed "
         "TargetNoLongerActivelyBeingConstructed TargetConstructionCannotBeUpdated TargetOwnerIsNeutral "
         "TargetOwnerIsFriendly TargetOwnerIsHostile Invalid",
         ""},
    };
    ForEachLayout<FinishConditionType>(cases, [&](auto type, std::string_view name, std::string_view keys) {
        condition.finishConditionType = type;
        ExpectStoredAs(condition, NameLine("finishConditionType", name) + stored.GetText(keys));
    });
}

TEST_F(IBuffDefTest, EachModifierIsStoredUnderTheNameOfItsNumber)
{
    // The position in this list is the enum number: AbilityCooldownRate is 0 and WeaponRange, the
    // last of the 43, is 42. A new modifier has to be entered at the place that matches its
    // number.
    const std::vector<std::string> names = SplitWords(
        "AbilityCooldownRate AntimatterCostOfNonUltimates ArmorAsDamageDealer ArmorAsDamageTarget "
        "ChanceToChangeAttackerTargetAsDamageTarget ChanceToHitAsDamageDealer ChanceToHitAsDamageTarget "
        "ChanceToIgnoreShieldsAsDamageDealer ChanceToIgnoreShieldsAsDamageTarget ChanceToBeNotOptimallyTargetted "
        "CultureSpread DamageAsDamageDealer DamageAsDamageTarget DamageSharing EnergyDamageAsDamageDealer "
        "EnergyDamageAsDamageTarget EnergyWeaponCooldown FightersPerSquadron GravityWellRangeForHyperspace "
        "HullPointRestoreRate HyperspaceChargeUpRate HyperspaceSpeed AngularThrust LinearMaxSpeed LinearThrust "
        "MaxHullPoints PhysicalDamageAsDamageDealer PhysicalDamageAsDamageTarget PhysicalWeaponCooldown "
        "PlanetBombingCooldown PlanetBombingDamageAbsorption PlanetModuleBuildTime PlanetPopulationGrowthRate "
        "PlanetProductionStolen PlanetResourceOutput PlanetUpgradeCost PropagateWeaponDamagePerc ShieldMitigation "
        "ShieldPointRestoreRate ShipBuildTime UnderConstructionRate WeaponCooldown WeaponRange");
    // This has to stop the test, because the loop below indexes the names by enum number and would
    // run past the end of a shorter list.
    ASSERT_EQ(std::ssize(names), enumCount<BuffEntityModifierType>);

    BuffEntityModifier modifier;
    StoredKeys stored;
    stored.Fill(modifier.value, {"value"});
    for (BuffEntityModifierType type : EnumValues<BuffEntityModifierType>())
    {
        modifier.buffEntityModifierType = type;
        ExpectStoredAs(modifier, NameLine("buffEntityModifierType", names[int(type)]) + stored.GetText("value"));
    }
}

TEST_F(IBuffDefTest, EachFlagIsStoredUnderTheNameOfItsNumber)
{
    // As with the modifiers, position is number: ActivelyBeingConstructed is 0, PhaseOut is 26 and
    // WeaponsDealNoDamage is 29.
    const std::vector<std::string> names = SplitWords(
        "ActivelyBeingConstructed CanBeCaptured CannotBeColonized CannotBeDamaged CannotBeScuttled "
        "DetectIncomingHyperspacingEntities DisableAbilities DisableAbilitiesUltimate DisableConstruction "
        "DisableFighterLaunch DisableModuleFunctionality DisablePhaseJump DisableLinearEngines "
        "DisableAngularEngines DisableRegeneration DisableWeapons DisableWeaponsUltimate HasShieldMeshEffect "
        "HasTauntTarget ImmuneToNonUltimateDisable IsIllusionShip IsResourceFocusActive InstantBuildFighters "
        "IsPhaseGateEndPoint JumpBlockerImmune PhaseDodge PhaseOut ProxySensor ApplyProxySensor WeaponsDealNoDamage");

    IBuffDef buff;
    // The count is written out as 30 and must match the number of names above; otherwise the
    // expected text is not found.
    std::string text = "numEntityBoolModifiers 30\n";
    for (int number = 0; number < std::ssize(names); ++number)
    {
        // The flag is made from its number alone, so a value moved within the enum would be stored
        // under a different name and break the comparison.
        buff.entityBoolModifiers.PushBack(BuffEntityBoolModifierType(number));
        text += NameLine("entityBoolModifier", names[number]);
    }

    // The other fields of the buff surround this list in the text, so only a substring is
    // compared.
    EXPECT_THAT(WriteToText(buff), HasSubstr(text));
    EXPECT_EQ(CopyThrough(ArchiveType::Binary, buff).entityBoolModifiers, buff.entityBoolModifiers);
}

} // namespace
} // namespace Velk
