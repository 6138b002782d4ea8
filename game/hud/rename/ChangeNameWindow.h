#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/textentries/TextEntry.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class CommandSystem;
class Entity;
class InterfaceHud;

/// The small entry at the bottom centre of the HUD in which the player renames a capital ship or a planet. The accept
/// key sends the new name to every peer as a command and closes the window; the escape action and a change of the
/// selection close it without renaming.
class ChangeNameWindow final : public Window, public WindowDef
{
public:
    /// The entry's length before a window opens on an entity, which then sets its own.
    static constexpr int defaultMaxNameLength = 24;

    /// The commands and the HUD are borrowed.
    ChangeNameWindow(CommandSystem& commands, InterfaceHud& hud);

    /// "size", "offsetFromBottomCenter".
    void Describe(Fields& fields) override;

    /// The entry shows the entity's name and takes the keyboard.
    void Open(Entity& entity);

    /// Renames nothing.
    void Close();

    /// Null while closed.
    Entity* GetTarget() const { return target; }
    TextEntry& GetNameEntry() { return nameEntry; }

    void UpdateLayout() override;

private:
    bool OnKeyEvent(const KeyEvent& event) override;

    /// What the action grid and the targeting mode offer depends on whether a name is being typed.
    void RefreshSelectionActions();

    CommandSystem& commands;
    InterfaceHud& hud;
    Size size;
    Point offsetFromBottomCenter; ///< y: pixels from the parent's bottom up to the window's top.
    TextEntry nameEntry;
    Entity* target = nullptr;
};

} // namespace Velk
