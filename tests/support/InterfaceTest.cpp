#include "tests/support/InterfaceTest.h"

#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/SoundFiles.h"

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
    // The sounds that its definitions name, beside the interface's own.
    LoadUISounds();
    StringSystem::Get().Reload();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    HUDColor::Get().Load();
}

} // namespace Velk
