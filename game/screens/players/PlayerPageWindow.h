#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class PlayerTabContentWindow;

/// A window on a player's page, which shows what the page's player and the local one are to each other. Its definition
/// places it relative to the page.
class PlayerPageWindow : public Window
{
public:
    void UpdateLayout() override { PlaceInParent(area); }

protected:
    /// The name is borrowed: give a literal. The page and the area, which the window's definition holds, are borrowed.
    PlayerPageWindow(StringView name, PlayerTabContentWindow& page, const Rectangle& area)
        : Window(name), page(page), area(area)
    {}

    PlayerTabContentWindow& page;

private:
    const Rectangle& area;
};

} // namespace Velk
