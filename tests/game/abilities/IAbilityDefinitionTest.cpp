/*
 * Checks the text that ability records are stored as, above all which keys appear for which
 * choice. The fixture fills the members that depend on a choice once, and each layout test then
 * runs one choice through its values. For each value it expects the keys of that value, and no
 * others, right after the line of the choice. Two further tests cover the ability slots of an
 * owner and the answers of a table by level outside its range.
 */
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/abilities/IAbilityDefinition.h"
#include "tests/game/abilities/StoredKeys.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

// One record serves all rows of a test. Its members stay filled whatever the choice is, so a key
// written under the wrong choice would show up in the text and fail the comparison.
class IAbilityDefinitionTest : public EngineTest
{
protected:
    // Calls without a value take the next whole number, so their order sets the numbers: 1 for
    // minExperienceLevelRequired, 2 and 3 for the two damage amounts, 4 for antiMatterCost and 5
    // for cooldownTime. Calls with a value do not count.
    IAbilityDefinitionTest()
    {
        stored.Fill(ability.baseSourceResearchSubject, EntityDefName(u"Base"), {"baseSourceResearchSubject"});
        stored.Fill(ability.improveSourceResearchSubject, EntityDefName(u"Better"), {"improveSourceResearchSubject"});
        stored.Fill(ability.minExperienceLevelRequired, {"minExperienceLevelRequired"});
        stored.Fill(ability.onlyAutoCastWhenTargetHullDamageExceedsAmount,
                    {"onlyAutoCastWhenTargetHullDamageExceedsAmount"});
        stored.Fill(ability.onlyAutoCastWhenTargetShieldDamageExceedsAmount,
                    {"onlyAutoCastWhenTargetShieldDamageExceedsAmount"});
        stored.Fill(ability.antiMatterCost, {"antiMatterCost"});
        stored.Fill(ability.resourceCost, Price(300.0f, 20.0f, 10.0f), {"resourceCost"});
        stored.Fill(ability.cooldownTime, {"cooldownTime"});
    }

    /// Expects the text of a new ability, with the keys of each row after the line of the choice that they depend on.
    template<NamedEnum Enum>
    void ExpectLayouts(Label label, Enum& choice, std::initializer_list<LayoutCase> cases)
    {
        // The choice must be Invalid in newAbilityText, for this line is the place where the keys
        // go in. If it were not found there, the replacement would throw.
        const std::string unsetLine = NameLine(label, "Invalid");
        ForEachLayout<Enum>(cases, [&](Enum value, std::string_view name, std::string_view keys) {
            // The choice refers to a member of the very record that is compared below, so this
            // assignment is what changes the layout.
            choice = value;
            // A new copy for each value, so that the keys of one row do not stay in the text of
            // the next. For "Intrinsic" the line becomes levelSourceType "Intrinsic", followed by
            // the text of minExperienceLevelRequired.
            std::string text = newAbilityText;
            text.replace(text.find(unsetLine), unsetLine.size(), NameLine(label, name) + stored.GetText(keys));
            ExpectStoredAs(ability, text);
        });
    }

    // The filled members do not appear here, since their choices start as Invalid, which stores no
    // key of its own.
    static constexpr const char* newAbilityText = "buffInstantActionType \"Invalid\"\n"
                                                  "instantActionTriggerType \"Invalid\"\n"
                                                  "needsToFaceTarget FALSE\n"
                                                  "canCollideWithTarget TRUE\n"
                                                  "moveThruTarget FALSE\n"
                                                  "isUltimateAbility FALSE\n"
                                                  "maxNumLevels 0\n"
                                                  "levelSourceType \"Invalid\"\n"
                                                  "aiUseTime \"Invalid\"\n"
                                                  "aiUseTargetCondition \"Invalid\"\n"
                                                  "isAutoCastAvailable FALSE\n"
                                                  "isAutoCastOnByDefault FALSE\n"
                                                  "pickRandomPlanetToExploreForAutoCastTarget FALSE\n"
                                                  "ignoreNonCombatShipsForAutoCastTarget TRUE\n"
                                                  "onlyAutoCastWhenDamageTakenExceedsPerc 0.000000\n"
                                                  "useCostType \"Invalid\"\n"
                                                  "researchPrerequisites\n"
                                                  "\tNumResearchPrerequisites 0\n"
                                                  "nameStringID \"\"\n"
                                                  "descStringID \"\"\n";

    IAbilityDefinition ability;
    StoredKeys stored;
};

TEST_F(IAbilityDefinitionTest, EachLevelSourceStoresItsKeys)
{
    // The keys of a row stand in the order in which the record writes them: for ResearchWithBase
    // the base subject comes before the improving one.
    ExpectLayouts("levelSourceType", ability.levelSourceType,
                  {
                      {"Intrinsic", "minExperienceLevelRequired"},
                      {"ResearchWithBase", "baseSourceResearchSubject improveSourceResearchSubject"},
                      {"ResearchWithoutBase", "improveSourceResearchSubject"},
                      {"FixedLevel0 Invalid", ""},
                  });
}

TEST_F(IAbilityDefinitionTest, EachTargetConditionStoresItsKeys)
{
    ExpectLayouts("aiUseTargetCondition", ability.aiUseTargetCondition,
                  {
                      {"HullDamageExceedsAmount", "onlyAutoCastWhenTargetHullDamageExceedsAmount"},
                      {"ShieldDamageExceedsAmount", "onlyAutoCastWhenTargetShieldDamageExceedsAmount"},
                      {"Any IsDifferentRoleType IsNotAbilityDisabled IsNotWeaponDisabled Invalid", ""},
                  });
}

TEST_F(IAbilityDefinitionTest, EachCostStoresItsKeys)
{
    // The cooldown belongs to both kinds of cost that are paid, and is stored after the cost
    // itself.
    ExpectLayouts("useCostType", ability.useCostType,
                  {
                      {"AntiMatter", "antiMatterCost cooldownTime"},
                      {"Resources", "resourceCost cooldownTime"},
                      {"Passive Invalid", ""},
                  });
}

TEST_F(IAbilityDefinitionTest, AnOwnerStoresItsEmptySlotsToo)
{
    IAbilityContainerDefinition owner;
    // Slot 1 alone is set. The three empty slots keep their lines, so the number in each line is
    // the index of its slot.
    owner.abilities[1] = EntityDefName(u"Repair");
    ExpectStoredAs(owner, "ability:0 \"\"\nability:1 \"Repair\"\nability:2 \"\"\nability:3 \"\"\n");
}

TEST(BuffLevelFloatTableTest, ANegativeLevelHasNoValueAndAHighOneHasTheLast)
{
    // Three values serve levels 0 to 2. Level 3 is the first beyond them and gets 30, the last
    // value.
    const BuffLevelFloatTable table = {{10.0f, 20.0f, 30.0f}};
    EXPECT_EQ(table.GetValue(-1), 0.0f);
    EXPECT_EQ(table.GetValue(0), 10.0f);
    EXPECT_EQ(table.GetValue(2), 30.0f);
    EXPECT_EQ(table.GetValue(3), 30.0f);
}

} // namespace
} // namespace Velk
