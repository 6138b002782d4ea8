#pragma once

#include "engine/core/debug/DebugMenuItem2.h"

namespace Velk
{

class DebugMenuContext;

/// An item of the developer menu that acts on the game through the menu's context.
class ContextDebugMenuItem : public DebugMenuItem2
{
public:
    /// Both borrowed.
    ContextDebugMenuItem(DebugMenuContext& context, StringView label) : DebugMenuItem2(label), context(context) {}

protected:
    DebugMenuContext& context;
};

} // namespace Velk
