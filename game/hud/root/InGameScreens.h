#pragma once

// The in-game screens as they register with the HUD: a row each, with what makes the screen, where it lies among the
// HUD's windows and the actions that toggle it. A new screen is a value of InGameScreenId and a row here.

#include "game/rules/records/UserInputID.h"
#include "game/screens/InGameScreenId.h"

#include <memory>
#include <optional>
#include <span>

namespace Velk
{

class CommandSystem;
class Galaxy;
class InGameScreen;

/// What an in-game screen is made over: the game's galaxy and commands, borrowed for the screen's life.
struct InGameScreenParts
{
    Galaxy& galaxy;
    CommandSystem& commands;
};

/// An action that toggles a screen, and the page on which it opens it.
struct InGameScreenToggle
{
    UserInputID action = UserInputID::Invalid;
    InGameScreenPage page;
};

/// Where a screen lies among the HUD's windows: the chat and the game-event line show over the screens that leave the
/// game running, and under the menu that holds it.
enum class InGameScreenLayer
{
    UnderChat,
    OverChat
};

struct InGameScreenRegistration
{
    InGameScreenId id = InGameScreenId::Count;
    InGameScreenLayer layer = InGameScreenLayer::UnderChat;
    std::span<const InGameScreenToggle> toggles;
    std::unique_ptr<InGameScreen> (*make)(const InGameScreenParts& parts) = nullptr;
};

/// Every in-game screen, in the order of their ids.
std::span<const InGameScreenRegistration> GetInGameScreenRegistrations();

/// The screen that the action toggles, and the page on which it opens; none for an action that toggles no screen.
struct ToggledScreen
{
    InGameScreenId id = InGameScreenId::Count;
    InGameScreenPage page;
};
std::optional<ToggledScreen> FindToggledScreen(UserInputID action);

} // namespace Velk
