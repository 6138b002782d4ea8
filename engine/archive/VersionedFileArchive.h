#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/files/FilePath.h"

#include <optional>
#include <string>

namespace Velk
{

class Archive;

/// Base of the files of settings, which begin with a version so that an outdated one is never half-read.
class VersionedFileArchive
{
public:
    virtual ~VersionedFileArchive() = default;

    /// A file that is missing, no archive or of a version that is not accepted is first replaced by SaveDefaults; one
    /// that is there is first kept beside it, under its name and ".old", with a report. So is one whose body does not
    /// read whole, which is read over what the object held before it, so that nothing of it is half-read. Returns
    /// whether the body was read; it is not when that replacement fails.
    bool Load();

    /// Writes the version and the present contents, which before the first Load are the defaults.
    ArchiveResult SaveDefaults() const;

protected:
    /// `type` is the encoding to write. Without a minimum only the current version is accepted; with one, any version
    /// from there up.
    VersionedFileArchive(FilePath path, ArchiveType type, int currentVersion,
                         std::optional<int> minimumVersion = std::nullopt);

    /// A body that does not read whole is told of in one line beside what its reads report; one that does is checked
    /// by CheckBody.
    virtual void ReadBody(Archive& archive) = 0;
    virtual void WriteBody(Archive& archive) const = 0;

    /// Once a body has read whole: what the object makes of it, such as values held to their bounds, reported as
    /// the object's own. Returns whether the object now holds what the body said; where it does not, the file is
    /// written again with what it holds, so that the next load finds that and has nothing to say.
    virtual bool CheckBody() { return true; }

private:
    enum class Reading
    {
        Refused, ///< No archive, or a version that is not accepted.
        Damaged, ///< A body that does not read whole.
        Amended, ///< Read whole, and taken otherwise than it is written.
        Read
    };

    /// The version is that of the file, or -1 when it gave none; `damage` says why a damaged body does not read whole.
    Reading LoadIfAccepted(int& version, DynamicString& damage);
    /// Puts back what the object held before a damaged body was read, from `before`, the file that it made then.
    bool RestoreFrom(const std::string& before);
    std::string WriteToMemory() const;
    DynamicString DescribeRefusal(int version) const;
    void KeepRefusedFile(StringView why) const;
    bool IsAccepted(int version) const;

    FilePath path;
    ArchiveType type = ArchiveType::Text;
    int currentVersion = 0;
    std::optional<int> minimumVersion;
};

} // namespace Velk
