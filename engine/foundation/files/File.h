#pragma once

#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/StringBuffer.h"
#include "platform/os/FileHandle.h"
#include "platform/os/OutputFile.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace Velk
{

enum class FileMode
{
    Read,
    Write, ///< All or nothing: the file appears, or replaces the old one, only when Close succeeds.
    Log    ///< Empties the file and passes each write on at once, so that a crash loses nothing.
};

enum class FileType
{
    Text, ///< UTF-8. Writing begins with a byte-order mark, and reading skips one.
    Binary
};

/// A file open for buffered reading or writing. It reports its first failure, remembers why, and from then on reads
/// and writes nothing.
///
///     File file = File::Open(path, FileMode::Write, FileType::Text);
///     if (!file)
///         return false;
///     file.Printf("%d Files...\n", count);
///     return file.Close();
class File
{
public:
    /// A file that is not open.
    File() = default;

    /// On failure the result is not open, and says why.
    [[nodiscard]] static File Open(const FilePath& path, FileMode mode, FileType type);

    /// A file that keeps what is written in memory, for whoever writes it out later; `name` is for messages. Room for
    /// `expectedBytes` is taken at once, so that a file about that large is never copied as it grows. The file is
    /// written into `room`, the bytes of an earlier file, when that holds as much: they are written over where they
    /// stand, and only what lies beyond them is cleared, so that a file made again and again takes no new memory.
    [[nodiscard]] static File OpenInMemory(StringView name, FileType type, std::size_t expectedBytes = 0,
                                           std::string room = {});

    /// A binary file in memory that is written into `room`, which the caller keeps, and never grows, so that another
    /// thread may write it without taking memory of its own: a write that the room cannot take is dropped, and the
    /// file has outgrown its room, which it tells nobody. What it holds is the room's start.
    [[nodiscard]] static File OpenInRoom(StringView name, std::span<char> room);

    /// A file in memory that goes on from `written`, the whole of a file in memory that was closed, as if it had not
    /// been: what is written follows those bytes, which are kept where they stand. Room for `expectedBytes` in all is
    /// taken at once.
    [[nodiscard]] static File ContinueInMemory(StringView name, std::string written, std::size_t expectedBytes = 0);

    bool IsOpen() const { return input.IsOpen() || output != nullptr || isInMemory; }
    explicit operator bool() const { return IsOpen(); }

    /// Completes what was written; false when that or anything before it failed.
    bool Close();

    /// Closes the file and drops what FileMode::Write has collected, as destroying it does.
    void Abandon();

    /// What a file in memory held when it was closed; empty after that, and for any other file.
    std::string TakeBytes() { return std::move(bytesInMemory); }

    /// Of a file opened in a room: a write was dropped because the room could not take it.
    bool HasOutgrownRoom() const { return hasOutgrownRoom; }

    /// The path that it was opened with, for messages.
    StringView GetName() const { return name; }

    bool HasFailed() const { return bool(failure); }

    /// Why it failed, in the words of the operating system: "No space left on device".
    DynamicString GetFailure() const;

    // Reading. A view of the buffer stays valid until more is read; a call at the end of the file reads nothing.

    /// Returns how many bytes it stored: fewer than `size` only at the end of the file.
    int Read(void* bytes, int size)
    {
        if (size > readEnd - position)
            return ReadAcrossBlocks(static_cast<char*>(bytes), size);
        std::memcpy(bytes, buffer.get() + position, size);
        position += size;
        return size;
    }

    /// The next bytes, which stay unread: `size` of them, unless the file ends first. `size` is at most blockSize.
    std::string_view Peek(int size);

    /// Returns how many bytes it passed over.
    std::int64_t Skip(std::int64_t size);

    /// For a file that was opened as binary and turns out to be text.
    void SkipByteOrderMark();

    /// The UTF-8 bytes of the next line with its "\n", which also stands for "\r\n"; empty at the end of the file.
    /// A line of more than `maxLength` UTF-16 units comes in pieces. A result without a line end draws a warning.
    std::string_view ReadLine(int maxLength) { return ReadLine(maxLength, true); }

    /// As ReadLine, for a reader that reports a long line itself: its first piece draws no warning, and can be told
    /// by its missing line end while the file goes on.
    std::string_view ReadLineOrPiece(int maxLength) { return ReadLine(maxLength, false); }

    /// ReadLine into a string, as much as that holds. At the end of the file: false, and the string stays as it was.
    bool GetString(StringBuffer line);

    /// Known for a pipe too, which is taken in whole when it is opened.
    std::int64_t GetRemainingBytes() const { return unbufferedBytes + (readEnd - position); }

    /// Before the first read: the last `size` bytes are not read, as if the file ended before them.
    void HideEnd(std::int64_t size);

    // Writing.

    void Write(const void* bytes, int size)
    {
        if (size > writeEnd - position)
            return WriteAcrossBlocks(static_cast<const char*>(bytes), size);
        std::memcpy(writeBlock + position, bytes, size);
        position += size;
    }

    void Write(std::string_view bytes)
    {
        if (!bytes.empty())
            Write(bytes.data(), int(bytes.size()));
    }

    /// Room in the buffer for at most `size` bytes, to be written in place and kept with Commit, so that a text that
    /// is printed there is not copied again; null where the buffer cannot hold so many, and the bytes are written as
    /// usual. Nothing else is written between the two.
    char* GetRoom(int size)
    {
        if (size <= writeEnd - position)
            return writeBlock + position;
        if (isInMemory)
            return GrowInMemory(size) ? writeBlock + position : nullptr;
        if (size >= writeEnd)
            return nullptr;
        Flush();
        return writeBlock + position;
    }

    /// The room's bytes up to `end` are written.
    void Commit(const char* end) { position = int(end - writeBlock); }

    /// Of a file in memory, which can go back over what it holds: how many bytes were written, and so where the next
    /// write goes; null for any other file.
    std::optional<int> GetOffsetInMemory() const { return isInMemory ? std::optional(position) : std::nullopt; }

    /// Of a file in memory, before it is sealed or closed: writes the bytes again at an offset that GetOffsetInMemory
    /// gave, over those that were written there.
    void WriteOver(int offset, const void* bytes, int size)
    {
        // A room that dropped a write may lack the bytes to write over, and holds nothing whole.
        if (hasOutgrownRoom)
            return;
        assert(isInMemory && offset >= digestedBytes && offset + size <= position);
        std::memcpy(writeBlock + offset, bytes, size);
    }

    template<class... Arguments>
    void Printf(FormatText format, const Arguments&... arguments)
    {
        WriteText(Format(format, arguments...));
    }

    /// Before anything leaves the buffer: the digest of every byte written, those since opening included, is kept.
    void StartDigest() { digest.emplace(); }

    /// Just before Close: the trailer that seals what was written with its digest.
    void WriteDigestTrailer();

    static constexpr int blockSize = 64 * 1024;

    /// What a text file begins with.
    static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

private:
    std::error_code OpenInput(const std::string& path);
    std::error_code OpenOutput(const std::string& path, FileMode mode);
    std::error_code TakeInStream();

    std::string_view GetBuffered() const { return {buffer.get() + position, std::size_t(readEnd - position)}; }
    bool FillBuffer();
    int ReadAcrossBlocks(char* bytes, int size);
    std::string_view TakeLine(int size)
    {
        char* const line = buffer.get() + position;
        position += size;
        // "\r\n" stands as "\n".
        if (size > 1 && line[size - 1] == '\n' && line[size - 2] == '\r')
        {
            --size;
            line[size - 1] = '\n';
        }
        return {line, std::size_t(size)};
    }

    /// Text files are read line by line, so the usual line, whole in the buffer, is taken here.
    std::string_view ReadLine(int maxLength, bool warnsOfPiece)
    {
        // A line has no more units than bytes, so one that ends this early needs no counting.
        const std::size_t lineEnd = GetBuffered().substr(0, std::size_t(maxLength)).find('\n');
        return lineEnd != std::string_view::npos ? TakeLine(int(lineEnd) + 1)
                                                 : ReadUnusualLine(maxLength, warnsOfPiece);
    }
    std::string_view ReadUnusualLine(int maxLength, bool warnsOfPiece);

    void WriteText(StringView text);
    void WriteAcrossBlocks(const char* bytes, int size);
    bool GrowInMemory(int size);
    void WriteThrough(std::string_view bytes);
    void Flush();
    void FailWriting(std::error_code error);

    DynamicString name;
    std::error_code failure;
    Os::FileHandle input;
    std::unique_ptr<Os::OutputFile> output;
    bool isInMemory = false;
    /// A file in memory is written straight into these, which it grows as they fill; once it is closed, they are what
    /// it holds.
    std::string bytesInMemory;
    bool isRoomFixed = false;         ///< Of a file in memory that is written into a room of the caller's.
    bool hasOutgrownRoom = false;     ///< Of a file in memory that may not grow: a write was dropped.
    int digestedBytes = 0;            ///< Of a file in memory: how many of its bytes the digest has taken.
    std::optional<FileDigest> digest; ///< Of what was written, when asked for.

    std::unique_ptr<char[]> buffer;
    char* writeBlock = nullptr;       ///< Where writes go: the buffer, or the bytes of a file in memory.
    int position = 0;                 ///< Of the next byte in the buffer, or in the bytes of a file in memory.
    int readEnd = 0;                  ///< Where the bytes to be read end; 0 when writing.
    int writeEnd = 0;                 ///< Where the room for writing ends; 0 when reading, and for a log.
    std::int64_t unbufferedBytes = 0; ///< What the file holds beyond the buffer.
};

} // namespace Velk
