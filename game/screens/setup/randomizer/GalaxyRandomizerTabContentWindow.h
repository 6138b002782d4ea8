#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerWindow.h"

namespace Velk
{

/// The setup screens' tab of the galaxy randomizer. Its definition is part of the holding screen's, which registers
/// the window's own definitions through it.
class GalaxyRandomizerTabContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    explicit GalaxyRandomizerTabContentWindow(GalaxyRandomizerWindow::StartPreview startPreview);

    /// The tab's button, and the window's area in the tab.
    void Describe(Fields& fields) override;

    GalaxyRandomizerWindow& GetWindow() { return window; }

private:
    struct WindowPlace : Record
    {
        void Describe(Fields& fields) override;

        Rectangle area; ///< Relative to the tab's top-left corner.
    };

    void OnTabOpened() override { window.RefreshFileList(); }
    void OnAreaChanged() override { window.PlaceInParent(windowPlace.area); }

    GalaxyRandomizerWindow window;
    WindowPlace windowPlace;
};

} // namespace Velk
