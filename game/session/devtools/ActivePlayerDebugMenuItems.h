#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;

/// Hands the local user's seat to the next lobby player who plays, Human or AI; never in a network game.
class ChangeActivePlayerDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// Lets the computer take over the active player's decisions and units, or hands them back.
class ChangeActivePlayerIsAIDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The active player becomes one of the next of the game's races, after the last the first, with its research made
/// again for that race.
class ChangePlayerRaceDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The active player's lobby colour steps to the next of the ten, and everything owned shows its owner's colour anew.
class ChangePlayerColorDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The active player's theme index moves by one, unchecked: the theme lookup copes with an index out of range.
class ChangePlayerThemeDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The active player's picture index moves by one, unchecked as the theme's.
class ChangePlayerPictureDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

} // namespace Velk
