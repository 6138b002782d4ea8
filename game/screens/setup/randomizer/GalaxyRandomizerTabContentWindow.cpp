/*
 * Embeds the randomizer window in a setup tab: the definition's area record is kept in windowPlace
 * and applied to the window when the tab's area changes, while opening the tab rereads the file
 * list.
 */
#include "game/screens/setup/randomizer/GalaxyRandomizerTabContentWindow.h"

#include "engine/foundation/records/Fields.h"

#include <utility>

namespace Velk
{

GalaxyRandomizerTabContentWindow::GalaxyRandomizerTabContentWindow(GalaxyRandomizerWindow::StartPreview startPreview)
    : FixedIconAndTextTabContentWindow(u"GalaxyRandomizerTabContentWindow"), window(std::move(startPreview))
{
    window.SetPlaceFromDefinition(false);
    AddChild(window);
}

void GalaxyRandomizerTabContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("galaxyRandomizerWindow", windowPlace);
}

void GalaxyRandomizerTabContentWindow::WindowPlace::Describe(Fields& fields)
{
    fields("area", area);
}

} // namespace Velk
