#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"

#include <cassert>
#include <variant>

namespace Velk
{

/// The value of a setting: unset, or a string, int, float, bool or colour. It is read as the type that it has, and an
/// unset one is neither read nor written.
class Variant final : public SingleLineRecord
{
public:
    static constexpr int stringCapacity = 256;

    Variant() = default;
    explicit Variant(StringView text) : value(DynamicString(text.substr(0, stringCapacity - 1))) {}
    explicit Variant(const char16_t* text) : Variant(StringView(text)) {}
    explicit Variant(int number) : value(number) {}
    explicit Variant(float number) : value(number) {}
    explicit Variant(bool flag) : value(flag) {}
    explicit Variant(const Color& color) : value(color) {}

    void Describe(Label label, Fields& fields) override;

    bool IsSet() const { return !Is<std::monostate>(); }
    bool HasTypeOf(const Variant& other) const { return value.index() == other.value.index(); }

    /// A string is a DynamicString.
    template<class T>
    bool Is() const
    {
        return std::holds_alternative<T>(value);
    }

    template<class T>
    const T& As() const
    {
        assert(Is<T>() && "The value has another type.");
        return std::get<T>(value);
    }

    bool operator==(const Variant& other) const { return value == other.value; }

private:
    std::variant<std::monostate, DynamicString, int, float, bool, Color> value;
};

} // namespace Velk
