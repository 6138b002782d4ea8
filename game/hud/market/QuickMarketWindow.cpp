/*
 * Places the quick market strip against the top-right corner of its parent, draws its backdrop and
 * outlines, and holds the windows for metal, crystal and the raiding pirates. Areas and brushes
 * are named in Describe; Render picks among them each frame by two conditions, the form of the top
 * bar's right cap and whether pirates raid.
 */
#include "game/hud/market/QuickMarketWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/hud/topbar/TopWindow.h"

namespace Velk
{

QuickMarketWindow::QuickMarketWindow(const Galaxy& galaxy, const TopWindow* topBar, const NPCScreen* npcScreen)
    : Window(u"QuickMarketWindow"), galaxy(galaxy), topBar(topBar), metalWindow(galaxy, npcScreen, ResourceType::Metal),
      crystalWindow(galaxy, npcScreen, ResourceType::Crystal), pirateWindow(galaxy, npcScreen)
{
    // Hidden until a change of the setting or the HUD's check in each frame shows it.
    SetVisible(false);
    AddDescribedChildren(*this);
    UseDefinition(*this, u"QuickMarket");
}

QuickMarketWindow::~QuickMarketWindow()
{
    // The children are members and are destroyed before the Window base, so they are detached
    // while they still exist.
    RemoveAllChildren();
}

void QuickMarketWindow::Describe(Fields& fields)
{
    fields("topRightRefArea", topRightRefArea);
    fields("highResTopRightRefArea", highResTopRightRefArea);
    fields("backdropArea", backdropArea);
    fields("noPiratesBackdropArea", noPiratesBackdropArea);
    fields("backdrop", backdrop);
    fields("highResBackdrop", highResBackdrop);
    fields("noPiratesBackdrop", noPiratesBackdrop);
    fields("noPiratesHighResBackdrop", noPiratesHighResBackdrop);
    fields("metalWindow", metalWindow);
    fields("crystalWindow", crystalWindow);
    fields("pirateWindow", pirateWindow);
}

void QuickMarketWindow::OnSettingChanged(SettingKey key)
{
    if (key == SettingKey::ShowQuickNPCWindow)
        SetVisible(Settings::Get().GetBool(key));
}

void QuickMarketWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    // Both areas count from the parent's top-right corner: a left of -200 in a parent whose right
    // edge is 1920 lands at 1720.
    const Rectangle& place = IsRightCapHighRes() ? highResTopRightRefArea : topRightRefArea;
    SetArea(place.Offset(parent->GetArea().GetTopRight()));
}

QuickMarketResourceWindow& QuickMarketWindow::GetResourceWindow(ResourceType resource)
{
    // A resource other than crystal gets the metal window.
    return resource == ResourceType::Crystal ? crystalWindow : metalWindow;
}

void QuickMarketWindow::Render(Point /*cursor*/)
{
    // The right cap changes its form with the screen's width, which the window follows at once.
    UpdateLayout();
    const bool isHighRes = IsRightCapHighRes();
    const bool arePiratesGone = galaxy.GetPirateRaidSystem().GetState() == PirateRaidSystem::State::Inactive;
    // The backdrop counts from the window's own corner, so it needs the area that UpdateLayout has
    // just set.
    const Rectangle area = (arePiratesGone ? noPiratesBackdropArea : backdropArea).Offset(GetArea().GetTopLeft());
    const BrushRef& brush = arePiratesGone ? (isHighRes ? noPiratesHighResBackdrop : noPiratesBackdrop)
                                           : (isHighRes ? highResBackdrop : backdrop);
    RenderStretchedBrush(brush.GetBrush(), area);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(area, NamedColor::Blue);
    painter.OutlineArea(GetArea(), NamedColor::Yellow);
}

bool QuickMarketWindow::IsRightCapHighRes() const
{
    // Without a top bar the small form is used.
    return topBar && topBar->GetRightCap().IsHighRes();
}

} // namespace Velk
