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

/// Every other lobby player who plays gives the active player a new quest, in place of the one it has.
class AIGiveQuestDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

/// The owner of the selection's primary entity taunts of a hostile fleet's arrival, as its own rules allow.
class AIForceSendHostileFleetArrivedTauntDebugMenuItem final : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;
};

} // namespace Velk
