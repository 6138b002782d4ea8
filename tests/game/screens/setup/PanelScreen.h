#pragma once

#include "game/screens/FrontEndScreen.h"

namespace Velk
{

/// A panel of the screens' look, as a setup or options screen gives its pages, for the docs' pictures.
class PanelScreen final : public FrontEndScreen
{
public:
    PanelScreen() : FrontEndScreen(u"PanelScreen") {}

private:
    void Render(Point /*cursor*/) override { RenderFrame(); }
};

} // namespace Velk
