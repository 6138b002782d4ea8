/*
 * Lets one description of a record serve both directions: each operator either fills its argument
 * from the input or appends it to the output. Numbers, flags and text units all pass through
 * Number, which keeps the offset that Align relies on.
 */
#include "game/net/transport/wire/WireFields.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace Velk
{

template<std::unsigned_integral Unsigned>
void WireFields::Number(Unsigned& value)
{
    offset += sizeof(value);
    if (IsReading())
    {
        value = Unsigned(input.ReadNumber(sizeof(value)));
        return;
    }

    // The lowest byte leaves first on every machine: 0x0102 in two bytes goes out as 02 01.
    std::uint32_t rest = value;
    for (std::uint8_t& byte : AppendZeros(sizeof(value)))
    {
        byte = std::uint8_t(rest);
        rest >>= CHAR_BIT;
    }
}

std::span<std::uint8_t> WireFields::AppendZeros(int byteCount)
{
    // The returned span points into the output, so it must be filled before anything more is
    // appended.
    output->Resize(output->GetCount() + byteCount);
    return std::span<std::uint8_t>(*output).last(byteCount);
}

void WireFields::operator()(std::uint8_t& value)
{
    Number(value);
}

void WireFields::operator()(bool& value)
{
    std::uint8_t byte = value;
    Number(byte);
    // Any byte but 0 reads as true.
    value = byte != 0;
}

void WireFields::operator()(std::uint32_t& value)
{
    Number(value);
}

void WireFields::operator()(int& value)
{
    auto bits = std::uint32_t(value);
    Number(bits);
    value = int(bits);
}

void WireFields::operator()(float& value)
{
    auto bits = std::bit_cast<std::uint32_t>(value);
    Number(bits);
    value = std::bit_cast<float>(bits);
}

void WireFields::operator()(Os::EndPoint& endPoint)
{
    (*this)(endPoint.port);
    (*this)(endPoint.address);
}

void WireFields::operator()(StringBuffer text)
{
    // What an earlier, longer text left behind the terminator must not leave this machine.
    const std::span<char16_t> units(text.GetData(), text.GetCapacity());
    std::ranges::fill(units.subspan(text.View().size()), u'\0');

    // The whole capacity travels, however short the text, so both ends must use the same capacity.
    for (char16_t& unit : units)
        Number(unit);
    // A peer may fill every unit, so the last is made the terminator whatever arrived.
    units.back() = u'\0';
}

void WireFields::Padding(int byteCount)
{
    offset += byteCount;
    if (IsReading())
        input.Skip(byteCount);
    else
        AppendZeros(byteCount);
}

void WireFields::Align()
{
    constexpr int alignment = 4;
    // Offset 6 gives 2; the outer remainder turns the 4 of an aligned offset into 0.
    Padding((alignment - offset % alignment) % alignment);
}

void WireFields::Rest(ByteSpan& bytes)
{
    // Reading takes all that is left and borrows it from the input, so no field can follow.
    if (IsReading())
        bytes = input.ReadBytes(input.GetRemainingCount());
    else
        std::ranges::copy(bytes, AppendZeros(int(bytes.size())).begin());
}

} // namespace Velk
