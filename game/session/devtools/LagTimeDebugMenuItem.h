#pragma once

#include "engine/core/debug/DebugMenuItem2.h"

namespace Velk
{

/// A delay in milliseconds that the developer adds to the network or the tick loop, in steps, from 0 to 100 seconds.
class LagTimeDebugMenuItem final : public DebugMenuItem2
{
public:
    static constexpr int maxMilliseconds = 100000;

    /// Both are borrowed.
    LagTimeDebugMenuItem(StringView name, int& milliseconds, int step)
        : name(name), milliseconds(milliseconds), step(step)
    {}

    /// Adds the step, or takes it off, within the bounds.
    void Activate(bool isForward) override;

    /// Red while some lag is set.
    Color GetColor() const override;

protected:
    Text GetText() const override;

private:
    StringView name;
    int& milliseconds;
    int step = 0;
};

} // namespace Velk
