#include "engine/archive/VersionedFileArchive.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/Fields.h"

#include <memory>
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
    if (FileSystem::FileExists(path))
    {
        if (LoadIfAccepted(version))
            return true;
        KeepRefusedFile(version);
    }
    return SaveDefaults() && LoadIfAccepted(version);
}

/// The choices that the old file holds stay on the disk for the user, who is told where.
void VersionedFileArchive::KeepRefusedFile(int version) const
{
    DynamicString keptName(path.GetDisplayName());
    keptName.Append(keptSuffix);
    const DynamicString why = version == missingVersion ? DynamicString(u"holds no version that this game reads")
                                                        : Format("is of version %d, not %d", version, currentVersion);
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
            fields.GetArchive().WriteInt(versionLabel, currentVersion);
            WriteBody(fields.GetArchive());
        },
        FloatForm::Shortest);
}

bool VersionedFileArchive::LoadIfAccepted(int& version)
{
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
        return false;

    ReadBody(*archive);
    return true;
}

bool VersionedFileArchive::IsAccepted(int version) const
{
    return version == currentVersion || (minimumVersion && version >= *minimumVersion);
}

} // namespace Velk
