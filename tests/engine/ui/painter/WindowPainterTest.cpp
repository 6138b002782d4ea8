/*
 * Paints through the shared WindowPainter and checks what reaches a recording graphics device:
 * which picture of a brush is chosen, in what order items are drawn, how they merge into draws and
 * where the limits lie. Most tests hand their painting to Paint and then read back the recorded
 * brushes or the frame. Two call Flush themselves, one to fill a frame to its limits and one to
 * listen through the debug sinks.
 */
#include "engine/foundation/files/File.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/BrushButton.h"
#include "engine/ui/painter/WindowPainter.h"
#include "tests/engine/ui/PaintingTest.h"
#include "tests/support/AllocationCounter.h"

#include <array>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

constexpr Rectangle box = {100, 100, 220, 130};

const Brush* FindBrush(StringView name)
{
    return BrushSystem::Get().FindBrush(name);
}

class WindowPainterTest : public PaintingTest
{
protected:
    // The position of a name is its layer, so a "None" entry draws nothing but keeps the brushes
    // after it on their own layers.
    void PaintLayers(int key, std::initializer_list<StringView> brushNames)
    {
        LayeredItem layers(key);
        for (const StringView name : brushNames)
            layers.AddBrush({FindBrush(name), box});
        painter.AddLayeredItem(layers);
    }

    WindowPainter& painter = WindowPainter::Get();
};

TEST_F(WindowPainterTest, TheFlagsAndTheCursorChooseThePicture)
{
    struct Case
    {
        BrushFlags flags;
        Point cursor;
        bool isHeld;
        const char* expected;
    };
    // The box starts at x = 100, yet a cursor at 100 is not over it and one at 101 is. Being over
    // the box beats the focus, a held button then makes it Pressed, hot stands in for the cursor
    // even at (500, 500), and disabled beats hot, cursor and button together.
    const Case cases[] = {{{}, {100, 110}, true, "Button(Normal)"},
                          {{.focused = true}, {100, 110}, false, "Button(Focused)"},
                          {{.focused = true}, {101, 110}, false, "Button(CursorOver)"},
                          {{}, {101, 110}, true, "Button(Pressed)"},
                          {{.hot = true}, {500, 500}, true, "Button(Pressed)"},
                          {{.enabled = false, .hot = true}, {101, 110}, true, "Button(Disabled)"}};

    for (const Case& each : cases)
    {
        MoveCursor(each.cursor);
        each.isHeld ? Press() : Release();
        Paint([&] { painter.PaintBrushItem({.brush = FindBrush(u"Button"), .area = box, .flags = each.flags}); });
        EXPECT_THAT(GetDrawnBrushes(), ElementsAre(each.expected));
    }
}

TEST_F(WindowPainterTest, NeighboursOfOneKeyAreDrawnLayerByLayerAsDeepAsTheFirst)
{
    Paint([&] {
        PaintLayers(1, {u"ArrowUp", u"None", u"ArrowDown"});
        PaintLayers(1, {u"ArrowLeft"});
        // The first item of key 1 has three layers, so Button on a fourth is dropped. The three
        // neighbours come out as ArrowUp, ArrowLeft, IconList, then IconShip, then ArrowDown.
        PaintLayers(1, {u"IconList", u"IconShip", u"None", u"Button"});
        PaintLayers(2, {u"Field", u"CheckMark"});
        // An item of another kind ends the run of key 2. Were the two runs joined, CheckBox would
        // be drawn before CheckMark.
        painter.PaintRectangle(box, NamedColor::Red);
        PaintLayers(2, {u"CheckBox"});
    });

    EXPECT_THAT(GetDrawnBrushes(),
                ElementsAre("ArrowUp(Normal)", "ArrowLeft(Normal)", "IconList(Normal)", "IconShip(Normal)",
                            "ArrowDown(Normal)", "Field(Normal)", "CheckMark(Normal)", "CheckBox(Normal)"));
}

TEST_F(WindowPainterTest, ItemsShareADrawUntilTheModeOrTheTextureChanges)
{
    Paint([&] {
        painter.PaintBrush(FindBrush(u"Button"), {}, box);
        painter.PaintBrush(FindBrush(u"Field"), {}, box);
        painter.PaintRectangle(box, NamedColor::Red);
        painter.AddRectangleBorder(box, NamedColor::Red, 1);
        painter.PaintText({u"over", box, {}, FontId::Label});
        painter.PaintBrushAdditiveItem({FindBrush(u"Button"), box});
    });

    using Step = RecordedFrame::Step;
    const RecordedFrame& frame = devices.graphics.GetFrame();
    // The two brushes share the first draw, the rectangle and its border the untextured second.
    // The single text accounts for the three Text steps, and the additive brush needs a draw with
    // another effect.
    ASSERT_THAT(frame.GetSteps(),
                ElementsAre(Step::Clear, Step::Draw, Step::Draw, Step::Text, Step::Text, Step::Text, Step::Draw));
    EXPECT_EQ(frame.GetDraws()[1].GetTextureName(), u"");
    // Two triangles for the rectangle and two for each side of its border: 2 + 4 * 2 = 10.
    EXPECT_EQ(frame.GetDraws()[1].GetPrimitiveCount(), 10);
    EXPECT_EQ(frame.GetDraws()[2].GetEffectName(), u"Prim2DAdditive.fx");
    EXPECT_FALSE(Prim2D::Get().IsActive());
}

