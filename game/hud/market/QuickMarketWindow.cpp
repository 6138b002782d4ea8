#include "game/hud/market/QuickMarketWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/hud/topbar/TopWindow.h"

namespace Velk
{

QuickMarketWindow::QuickMarketWindow(const TopWindow* topBar) : Window(u"QuickMarketWindow"), topBar(topBar)
{
    SetVisible(false);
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
    const Rectangle& place = IsRightCapHighRes() ? highResTopRightRefArea : topRightRefArea;
    SetArea(place.Offset(parent->GetArea().GetTopRight()));
}

bool QuickMarketWindow::IsRightCapHighRes() const
{
    return topBar && topBar->GetRightCap().IsHighRes();
}

} // namespace Velk
