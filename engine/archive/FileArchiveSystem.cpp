/*
 * Opens archives on files or in memory, chooses their class by encoding, and closes them into a
 * result. A reader's encoding comes from its header, and the archive receives the file positioned
 * just behind that. A sealed read goes through the file twice: once to compare the digest, then
 * again to open it with the trailer hidden. A writer puts out its header before the archive takes
 * over the file. The load and save functions at the end share one path that opens, lets the caller
 * describe the fields, and closes.
 */
#include "engine/archive/FileArchiveSystem.h"

#include "engine/archive/BinaryFileArchive.h"
#include "engine/archive/TextFileArchive.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/records/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

constexpr std::string_view binaryMark = "BIN";
constexpr std::string_view textMark = "TXT";
// Bounds how much of the first line is searched for the text mark, in files and in memory alike.
constexpr int maxTextHeaderLength = 255;

/// An archive, or why there is none.
struct Opening
{
    std::unique_ptr<FileArchive> archive;
    DynamicString failure;
};

/// Tells the encoding and passes over the header. Of a binary one, the last byte may be anything.
ArchiveType SkipHeader(File& file)
{
    // Peek does not move the position, so a file that proves not to be binary is read as text from
    // its first byte.
    const std::string_view start = file.Peek(binaryHeaderSize);
    // Makes one report for every missing byte: a file of 1 byte gives 3.
    for (int missing = binaryHeaderSize - int(start.size()); missing > 0; --missing)
        ReportShortRead(file, 1, 0);

    if (start.starts_with(binaryMark))
    {
        file.Skip(binaryHeaderSize);
        return ArchiveType::Binary;
    }

    file.SkipByteOrderMark();
    // The mark may stand anywhere in the line, not only at its start.
    const bool hasTextMark = file.ReadLine(maxTextHeaderLength).find(textMark) != std::string_view::npos;
    return hasTextMark ? ArchiveType::Text : ArchiveType::Invalid;
}

void WriteHeader(File& file, ArchiveType type)
{
    file.Write(type == ArchiveType::Text ? textMark : binaryMark);
    file.Write("\n");
}

std::unique_ptr<FileArchive> CreateArchive(ArchiveType type, File file, FloatForm floatForm)
{
    if (type == ArchiveType::Text)
        return std::make_unique<TextFileArchive>(std::move(file), floatForm);
    // The float form matters only to text; binary archives do without it.
    return std::make_unique<BinaryFileArchive>(std::move(file));
}

Opening OpenReader(const FilePath& path, FloatForm floatForm, std::int64_t hiddenEnd = 0)
{
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    // Done before the header is looked at, so that neither the detection nor the archive takes the
    // trailer for content.
    if (hiddenEnd > 0)
        file.HideEnd(hiddenEnd);
    const ArchiveType type = file ? SkipHeader(file) : ArchiveType::Invalid;
    // The file is moved away only in this branch, so below it still has its name and its failure
    // to tell.
    if (type != ArchiveType::Invalid)
        return {.archive = CreateArchive(type, std::move(file), floatForm)};

    ReportWarning("Could not detect if Archive File is Binary or Text: %s", file.GetName());
    return {.failure = file.HasFailed() ? file.GetFailure() : u"the file is neither a text nor a binary archive"};
}

/// What a file's trailer says of the bytes before it, and how many bytes the trailer takes.
struct DigestVerdict
{
    enum class Kind
    {
        // No trailer was recognised, or the file could not be opened. Neither counts as a
        // mismatch, and OpenSealedReadArchive goes on to open the file.
        Unsealed,
        Matching,
        Differing
    };
    Kind kind = Kind::Unsealed;
    // How much OpenReader must hide: 0 when unsealed, and one byte more than
    // FileDigest::trailerSize when the trailer's line end has become CR LF.
    int trailerSize = 0;
};

