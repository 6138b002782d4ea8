#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A line of a page of DebugMenu2, which may do something when it is chosen.
class DebugMenuItem2
{
public:
    using Text = FixedString<256>;

    /// The label is borrowed. An item without one is asked for its text in each frame.
    explicit DebugMenuItem2(StringView label = {}) : label(label) {}
    DebugMenuItem2(const DebugMenuItem2&) = delete;
    DebugMenuItem2& operator=(const DebugMenuItem2&) = delete;
    virtual ~DebugMenuItem2() = default;

    Text GetLine() const { return label.empty() ? GetText() : Text(label); }
    virtual Color GetColor() const { return NamedColor::White; }

    /// The reverse choice counts a number down, and steps back through a cycle.
    virtual void Activate(bool /*isForward*/) {}

    /// In each frame in which its page is the current one, whether the menu is shown or not.
    virtual void Update() {}

protected:
    /// The column of an item that shows a name and then a value.
    static constexpr int nameWidth = 30;

    virtual Text GetText() const { return {}; }

private:
    StringView label;
};

} // namespace Velk
