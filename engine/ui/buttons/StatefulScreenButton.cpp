#include "engine/ui/buttons/StatefulScreenButton.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void StatefulScreenButtonStateDef::Describe(Fields& fields)
{
    fields("icon", icon);
    fields("text", text);
}

StatefulBoolScreenButton::StatefulBoolScreenButton(StringView name, StatefulScreenButtonCallback* callback)
    : ScreenButton(name, [this] { OnPressed(); }), callback(callback)
{
    if (callback)
        callback->OnStatefulScreenButtonChanged(*this);
}

void StatefulBoolScreenButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    fields("true", trueState);
    fields("false", falseState);
}

void StatefulBoolScreenButton::OnPressed()
{
    value = !value;
    if (callback)
        callback->OnStatefulScreenButtonChanged(*this);
}

} // namespace Velk
