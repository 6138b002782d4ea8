#pragma once

#include "engine/core/debug/DebugMenuItem2.h"

namespace Velk
{

/// Shows and toggles a switch. The switch lives with the code that reads it, which so need not know the menu.
class BoolDebugMenuItem : public DebugMenuItem2
{
public:
    /// Both are borrowed.
    BoolDebugMenuItem(StringView name, bool& value) : name(name), value(value) {}

    Color GetColor() const override;
    void Activate(bool isForward) override;

protected:
    Text GetText() const override;

private:
    StringView name;
    bool& value;
};

} // namespace Velk