/// A text file that a copy between machines gave CR LF line ends is sealed as it was written, with LF.
std::string WithoutCarriageReturns(std::string_view bytes)
{
    std::string lines;
    lines.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at)
    {
        // Drops a carriage return only directly before a line feed, so "a\r\nb\rc" becomes
        // "a\nb\rc". The bounds test keeps one that is the last byte.
        if (!(bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n'))
            lines += bytes[at];
    }
    return lines;
}

/// Reads the whole file once, as its archive will read it again. `read`, when given, receives what the archive will
/// read: the bytes before the trailer, with the line ends that they were sealed with.
DigestVerdict CheckDigest(const FilePath& path, std::string* read)
{
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    // Leaves `read` untouched; the opening that follows gives the reason.
    if (!file)
        return {};
    std::string bytes;
    bytes.resize(std::size_t(file.GetRemainingBytes()));
    // Shrinks the buffer to what was really read, in case that is less than the file promised.
    bytes.resize(std::size_t(file.Read(bytes.data(), int(bytes.size()))));
    // A view into `bytes`, so it must not be used once that string has been shortened or moved
    // from.
    const std::string_view whole = bytes;

    const auto judge = [read](std::uint64_t stored, std::string sealed, int trailerSize) {
        FileDigest digest;
        // The digest must take in the bytes before they are moved into `read`, which receives them
        // even when the digest differs.
        digest.Add(sealed);
        if (read)
            *read = std::move(sealed);
        return DigestVerdict{digest.Get() == stored ? DigestVerdict::Kind::Matching : DigestVerdict::Kind::Differing,
                             trailerSize};
    };
    const std::size_t size = std::size_t(FileDigest::trailerSize);
    // Asks for at least one byte before the trailer, and also covers the CR LF form, which is one
    // byte longer. A file that is nothing but a trailer thus counts as unsealed.
    if (whole.size() >= size + 1)
    {
        if (const auto stored = FileDigest::ReadTrailer(whole.substr(whole.size() - size)))
        {
            bytes.resize(bytes.size() - size);
            return judge(*stored, std::move(bytes), FileDigest::trailerSize);
        }
        if (whole.ends_with("\r\n"))
        {
            std::string trailer(whole.substr(whole.size() - size - 1));
            // For a trailer of n bytes the last n + 1 were taken, and the carriage return at index
            // n - 1 is removed to restore the written form. The bytes before it need the same
            // treatment, or their digest could not match.
            trailer.erase(trailer.size() - 2, 1);
            if (const auto stored = FileDigest::ReadTrailer(trailer))
                return judge(*stored, WithoutCarriageReturns(whole.substr(0, whole.size() - size - 1)),
                             FileDigest::trailerSize + 1);
        }
    }
    // Without a seal the bytes are passed on whole, with their line ends as they are.
    if (read)
        *read = std::move(bytes);
    return {};
}

void WriteHeader(File& file, ArchiveType type, FileSeal seal)
{
    // The header is still in the buffer, so the digest covers it.
    WriteHeader(file, type);
    if (seal == FileSeal::Digest)
        file.StartDigest();
}

/// A setting can hold any number for the type; whatever is not Text is written as Binary.
Opening OpenWriter(const FilePath& path, ArchiveType type, FloatForm floatForm, FileSeal seal = FileSeal::None)
{
    File file = File::Open(path, FileMode::Write, type == ArchiveType::Text ? FileType::Text : FileType::Binary);
    if (!file)
        return {.failure = file.GetFailure()};

    WriteHeader(file, type, seal);
    return {.archive = CreateArchive(type, std::move(file), floatForm)};
}

ArchiveResult DescribeAndClose(Opening opening, Fields (*makeFields)(Archive&), const DescribeFile& describe)
{
    if (!opening.archive)
        return {.failure = std::move(opening.failure)};

    Fields fields = makeFields(*opening.archive);
    std::optional<ReadingPlace> place;
    // Only reading has a place in the input to add to reports.
    if (fields.IsReading())
        place.emplace(*opening.archive);
    describe(fields);
    // The place refers to the archive, which CloseArchive destroys, so it has to go first.
    place.reset();
    return FileArchiveSystem::CloseArchive(std::move(opening.archive));
}

} // namespace

ArchiveType FileArchiveSystem::DetectArchiveType(const FilePath& path)
{
    // Uses a file of its own, so a caller that wants the contents opens the path again.
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    return file ? SkipHeader(file) : ArchiveType::Invalid;
}

