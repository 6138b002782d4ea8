/*
 * Loads a versioned file of settings and, where that fails, tries to put one in its place that
 * does load. Load first keeps the object's state as bytes in memory. LoadIfAccepted then reads the
 * version, goes on to the body only if that version is accepted, and sorts the outcome into the
 * readings by which Load chooses its next step. A file that replaces a missing, refused or damaged
 * one is read back through the same function.
 */
#include "engine/archive/VersionedFileArchive.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/Fields.h"

#include <memory>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

constexpr Label versionLabel = "Version";
constexpr int missingVersion = -1;

/// Added to the name of a file that is not read, which is kept beside the new one.
constexpr StringView keptSuffix = u".old";

} // namespace

VersionedFileArchive::VersionedFileArchive(FilePath path, ArchiveType type, int currentVersion,
                                           std::optional<int> minimumVersion)
    : path(std::move(path)), type(type), currentVersion(currentVersion), minimumVersion(minimumVersion)
{}

bool VersionedFileArchive::Load()
{
    int version = missingVersion;
    DynamicString damage;
    if (FileSystem::FileExists(path))
    {
        // Taken before any reading, since ReadBody works on the object itself and RestoreFrom
        // needs the state from before it.
        const std::string before = WriteToMemory();
        switch (LoadIfAccepted(version, damage))
        {
        case Reading::Read:
            return true;
        // The object already holds the body here, so the result does not depend on whether the
        // save succeeds.
        case Reading::Amended:
            SaveDefaults();
            return true;
        // The old file has to be renamed first, because RestoreFrom writes to the same path.
        case Reading::Damaged:
            KeepRefusedFile(Format("does not read whole, as %s", damage));
            return RestoreFrom(before);
        case Reading::Refused:
            KeepRefusedFile(DescribeRefusal(version));
            break;
        }
    }
    // Reached with no file or a refused one. ReadBody has not run in either case, so what is saved
    // is what the object held on entry.
    return SaveDefaults() && LoadIfAccepted(version, damage) == Reading::Read;
}

DynamicString VersionedFileArchive::DescribeRefusal(int version) const
{
    if (version == missingVersion)
        return u"holds no version that this game reads";
    return Format("is of version %d, not %d", version, currentVersion);
}

/// The choices that the old file holds stay on the disk for the user, who is told where.
void VersionedFileArchive::KeepRefusedFile(StringView why) const
{
    DynamicString keptName(path.GetDisplayName());
    keptName.Append(keptSuffix);
    if (FileSystem::RenameFile(path, FilePath(keptName)))
        ReportWarning("%s %s: it is kept as %s, and the defaults are used.\n", path.GetDisplayName(), why, keptName);
    else
        ReportWarning("%s %s, and cannot be kept: the defaults replace it.\n", path.GetDisplayName(), why);
}

ArchiveResult VersionedFileArchive::SaveDefaults() const
{
    // A setting read back must be the value that was written, and the user reads the file too.
    return SaveFields(
        path, type,
        [this](Fields& fields) {
            // The version goes first because LoadIfAccepted reads it before it decides on the
            // body.
            fields.GetArchive().WriteInt(versionLabel, currentVersion);
            WriteBody(fields.GetArchive());
        },
        FloatForm::Shortest);
}

/// The file that SaveDefaults would write now.
std::string VersionedFileArchive::WriteToMemory() const
{
    std::unique_ptr<FileArchive> archive =
        FileArchiveSystem::OpenMemoryWriteArchive(path.GetDisplayName(), type, FloatForm::Shortest);
    archive->WriteInt(versionLabel, currentVersion);
    WriteBody(*archive);
    std::string bytes;
    FileArchiveSystem::CloseMemoryArchive(std::move(archive), bytes);
    return bytes;
}

bool VersionedFileArchive::RestoreFrom(const std::string& before)
{
    // The file is closed before it is read back, and a close that fails ends the attempt there
    // with false.
    File file = File::Open(path, FileMode::Write, FileType::Binary);
    file.Write(before);
    int version = missingVersion;
    DynamicString damage;
    return file.Close() && LoadIfAccepted(version, damage) == Reading::Read;
}

VersionedFileArchive::Reading VersionedFileArchive::LoadIfAccepted(int& version, DynamicString& damage)
{
    // Load passes the same variable twice, so the version of a refused file is cleared before its
    // replacement is read.
    version = missingVersion;
    std::unique_ptr<FileArchive> archive;
    {
        // What a file that is not read sets off is said in the one line about keeping it.
        const HeldReports headerReports;
        archive = FileArchiveSystem::OpenReadArchive(path);
        if (archive)
            archive->ReadInt(versionLabel, version);
    }
    if (!archive || !IsAccepted(version))
        return Reading::Refused;

    ReadBody(*archive);
    const ArchiveResult result = FileArchiveSystem::CloseArchive(std::move(archive));
    // Only the first cause that applies is told. `damage` has to come in empty, since any text in
    // it after these checks counts as damage.
    if (!result)
        damage = result.failure;
    else if (!result.earlyEnd.IsEmpty())
        damage = Format("it ends early, at %s", result.earlyEnd);
    else if (result.hasUnreadInput)
        damage = Format("it holds more than it reads, from %s", result.firstUnread);
    if (!damage.IsEmpty())
        return Reading::Damaged;
    return CheckBody() ? Reading::Read : Reading::Amended;
}

bool VersionedFileArchive::IsAccepted(int version) const
{
    // With a current version of 5 and a minimum of 3, versions 3, 4 and 6 pass and 2 does not;
    // without a minimum only 5 passes.
    return version == currentVersion || (minimumVersion && version >= *minimumVersion);
}

} // namespace Velk
