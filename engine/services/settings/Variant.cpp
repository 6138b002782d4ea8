#include "engine/services/settings/Variant.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

struct ValueDescriber
{
    void operator()(std::monostate&) const {}
    void operator()(DynamicString& text) const { fields.String(label, text, Variant::stringCapacity); }
    void operator()(auto& value) const { fields(label, value); }

    /// Unlike the other types, a colour does not outlast a read that finds no value.
    void operator()(Color& color) const
    {
        if (fields.IsReading())
            color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        fields(label, color);
    }

    Label label;
    Fields& fields;
};

} // namespace

void Variant::Describe(Label label, Fields& fields)
{
    std::visit(ValueDescriber{label, fields}, value);
}

} // namespace Velk
