#include "engine/archive/FileArchiveSystem.h"

#include "engine/archive/BinaryFileArchive.h"
#include "engine/archive/TextFileArchive.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

constexpr std::string_view binaryMark = "BIN";
constexpr std::string_view textMark = "TXT";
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
    const std::string_view start = file.Peek(binaryHeaderSize);
    for (int missing = binaryHeaderSize - int(start.size()); missing > 0; --missing)
        ReportShortRead(file, 1, 0);

    if (start.starts_with(binaryMark))
    {
        file.Skip(binaryHeaderSize);
        return ArchiveType::Binary;
    }

    file.SkipByteOrderMark();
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
    return std::make_unique<BinaryFileArchive>(std::move(file));
}

Opening OpenReader(const FilePath& path, FloatForm floatForm)
{
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    const ArchiveType type = file ? SkipHeader(file) : ArchiveType::Invalid;
    if (type != ArchiveType::Invalid)
        return {.archive = CreateArchive(type, std::move(file), floatForm)};

    ReportWarning("Could not detect if Archive File is Binary or Text: %s", file.GetName());
    return {.failure = file.HasFailed() ? file.GetFailure() : u"the file is neither a text nor a binary archive"};
}

/// A setting can hold any number for the type; whatever is not Text is written as Binary.
Opening OpenWriter(const FilePath& path, ArchiveType type, FloatForm floatForm)
{
    File file = File::Open(path, FileMode::Write, type == ArchiveType::Text ? FileType::Text : FileType::Binary);
    if (!file)
        return {.failure = file.GetFailure()};

    WriteHeader(file, type);
    return {.archive = CreateArchive(type, std::move(file), floatForm)};
}

ArchiveResult DescribeAndClose(Opening opening, Fields (*makeFields)(Archive&), const DescribeFile& describe)
{
    if (!opening.archive)
        return {.failure = std::move(opening.failure)};

    Fields fields = makeFields(*opening.archive);
    std::optional<ReadingPlace> place;
    if (fields.IsReading())
        place.emplace(*opening.archive);
    describe(fields);
    place.reset();
    return FileArchiveSystem::CloseArchive(std::move(opening.archive));
}

} // namespace

ArchiveType FileArchiveSystem::DetectArchiveType(const FilePath& path)
{
    File file = File::Open(path, FileMode::Read, FileType::Binary);
    return file ? SkipHeader(file) : ArchiveType::Invalid;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenReadArchive(const FilePath& path, FloatForm floatForm)
{
    return OpenReader(path, floatForm).archive;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenWriteArchive(const FilePath& path, ArchiveType type,
                                                                 FloatForm floatForm)
{
    return OpenWriter(path, type, floatForm).archive;
}

std::unique_ptr<FileArchive> FileArchiveSystem::OpenMemoryWriteArchive(StringView name, ArchiveType type,
                                                                       FloatForm floatForm)
{
    File file = File::OpenInMemory(name, type == ArchiveType::Text ? FileType::Text : FileType::Binary);
    WriteHeader(file, type);
    return CreateArchive(type, std::move(file), floatForm);
}

ArchiveResult FileArchiveSystem::CloseArchive(std::unique_ptr<FileArchive> archive)
{
    return archive->Close();
}

ArchiveResult FileArchiveSystem::CloseMemoryArchive(std::unique_ptr<FileArchive> archive, std::string& bytes)
{
    ArchiveResult result = archive->Close();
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
    return LoadFields(path, [&](Fields& fields) { fields.Inline(record); });
}

ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, const Archivable& record)
{
    return SaveFields(path, type, [&](Fields& fields) { record.Write(fields.GetArchive()); });
}

ArchiveResult LoadRecord(const FilePath& path, Label label, Archivable& record)
{
    return LoadFields(path, [&](Fields& fields) { fields(label, record); });
}

ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, Label label, const Archivable& record)
{
    return SaveFields(path, type, [&](Fields& fields) { fields.GetArchive().WriteArchivable(label, record); });
}

} // namespace Velk
