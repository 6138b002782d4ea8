#pragma once

#include "game/screens/FrontEndScreen.h"

namespace Velk
{

/// A panel of the screens' look, as a setup or options screen gives its pages, for the docs' pictures.
class PanelScreen final : public FrontEndScreen
{
public:
    /// Lays itself out in the root, on a screen that the caller has sized.
    explicit PanelScreen(Window& root) : FrontEndScreen(u"PanelScreen")
    {
        root.AddChild(*this);
        UpdateLayout();
    }

    /// Takes the page from wherever it lies, `margin` pixels inside the panel's edge.
    void Hold(Window& page, int margin)
    {
        AddChild(page);
        page.SetArea(GetArea().Shrink(margin, margin, margin, margin));
    }

private:
    void Render(Point /*cursor*/) override { RenderFrame(); }
};

} // namespace Velk
