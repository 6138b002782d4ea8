/*
 * Checks a button that flips a bool with each press, shows the text and icon of the current state
 * and tells its owner. The looks are set by writing the button's definition as text, filling in
 * the empty fields and reading it back.
 */
#include "engine/ui/buttons/StatefulScreenButton.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/InterfaceTest.h"

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

class KeptValues final : public StatefulScreenButtonCallback
{
public:
    void OnStatefulScreenButtonChanged(ScreenButton& button) override
    {
        values.push_back(static_cast<StatefulBoolScreenButton&>(button).GetValue());
    }

    std::vector<bool> values;
};

class StatefulScreenButtonTest : public InterfaceTest
{
protected:
    /// The definition of `button` with a look for each state.
    void ReadLooks(StatefulBoolScreenButton& button)
    {
        std::string definition = WriteToText(button);
        // The searched pieces must match the written layout down to its tabs and line breaks.
        definition =
            Replace(definition, "true\n\ticon \"\"\n\ttext \"\"", "true\n\ticon \"IconShip\"\n\ttext \"IDS_ASSIGN\"");
        definition = Replace(definition, "false\n\ticon \"\"\n\ttext \"\"", "false\n\ticon \"\"\n\ttext \"IDS_CLEAR\"");
        ASSERT_TRUE(ReadFromText(definition, button));
    }
};

TEST_F(StatefulScreenButtonTest, EachPressFlipsTheValueAndShowsTheLookOfTheNewState)
{
    KeptValues owner;
    StatefulBoolScreenButton button(u"areTeamsLockedButton", &owner);
    ReadLooks(button);
    // Setting the button up already reports false once, so an owner must expect a call before the
    // first press.
    EXPECT_THAT(owner.values, ElementsAre(false));
    EXPECT_EQ(button.GetText(), u"Clear");
    EXPECT_EQ(button.GetIconBrush(), nullptr);

    button.PressFromCode();
    EXPECT_EQ(button.GetText(), u"Assign");
    EXPECT_NE(button.GetIconBrush(), nullptr);
    button.PressFromCode();
    EXPECT_THAT(owner.values, ElementsAre(false, true, false));

    // The definition is written as it is read.
    StatefulBoolScreenButton copy(u"copy", nullptr);
    ASSERT_TRUE(ReadFromText(WriteToText(button), copy));
    // The copy has no owner, and a press must work without one.
    copy.PressFromCode();
    EXPECT_EQ(copy.GetText(), u"Assign");
}

} // namespace

} // namespace Velk
