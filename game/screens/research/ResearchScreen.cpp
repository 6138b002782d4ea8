#include "game/screens/research/ResearchScreen.h"

namespace Velk
{

ResearchScreen::ResearchScreen() : FrontEndScreen(u"ResearchScreen")
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
}

void ResearchScreen::SelectField(ResearchField field)
{
    if (IsValid(field))
        shownField = field;
}

void ResearchScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
