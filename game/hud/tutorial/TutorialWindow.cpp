/*
 * Shows one tutorial step at a time: a message box with an optional OK button, pulsing frames
 * around highlighted areas, and a line of key hints. Show stores the step and starts the frames'
 * movement, SetHighlightAreas may then replace the areas, Render paints from this state in each
 * frame, and Close drops it. Box and button are placed from the bottom bar's corner and move to
 * other areas when the research screen would overlap them. Pressing OK only raises an event in the
 * galaxy's tutorial; the window stays up until Close is called.
 */
#include "game/hud/tutorial/TutorialWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/FontId.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/fonts/TextFormat.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/rules/records/UserInputID.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velk
{
namespace
{

// A fixed value, not scaled by the window's alpha as the text colours are.
constexpr float backdropOpacity = 0.8f;
// Measuring and painting the message both use this format, so the measured height fits the lines
// as they are wrapped.
constexpr TextFormat messageFormat{
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Top, .noClip = true, .wordWrap = true};

// The frames start this far outside their areas and close in to the last gap.
constexpr float frameCloseSeconds = 0.85f;
constexpr float frameStartGap = 100.0f;
constexpr int frameEndGap = 4;
constexpr int frameThickness = 4;

/// The key hints' line holds at most this many characters.
using KeyHintLine = FixedString<256>;

} // namespace

void TutorialWindow::Def::Describe(Fields& fields)
{
    fields("okButton", okButton);
    fields("backdropArea", backdropArea);
    fields("okButtonArea", okButtonArea);
    fields("alternateBackdropArea", alternateBackdropArea);
    fields("alternateOkButtonArea", alternateOkButtonArea);
    fields("messageWidth", messageWidth);
    fields("borderWidth", borderWidth);
}

TutorialWindow::TutorialWindow(Galaxy& galaxy) : Window(u"TutorialWindow"), galaxy(galaxy)
{
    // Sends the button's presses to OnScreenButtonPressed below.
    def.okButton.SetAction(*this);
    AddDescribedChildren(def);
    SetVisible(false);
    UseDefinition(def, u"TutorialWindow");
}

void TutorialWindow::Show(std::span<const UserInputID> newInputIds, StringView newMessageStringId, bool newIsModal,
                          bool hasOkButton, TutorialHighlightArea highlightKind)
{
    // Tested before the window is made visible, so the sound marks only the opening. Moving to the
    // next step by calling Show on an open window is silent.
    if (!IsVisible())
        if (SoundSystem* sounds = SoundSystem::Find())
            sounds->PlaySound(u"WINDOWOPEN");
    SetVisible(true);
    def.okButton.SetVisible(hasOkButton);
    messageStringId = newMessageStringId;
    isModal = newIsModal;

    // The last step's areas go even when there is no empire window to supply new ones.
    highlightAreas.Clear();
    const HUD* hud = HUD::Find();
    if (const EmpireWindow* empireWindow = hud ? hud->GetWindow<EmpireWindow>() : nullptr)
        highlightAreas = empireWindow->GetTutorialHighlightAreas(highlightKind);
    // Restarts the closing movement of the frames for each step, even if the window was already
    // open. SetHighlightAreas leaves this time alone, so areas set later join the movement where
    // it stands.
    openTime = Clock::Get().GetProgramTime();

    inputIds.Clear();
    // Ids beyond maxInputIds are dropped. The minimum is needed because first() must not be asked
    // for more elements than the span has.
    for (const UserInputID id : newInputIds.first(std::min(newInputIds.size(), std::size_t(maxInputIds))))
        inputIds.PushBack(id);
    // Places the button at once, so it does not keep the last step's place until the next Render.
    PlaceBoxAndButton();
}

void TutorialWindow::Close()
{
    // Tested before hiding, so closing a window that is already hidden makes no sound.
    if (IsVisible())
        if (SoundSystem* sounds = SoundSystem::Find())
            sounds->PlaySound(u"WINDOWCLOSE");
    SetVisible(false);
    messageStringId = {};
    // Without this, TakesClick would go on claiming clicks for a step that is over.
    isModal = false;
    highlightAreas.Clear();
    inputIds.Clear();
}

void TutorialWindow::SetHighlightAreas(std::span<const Rectangle> areas)
{
    highlightAreas.Clear();
    for (const Rectangle& area : areas.first(std::min(areas.size(), std::size_t(maxHighlightAreas))))
        highlightAreas.PushBack(area);
}

void TutorialWindow::UpdateLayout()
{
    // The window covers its whole parent, and the key hints are placed from this area, not from
    // the message box.
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

Rectangle TutorialWindow::GetBackdropArea() const
{
    const HUD* hud = HUD::Find();
    const BottomWindow* bottomBar = hud ? hud->GetWindow<BottomWindow>() : nullptr;
    const Point corner = bottomBar ? bottomBar->GetArea().GetTopLeft() : Point();
    const Rectangle backdrop = def.backdropArea.Offset(corner);
    const Window* research = hud ? hud->GetScreen(InGameScreenId::Research) : nullptr;
    // Only heights are compared, with y growing downwards. If the research screen ends at 600, a
    // box with its top at 500 moves to the alternate area, while one with its top at 600 stays.
    if (research && research->IsVisible() && backdrop.top < research->GetArea().bottom)
        return def.alternateBackdropArea.Offset(corner);
    return backdrop;
}

void TutorialWindow::PlaceBoxAndButton()
{
    const HUD* hud = HUD::Find();
    const BottomWindow* bottomBar = hud ? hud->GetWindow<BottomWindow>() : nullptr;
    const Point corner = bottomBar ? bottomBar->GetArea().GetTopLeft() : Point();
    // Tells the alternate place by comparing results, so the button follows the box without
    // repeating the research test. The corner has to be worked out just as in GetBackdropArea, or
    // the comparison would fail for the usual place too.
    const bool isAlternate = GetBackdropArea() != def.backdropArea.Offset(corner);
    def.okButton.SetArea((isAlternate ? def.alternateOkButtonArea : def.okButtonArea).Offset(corner));
}

bool TutorialWindow::TakesClick(Point point) const
{
    const HUD* hud = HUD::Find();
    const TopWindow* topBar = hud ? hud->GetWindow<TopWindow>() : nullptr;
    // The game menu stays in reach, so that a step can always be left.
    if (topBar && topBar->GetEscapeMenuButton().GetArea().ContainsStrictly(point))
        return false;
    // A modal step claims clicks anywhere else, not just on the box; any other step claims none.
    return isModal;
}

void TutorialWindow::OnScreenButtonPressed(ScreenButton& /*button*/, PressKind kind)
{
    if (kind == PressKind::PrimaryClick)
        galaxy.GetTutorial().RaiseEvent(GalaxyTutorialEventKind::TutorialOkPressed);
}

void TutorialWindow::Render(Point /*cursor*/)
{
    // A step without text paints nothing at all: its frames and key hints are left out too.
    const StringView text = messageStringId.empty() ? StringView() : StringSystem::Get().GetString(messageStringId);
    if (text.empty())
        return;
    // Repeated in each frame, because the research screen may open or close while a step is shown.
    PlaceBoxAndButton();
    WindowPainter& painter = WindowPainter::Get();
    const float alpha = GetAlpha();
    const Font& font = FontSystem::Get().GetFont(FontId::Tutorial);
    const int textHeight = font.GetTextHeight(text, def.messageWidth, messageFormat);

    const Rectangle backdrop = GetBackdropArea();
    painter.PaintRectangle(backdrop, Color(NamedColor::Black).WithAlpha(backdropOpacity));
    const Point textCorner = backdrop.GetTopLeft() + Point{def.borderWidth, def.borderWidth};
    AddTextPaintItem(text, Rectangle::FromPositionAndSize(textCorner, {def.messageWidth, textHeight}),
                     HUDColor::Get().GetHighlightColor(alpha), FontId::Tutorial, messageFormat);

    // Read once, so that the frames of one step share the same gap and colour.
    const float now = Clock::Get().GetProgramTime();
    for (const Rectangle& area : highlightAreas)
        RenderHighlight(area, now);
    RenderKeyHints();
}

void TutorialWindow::RenderHighlight(const Rectangle& area, float now) const
{
    const float t = std::min(float((double(now) - openTime) / frameCloseSeconds), 1.0f);
    // The gap shrinks evenly: 104 at the start, int(100 * 0.5) + 4 = 54 halfway at 0.425 seconds,
    // and 4 from 0.85 seconds on, where t is held at 1.
    const int gap = int(double(frameStartGap) * (1.0 - t)) + frameEndGap;
    // Swings between 0 and 1 once every two seconds of program time: 1, the negative colour, at
    // 0.5 seconds and 0, the highlight colour, at 1.5.
    const float swing = float((std::sin(double(now) * std::numbers::pi) + 1.0) * 0.5);
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    const Color color = Color::Lerp(colors.GetHighlightColor(alpha), colors.GetNegativeColor(alpha), swing);
    // Shrinking by a negative gap widens the area on all four sides.
    WindowPainter::Get().AddRectangleBorder(area.Shrink(-gap, -gap, -gap, -gap), color, frameThickness);
}

void TutorialWindow::RenderKeyHints() const
{
    const UserInputSystem* input = UserInputSystem::Find();
    if (!input || inputIds.IsEmpty())
        return;
    KeyHintLine line;
    for (int k = 0; k < inputIds.GetCount(); ++k)
    {
        if (k > 0)
            line.Append(u" ");
        line.Append(input->FormatMappings(inputIds[k]).View());
    }
    if (line.IsEmpty())
        return;

    const Font& font = FontSystem::Get().GetFont(FontId::Tutorial);
    const int width = font.GetTextWidth(line.View());
    // The format draws a shadow a pixel below the line.
    const int height = font.GetLineHeight() + 1;
    const Rectangle& area = GetArea();
    // The hints stand above the window's bottom edge, clear of it by twice the margin.
    const Point corner{area.GetCenter().x - width / 2, area.bottom - 2 * def.borderWidth - height};
    const Rectangle textArea = Rectangle::FromPositionAndSize(corner, {width, height});
    const int border = def.borderWidth;
    WindowPainter::Get().PaintRectangle(textArea.Shrink(-border, -border, -border, -border),
                                        Color(NamedColor::Black).WithAlpha(backdropOpacity));
    AddTextPaintItem(line.View(), textArea, HUDColor::Get().GetHighlightColor(GetAlpha()), FontId::Tutorial,
                     messageFormat);
}

} // namespace Velk
