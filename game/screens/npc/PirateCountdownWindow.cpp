/*
 * Paints the raid countdown as a time text and a bar whose length and colour both follow one
 * progress value. GetRaidProgress derives that value from the raid system's remaining and total
 * time, GetBarColor blends three colours by it, and RenderBar uses both. The window keeps no clock
 * of its own.
 */
#include "game/screens/npc/PirateCountdownWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/infocards/CountdownText.h"

namespace Velk
{

void PirateCountdownWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("timeArea", timeArea);
    fields("barArea", barArea);
    fields("warningIndicatorArea", warningIndicatorArea);
    fields("timeFont", timeFont);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields("endPiece", endPiece);
    fields("barColor0", barColor0);
    fields("barColor1", barColor1);
    fields("barColor2", barColor2);
}

PirateCountdownWindow::PirateCountdownWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"PirateCountdownWindow"), galaxy(galaxy), def(def)
{}

// The share of the wait that has passed: with 300 in total and 75 left, 1 - 75 / 300 gives 0.75.
// Writing the test as !(total > 0) sends a zero, negative or NaN total to the early return, so the
// division never sees one.
float PirateCountdownWindow::GetRaidProgress(const Galaxy& galaxy)
{
    const PirateRaidSystem& raids = galaxy.GetPirateRaidSystem();
    const float total = raids.GetTotalWaitingTime();
    if (raids.GetState() != PirateRaidSystem::State::CountingDown || !(total > 0.0f))
        return 1.0f;
    return float(1.0 - double(raids.GetTimeUntilRaid()) / total);
}

// Each half of the progress is stretched to a full blend: 0.25 gives 0.5 between the first two
// colours, and 0.75 gives 0.5 between the last two. At exactly 0.5 the second blend starts at 0,
// which is the second colour, so the halves meet without a jump.
Color PirateCountdownWindow::GetBarColor(const Def& def, float progress)
{
    if (progress < 0.5f)
        return Color::Lerp(def.barColor0, def.barColor1, float(2.0 * progress));
    return Color::Lerp(def.barColor1, def.barColor2, float(2.0 * progress - 1.0));
}

void PirateCountdownWindow::Render(Point /*cursor*/)
{
    const PirateRaidSystem& raids = galaxy.GetPirateRaidSystem();
    const Rectangle time = ToScreen(def.timeArea);
    RenderStretchedBrush(def.backdrop.GetBrush(), GetArea());
    AddTextPaintItem(FormatMinutesAndSeconds(raids.GetTimeUntilRaid()), time, GetAlphaColor(), def.timeFont,
                     {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center});
    RenderBar(GetRaidProgress(galaxy));
    if (raids.IsRaidImminent())
        RenderBrushInArea(BrushAnimationSystem::Get().GetCurrentFrame(BrushAnimationId::PirateRaidWarning),
                          ToScreen(def.warningIndicatorArea));
    // Comes after the bar and the warning, so that it lies over both.
    RenderStretchedBrush(def.overlay.GetBrush(), GetArea());
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(time, NamedColor::Red);
    painter.OutlineArea(ToScreen(def.warningIndicatorArea), NamedColor::Yellow);
}

void PirateCountdownWindow::RenderBar(float progress) const
{
    const Rectangle bar = ToScreen(def.barArea);
    const Color colour = GetAlphaColor(GetBarColor(def, progress));
    // A bar from 100 to 300 at progress 0.75 ends at 100 + 150 = 250, with any part of a pixel
    // dropped. The end piece starts at that edge in its own size, so at progress 1 it lies just
    // beyond the bar area.
    const int right = bar.left + int(double(bar.right - bar.left) * progress);
    WindowPainter& painter = WindowPainter::Get();
    painter.PaintRectangle({bar.left, bar.top, right, bar.bottom}, colour);
    if (const Brush* end = def.endPiece.GetBrush())
        painter.PaintBrush(end, colour, Rectangle::FromPositionAndSize(Point{right, bar.top}, end->GetSize()));
    painter.OutlineArea(bar, NamedColor::Green);
}

} // namespace Velk
