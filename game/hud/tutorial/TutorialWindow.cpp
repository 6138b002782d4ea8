#include "game/hud/tutorial/TutorialWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void TutorialWindow::Def::Describe(Fields& fields)
{
    fields("okButton", okButton);
    fields("backdropArea", backdropArea);
    fields("okButtonArea", okButtonArea);
    fields("alternateBackdropArea", alternateBackdropArea);
    fields("alternateOkButtonArea", alternateOkButtonArea);
    fields("messageWidth", messageWidth);
    fields("borderWidth", borderWidth);
}

TutorialWindow::TutorialWindow() : Window(u"TutorialWindow")
{
    AddChild(def.okButton);
    SetVisible(false);
}

void TutorialWindow::Close()
{
    if (IsVisible())
    {
        if (SoundSystem* sounds = SoundSystem::Find())
            sounds->PlaySound(u"WINDOWCLOSE");
        SetVisible(false);
    }
    messageStringId = {};
    highlightAreas.Clear();
}

void TutorialWindow::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

} // namespace Velk
