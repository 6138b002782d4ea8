#include "game/screens/npc/NPCScreen.h"

#include "engine/foundation/records/Enum.h"

namespace Velk
{

NPCScreen::NPCScreen() : FrontEndScreen(u"NPCScreen")
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
}

void NPCScreen::SelectPage(NPCScreenPage page)
{
    if (IsValid(page))
        shownPage = page;
}

void NPCScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
