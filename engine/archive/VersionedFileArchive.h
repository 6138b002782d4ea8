#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/files/FilePath.h"

#include <optional>

namespace Velk
{

class Archive;

/// Base of the files of settings, which begin with a version so that an outdated one is never half-read.
class VersionedFileArchive
{
public:
    virtual ~VersionedFileArchive() = default;

    /// A file that is missing, no archive or of a version that is not accepted is first replaced by SaveDefaults; one
    /// that is there is first kept beside it, under its name and ".old", with a report. Returns whether the body was
    /// read; it is not when that replacement fails.
    bool Load();

    /// Writes the version and the present contents, which before the first Load are the defaults.
    ArchiveResult SaveDefaults() const;

protected:
    /// `type` is the encoding to write. Without a minimum only the current version is accepted; with one, any version
    /// from there up.
    VersionedFileArchive(FilePath path, ArchiveType type, int currentVersion,
                         std::optional<int> minimumVersion = std::nullopt);

    virtual void ReadBody(Archive& archive) = 0;
    virtual void WriteBody(Archive& archive) const = 0;

private:
    /// The version is that of the file, or -1 when it gave none.
    bool LoadIfAccepted(int& version);
    void KeepRefusedFile(int version) const;
    bool IsAccepted(int version) const;

    FilePath path;
    ArchiveType type = ArchiveType::Text;
    int currentVersion = 0;
    std::optional<int> minimumVersion;
};

} // namespace Velk
