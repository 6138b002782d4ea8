#pragma once

#include "platform/os/FileHandle.h"

#include <span>
#include <string>
#include <system_error>

namespace Velk::Os
{

/// A file being written, without a buffer. Opened as a replacement it is a draft beside its destination, which stays
/// as it was until Commit; a draft that is not committed leaves no trace.
///
/// Opening one makes the process ignore the signals for a file-size limit and for a closed pipe, so that both arrive
/// as errors.
class OutputFile
{
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { RemoveDraft(); }

    /// The destination keeps its permissions, and a symbolic link to it stays a link. A read-only one is refused.
    /// What cannot be replaced (a pipe, a device, /dev/stdout) is opened in place.
    std::error_code OpenReplacement(const std::string& path);

    /// Creates or empties the file itself.
    std::error_code OpenInPlace(const std::string& path);

    std::error_code Write(std::span<const char> bytes) { return file.Write(bytes); }

    /// Closes the file and puts a draft in the place of its destination, in one step.
    std::error_code Commit();

    /// Removes the drafts that processes which no longer run left in the folder, ended between naming a draft and
    /// putting it in its place.
    static void RemoveAbandonedDrafts(const std::string& folder);

private:
    std::error_code Locate(const std::string& path);
    std::error_code FollowLinks();
    std::error_code CreateDraft(unsigned permissions);
    std::error_code NameDraft();
    void RemoveDraft();

    FileHandle file;
    FileHandle folder;     ///< Holds the destination and the draft. Closed when writing in place.
    std::string name;      ///< The destination's, within the folder.
    std::string draftName; ///< Empty while the draft has no name, and so vanishes even if the process is killed.
    bool replacesFile = false;
};

} // namespace Velk::Os
