/*
 * Asks the client in each Render whether a host test is running and paints the centred notice
 * while it is, so nobody has to show or hide the window as a test starts or ends.
 */
#include "game/screens/online/NOXTestGameHostingStatusWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

NOXTestGameHostingStatusWindow::NOXTestGameHostingStatusWindow(const NOXClient& client)
    : ScreenWindow(u"NOXTestGameHostingStatusWindow"), client(client)
{}

void NOXTestGameHostingStatusWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("fontId", fontId);
    fields("isTestingStringId", isTestingStringId);
}

void NOXTestGameHostingStatusWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
    // Leaves before the text is added, so the notice goes away in the first frame after the test
    // ends.
    if (!client.IsTestingHost())
        return;
    AddTextPaintItem(isTestingStringId.GetText(), GetArea(), HUDColor::Get().GetNegativeColor(GetAlpha()), fontId,
                     Font::GetCenteredTextFormat());
}

} // namespace Velk
