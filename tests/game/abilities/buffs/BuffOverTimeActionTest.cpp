/*
 * Checks the text layout of buff actions that work over time and the rates they report. One action
 * has its fields filled together with the text expected for each key; the tests then switch its
 * type and compare either the stored text or the figure for a level. Fields of other types stay
 * filled throughout, so they must be ignored because of the type and not for want of a value.
 */
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "tests/game/abilities/StoredKeys.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using Type = BuffOverTimeActionType;

// Keeps the filled action next to its expected texts, which are valid only while the fields keep
// the values given in the constructor.
class BuffOverTimeActionTest : public EngineTest
{
protected:
    BuffOverTimeActionTest()
    {
        TargetFilter filter;
        filter.objects = {TargetFilterObjectType::Fighter};
        stored.Fill(action.targetFilter, filter, {"targetFilter"});
        stored.Fill(action.range, {"range"});
        stored.Fill(action.maxNumTargets, {"maxNumTargets"});
        // One rate serves both EarnCredits and EarnResources. The type alone decides whether it
        // counts as credits or resources.
        stored.Fill(action.earnRate, {"earnRate"});
        stored.Fill(action.damageRate, {"damageRate"});
        stored.Fill(action.populationKillRate, {"populationKillRate"});
        stored.Fill(action.drainAntiMatterRate, {"drainAntiMatterRate"});
        stored.Fill(action.antiMatterRestoreRate, {"antiMatterRestoreRate"});
        stored.Fill(action.shieldRestoreRate, {"shieldRestoreRate"});
        stored.Fill(action.hullRestoreRate, {"hullRestoreRate"});
        stored.Fill(action.damagePerImpact, {"damagePerImpact"});
        stored.Fill(action.buildRate, {"buildRate"});
        stored.Fill(action.moduleCostFraction, {"moduleCostFraction"});
        stored.Fill(action.stolenPlanetProductionPerc, {"stolenPlanetProductionPerc"});
        stored.Fill(action.pullForceMagnitude, {"pullForceMagnitude"});
        stored.Fill(action.damageAffectType, DamageAffectType::OnlyShields, {"damageAffectType"});
        stored.Fill(action.damageType, DamageType::Physical, {"damageType"});
        stored.Fill(action.isDamageShared, true, {"isDamageShared"});
    }

    BuffOverTimeAction action;
    StoredKeys stored;
};

// The keys of a row are in stored order. Magnetize, the longest, must give its type line, then the
// filter, range, target limit, damage per impact and pull force.
TEST_F(BuffOverTimeActionTest, EachTypeStoresItsKeys)
{
    const std::initializer_list<LayoutCase> cases = {
        {"DoDamage DoDamageToTarget", "damageRate damageAffectType damageType isDamageShared"},
        {"DoDamageToPlanet DoPercOfMaxDamageToPlanet", "damageRate populationKillRate"},
        {"DoModuleConstruction", "buildRate moduleCostFraction"},
        {"DrainAntiMatter", "drainAntiMatterRate"},
        {"DrainAntiMatterAndDoDamage", "drainAntiMatterRate damageRate isDamageShared"},
        {"EarnCredits EarnResources", "earnRate"},
        {"RestoreAntiMatter", "antiMatterRestoreRate"},
        {"RestoreShields", "shieldRestoreRate"},
        {"RestoreHull", "hullRestoreRate"},
        {"Magnetize", "targetFilter range maxNumTargets damagePerImpact pullForceMagnitude"},
        {"StealPlanetProduction", "stolenPlanetProductionPerc"},
        {"Invalid", ""},
    };
    // There is no trigger line here, so the text opens with the type alone and its keys follow at
    // once.
    ForEachLayout<Type>(cases, [&](Type type, std::string_view name, std::string_view keys) {
        action.type = type;
        ExpectStoredAs(action, NameLine("buffOverTimeActionType", name) + stored.GetText(keys));
    });
}

// damageRate backs four kinds, told apart by type: for DoDamageToPlanet, DamageRateToPlanet gives
// the table's value while DamageRate and DamageRateToTarget give 0.
TEST_F(BuffOverTimeActionTest, AFigureComesOnlyFromTheTypesThatHaveIt)
{
    using enum BuffOverTimeAction::ValueKind;
    const struct
    {
        BuffOverTimeAction::ValueKind kind;
        const BuffLevelFloatTable& table;
        FixedVector<Type, 2> types;
    } cases[] = {
        {CreditRate, action.earnRate, {Type::EarnCredits}},
        {DamageRate, action.damageRate, {Type::DoDamage, Type::DrainAntiMatterAndDoDamage}},
        {DamageRateToPlanet, action.damageRate, {Type::DoDamageToPlanet}},
        {DamageRatePercToPlanet, action.damageRate, {Type::DoPercOfMaxDamageToPlanet}},
        {PopulationKilledRatePerc, action.populationKillRate, {Type::DoPercOfMaxDamageToPlanet}},
        {DamageRateToTarget, action.damageRate, {Type::DoDamageToTarget}},
        {DrainAntiMatterRate, action.drainAntiMatterRate, {Type::DrainAntiMatter}},
        {ResourceRate, action.earnRate, {Type::EarnResources}},
        {RestoreAntiMatterRate, action.antiMatterRestoreRate, {Type::RestoreAntiMatter}},
        {RestoreShieldsRate, action.shieldRestoreRate, {Type::RestoreShields}},
        {RestoreHullRate, action.hullRestoreRate, {Type::RestoreHull}},
    };
    // Uses index 2 of the tables, the third level. Every type is tried against every kind, so the
    // zeros are checked as thoroughly as the values.
    for (Type type : EnumValues<Type>())
    {
        action.type = type;
        for (const auto& [kind, table, types] : cases)
            EXPECT_EQ(action.GetValueOfKind(2, kind), types.Contains(type) ? table.values[2] : 0.0f) << type;
    }
}

} // namespace
} // namespace Velk
