#include "engine/foundation/files/File.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <system_error>
#include <utility>

namespace Velk
{
namespace
{

constexpr std::string_view twoByteLineEnd = "\r\n";

/// Bounds the memory that an endless source such as /dev/zero can take.
constexpr int maxStreamSize = 256 * 1024 * 1024;

/// A file in memory is counted in ints.
constexpr std::size_t maxMemorySize = std::numeric_limits<int>::max();

/// No character takes more bytes of UTF-8 for each of its UTF-16 units.
constexpr int maxBytesPerUnit = 3;

constexpr std::string_view missingLineEndWarning =
    "Missing \\n in %s\n\n"
    "This is a mostly harmless error message usually caused by forgetting to hit enter at the end of an archive file.\n"
    "It is only here to verify that the buffer given to read the string is big enough to hold the string read from "
    "the file.\n"
    "If there is no \\n character then this particular bug can't be properly detected.\n\n"
    "to fix - put a newline at the end of this file.";

/// The bytes of the text's first line, or of as many of its characters as fit into `maxLength` UTF-16 units.
int MeasureLine(std::string_view text, int maxLength)
{
    std::string_view rest = text;
    int size = 0;
    for (int length = 0; !rest.empty();)
    {
        if (rest.starts_with(twoByteLineEnd))
            rest.remove_prefix(1);
        const char32_t character = TakeCodePoint(rest);
        EncodeUtf16(character, [&length](char16_t) { ++length; });
        if (length > maxLength)
            break;

        size = int(text.size() - rest.size());
        if (character == U'\n')
            break;
    }
    return size;
}

} // namespace

File File::Open(const FilePath& path, FileMode mode, FileType type)
{
    File file;
    file.name = path.GetDisplayName();
    file.buffer = std::make_unique_for_overwrite<char[]>(blockSize);
    file.writeBlock = file.buffer.get();
    file.failure = mode == FileMode::Read ? file.OpenInput(path.ToNative()) : file.OpenOutput(path.ToNative(), mode);
    if (file.HasFailed())
    {
        file.Abandon();
        ReportError("Failed to Open File: '%s'\n", file.name);
    }
    else if (type == FileType::Text)
    {
        mode == FileMode::Read ? file.SkipByteOrderMark() : file.Write(byteOrderMark);
    }
    return file;
}

File File::OpenInMemory(StringView name, FileType type, std::size_t expectedBytes, std::string room)
{
    File file;
    file.name = name;
    file.isInMemory = true;
    file.bytesInMemory = std::move(room);
    const std::size_t size =
        std::clamp<std::size_t>(std::max(expectedBytes, file.bytesInMemory.capacity()), blockSize, maxMemorySize);
    // A room too small would be copied into the larger one before it is written over.
    if (file.bytesInMemory.capacity() < size)
        file.bytesInMemory.clear();
    file.bytesInMemory.resize(size);
    file.writeBlock = file.bytesInMemory.data();
    file.writeEnd = int(file.bytesInMemory.size());
    if (type == FileType::Text)
        file.Write(byteOrderMark);
    return file;
}

File File::OpenInRoom(StringView name, std::span<char> room)
{
    File file;
    file.name = name;
    file.isInMemory = true;
    file.isRoomFixed = true;
    file.writeBlock = room.data();
    file.writeEnd = int(std::min(room.size(), maxMemorySize));
    return file;
}

File File::ContinueInMemory(StringView name, std::string written, std::size_t expectedBytes)
{
    File file;
    file.name = name;
    file.isInMemory = true;
    file.bytesInMemory = std::move(written);
    file.position = int(std::min(file.bytesInMemory.size(), maxMemorySize));
    file.bytesInMemory.resize(
        std::clamp<std::size_t>(std::max(expectedBytes, file.bytesInMemory.size()), blockSize, maxMemorySize));
    file.writeBlock = file.bytesInMemory.data();
    file.writeEnd = int(file.bytesInMemory.size());
    return file;
}

bool File::Close()
{
    if (isInMemory)
    {
        Flush();
        if (!isRoomFixed)
            bytesInMemory.resize(std::size_t(position));
        isInMemory = false;
        writeBlock = buffer.get();
        position = writeEnd = digestedBytes = 0;
        return !HasFailed() && !hasOutgrownRoom;
    }
    if (output)
    {
        Flush();
        if (const std::error_code error = HasFailed() ? std::error_code() : output->Commit())
            FailWriting(error);
    }
    Abandon();
    return !HasFailed();
}

void File::Abandon()
{
    input.Close();
    output.reset();
    isInMemory = false;
    bytesInMemory.clear();
    writeBlock = buffer.get();
    position = readEnd = writeEnd = digestedBytes = 0;
    unbufferedBytes = 0;
}

DynamicString File::GetFailure() const
{
    return HasFailed() ? ToUtf16(failure.message()) : std::u16string();
}

std::error_code File::OpenInput(const std::string& path)
{
    if (const std::error_code error = input.OpenForReading(path))
        return error;

    // Files that the operating system makes up as they are read claim to be empty.
    unbufferedBytes = input.GetSize().value_or(0);
    return unbufferedBytes > 0 ? std::error_code() : TakeInStream();
}

std::error_code File::OpenOutput(const std::string& path, FileMode mode)
{
    output = std::make_unique<Os::OutputFile>();
    if (mode == FileMode::Log)
        return output->OpenInPlace(path);

    writeEnd = blockSize;
    return output->OpenReplacement(path);
}

/// Reads a source of unknown size to its end, because readers check what it claims against what it holds.
std::error_code File::TakeInStream()
{
    std::error_code error;
    int capacity = blockSize;
    while (const int count = input.Read({buffer.get() + readEnd, buffer.get() + capacity}, error))
    {
        readEnd += count;
        if (readEnd < capacity)
            continue;
        if (capacity >= maxStreamSize)
            return std::make_error_code(std::errc::file_too_large);

        capacity *= 2;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(larger.get(), buffer.get(), readEnd);
        buffer = std::move(larger);
    }
    return error;
}

/// Moves the unread bytes to the front and adds more behind them; false when there are no more.
bool File::FillBuffer()
{
    if (unbufferedBytes == 0)
        return false;

    std::memmove(buffer.get(), buffer.get() + position, readEnd - position);
    readEnd -= std::exchange(position, 0);

    const auto room = std::size_t(std::min<std::int64_t>(blockSize - readEnd, unbufferedBytes));
    const int count = input.Read({buffer.get() + readEnd, room}, failure);
    readEnd += count;
    unbufferedBytes = count > 0 ? unbufferedBytes - count : 0;
    if (HasFailed())
        ReportError("File GetString - Error Encountered. [ File = %s ]\n", name);
    return count > 0;
}

int File::ReadAcrossBlocks(char* bytes, int size)
{
    assert(!output);
    int stored = 0;
    while (stored < size && (position < readEnd || FillBuffer()))
    {
        const int count = int(GetBuffered().copy(bytes + stored, size - stored));
        position += count;
        stored += count;
    }
    return stored;
}

std::string_view File::Peek(int size)
{
    assert(!output && size <= blockSize);
    while (readEnd - position < size)
    {
        if (!FillBuffer())
            break;
    }
    return GetBuffered().substr(0, size);
}

std::int64_t File::Skip(std::int64_t size)
{
    std::int64_t skipped = 0;
    while (skipped < size && (position < readEnd || FillBuffer()))
    {
        const int count = int(std::min<std::int64_t>(size - skipped, readEnd - position));
        position += count;
        skipped += count;
    }
    return skipped;
}

void File::SkipByteOrderMark()
{
    if (Peek(int(byteOrderMark.size())) == byteOrderMark)
        position += int(byteOrderMark.size());
}

/// A line that is long, crosses the end of the buffer or is the last.
std::string_view File::ReadUnusualLine(int maxLength, bool warnsOfPiece)
{
    const std::string_view text = Peek(std::min((maxLength + 1) * maxBytesPerUnit, blockSize));
    const std::string_view line = TakeLine(MeasureLine(text, maxLength));
    const bool isPiece = GetRemainingBytes() > 0;
    if (!line.empty() && !line.ends_with('\n') && (warnsOfPiece || !isPiece))
        ReportWarning(missingLineEndWarning, name);
    return line;
}

bool File::GetString(StringBuffer line)
{
    const std::string_view bytes = ReadLine(line.GetMaxLength());
    if (!bytes.empty())
        line.AssignUtf8(bytes);
    return !bytes.empty();
}

void File::WriteText(StringView text)
{
    Write(ToUtf8(text));
}

void File::WriteAcrossBlocks(const char* bytes, int size)
{
    assert(!input.IsOpen());
    if (isInMemory)
    {
        if (GrowInMemory(size))
            Write(bytes, size);
        return;
    }
    Flush();
    if (size < writeEnd)
        Write(bytes, size);
    else
        WriteThrough(std::string_view(bytes, size));
}

/// Room for `size` more bytes at least, and for as many again as the file holds, so that a file that grows by small
/// writes is copied a few times only; false where the file may not grow so far, and the write is dropped.
bool File::GrowInMemory(int size)
{
    const std::size_t needed = std::size_t(position) + std::size_t(size);
    if (isRoomFixed)
    {
        hasOutgrownRoom = true;
        return false;
    }
    if (needed > maxMemorySize)
    {
        // What was written stays, but the file is no longer whole.
        if (!HasFailed())
            FailWriting(std::make_error_code(std::errc::file_too_large));
        return false;
    }
    bytesInMemory.resize(std::clamp(2 * bytesInMemory.size(), needed, maxMemorySize));
    writeBlock = bytesInMemory.data();
    writeEnd = int(bytesInMemory.size());
    return true;
}

void File::Flush()
{
    if (!isInMemory)
        return WriteThrough(std::string_view(buffer.get(), std::exchange(position, 0)));
    if (digest)
        digest->Add(std::string_view(writeBlock + digestedBytes, std::size_t(position - digestedBytes)));
    digestedBytes = position;
}

void File::WriteDigestTrailer()
{
    if (!digest)
        return;
    Flush();
    const std::string trailer = digest->MakeTrailer();
    digest.reset();
    Write(trailer);
}

void File::HideEnd(std::int64_t size)
{
    // A file of known size is read in blocks; any other was taken in whole.
    if (unbufferedBytes > 0)
        unbufferedBytes = std::max<std::int64_t>(0, unbufferedBytes - size);
    else
        readEnd = int(std::max<std::int64_t>(position, readEnd - size));
}

void File::WriteThrough(std::string_view bytes)
{
    if (digest)
        digest->Add(bytes);
    if (!output || HasFailed())
        return;
    if (const std::error_code error = output->Write(bytes))
        FailWriting(error);
}

void File::FailWriting(std::error_code error)
{
    // Remembered before it is reported, because this file may be the error log.
    failure = error;
    ReportError("Failed to Write File '%s': %s.\n", name, GetFailure());
}

} // namespace Velk
