#pragma once

#include "engine/core/debug/DebugMenuItem2.h"

namespace Velk
{

/// Counts the action that the escape menu's network status window is made to show, up or down without bounds.
class ForceEscapeMenuNetworkStatusActionDebugMenuItem final : public DebugMenuItem2
{
public:
    /// The counter is borrowed.
    explicit ForceEscapeMenuNetworkStatusActionDebugMenuItem(int& action)
        : DebugMenuItem2(u"Force Escape Menu Network Status Action"), action(action)
    {}

    void Activate(bool isForward) override { action += isForward ? 1 : -1; }

private:
    int& action;
};

} // namespace Velk
