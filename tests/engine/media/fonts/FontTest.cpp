#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/DrawingTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr TextFormat wrapped = {.noClip = true, .wordWrap = true, .noShadow = true};
constexpr TextFormat wrappedWithShadow = {.noClip = true, .wordWrap = true};

class FontTest : public DrawingTest
{
protected:
    FontTest() { LoadFonts(); }

    // The reference stays usable while the device is released or the fonts are loaded again; the
    // font behind it changes its state.
    const Font& font = FontSystem::Get().GetFont(FontId::Label);
};

TEST_F(FontTest, WrapsWithoutLosingAnythingButTheSeparatorAtABreak)
{
    const struct
    {
        StringView text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {u"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {u"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {u"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {u"aaa\nbbb cc d", 60, {"aaa", "bbb cc", "d"}},
        {u"abcdefg", 35, {"abc", "def", "g"}},
        {u"abcdef gh", 30, {"abcdef", "gh"}},
        {u"abc", 0, {"a", "b", "c"}},
        {u"abc", -1, {"abc"}},
        {u"a\U0001F680\U0001F680", 5, {"a", "\U0001F680", "\U0001F680"}},
    };

    for (const auto& [text, width, lines] : cases)
    {
        BeginFrame();
        font.DrawText(text, {0, 0, width, 0}, NamedColor::White, wrapped);

        std::vector<DrawnText> expected;
        // The size is read before the line is added, so the lines lie at 0, 20, 40 and so on.
        for (const std::string& line : lines)
            expected.push_back({line, {0, 20 * int(expected.size())}});
        EXPECT_EQ(GetTexts(), expected) << "in " << width;
        EXPECT_EQ(font.GetTextHeight(text, width, wrapped), 20 * std::ssize(lines)) << ToUtf8(text) << " in " << width;
    }
}

TEST_F(FontTest, Measures)
{
    EXPECT_EQ(font.GetTextWidth(u"a "), 20);
    // Position 7 is the space after "bbb", the separator that the break swallows.
    EXPECT_EQ(font.FindWrapPosition(u"aaa bbb ccc", 70), 7);
    EXPECT_EQ(font.FindWrapPosition(u"aaa", 30), std::nullopt);
    EXPECT_EQ(font.GetTextHeight(u"aaa bbb", 30, Font::GetTopLeftTextFormatNoShadow()), 20);
    // With its shadow a text measures one pixel more: 21 for one line, and 41 for two.
    EXPECT_EQ(font.GetTextHeight(u"aaa bbb", 30, Font::GetTopLeftTextFormat()), 21);
    EXPECT_EQ(font.GetTextHeight(u"aaa bbb", 30, wrappedWithShadow), 41);
    EXPECT_THAT(GetTexts(), IsEmpty());
}

TEST_F(FontTest, AlignsClipsAndShadowsByItsFormat)
{
    // The sides are odd so that centering has to round. The text is 30 by 20, so x is 100 + 71 / 2
    // = 135 and y is 200 + 31 / 2 = 215, both rounded down.
    constexpr Rectangle area = {100, 200, 201, 251};
    const struct
    {
        TextFormat format;
        Point topLeft;
        bool isClipped;
        int layerCount;
    } cases[] = {
        {Font::GetCenteredTextFormat(), {135, 215}, false, 1},
        {Font::GetCenteredClippedTextFormat(), {135, 215}, true, 3},
        {Font::GetLeftCenteredTextFormatNoShadow(), {100, 215}, false, 1},
        {Font::GetLeftCenteredTextFormat(), {100, 215}, false, 3},
        {Font::GetTopLeftTextFormatNoShadow(), {100, 200}, false, 1},
        {Font::GetTopLeftTextFormat(), {100, 200}, false, 3},
        {Font::GetTopRightTextFormat(), {171, 200}, false, 3},
        {Font::GetBottomRightTextFormat(), {171, 231}, false, 3},
    };

    for (const auto& [format, topLeft, isClipped, layerCount] : cases)
    {
        BeginFrame();
        font.DrawText(u"abc", area, NamedColor::White, format);

        const std::span<const RecordedText> texts = GetFrame().GetTexts();
        ASSERT_EQ(std::ssize(texts), layerCount);
        // The text itself is drawn last, on top of its shadow layers.
        EXPECT_EQ(texts.back().topLeft, topLeft);
        EXPECT_EQ(texts.back().clipArea, isClipped ? std::optional(area) : std::nullopt);
    }
}

TEST_F(FontTest, TheShadowLiesUnderEveryLineAlike)
{
    font.DrawText(u"aa bb", {10, 10, 30, 10}, Color(1.0f, 0.0f, 0.0f, 0.5f), wrappedWithShadow);
    // Both shadow layers are finished for all lines before the text starts, so no shadow falls on
    // a neighbouring line. Their alpha follows that of the text: at one half, 0x66 and 0x33 are
    // 0.4 and 0.2 of full.
    EXPECT_THAT(GetTexts(), ElementsAre(DrawnText{"aa", {12, 12}, 0x33000000}, DrawnText{"bb", {12, 33}, 0x33000000},
                                        DrawnText{"aa", {11, 11}, 0x66000000}, DrawnText{"bb", {11, 32}, 0x66000000},
                                        DrawnText{"aa", {10, 10}, 0x80FF0000}, DrawnText{"bb", {10, 31}, 0x80FF0000}));

    BeginFrame();
    // Counting starts after the same text was drawn once, so memory needed by a first use is not
    // included.
    const AllocationCounter allocations;
    font.DrawText(u"aa bb", {10, 10, 30, 10}, NamedColor::White, wrappedWithShadow);
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST_F(FontTest, LivesAndDiesWithTheDevice)
{
    D3D9Device::Get().ReleaseDevice();
    EXPECT_EQ(devices.graphics.CountResources(), 0);
    EXPECT_EQ(font.GetLineHeight(), -1);
    EXPECT_EQ(font.GetTextHeight(u"abc", 10, wrapped), 0);
    font.DrawText(u"abc", {}, NamedColor::White, wrapped);

    // A new device brings the fonts back without another call to load them.
    devices.StartGraphics();
    EXPECT_EQ(font.GetLineHeight(), 20);
    EXPECT_EQ(FontSystem::Get().GetFont(FontId::Invalid).GetLineHeight(), -1);

    FontSystem::Get().Shutdown();
    EXPECT_EQ(font.GetLineHeight(), -1);
}

TEST_F(FontTest, LoadingAgainTakesTheFilesThatCanBeReadAndKeepsTheOtherFonts)
{
    std::filesystem::remove(workingFolder / "Font/Debugger.font");
    WriteWholeFile(workingFolder / "Font/ListItem.font", "no archive\n");
    WriteWholeFile(workingFolder / "Font/Label.font", "TXT\nFont\n\tHeight 14\n\tTypeFaceName \"Good\"\n");
    WriteWholeFile(workingFolder / "Font/Good.ttf", "OTTO");
    // The height is taken over although the typeface file turns out to be unusable, so this font
    // ends up at 16 and not at its old 20.
    WriteWholeFile(workingFolder / "Font/Tutorial.font", "TXT\nFont\n\tHeight 16\n\tTypeFaceName \"Damaged\"\n");
    WriteWholeFile(workingFolder / "Font/Damaged.ttf", "junk");

    FontSystem& fonts = FontSystem::Get();
    fonts.LoadFonts();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Failed to find file 'Debugger.font'"), HasSubstr("Could not detect"),
                            "Failed to add font resource: Font\\Damaged.ttf"));
    // The missing file and the unreadable one leave their fonts as they were loaded before.
    EXPECT_EQ(fonts.GetFont(FontId::Debugger).GetLineHeight(), 20);
    EXPECT_EQ(fonts.GetFont(FontId::ListItem).GetLineHeight(), 20);
    EXPECT_EQ(fonts.GetFont(FontId::Tutorial).GetLineHeight(), 16);
    EXPECT_EQ(font.GetLineHeight(), 14);
    EXPECT_EQ(font.GetPath(), u"Font\\Label.font");
}

} // namespace
} // namespace Velk
