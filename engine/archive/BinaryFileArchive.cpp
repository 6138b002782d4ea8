/*
 * Reads and writes archive values as raw little-endian bytes, with no labels in the file, so a
 * reader must ask for values in the order and types in which they were written. Strings and framed
 * records carry a 32-bit length before them. Reads go through ReadRaw, which notes where the value
 * began, and error places are worked out from that note. What is read also feeds a checksum,
 * though the lengths do not. A read that runs out of bytes reports it, marks the input as ended
 * and fails the archive.
 */
#include "engine/archive/BinaryFileArchive.h"

#include "engine/foundation/errors/Errors.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

static_assert(std::endian::native == std::endian::little, "Values are copied to and from files as they lie in memory.");

constexpr int bytesPerUnit = sizeof(char16_t);

} // namespace

/// The bytes that the file lacks keep their old contents. Every read of a value begins here.
bool BinaryFileArchive::ReadRaw(auto& value)
{
    // Taken before the read moves on, since OnUnkeptValue and DescribePlace turn it into the
    // offset at which the value starts.
    remainingAtValue = file.GetRemainingBytes();
    const int actualBytes = file.Read(&value, sizeof(value));
    if (actualBytes == sizeof(value))
        return true;
    FailShortRead(sizeof(value), actualBytes);
    return false;
}

void BinaryFileArchive::ReadNumber(auto& value)
{
    // The checksum is fed even after a short read, with whatever the value then holds.
    ReadRaw(value);
    AddToCheckSum(value);
}

void BinaryFileArchive::WriteRaw(auto value)
{
    file.Write(&value, sizeof(value));
}

void BinaryFileArchive::ReadString(Label label, StringBuffer value)
{
    std::uint32_t length = 0;
    if (ReadRaw(length))
        ReadUnits(value, length);
    // The text is shorter than its stored length when the buffer was too small or the file ended
    // early. Either way it is noted as not kept.
    if (value.View().size() < length)
        NoteUnkeptValue(label);
    AddToCheckSum(CalculateCheckSumOfString(value));
}

/// Passes over what the text cannot hold, to stay in step.
void BinaryFileArchive::ReadUnits(StringBuffer text, std::int64_t length)
{
    // The length counts UTF-16 units. With room for 4 units and a length of 6, 8 bytes are read
    // and the other 4 skipped.
    const int keptLength = int(std::min<std::int64_t>(length, text.GetMaxLength()));
    const int storedBytes = file.Read(text.GetData(), keptLength * bytesPerUnit);
    // Half a unit at the end of the file is dropped: 5 bytes give 2 units.
    text.Truncate(storedBytes / bytesPerUnit);

    // The sums are in 64 bits because a damaged length can be near 4 billion units, and twice that
    // does not fit in an int.
    const std::int64_t actualBytes = storedBytes + file.Skip((length - keptLength) * bytesPerUnit);
    if (actualBytes < length * bytesPerUnit)
        FailShortRead(length * bytesPerUnit, actualBytes);
}

void BinaryFileArchive::ReadBool(Label, bool& value)
{
    std::uint8_t byte = 0;
    // Any byte but 0 reads as true. After a short read the old value stays.
    if (ReadRaw(byte))
        value = byte != 0;
    AddToCheckSum(value);
}

void BinaryFileArchive::ReadDouble(Label, double& value)
{
    ReadNumber(value);
}

void BinaryFileArchive::ReadFloat(Label, float& value)
{
    ReadNumber(value);
}

void BinaryFileArchive::ReadUnsignedInt(Label, std::uint32_t& value)
{
    ReadNumber(value);
}

void BinaryFileArchive::ReadInt(Label, int& value)
{
    ReadNumber(value);
}

