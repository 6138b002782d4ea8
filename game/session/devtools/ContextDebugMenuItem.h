#pragma once

#include "engine/core/debug/DebugMenuItem2.h"

namespace Velk
{

class DebugMenuContext;
class Entity;

/// An item of the developer menu that acts on the game through the menu's context: a label and what it does.
class ContextDebugMenuItem : public DebugMenuItem2
{
public:
    using Perform = void (*)(DebugMenuContext& context, bool isForward);

    /// Both borrowed.
    ContextDebugMenuItem(DebugMenuContext& context, StringView label, Perform perform = nullptr)
        : DebugMenuItem2(label), context(context), perform(perform)
    {}

    void Activate(bool isForward) override
    {
        if (perform)
            perform(context, isForward);
    }

protected:
    DebugMenuContext& context;

private:
    Perform perform = nullptr;
};

/// An item that does one thing to each of a set of entities, inside the next tick; the derived item finds the set.
class EntitiesDebugMenuItem : public DebugMenuItem2
{
public:
    /// The change for one entity, which runs inside the tick.
    using Apply = void (*)(DebugMenuContext& context, bool isForward, Entity& entity);

    /// Both borrowed.
    EntitiesDebugMenuItem(DebugMenuContext& context, StringView label, Apply apply)
        : DebugMenuItem2(label), context(context), apply(apply)
    {}

protected:
    DebugMenuContext& context;
    Apply apply;
};

} // namespace Velk
