#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

class Fields;

/// How one state of a stateful button looks: its icon, and the string identifier of its label.
struct StatefulScreenButtonStateDef
{
    void Describe(Fields& fields);

    BrushRef icon;
    StringId text;
};

/// Hears a stateful button step to another state.
class StatefulScreenButtonCallback
{
public:
    virtual ~StatefulScreenButtonCallback() = default;
    virtual void OnStatefulScreenButtonChanged(ScreenButton& button) = 0;
};

/// A push button that shows one of two states, true or false, and flips between them with each press. Its definition
/// gives the look of each state under "true" and "false".
class StatefulBoolScreenButton final : public ScreenButton
{
public:
    /// The callback, which may be null, is borrowed; it hears of the new button at once, so that its owner can set the
    /// starting value.
    StatefulBoolScreenButton(StringView name, StatefulScreenButtonCallback* callback);
    explicit StatefulBoolScreenButton(StatefulScreenButtonCallback* callback)
        : StatefulBoolScreenButton(StringView(), callback)
    {}

    /// The button's own definition, then the two looks, written as they are read.
    void Describe(Fields& fields) override;

    WindowText GetText() const override { return GetCurrentState().text.GetText(); }
    const Brush* GetIconBrush() const override { return GetCurrentState().icon.GetBrush(); }

    bool GetValue() const { return value; }

    /// Tells nobody: the owner sets what it knows already.
    void SetValue(bool newValue) { value = newValue; }

private:
    void OnPressed();
    const StatefulScreenButtonStateDef& GetCurrentState() const { return value ? trueState : falseState; }

    StatefulScreenButtonCallback* callback = nullptr;
    StatefulScreenButtonStateDef trueState;
    StatefulScreenButtonStateDef falseState;
    bool value = false;
};

} // namespace Velk
