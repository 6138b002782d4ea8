#include "game/hud/playback/PlaybackWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

PlaybackWindow::PlaybackWindow() : Window(u"PlaybackWindow")
{
    SetVisible(false);
}

void PlaybackWindow::Describe(Fields& fields)
{
    fields("topRightRefArea", topRightRefArea);
}

void PlaybackWindow::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(topRightRefArea.Offset(parent->GetArea().GetTopRight()));
}

} // namespace Velk
