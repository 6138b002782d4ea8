#include "tests/support/InterfaceTest.h"

#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

void InterfaceTest::RestartInterface()
{
    Restart();
    StartInterface();
}

GameDataInterfaceTest::GameDataInterfaceTest()
{
    CopyData("data");
    StringSystem::Get().Reload();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    HUDColor::Get().Load();
}

} // namespace Velk
