#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Fields.h"
#include "engine/ui/buttons/StatefulScreenButton.h"

namespace Velk
{

/// A push button that steps through the values of an enumeration and shows each value's own icon and text. A right
/// click steps back, every other press forward, wrapping around both ways. Its definition gives the look of each value
/// under the value's name, in value order.
template<NamedEnum Enum>
class StatefulEnumScreenButton final : public ScreenButton
{
public:
    /// The callback, which may be null, is borrowed; it hears of the new button at once, as the first value.
    StatefulEnumScreenButton(StringView name, StatefulScreenButtonCallback* callback)
        : ScreenButton(name, [this](PressKind kind) { Step(kind); }), callback(callback)
    {
        TellCallback();
    }
    explicit StatefulEnumScreenButton(StatefulScreenButtonCallback* callback)
        : StatefulEnumScreenButton(StringView(), callback)
    {}

    /// The button's own definition, then one look per value, written as they are read.
    void Describe(Fields& fields) override
    {
        ScreenButton::Describe(fields);
        fields.Keyed("%s", states);
    }

    /// A value that came from a peer or a setting and names no state shows no text and no icon.
    WindowText GetText() const override { return IsValid(state) ? states[state].text.GetText() : StringView(); }
    const Brush* GetIconBrush() const override { return IsValid(state) ? states[state].icon.GetBrush() : nullptr; }

    Enum GetState() const { return state; }

    /// Tells nobody: the owner sets what it knows already.
    void SetState(Enum newState) { state = newState; }

    /// As SetState, then the callback hears of it.
    void ChangeState(Enum newState)
    {
        state = newState;
        TellCallback();
    }

private:
    void Step(PressKind kind)
    {
        const int step = kind == PressKind::SecondaryClick ? -1 : 1;
        const int count = enumCount<Enum>;
        ChangeState(Enum(((int(state) + step) % count + count) % count));
    }

    void TellCallback()
    {
        if (callback)
            callback->OnStatefulScreenButtonChanged(*this);
    }

    StatefulScreenButtonCallback* callback = nullptr;
    EnumArray<Enum, StatefulScreenButtonStateDef> states;
    Enum state = Enum(0);
};

} // namespace Velk
