/*
 * Checks how brushes and brush sets are read, written and kept in memory. Small functions build
 * the text of a brush piece by piece, and Convert passes it through reading, a binary copy and
 * writing. Text that returns unchanged has lost nothing in either format, while a changed one
 * shows what writing derives or leaves out. The remaining tests load a set from a file and follow
 * its texture references and failures.
 */
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/BrushSet.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::string Header(std::string_view content)
{
    return "name \"Frame\"\ncontent \"" + std::string(content) + "\"\n";
}

// One side of each group can be set and the others are 0, so a test can make either group alone
// count.
std::string Margins(int stretchLeft, int contentBottom)
{
    return "stretchMargins\n\tleft " + std::to_string(stretchLeft) + "\n\tright 0\n\ttop 0\n\tbottom 0\n" +
           "contentMargins\n\tleft 0\n\tright 0\n\ttop 0\n\tbottom " + std::to_string(contentBottom) + "\n";
}

std::string Picture(std::string_view fileName = "Skin", int left = 1, const std::string& indent = "")
{
    return indent + "fileName \"" + std::string(fileName) + "\"\n" + indent + "pixelBox [ " + std::to_string(left) +
           " , 2 , 3 , 4 ]\n";
}

/// All but the last state have the default picture.
std::string States(std::string_view normalFileName, int normalLeft)
{
    std::string text;
    for (const std::string state : {"Disabled", "Pressed", "CursorOver", "Focused"})
        text += state + "\n" + Picture("Skin", 1, "\t");
    return text + "Normal\n" + Picture(normalFileName, normalLeft, "\t");
}

class BrushSetTest : public EngineTest
{
protected:
    /// The text of a brush after it has been converted to binary and back.
    static std::string Convert(const std::string& text)
    {
        Brush brush;
        EXPECT_TRUE(ReadFromText(text, brush));
        return WriteToText(CopyThrough(ArchiveType::Binary, brush));
    }

    void WriteSet(std::string_view bytes) { WriteWholeFile(workingFolder / "Hud.brushes", bytes); }

    const std::string oneBrush = "TXT\nonlyLoadOnDemand TRUE\nbrushCount 1\nbrush\n" + Header("Simple") + Picture();
    BrushSet set = BrushSet(u"Hud.brushes");
};

TEST_F(BrushSetTest, TheSamplesConvertToEachOther)
{
    ExpectSampleTwins("brushes.brushes", [](const FilePath& source, const FilePath& destination, ArchiveType type) {
        BrushSet sample(source);
        EXPECT_TRUE(sample.Load());
        EXPECT_TRUE(sample.Save(destination, type));
    });
}

TEST_F(BrushSetTest, EveryKindOfBrushConvertsUnchanged)
{
    for (const std::string& text : {
             // Each text is already in its shortest form, or it would come back changed. One
             // margin that is not 0, even a negative one, keeps the margins. One state that
             // differs keeps the states, be it by its box, by the case of its texture name or by
             // an empty name.
             Header("Simple") + Picture(),
             Header("Simple") + Picture("Skin.v2"),
             Header("Margins") + Margins(5, 0) + Picture(),
             Header("Margins") + Margins(0, -5) + Picture(),
             Header("States") + States("Skin", 9),
             Header("States") + States("skin", 1),
             Header("MarginsAndStates") + Margins(5, 6) + States("", 1),
         })
    {
        EXPECT_EQ(Convert(text), text);
    }
}

TEST_F(BrushSetTest, TheKindAndTheTextureNameAreDerivedOnWriting)
{
    const std::string simple = Header("Simple") + Picture();
    // Margins that are all 0 are not written, and the kind becomes Simple.
    EXPECT_EQ(Convert(Header("Margins") + Margins(0, 0) + Picture()), simple);
    // Folder and extension are dropped from the name, which leaves Skin. The Normal state then
    // equals the other four, so the states go as well as the margins.
    EXPECT_EQ(Convert(Header("MarginsAndStates") + Margins(0, 0) + States("Art\\Skin.tga", 1)), simple);
    EXPECT_EQ(Convert(Header("Invalid") + Picture("Textures/Skin.dds")), simple);
    // Only the texture extension at the end is dropped; the .v2 before it belongs to the name.
    EXPECT_EQ(Convert(Header("Simple") + Picture("Skin.v2.dds")), Header("Simple") + Picture("Skin.v2"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The names of kinds are case-sensitive. An unknown one is reported, but the picture after it
    // is still read as that of a simple brush.
    EXPECT_EQ(Convert(Header("states") + Picture()), simple);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to convert 'states' to an enum value.\n"));

    EXPECT_EQ(WriteToText(Brush()), "name \"\"\ncontent \"Simple\"\nfileName \"\"\npixelBox [ -1 , -1 , 0 , 0 ]\n");
}

TEST_F(BrushSetTest, EachStateHoldsAReferenceUntilTheSetIsCleared)
{
    WriteSet(oneBrush);
    ASSERT_TRUE(set.Load());
    ASSERT_TRUE(set.Load());
    EXPECT_TRUE(set.IsOnlyLoadedOnDemand());
    ASSERT_THAT(TextureSystem::Get().GetTextures(), SizeIs(1));
    const FileTexture& skin = *TextureSystem::Get().GetTextures()[0];
    // There is one reference for each of the five states. The second Load replaces the brushes of
    // the first, or there would be ten.
    EXPECT_EQ(skin.GetReferenceCount(), 5);

    // The copy takes five references of its own. They keep the texture alive through Clear, so
    // skin can still be read after it.
    Brush copy = *set.FindBrush(u"Frame");
    set.Clear();
    EXPECT_EQ(set.FindBrush(u"Frame"), nullptr);
    EXPECT_EQ(skin.GetReferenceCount(), 5);

    // This gives up the last references and the texture goes with them, so skin must not be used
    // from here on.
    copy.ReleaseTextures();
    EXPECT_THAT(TextureSystem::Get().GetTextures(), IsEmpty());
}

TEST_F(BrushSetTest, ASetWithoutAFileKeepsItsBrushes)
{
    WriteSet(oneBrush);
    set.Load();
    std::filesystem::remove(workingFolder / "Hud.brushes");

    // A file that cannot be opened leaves the set as it was, so the brush from the first Load is
    // still found.
    EXPECT_FALSE(set.Load().wasOpened);
    EXPECT_NE(set.FindBrush(u"Frame"), nullptr);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(BrushSetTest, SaysWhyItFailed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"TXT\nonlyLoadOnDemand FALSE\nbrushCount 2000000000\n", "'brushCount' is 2000000000"},
        {"TXT\nonlyLoadOnDemand FALSE\nbrushCount 1\nbrush\nname \"A\"\ncolour 5\n", "stalled on line 6"},
        {ReadWholeFile(GetSamplePath(ArchiveType::Binary, "brushes.brushes")).substr(0, 200), "ends"},
    };
    for (const auto& [bytes, reason] : cases)
    {
        WriteSet(bytes);
        EXPECT_THAT(ToUtf8(set.Load().failure), HasSubstr(reason));
    }

    EXPECT_FALSE(set.Save(u"Missing/Hud.brushes", ArchiveType::Text));
    TakeErrors();
}

} // namespace
} // namespace Velk
