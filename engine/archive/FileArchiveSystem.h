#pragma once

// Most loaders and savers are one call of the functions at the end of this file:
//
//     LoadRecord(path, "MeshData", mesh);
//     SaveRecord(path, ArchiveType::Binary, "MeshData", mesh);
//     LoadFields(path, [&](Fields& fields) { fields.List("brushCount", "brush", brushes); });

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/archive/FileArchive.h"
#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Record.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velk
{

struct RecordRunSize;

/// Opens and closes archive files. A file's header tells its encoding, so no loader needs to know which it is.
/// It has no state, and so needs no start-up.
class FileArchiveSystem
{
public:
    FileArchiveSystem() = delete;

    /// Invalid for a file that cannot be opened or is no archive.
    static ArchiveType DetectArchiveType(const FilePath& path);

    /// Of the whole of a file in memory, as its header tells it.
    static ArchiveType DetectArchiveType(std::string_view file);

    /// Null, after a report, for a file that cannot be opened or is no archive. It is opened once, so a pipe will do.
    static std::unique_ptr<FileArchive> OpenReadArchive(const FilePath& path, FloatForm floatForm = FloatForm::Plain);

    /// A file that carries the trailer of its digest is checked against it first, and read as if it ended before it;
    /// one without it is read as OpenReadArchive reads it. Null, with the reason, for a file that cannot be opened, is
    /// no archive, or whose bytes are no longer those that its digest was made of. `read`, when given, receives the
    /// bytes that the archive reads, its header among them: those before the trailer, with the line ends that they
    /// were sealed with, which are the file as it was written.
    static std::unique_ptr<FileArchive> OpenSealedReadArchive(const FilePath& path, FloatForm floatForm,
                                                              DynamicString& failure, std::string* read = nullptr);

    /// Null, after a report, for a file that cannot be created. What is written replaces the old file only when
    /// CloseArchive succeeds: an archive that has failed, or is destroyed without being closed, leaves it alone.
    /// A sealed file ends with the trailer of the digest of its bytes, which OpenSealedReadArchive checks.
    static std::unique_ptr<FileArchive> OpenWriteArchive(const FilePath& path, ArchiveType type,
                                                         FloatForm floatForm = FloatForm::Plain,
                                                         FileSeal seal = FileSeal::None);

    /// An archive that keeps its file in memory, to be written out whole later; `name` is for messages. A file of
    /// about `expectedBytes` is made without copying what it holds as it grows, in the `room` of an earlier file's
    /// bytes where that holds it, as File::OpenInMemory makes one. A binary archive whose writer keeps the size of its
    /// long runs of records in `runSize` writes them in pieces on other threads.
    static std::unique_ptr<FileArchive> OpenMemoryWriteArchive(StringView name, ArchiveType type,
                                                               FloatForm floatForm = FloatForm::Plain,
                                                               FileSeal seal = FileSeal::None,
                                                               std::size_t expectedBytes = 0, std::string room = {},
                                                               RecordRunSize* runSize = nullptr);

    /// An archive in memory that goes on from `written`, the whole file of one that CloseMemoryArchive closed, of the
    /// same type: what is written follows the last of its writes, as if it had not been closed. Room for
    /// `expectedBytes` in all is taken at once.
    static std::unique_ptr<FileArchive> ContinueMemoryWriteArchive(StringView name, ArchiveType type,
                                                                   std::string written,
                                                                   FloatForm floatForm = FloatForm::Plain,
                                                                   std::size_t expectedBytes = 0);

    /// A reader needs closing only for the verdict on what it read.
    static ArchiveResult CloseArchive(std::unique_ptr<FileArchive> archive);

    /// Closes an archive of OpenMemoryWriteArchive and hands over the whole file; empty when the writing failed.
    static ArchiveResult CloseMemoryArchive(std::unique_ptr<FileArchive> archive, std::string& bytes);
};

/// Lists the fields of a whole file.
using DescribeFile = std::function<void(Fields&)>;

/// Opens the file, reads what `describe` lists, and closes it. Without an archive to read, `describe` is not called.
ArchiveResult LoadFields(const FilePath& path, const DescribeFile& describe, FloatForm floatForm = FloatForm::Plain);

/// Writes what `describe` lists: all of it, or the old file stays as it was.
ArchiveResult SaveFields(const FilePath& path, ArchiveType type, const DescribeFile& describe,
                         FloatForm floatForm = FloatForm::Plain);

// A file that holds the fields of one record.
ArchiveResult LoadRecord(const FilePath& path, Archivable& record);
ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, const Archivable& record);

// A file that holds one record, nested under a label.
ArchiveResult LoadRecord(const FilePath& path, Label label, Archivable& record);
ArchiveResult SaveRecord(const FilePath& path, ArchiveType type, Label label, const Archivable& record);

} // namespace Velk