TEST_F(WindowPainterTest, ALineHasNoGapsInAnyDirection)
{
    const std::array<Point, 5> points = {{{10, 10}, {30, 14}, {34, 40}, {12, 36}, {12, 16}}};
    Paint([&] { painter.AddLineItem(points, NamedColor::Red); });

    const Bitmap picture = devices.graphics.Paint();
    const auto countRed = [&](const Rectangle& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
        {
            for (int x = area.left; x < area.right; ++x)
                count += picture.At(x, y).ToPacked() == 0xFFFF0000;
        }
        return count;
    };
    // Each area cuts one segment out, clear of the corners, and right and bottom are exclusive. A
    // flat segment must give one pixel per column, here 14 to 28, which is 15; a steep one gives
    // one per row, as in the next area with rows 17 to 34, which is 18.
    EXPECT_EQ(countRed({14, 0, 29, 20}), 15);
    EXPECT_EQ(countRed({25, 17, 40, 35}), 18);
    EXPECT_EQ(countRed({14, 30, 30, 50}), 16);
    EXPECT_EQ(countRed({0, 16, 20, 35}), 19);
}

TEST_F(WindowPainterTest, WhatDoesNotFitIsLeftOutAndAFullFrameAllocatesNothing)
{
    const BrushItem item = {FindBrush(u"IconShip"), box};
    const auto paintTooMuch = [&] {
        devices.graphics.BeginFrame();
        for (int i = 0; i < 11; ++i)
            painter.PaintBrushAdditiveItem(item);
        for (int i = 0; i < 4000; ++i)
            painter.PaintBrushItem(item);
        // The 4000 items before it have filled the frame, so this one is refused with -1.
        const int surplus = painter.AddBrushItem(item);
        painter.Flush();
        return surplus;
    };
    // The first round is not measured, so that storage which grows on first use is already there
    // when the counting starts.
    paintTooMuch();

    const AllocationCounter allocations;
    EXPECT_EQ(paintTooMuch(), -1);
    EXPECT_EQ(allocations.GetCount(), 0);
    // Of the 11 additive items 10 are kept, at two triangles each. They were added first and so
    // make up draw 0.
    EXPECT_EQ(devices.graphics.GetFrame().GetDraws()[0].GetPrimitiveCount(), 2 * 10);
    EXPECT_EQ(devices.graphics.GetFrame().CountPrimitives(RecordedDraw::Kind::Vertices2D), 2 * 4000);
}

TEST_F(WindowPainterTest, TheSinksHearWhatIsDrawn)
{
    File trace = File::Open(u"trace.txt", FileMode::Write, FileType::Binary);
    DebugTextRender underCursor;
    painter.SetDebugSinks({.traceFile = &trace, .brushesUnderCursor = &underCursor});
    painter.SetCursor(box.GetCenter(), false);
    painter.PaintBrush(FindBrush(u"CheckMark"), {}, box);
    // An empty area still counts as a brush in the trace, but it is never under the cursor. The
    // empty text below is not counted at all, and the outline leaves the counters for rectangles,
    // borders and lines at 0.
    painter.PaintBrush(FindBrush(u"Button"), {}, {});
    painter.PaintText({u"words", box});
    painter.PaintText({u"", box});
    painter.OutlineArea(box, NamedColor::Red);
    painter.Flush();
    trace.Close();

    EXPECT_THAT(ReadWholeFile("trace.txt"),
                EndsWith("\nWindowPainter -> Flush\nPaintItems      : 3\nLayeredItems    : 0\nBrushes         : 2\n"
                         "BrushesAdditive : 0\nFontText        : 1\nRectangle       : 0\nRectangleBorder : 0\n"
                         "Line            : 0\n\nBrush:Skin (CheckMark)\nBrush:Skin (Button)\nFontText:words\n"));
    ASSERT_THAT(underCursor.GetLines(), SizeIs(1));
    // The area is written as left, top, width and height, so the box ending at (220, 130) shows as
    // 120,30.
    EXPECT_TRUE(underCursor.GetLines()[0].text.View().starts_with(u"CheckMark(CursorOver) Area[100,100,120,30] Tex["));
}

TEST_F(WindowPainterTest, ASelectedBrushButtonWearsItsOtherSkinAndShiftsItsIcon)
{
    Paint([&] {
        PaintBrushButton({.area = box,
                          .isEnabled = false,
                          .isSelected = true,
                          .unselected = {FindBrush(u"Button"), nullptr},
                          .selected = {FindBrush(u"Field"), FindBrush(u"CheckBox")},
                          .icon = FindBrush(u"IconShip"),
                          .iconOffset = {10, 0},
                          .pressedIconOffset = {1, 2}});
    });

    EXPECT_THAT(GetDrawnBrushes(), ElementsAre("Field(Disabled)", "IconShip(Normal)", "CheckBox(Normal)"));
    // A selected button moves its icon as a pressed one does, by both offsets: {10, 0} + {1, 2} =
    // {11, 2}.
    EXPECT_EQ(FindDrawnBrush("IconShip"), box.Offset({11, 2}));
}

} // namespace

} // namespace Velk
