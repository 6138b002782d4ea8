/*
 * Checks which rows a buff definition puts on an info card, in which order and in which colours.
 * Each test fills the fixture's definition and hands it to Describe, which runs AddBuffEffectLines
 * and turns the recorded transcript into short strings to compare. The transcript is shared and
 * keeps its entries between calls, so a test that describes twice has to clear it in between.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/infocards/BuffValueLines.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/PlayersTest.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

class BuffValueLinesTest : public PlayersTest
{
protected:
    BuffValueLinesTest()
    {
        StringSystem::Get().Load();
        HUDColor::Get().Load();
    }

    /// The rows of the definition at level 0, and at level 1 on a preview, as "ID [value] [value]" with each value's
    /// colour told as + or - where it is the positive or the negative one; gaps as "gap".
    std::vector<std::string> Describe(const BuffValueSource& source)
    {
        // The rows reach `transcript` only through the card in `source`, so callers have to pass
        // the fixture's own layout.
        AddBuffEffectLines(source);
        const HUDColor& colors = HUDColor::Get();
        std::vector<std::string> lines;
        for (const InfoCardTranscript::Entry& entry : transcript.entries)
        {
            if (entry.kind == InfoCardTranscript::EntryKind::Gap)
            {
                lines.push_back("gap");
                continue;
            }
            std::string line = ToUtf8(entry.id.View());
            // A mark for the whole row follows the ID after a space, as in "ID +", while a mark
            // for a single value touches its bracket, as in "[20%]+".
            if (entry.colour == colors.GetPositiveColor(1.0f))
                line += " +";
            if (entry.colour == colors.GetNegativeColor(1.0f))
                line += " -";
            // Counting starts at 1, so the first value of a row never appears in the text. The
            // colour is read at the same index as the value.
            for (std::size_t index = 1; index < entry.values.size(); ++index)
            {
                // Empty values are skipped, so a row without a next level shows one bracket
                // instead of a trail of empty ones.
                if (entry.values[index].IsEmpty())
                    continue;
                line += " [" + ToUtf8(entry.values[index].View()) + "]";
                if (entry.valueColours[index] == colors.GetPositiveColor(1.0f))
                    line += "+";
                if (entry.valueColours[index] == colors.GetNegativeColor(1.0f))
                    line += "-";
            }
            lines.push_back(line);
        }
        return lines;
    }

    void AddModifier(BuffEntityModifierType type, float level0, float level1)
    {
        BuffEntityModifier& modifier = definition.entityModifiers.EmplaceBack();
        modifier.buffEntityModifierType = type;
        // The third entry repeats level 1; the tests here ask only for levels 0 and 1.
        modifier.value.values = {level0, level1, level1};
    }

    // The order of these members matters: they are initialised from top to bottom, the environment
    // uses `def`, and the layout uses the environment, the markup cache and the transcript.
    InfoCardDef def;
    InfoCardEnvironment environment{def, GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache markup;
    InfoCardTranscript transcript;
    InfoCardLayout layout{environment, markup, 0, 0, 1.0f, false, {}, 0, &transcript};
    IBuffDef definition;
};

TEST_F(BuffValueLinesTest, AModifierShowsItsChangeForTheBetterFirstAndTheColourTellsTheDirection)
{
    // At level 0 the change of -0.2 shows as 20% in the positive colour and 0.1 as 10% in the
    // negative one. The sign itself is not printed, so only the colour tells them apart. For the
    // range, a rise of 0.25 is the positive case.
    AddModifier(BuffEntityModifierType::WeaponCooldown, -0.2f, -0.3f);
    AddModifier(BuffEntityModifierType::WeaponCooldown, 0.1f, 0.1f);
    AddModifier(BuffEntityModifierType::WeaponRange, 0.25f, 0.5f);
    EXPECT_EQ(Describe({.card = layout, .buffDefinition = &definition, .level = 0}),
              (std::vector<std::string>{"IDS_INFOCARD_STRINGINFO_BUFFVALUES [20%]+",
                                        "IDS_INFOCARD_STRINGINFO_BUFFVALUES [10%]-",
                                        "IDS_INFOCARD_STRINGINFO_BUFFVALUES [25%]+", "gap"}))
        << "a shorter cooldown is better, a longer range is";
}

TEST_F(BuffValueLinesTest, APreviewShowsTheNextLevelBesideAndAFigureOfNothingAtBothLevelsIsLeftOut)
{
    // Armor goes from 0 to 5, so its row stays and shows the 0 as well. The fighters are 0 at both
    // levels and get no row.
    AddModifier(BuffEntityModifierType::ArmorAsDamageTarget, 0.0f, 5.0f);
    AddModifier(BuffEntityModifierType::FightersPerSquadron, 0.0f, 0.0f);
    EXPECT_EQ(Describe({.card = layout, .buffDefinition = &definition, .level = 0, .nextLevel = 1}),
              (std::vector<std::string>{"IDS_INFOCARD_STRINGINFO_BUFFVALUES [0]+ [5]+", "gap"}));

    // Without this, Describe would also return the rows of the first call.
    transcript.entries.clear();
    EXPECT_EQ(Describe({.card = layout, .buffDefinition = &definition, .level = 0}), std::vector<std::string>{})
        << "without the next level the armor is 0 and leaves no line, nor a gap";
}

TEST_F(BuffValueLinesTest, PhaseDodgeIsAWeaknessInTheFirstGroupAndAStrengthInTheSecond)
{
    // PhaseDodge is added first but expected after the disabled abilities, so the rows do not
    // follow the order of insertion. It appears once in each group, and each group ends with its
    // own gap.
    definition.entityBoolModifiers.PushBack(BuffEntityBoolModifierType::PhaseDodge);
    definition.entityBoolModifiers.PushBack(BuffEntityBoolModifierType::DisableAbilitiesUltimate);
    EXPECT_EQ(
        Describe({.card = layout, .buffDefinition = &definition, .level = 0}),
        (std::vector<std::string>{"IDS_INFOCARD_BUFFBOOL_DISABLEABILITIES -", "IDS_INFOCARD_BUFFBOOL_PHASEDODGE -",
                                  "gap", "IDS_INFOCARD_BUFFBOOL_PHASEDODGE +", "gap"}));
}

} // namespace
} // namespace Velk
