/*
 * Supplies interface tests with a window whose state they can set and read. shipCount feeds the
 * count label and decides whether the launch button is enabled, while launches records how that
 * button was pressed.
 */
#pragma once

#include "engine/foundation/records/Fields.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"

#include <vector>

namespace Velk
{

/// A window as the game writes them, whose definition is "FleetPanel.window".
class FleetPanel final : public ScreenWindow
{
public:
    FleetPanel() : ScreenWindow(u"FleetPanel")
    {
        // The children are members and so are fully constructed before this body runs.
        AddDescribedChildren(*this);
        launchButton.EnableWhen([this] { return shipCount > 0; });
        UseDefinition(*this, u"FleetPanel");
    }

    void Describe(Fields& fields) override
    {
        ScreenWindow::Describe(fields);
        fields("heading", heading);
        fields("countLabel", countLabel);
        fields("launchButton", launchButton);
        fields("closeButton", closeButton);
    }

    int shipCount = 3;
    std::vector<PressKind> launches;

    FixedTextScreenLabel heading;
    ScreenLabel countLabel{[this] { return FormatTempString("%d ships", shipCount); }};
    FixedIconAndTextScreenButton launchButton{[this](PressKind kind) { launches.push_back(kind); }};
    // Closing only hides the window; the object and its children stay alive.
    FixedIconAndTextScreenButton closeButton{[this] { SetVisible(false); }};
};

} // namespace Velk
