#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/text/StringView.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Entity;

/// What the user interface tells the HUD around it after a change that the HUD shows. The inert one shows nothing.
class InterfaceHud
{
public:
    virtual ~InterfaceHud() = default;

    /// The selection changed and the interface has brought its targeting mode and management panel in line: the HUD
    /// refreshes what it shows of the selection.
    virtual void OnSelectionChanged() {}

    /// The management panel, or a switch that the action grid shows, changed: the grid fills its slots anew.
    virtual void RebuildActionGrid() {}

    /// The action of a click on the action grid's slot (0 to 9, row by row), with the first button or else the
    /// second; Invalid for an empty slot.
    virtual UserInputID GetGridSlotAction(int /*slot*/, bool /*isLeftClick*/) const { return UserInputID::Invalid; }

    /// The capital ship spent an ability point or asked to: the ability page of the action grid closes once the ship
    /// has none left to spend.
    virtual void RefreshActionGridForEntity(Entity& /*capitalShip*/) {}

    /// Shows the window in which the player renames the entity, or closes it when it shows.
    virtual void ToggleRenameWindow(Entity& /*entity*/) {}

    /// The entity leaves the galaxy: no window of the HUD keeps it.
    virtual void OnEntityRemoved(Entity& /*entity*/) {}

    /// A loaded game's references are fixed up: the empire window marks the entities pinned in it.
    virtual void RestorePinnedEntities() {}

    /// The empire window shows the entity stacked under another, so that cycling through the selection passes it.
    virtual bool IsFoldedInEmpireWindow(Entity& /*entity*/) const { return false; }

    /// One of the empire window's actions: pinning, selecting the pinned or entities of a kind, folding.
    virtual void PerformEmpireWindowAction(UserInputID /*input*/) {}

    /// A planet colonised or a ship launched: the empire window pins what is the local player's when the settings
    /// ask for that kind.
    virtual void PinIfAutoPinned(Entity& /*entity*/) {}

    /// The way out, one step at a time: from an on-screen button, or else from the keyboard.
    virtual void DoEscapeAction(bool /*fromButton*/) {}

    // The full-screen screens, of which at most one is open: opening one closes the others.

    /// The screen that registered the action as one of its toggles closes when it is open on what the action asks
    /// for, and else opens on the action's page; nothing for an action that toggles no screen.
    virtual void ToggleScreenOfAction(UserInputID /*action*/) {}

    /// The research, player and NPC screens close, and with the flag the escape menu too.
    virtual void CloseScreens(bool /*includingEscapeMenu*/) {}

    /// The whole HUD shows or hides, and the main view's overlays with it.
    virtual void ToggleShown() {}
    virtual bool IsShown() const { return true; }

    /// The quick market and pirate window follows the user's setting, which this flips; nothing is saved.
    virtual void ToggleQuickNPCWindow() {}

    /// A computer player's taunt to the local player, as a line that the speaker whispers in the chat.
    virtual void ShowTaunt(int /*speakerIndex*/, StringView /*line*/) {}

    /// Another player offered the local player an alliance or gave it a quest: the player screen flags its tab.
    virtual void HighlightPlayerTab(int /*playerIndex*/) {}

    /// The local player has won or been defeated: the game-over dialog opens, unless a recording plays.
    virtual void OpenGameOverDialog() {}

    /// The local player changed, or the players are gone: the player screen builds its tabs anew.
    virtual void CreatePlayerTabs() {}

    /// The keyboard types into a text: the chat's entry, a name, or a file's name in the escape menu.
    virtual bool IsTextEntryActive() const { return false; }

    /// The keyboard belongs to the HUD's windows, and its keys act on nothing else: the escape menu is open, or a
    /// text entry is active.
    virtual bool IsInputCaptured() const { return false; }

    /// A game with a local player starts: the chat empties, the empire window starts afresh and the screens close.
    virtual void ResetForNewGame() {}

    /// What the game event under the cursor is about, for the galaxy view to light up; null for none.
    virtual Entity* GetHoveredGameEventEntity() const { return nullptr; }

    /// The point lies inside the shown top bar, its edges excluded.
    virtual bool IsInsideTopBar(Point /*point*/) const { return false; }

    /// An open screen lies over the point, its edges excluded, and hides the galaxy view there from the cursor.
    virtual bool IsInsideOpenScreen(Point /*point*/) const { return false; }
};

} // namespace Velk
