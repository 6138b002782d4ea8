/*
 * Lets the player type a new name for one entity and sends it as a command. Open stores the
 * target, fills the entry and gives it the focus; the enter key sends the name and closes, while
 * Close alone drops the target. Opening and closing both refresh the actions on offer.
 */
#include "game/hud/rename/ChangeNameWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/hud/interface/InterfaceHud.h"
#include "game/hud/interface/UserInterface.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/fleets/RenameEntityCommand.h"

namespace Velk
{

ChangeNameWindow::ChangeNameWindow(CommandSystem& commands, InterfaceHud& hud)
    : Window(u"ChangeNameWindow"), commands(commands), hud(hud), nameEntry(u"nameTextEntry")
{
    nameEntry.SetMaxLength(defaultMaxNameLength);
    AddChild(nameEntry);
    SetVisible(false);
    UseDefinition(*this, u"ChangeNameWindow");
}

void ChangeNameWindow::Describe(Fields& fields)
{
    fields("size", size);
    fields("offsetFromBottomCenter", offsetFromBottomCenter);
}

void ChangeNameWindow::Open(Entity& entity)
{
    target = &entity;
    if (const IName* name = entity.GetIName())
    {
        // The limit is set before the text, so that the name is entered under this entity's own
        // limit and not the previous one's.
        nameEntry.SetMaxLength(name->GetMaxNameLength());
        nameEntry.SetText(name->GetName());
    }
    if (FocusWindow* group = nameEntry.GetFocusGroup())
        group->SetFocus(nameEntry);
    SetVisible(true);
    RefreshSelectionActions();
}

void ChangeNameWindow::Close()
{
    // The target is cleared and the window hidden before the refresh, which then finds no name
    // being typed.
    target = nullptr;
    SetVisible(false);
    RefreshSelectionActions();
}

void ChangeNameWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    const Rectangle& bounds = parent->GetArea();
    // With a parent centred on x 500 and ending at y 800, an offset of (0, 150) and a width of 200
    // put the corner at (400, 650).
    const Point topLeft{bounds.GetCenter().x + offsetFromBottomCenter.x - size.width / 2,
                        bounds.bottom - offsetFromBottomCenter.y};
    const Rectangle area = Rectangle::FromPositionAndSize(topLeft, size);
    SetArea(area);
    nameEntry.SetArea(area);
}

bool ChangeNameWindow::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    // An empty entry sends nothing, yet the window closes below.
    if (target && !nameEntry.GetText().empty())
    {
        RenameEntityCommand rename;
        // The command names the entity by its identifier, as a pointer means nothing to another
        // peer.
        rename.SetEntity(target->GetID());
        rename.SetNewName(nameEntry.GetText());
        commands.SendCommand(rename);
    }
    Close();
    return true;
}

void ChangeNameWindow::RefreshSelectionActions()
{
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->OnSelectionChanged();
    hud.RebuildActionGrid();
}

} // namespace Velk