void BinaryFileArchive::ReadFramedArchivable(Label label, Archivable& record)
{
    std::uint32_t length = 0;
    if (!ReadRaw(length))
        return;
    // With 100 bytes left and a length of 30, the frame ends when 70 remain. A record that stops
    // at 75 has 5 bytes skipped for it, and one that goes on to 67 has read 3 too many and fails
    // the archive.
    const std::int64_t remainingAfterFrame = file.GetRemainingBytes() - std::int64_t(length);
    // A frame longer than the rest of the file fails before the record is touched.
    if (remainingAfterFrame < 0)
        return FailShortRead(length, file.GetRemainingBytes());

    // An empty frame leaves the record as it was.
    if (length > 0)
        record.Read(*this);
    const std::int64_t unreadBytes = file.GetRemainingBytes() - remainingAfterFrame;
    if (unreadBytes >= 0)
    {
        // Moves to the frame's end, so that the next value is read from the right place even if
        // the record took less than was written.
        file.Skip(unreadBytes);
        return;
    }
    ReportError("Failed to Read File '%s': the block '%s' of %d bytes was read %d bytes beyond its end.\n",
                file.GetName(), label, length, -unreadBytes);
    Fail("the block '%s' is read beyond its end", label);
}

/// A file in memory takes the record where it goes and its length before it once it is written; any other cannot go
/// back, so the record is written to memory first.
void BinaryFileArchive::WriteFramedArchivable(Label, const Archivable& record)
{
    if (const std::optional<int> lengthOffset = file.GetOffsetInMemory())
    {
        // Holds the place of the length, which is written over below once the record's size is
        // known. The size leaves out these four bytes.
        WriteRaw(std::uint32_t(0));
        const int recordOffset = *file.GetOffsetInMemory();
        record.Write(*this);
        const std::uint32_t length = std::uint32_t(*file.GetOffsetInMemory() - recordOffset);
        file.WriteOver(*lengthOffset, &length, sizeof(length));
        return;
    }
    const DynamicString name(file.GetName());
    // While the record is written the archive's file is the one in memory, so frames nested inside
    // it take the branch above.
    File outer = std::exchange(file, File::OpenInMemory(name, FileType::Binary));
    record.Write(*this);
    file.Close();
    const std::string bytes = file.TakeBytes();
    // The real file must be back before the length and the bytes are written, or they would go to
    // the wrong one.
    file = std::move(outer);
    WriteRaw(std::uint32_t(bytes.size()));
    file.Write(bytes);
}

void BinaryFileArchive::WriteString(Label, StringView value)
{
    WriteRaw(std::uint32_t(value.size()));
    if (!value.empty())
        file.Write(value.data(), int(value.size()) * bytesPerUnit);
}

void BinaryFileArchive::WriteBool(Label, bool value)
{
    WriteRaw(std::uint8_t(value));
}

void BinaryFileArchive::WriteDouble(Label, double value)
{
    WriteRaw(value);
}

void BinaryFileArchive::WriteFloat(Label, float value)
{
    WriteRaw(value);
}

void BinaryFileArchive::WriteUnsignedInt(Label, std::uint32_t value)
{
    WriteRaw(value);
}

void BinaryFileArchive::WriteInt(Label, int value)
{
    WriteRaw(value);
}

/// Only a string, or a name, cannot be kept: a count is kept, even where its surplus is dropped.
void BinaryFileArchive::OnUnkeptValue(Label label)
{
    // For a string the noted place is that of its length, as ReadUnits does not move it.
    NoteMisread(Format("the string of '%s', at byte %d", label, GetOffset(remainingAtValue)));
}

void BinaryFileArchive::DescribePlace(ReportDetails& details) const
{
    details.file = file.GetName();
    details.offset = GetOffset(remainingAtValue);
}

DynamicString BinaryFileArchive::FinishReading()
{
    // An empty answer means that the file was read to its end.
    if (GetRemainingInput() == 0)
        return {};
    return Format("byte %d", GetOffset(GetRemainingInput()));
}

/// From the start of the file, for someone who will look at it byte by byte.
std::int64_t BinaryFileArchive::GetOffset(std::int64_t remainingBytes) const
{
    // With 100 bytes after the header and 60 of them remaining, the offset is the header's size
    // plus 40.
    return binaryHeaderSize + bytesAfterHeader - remainingBytes;
}

void BinaryFileArchive::FailShortRead(std::int64_t desiredBytes, std::int64_t actualBytes)
{
    // The report comes first, while the noted place still belongs to the value that ran short.
    ReportShortRead(file, desiredBytes, actualBytes);
    SetInputEnded();
    Fail("the file ends early");
}

void ReportShortRead(const File& file, std::int64_t desiredBytes, std::int64_t actualBytes)
{
    ReportError("Failed to Read File '%s'. desired read bytes = %d, actual read bytes = %d.\n", file.GetName(),
                desiredBytes, actualBytes);
}

} // namespace Velk