ArchiveType FileArchiveSystem::DetectArchiveType(std::string_view file)
{
    if (file.starts_with(binaryMark))
        return ArchiveType::Binary;
    if (file.starts_with(File::byteOrderMark))
        file.remove_prefix(File::byteOrderMark.size());
    // Without a line feed, find returns the largest size, and the minimum then limits the search
    // to 255 bytes.
    const std::string_view firstLine = file.substr(0, std::min(file.find('\n'), std::size_t(maxTextHeaderLength)));
    return firstLine.find(textMark) != std::string_view::npos ? ArchiveType::Text : ArchiveType::Invalid;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenReadArchive(const FilePath& path, FloatForm floatForm)
{
    // Only null tells the caller of a failure; the reason is dropped here.
    return OpenReader(path, floatForm).archive;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenSealedReadArchive(const FilePath& path, FloatForm floatForm,
                                                                      DynamicString& failure, std::string* read)
{
    const DigestVerdict verdict = CheckDigest(path, read);
    // Only a mismatch refuses the file. An unsealed one is opened like any other, with nothing
    // hidden.
    if (verdict.kind == DigestVerdict::Kind::Differing)
    {
        failure = u"its bytes are not those that it was written with: its digest does not match them";
        return nullptr;
    }
    Opening opening = OpenReader(path, floatForm, verdict.trailerSize);
    // Set on both outcomes, so a reason left from an earlier call does not survive a successful
    // opening.
    failure = std::move(opening.failure);
    return std::move(opening.archive);
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenWriteArchive(const FilePath& path, ArchiveType type,
                                                                 FloatForm floatForm, FileSeal seal)
{
    return OpenWriter(path, type, floatForm, seal).archive;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenMemoryWriteArchive(StringView name, ArchiveType type,
                                                                       FloatForm floatForm, FileSeal seal,
                                                                       std::size_t expectedBytes, std::string room,
                                                                       RecordRunSize* runSize)
{
    File file = File::OpenInMemory(name, type == ArchiveType::Text ? FileType::Text : FileType::Binary, expectedBytes,
                                   std::move(room));
    WriteHeader(file, type, seal);
    if (type == ArchiveType::Text)
        return CreateArchive(type, std::move(file), floatForm);
    // Built here and not by CreateArchive because SetRunSize belongs to the binary class. A text
    // archive leaves the run size unused. The pointer is kept, so what it points to must outlive
    // the archive's use of it.
    auto archive = std::make_unique<BinaryFileArchive>(std::move(file));
    archive->SetRunSize(runSize);
    return archive;
}

ArchiveResult FileArchiveSystem::CloseArchive(std::unique_ptr<FileArchive> archive)
{
    // Takes ownership, so the archive is destroyed on return. It must not be null.
    return archive->Close();
}

std::unique_ptr<FileArchive> FileArchiveSystem::ContinueMemoryWriteArchive(StringView name, ArchiveType type,
                                                                           std::string written, FloatForm floatForm,
                                                                           std::size_t expectedBytes)
{
    // Neither writes a header nor starts a digest: new values follow directly on the bytes in
    // `written`.
    return CreateArchive(type, File::ContinueInMemory(name, std::move(written), expectedBytes), floatForm);
}

ArchiveResult FileArchiveSystem::CloseMemoryArchive(std::unique_ptr<FileArchive> archive, std::string& bytes)
{
    ArchiveResult result = archive->Close();
    // Taken after Close, so that a digest trailer is among them. A failure empties `bytes`, so no
    // partial archive reaches the caller.
    bytes = result ? archive->GetFile().TakeBytes() : std::string();
    return result;
}

ArchiveResult LoadFields(const FilePath& path, const DescribeFile& describe, FloatForm floatForm)
{
    return DescribeAndClose(OpenReader(path, floatForm), Fields::Reading, describe);
}

ArchiveResult SaveFields(const FilePath& path, ArchiveType type, const DescribeFile& describe, FloatForm floatForm)
{
    return DescribeAndClose(OpenWriter(path, type, floatForm), Fields::Writing, describe);
}

ArchiveResult LoadRecord(const FilePath& path, Archivable& record)
{
    // Inlines the record's fields at the top level of the file, as the unlabelled SaveRecord
    // writes them.
    return LoadFields(path, [&](Fields& fields) { fields.Inline(record); });
}

ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, const Archivable& record)
{
    // The record is const, so it writes straight to the archive behind the fields.
    return SaveFields(path, type, [&](Fields& fields) { record.Write(fields.GetArchive()); });
}

ArchiveResult LoadRecord(const FilePath& path, Label label, Archivable& record)
{
    // Expects the record nested under its label, which is how the labelled SaveRecord stores it;
    // the two forms are not interchangeable in an encoding that keeps labels.
    return LoadFields(path, [&](Fields& fields) { fields(label, record); });
}

ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, Label label, const Archivable& record)
{
    return SaveFields(path, type, [&](Fields& fields) { fields.GetArchive().WriteArchivable(label, record); });
}

} // namespace Velk
