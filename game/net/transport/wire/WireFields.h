#pragma once

#include "engine/foundation/text/StringBuffer.h"
#include "game/net/transport/wire/Bytes.h"
#include "platform/devices/ByteReader.h"
#include "platform/os/network/EndPoint.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace Velk
{

class WireFields;

/// A struct of a fixed layout on the wire, which its Describe lists.
template<class T>
concept WireRecord = requires(T& record, WireFields& wire)
{
    record.Describe(wire);
};

/// The one reader and writer of wire records: little-endian fields without labels. As with Fields, a record lists its
/// fields once, for both directions. Reading never passes the end of the bytes: it gives zeros there and remembers.
class WireFields
{
public:
    static WireFields Reading(ByteSpan bytes) { return WireFields(bytes, nullptr); }

    /// Appends to the vector.
    static WireFields Writing(ByteVector& bytes) { return WireFields({}, &bytes); }

    bool IsReading() const { return output == nullptr; }
    bool HasRunOut() const { return input.HasRunOut(); }

    // One byte each.

    void operator()(std::uint8_t& value);
    void operator()(bool& value);

    // Four bytes each.

    void operator()(std::uint32_t& value);
    void operator()(int& value);
    void operator()(float& value);
    void operator()(Os::IpAddress& address) { (*this)(address.octets); }

    /// Whatever number is read is kept, named or not.
    template<class Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum& value)
    {
        auto number = std::underlying_type_t<Enum>(value);
        (*this)(number);
        value = Enum(number);
    }

    /// The port, then the address.
    void operator()(Os::EndPoint& endPoint);

    /// As many UTF-16 units as the string's capacity. Zeros follow the text; what is read is always terminated.
    void operator()(StringBuffer text);

    void operator()(WireRecord auto& record) { record.Describe(*this); }

    template<class T, std::size_t Count>
    void operator()(std::array<T, Count>& items)
    {
        for (T& item : items)
            (*this)(item);
    }

    /// Bytes that are sent as zeros and ignored on receipt.
    void Padding(int byteCount);

    /// Padding up to the next multiple of four bytes.
    void Align();

    /// All that remains of the message. Reading borrows it.
    void Rest(ByteSpan& bytes);

private:
    WireFields(ByteSpan input, ByteVector* output) : input(input), output(output) {}

    template<std::unsigned_integral Unsigned>
    void Number(Unsigned& value);

    std::span<std::uint8_t> AppendZeros(int byteCount);

    ByteReader input;
    ByteVector* output;
    int offset = 0;
};

/// Nothing when the bytes are too few. Bytes beyond the record are ignored.
template<WireRecord T>
std::optional<T> DecodeRecord(ByteSpan bytes)
{
    WireFields wire = WireFields::Reading(bytes);
    std::optional<T> record(std::in_place);
    wire(*record);
    if (wire.HasRunOut())
        record.reset();
    return record;
}

ByteVector EncodeRecord(WireRecord auto record)
{
    ByteVector bytes;
    WireFields::Writing(bytes)(record);
    return bytes;
}

} // namespace Velk
