/*
 * Feeds short scripts to ParseInputScript and checks both outcomes of a parse: the list of typed
 * steps, and the one error text that names a line. The parser is called on text alone, so no
 * window or game has to run. One test reads a valid script through to its steps, and the other
 * runs a table of scripts that each hold one bad line.
 */
#include "play/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Velk
{
namespace
{

using Kind = InputScriptStep::Kind;

TEST(InputScript, ReadsWhereTheHandRestsAndWhichKeyItHolds)
{
    const ParsedInputScript parsed = ParseInputScript("hover TopWindow\n"
                                                      "hover-at 12 340\n"
                                                      "# a comment\n"
                                                      "hover-on home\n"
                                                      "click-on FrigateTechLight\n"
                                                      "look-at CapitalShip\n"
                                                      "hold Shift\n"
                                                      "release Shift\n"
                                                      "drag 1 2 3 4\n");
    ASSERT_EQ(parsed.error, "");
    // Nine lines give eight steps, because the comment yields none. The assertion stops the test
    // here on a wrong count, since the checks below index up to steps[7].
    ASSERT_EQ(parsed.steps.size(), 8u);
    EXPECT_EQ(parsed.steps[0].kind, Kind::Hover);
    EXPECT_EQ(parsed.steps[0].path.steps.at(0).name, u"TopWindow");
    EXPECT_EQ(parsed.steps[1].kind, Kind::HoverAt);
    EXPECT_EQ(parsed.steps[1].to, (Point{12, 340}));
    EXPECT_EQ(parsed.steps[2].kind, Kind::HoverOn);
    EXPECT_EQ(parsed.steps[2].text, "home");
    EXPECT_EQ(parsed.steps[2].line, 4);
    EXPECT_EQ(parsed.steps[3].kind, Kind::ClickOn);
    EXPECT_EQ(parsed.steps[3].text, "FrigateTechLight");
    EXPECT_EQ(parsed.steps[4].kind, Kind::LookAt);
    EXPECT_EQ(parsed.steps[4].text, "CapitalShip");
    EXPECT_EQ(parsed.steps[5].kind, Kind::Hold);
    // The script's plain "Shift" maps to the left key, for hold and release alike.
    EXPECT_EQ(parsed.steps[5].key, Key::LeftShift);
    EXPECT_EQ(parsed.steps[6].kind, Kind::Release);
    EXPECT_EQ(parsed.steps[6].key, Key::LeftShift);
    EXPECT_EQ(parsed.steps[7].from, (Point{1, 2}));
    EXPECT_EQ(parsed.steps[7].to, (Point{3, 4}));
}

TEST(InputScript, NamesTheLineAndWhatIsWrongWithIt)
{
    struct Case
    {
        std::string_view script;
        std::string_view error;
    };
    for (const auto& [script, error] : {
             Case{"hover-at 12", "line 1: hover-at: not a point of two pixels"},
             Case{"hover-at 12 34 56", "line 1: hover-at: not a point of two pixels"},
             Case{"frames 1\nhover-at -1 3", "line 2: hover-at: not a point of two pixels"},
             Case{"drag 1 2 3", "line 1: drag: not two points, each of two pixels"},
             Case{"drag 1 2 3 4 5", "line 1: drag: not two points, each of two pixels"},
             Case{"hover-on", "line 1: hover-on: not what to point at"},
             Case{"click-on home planet", "line 1: click-on: not what to point at"},
             Case{"look-at", "line 1: look-at: not what to point at"},
             Case{"hover", "line 1: hover: no path to a window"},
             Case{"hold Thumb", "line 1: hold: no key 'Thumb'"},
             Case{"release", "line 1: release: no key ''"},
             Case{"point 1 2", "line 1: no command 'point'"},
         })
        EXPECT_EQ(ParseInputScript(script).error, error) << script;
}

} // namespace
} // namespace Velk
