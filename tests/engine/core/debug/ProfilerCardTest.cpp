/*
 * Feeds the profiler with sections of known length on a clock moved by hand and compares the table
 * that the card draws. Spend opens a section, moves the clock and closes it on return, and
 * sections opened while another is open become its children. The tests choose times that add up to
 * 100 ms where shares matter, so percentages and milliseconds can be read off directly.
 */
#include "engine/core/debug/ProfilerCard.h"
#include "tests/support/DrawingTest.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ProfilerCardTest : public DrawingTest
{
protected:
    ProfilerCardTest() { LoadFonts(); }

    void Spend(std::string_view name, int milliseconds)
    {
        // The section needs a name: an unnamed one would end before the clock moves and measure
        // nothing.
        const Profiler::Section section(name);
        AdvanceTime(milliseconds / 1000.0);
    }

    /// Takes 25 ms and a further 5 for each ship.
    void RunFrame(int shipCount)
    {
        Profiler::Get().BeginFrame();
        Spend("Sound", 10);
        Spend("Drawing", 15);

        // Stays open until the function returns, so the ships are counted inside it.
        const Profiler::Section section("Galaxy");
        for (int ship = 0; ship < shipCount; ++ship)
            Spend("Ship", 5);
    }

    std::vector<std::string> Render(bool isShown = true)
    {
        BeginFrame();
        card.Render(isShown);
        return GetVisibleLines();
    }

    ProfilerCard& card = ProfilerCard::Get();
};

TEST_F(ProfilerCardTest, ListsTotalsAndTheWorstFrameOfEachChild)
{
    // The frames take 65 and 35 ms, 100 together. Galaxy has 40 + 10 = 50 ms in total, but its
    // worst frame is the first, with 40. It alone has a key, as the other two have no children.
    RunFrame(8);
    RunFrame(2);

    EXPECT_THAT(Render(), ElementsAre("5    nodes                                   callCount time(%)  time(ms)",
                                      "    Sound                                    2        20       20.0    ",
                                      "    Drawing                                  2        30       30.0    ",
                                      "[c] Galaxy                                   2        50       50.0    ",
                                      "Worst Times", "40    ms   1 call(s) [Galaxy]", "15    ms   1 call(s) [Drawing]",
                                      "10    ms   1 call(s) [Sound]"));

    card.Choose(u'c');
    // Within Galaxy the share is that of the parent: the ships take all of its 50 ms, so 100
    // percent.
    EXPECT_THAT(Render(), ElementsAre(StartsWith("[<] Galaxy "),
                                      "    Ship                                     10       100      50.0    ",
                                      "Worst Times", "40    ms   8 call(s) [Ship]"));
}

TEST_F(ProfilerCardTest, ColoursALineByItsShare)
{
    // The shares are 20, 21 and 59 percent. White still holds at 20, yellow has begun by 21 and
    // red by 59.
    Spend("Small", 20);
    Spend("Notable", 21);
    Spend("Dominant", 59);
    Render();

    const std::vector<DrawnText> texts = GetTexts(); // Each line follows its shadow.
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[3].color, 0xFFFFFFFF);
    EXPECT_EQ(texts[5].color, 0xFFFFFF00);
    EXPECT_EQ(texts[7].color, 0xFFFF0000);
}

TEST_F(ProfilerCardTest, NeverLeavesTheTreeNorEntersALeaf)
{
    RunFrame(1);
    // "c" enters Galaxy and the first comma leaves it. The second has nowhere to go, "a" is Sound,
    // which has no children, and "z" has no line.
    for (const char16_t key : StringView(u"c,,az"))
        card.Choose(key);

    EXPECT_THAT(Render().front(), StartsWith("5    nodes"));
    EXPECT_THAT(Render(false), IsEmpty());
    EXPECT_FALSE(card.IsVisible());
}

TEST_F(ProfilerCardTest, ListsSixWorstTimesAtMost)
{
    int milliseconds = 0;
    for (const std::string_view name : {"A", "B", "C", "D", "E", "F", "G"})
        Spend(name, ++milliseconds);

    const std::vector<std::string> lines = Render();
    // Times are listed from the longest down: G with 7 ms to B with 2 ms make six, and A is
    // replaced by the dots.
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()), ElementsAre("2     ms   1 call(s) [B]", "..."));
}

} // namespace
} // namespace Velk
