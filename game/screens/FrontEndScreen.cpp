/*
 * Places, shows and paints the screens that share this base. UpdateLayout derives the screen's
 * area from its parent's area and the layout mode, and the painting code then works from that area
 * or from the root window's. Show and Hide act only on a real change of visibility and run the
 * matching hook after it. The version text is painted after the children, across the whole display
 * rather than the screen's own area.
 */
#include "game/screens/FrontEndScreen.h"

#include "engine/media/fonts/TextFormat.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/session/Game.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The panel darkens what lies behind it without hiding it.
constexpr float frameFillAlpha = 0.85f;
constexpr int frameEdgeThickness = 1; ///< Pixels.

constexpr const char16_t* versionText = u"v1.1";

/// The whole display: the area of the tree's root.
Rectangle FindDisplayArea(const Window& window)
{
    // Climbs to the window without a parent; a window outside a tree is its own root.
    const Window* root = &window;
    while (root->GetParent())
        root = root->GetParent();
    return root->GetArea();
}

void PaintPanelFill(const Window& window, const Rectangle& area)
{
    WindowPainter::Get().PaintRectangle(
        area, window.GetAlphaColor(Color::FromNamedColorAlpha(NamedColor::Black, frameFillAlpha)));
}

void PaintPanelEdge(const Window& window, const Rectangle& area)
{
    WindowPainter::Get().AddRectangleBorder(area, window.GetAlphaColor(Color(NamedColor::DarkCyan)),
                                            frameEdgeThickness);
}

} // namespace

void RenderPanel(const Window& window, const Rectangle& area)
{
    PaintPanelFill(window, area);
    PaintPanelEdge(window, area);
}

FrontEndScreen::FrontEndScreen(StringView name) : FocusWindow(name)
{
    SetBlocksCursor(false);
}

Rectangle FrontEndScreen::CalcScreenArea(ScreenLayoutMode mode, const Rectangle& parentArea)
{
    switch (mode)
    {
    case ScreenLayoutMode::Centered:
    {
        // A parent of 1280 by 1024 gives left 128 and top 128. One of 800 by 600 gives 0 and 0, so
        // the screen keeps its full size and runs past the parent's right and bottom edges.
        const int left = std::max((parentArea.GetWidth() - screenWidth) / 2, 0);
        const int top = std::max((parentArea.GetHeight() - screenHeight) / 2, 0);
        return {left, top, left + screenWidth, top + screenHeight};
    }
    case ScreenLayoutMode::TopCentered:
    {
        // Nothing is clamped here: a parent from 0 to 800 has its centre at 400, so the screen
        // spans -112 to 912.
        const int centerX = parentArea.GetCenter().x;
        return {centerX - screenWidth / 2, parentArea.top, centerX + screenWidth / 2, parentArea.top + screenHeight};
    }
    case ScreenLayoutMode::Full:
        return parentArea;
    }
    return {};
}

void FrontEndScreen::RenderFrameOverDisplay() const
{
    PaintPanelFill(*this, FindDisplayArea(*this));
    PaintPanelEdge(*this, GetArea());
}

void FrontEndScreen::Show()
{
    if (IsVisible())
        return;
    // The visibility changes before the hook runs, so an override of OnScreenOpened already finds
    // the screen visible.
    SetVisible(true);
    OnScreenOpened();
}

void FrontEndScreen::Hide()
{
    if (!IsVisible())
        return;
    SetVisible(false);
    OnScreenClosed();
}

void FrontEndScreen::UpdateLayout()
{
    const Window* parent = GetParent();
    // Without a parent there is nothing to measure from, so the area becomes empty.
    SetArea(parent ? CalcScreenArea(layoutMode, parent->GetArea()) : Rectangle{});
}

void FrontEndScreen::PlayOpenSound()
{
    SoundSystem& sounds = SoundSystem::Get();
    if (sounds.AreUISoundsEnabled())
        sounds.PlayUISoundEvent(UISoundEvent::WindowOpen);
}

void FrontEndScreen::RenderAfterChildren(Point /*cursor*/)
{
    if (!versionGame || versionGame->IsGameRunning())
        return;
    const TextFormat bottomRight{
        .horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Bottom, .noClip = true};
    AddTextPaintItem(versionText, FindDisplayArea(*this), Color(NamedColor::White), FontId::Debugger, bottomRight);
}

} // namespace Velk
