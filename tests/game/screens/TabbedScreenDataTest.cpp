#include "engine/foundation/records/Fields.h"
#include "engine/ui/tabs/TabWindowDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

class TabbedScreenDataTest : public EngineTest
{
};

/// The open tab's indicator is drawn in the area that each tab window names: an empty one would leave it at its own
/// size on the corner of the button, half outside it.
TEST_F(TabbedScreenDataTest, EveryTabWindowPutsItsIndicatorOnItsButtons)
{
    int tabWindows = 0;
    for (const auto& file : std::filesystem::directory_iterator(GetSourcePath("data/Window")))
    {
        if (file.path().extension() != ".window")
            continue;
        std::string text = ReadWholeFile(file.path());
        const std::size_t header = text.find("TXT\n");
        if (header == std::string::npos || text.find("\ntabWindow\n") != header + 3)
            continue;
        ++tabWindows;
        TabWindowDef def;
        ASSERT_TRUE(ReadFromText(text.substr(header + 4), [&](Fields& fields) {
            fields.Nested("tabWindow", [&] { def.Describe(fields); });
        })) << file.path();
        const Rectangle button = Rectangle::FromPositionAndSize({0, 0}, def.buttonSize);
        const Rectangle& indicator = def.buttonIndicatorArea;
        EXPECT_GT(indicator.GetWidth(), 0) << file.path();
        EXPECT_GT(indicator.GetHeight(), 0) << file.path();
        EXPECT_TRUE(button.Contains(indicator.GetTopLeft())) << file.path();
    }
    EXPECT_GE(tabWindows, 10);
}

} // namespace
} // namespace Velk
