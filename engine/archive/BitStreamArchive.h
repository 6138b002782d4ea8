#pragma once

#include "engine/archive/UnlabelledArchive.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Velk
{

/// The encoding of network messages: values packed bit by bit, lowest bit first, with no labels and no gaps.
/// A read beyond the end yields zeros and fails the archive, without a report.
class BitStreamArchive final : public UnlabelledArchive<Archive>
{
public:
    /// An empty stream, for writing.
    BitStreamArchive() = default;

    /// A stream over a copy of a received message, for reading.
    explicit BitStreamArchive(std::span<const std::uint8_t> message);

    /// Goes back to the first bit and forgets a failure, to read the message again or to write the next one.
    void Rewind();

    /// Reads a copy of another message from its first bit, in the room that the last one took.
    void Assign(std::span<const std::uint8_t> message);

    /// The bytes up to the current position: after writing, the message. Its unused last bits are zero.
    std::span<const std::uint8_t> GetMessage() const;

    /// `bitCount` is 1 to 32.
    void ReadBits(Label label, std::uint32_t& value, int bitCount) override;
    void ReadString(Label label, StringBuffer value) override;
    void ReadBool(Label label, bool& value) override;
    void ReadDouble(Label label, double& value) override;
    void ReadFloat(Label label, float& value) override;
    void ReadUnsignedInt(Label label, std::uint32_t& value) override;
    void ReadInt(Label label, int& value) override;
    void ReadInt64(Label label, std::int64_t& value);

    void WriteBits(Label label, std::uint32_t value, int bitCount) override;
    /// Keeps the low byte of each of the first 255 characters.
    void WriteString(Label label, StringView value) override;
    void WriteBool(Label label, bool value) override;
    void WriteDouble(Label label, double value) override;
    void WriteFloat(Label label, float value) override;
    void WriteUnsignedInt(Label label, std::uint32_t value) override;
    void WriteInt(Label label, int value) override;
    void WriteInt64(Label label, std::int64_t value);

    std::int64_t GetRemainingInput() const override;

private:
    std::uint32_t Take(int bitCount);
    std::uint64_t Take64();
    void Put(std::uint32_t value, int bitCount);
    void Put64(std::uint64_t value);

    std::vector<std::uint8_t> bytes;
    std::int64_t position = 0; ///< In bits; never beyond the last byte.
};

} // namespace Velk
