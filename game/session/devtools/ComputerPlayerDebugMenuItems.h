#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

/// Every other lobby player who plays grows happier with the active player, or less happy in reverse.
class AIGiveHappinessDebugMenuItem final : public ContextDebugMenuItem
{
public:
    /// What each choice adds to the happiness, or takes off it.
    static constexpr float happinessStep = 0.1f;

    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

} // namespace Velk
