#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/tabs/TabWindowDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

/// The window definitions of the game's screens, as the game reads them.
class ScreenDataTest : public EngineTest
{
protected:
    /// Each file of data/Window/ that holds window definitions, with its text.
    static std::vector<std::pair<std::filesystem::path, std::string>> ReadWindowFiles()
    {
        std::vector<std::pair<std::filesystem::path, std::string>> files;
        for (const auto& file : std::filesystem::directory_iterator(GetSourcePath("data/Window")))
            if (file.path().extension() == ".window")
                files.emplace_back(file.path(), ReadWholeFile(file.path()));
        return files;
    }
};

/// The open tab's indicator is drawn in the area that each tab window names: an empty one would leave it at its own
/// size on the corner of the button, half outside it.
TEST_F(ScreenDataTest, EveryTabWindowPutsItsIndicatorOnItsButtons)
{
    int tabWindows = 0;
    for (const auto& [path, text] : ReadWindowFiles())
    {
        const std::size_t header = text.find("TXT\n");
        if (header == std::string::npos || text.find("\ntabWindow\n") != header + 3)
            continue;
        ++tabWindows;
        TabWindowDef def;
        ASSERT_TRUE(ReadFromText(text.substr(header + 4), [&](Fields& fields) {
            fields.Nested("tabWindow", [&] { def.Describe(fields); });
        })) << path;
        const Rectangle button = Rectangle::FromPositionAndSize({0, 0}, def.buttonSize);
        const Rectangle& indicator = def.buttonIndicatorArea;
        EXPECT_GT(indicator.GetWidth(), 0) << path;
        EXPECT_GT(indicator.GetHeight(), 0) << path;
        EXPECT_TRUE(button.Contains(indicator.GetTopLeft())) << path;
    }
    EXPECT_GE(tabWindows, 10);
}

/// A check box's brushes are drawn at their own size in the middle of its box: one wider than the box spills over the
/// box's edges towards its label.
TEST_F(ScreenDataTest, EveryCheckBoxsBrushesFitItsBox)
{
    CopyData("data");
    BrushSystem::Get().LoadBrushSets();
    const std::regex box(R"re(\n\t*boxWidth (\d+)\n(?:\t*\w+ .*\n){2}\t*boxBackdrop "(\w*)"\n)re"
                         R"re(\t*boxOverlayWhenOn "(\w*)"\n\t*boxOverlayWhenOff "(\w*)")re");
    int boxes = 0;
    for (const auto& [path, text] : ReadWindowFiles())
        for (auto match = std::sregex_iterator(text.begin(), text.end(), box); match != std::sregex_iterator(); ++match)
        {
            ++boxes;
            const int width = std::stoi((*match)[1]);
            for (int brush = 2; brush <= 4; ++brush)
            {
                const std::string name = (*match)[brush];
                if (name.empty())
                    continue;
                const Brush* found = BrushSystem::Get().FindBrush(ToUtf16(name));
                ASSERT_NE(found, nullptr) << path << ": " << name;
                EXPECT_LE(found->GetSize().width, width) << path << ": " << name;
            }
        }
    EXPECT_EQ(boxes, 8) << "every definition of a check box";
}

/// A brush whose picture names no texture of the data is drawn as a plain white square over what it should show.
TEST_F(ScreenDataTest, EveryBrushsPictureIsATextureOfTheData)
{
    const std::filesystem::path textures = GetSourcePath("data/Textures");
    const std::regex picture(R"re(\n\t*fileName "(\w+)")re");
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(GetSourcePath("data/Window")))
    {
        if (file.path().extension() != ".brushes")
            continue;
        const std::string text = ReadWholeFile(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), picture); match != std::sregex_iterator();
             ++match)
        {
            ++pictures;
            const std::string name = (*match)[1];
            EXPECT_TRUE(std::filesystem::exists(textures / (name + ".dds")) ||
                        std::filesystem::exists(textures / (name + ".tga")))
                << file.path().filename() << ": " << name;
        }
    }
    EXPECT_GE(pictures, 100);
}

} // namespace
} // namespace Velk
