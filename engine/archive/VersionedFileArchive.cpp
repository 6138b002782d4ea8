#include "engine/archive/VersionedFileArchive.h"

#include "engine/archive/FileArchiveSystem.h"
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

} // namespace

VersionedFileArchive::VersionedFileArchive(FilePath path, ArchiveType type, int currentVersion,
                                           std::optional<int> minimumVersion)
    : path(std::move(path)), type(type), currentVersion(currentVersion), minimumVersion(minimumVersion)
{}

bool VersionedFileArchive::Load()
{
    if (FileSystem::FileExists(path) && LoadIfAccepted())
        return true;
    return SaveDefaults() && LoadIfAccepted();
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

bool VersionedFileArchive::LoadIfAccepted()
{
    const std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenReadArchive(path);
    if (!archive)
        return false;

    int version = missingVersion;
    archive->ReadInt(versionLabel, version);
    if (!IsAccepted(version))
        return false;

    ReadBody(*archive);
    return true;
}

bool VersionedFileArchive::IsAccepted(int version) const
{
    return version == currentVersion || (minimumVersion && version >= *minimumVersion);
}

} // namespace Velk
