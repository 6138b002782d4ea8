#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileTreeIndex.h"
#include "engine/foundation/text/DynamicString.h"

#include <cstdint>
#include <optional>

namespace Velk
{

/// When a file was last written: later times are greater, and 0 stands for a missing file.
using FileTime = std::int64_t;

/// What a search does when it finds nothing.
enum class IfMissing
{
    Report,
    StaySilent
};

/// Finds data files in two roots, the primary one first, and answers questions about any file or folder.
///
/// A folder's tree is walked depth first, in the order of the names regardless of case, and no folder is entered twice
/// however links lead to it. A name that begins with a dot is hidden. Any thread may use the static operations.
class FileSystem : public GlobalSystem<FileSystem>
{
public:
    struct FileInfo
    {
        StringView GetName() const { return GetFileNameWithExtension(path); }
        StringView GetNameWithoutExtension() const { return GetFileNameWithoutExtension(path); }

        DynamicString path; ///< Begins with the folder that was searched.
        FileTime lastWriteTime = 0;
    };

    /// Each root ends with a separator, or is empty for the working folder, as both are at first. A secondary root
    /// that is the primary one holds nothing more, and is not searched.
    void SetDataRoots(StringView primary, StringView secondary);

    DynamicString GetPrimaryPath(StringView subFolder = {}) const;
    DynamicString GetSecondaryPath(StringView subFolder = {}) const;
    bool IsSecondaryRootSearched() const { return secondaryPath != primaryPath; }

    /// The sub-folder in the first root that has it, or else the working folder.
    DynamicString GetDataPath(StringView subFolder) const;

    /// The path of the file of that name in the sub-folder's tree, hidden folders apart. Names come from data files and
    /// peers, so one that could lead out of the tree is never found.
    std::optional<DynamicString> FindFile(StringView subFolder, StringView name,
                                          IfMissing ifMissing = IfMissing::Report) const;

    /// The entries of the sub-folder's tree in both roots, as FindFile would walk them, for finding files there again
    /// and again without a walk.
    FileTreeIndex IndexTree(StringView subFolder) const;

    /// The files in the folder's tree that have the extension (".entity", in any case), hidden or not.
    static DynamicVector<FileInfo> FindFiles(StringView folder, StringView extension);

    /// The files in the folder's tree that are not themselves hidden.
    static DynamicVector<FileInfo> FindFiles(StringView folder);

    /// The names of the folders directly in the folder, hidden ones apart.
    static DynamicVector<DynamicString> FindSubFolders(StringView folder);

    /// A checksum of the files that FindFiles lists: their number plus their sizes.
    static std::uint32_t SumFolderSizes(StringView folder);

    /// False for a folder.
    static bool FileExists(const FilePath& path);
    static bool DirectoryExists(const FilePath& path);

    /// The low 32 bits; 0 for a missing file.
    static std::uint32_t GetFileSize(const FilePath& path);
    static FileTime GetLastWriteTime(const FilePath& path);

    /// Creates the folder and those that lead to it; false when it still does not exist.
    static bool CreateFolders(const FilePath& path);

    /// False, without a report, for a folder, a missing file or one that may not be removed.
    static bool RemoveFile(const FilePath& path);

    /// Replaces any file of the new name; false, without a report, when the file could not be renamed.
    static bool RenameFile(const FilePath& from, const FilePath& to);

    /// "PlayerEconomy-12312359.stats", from the local month, day, hour and minute.
    static DynamicString MakeStatsFileName();

private:
    DynamicString primaryPath;
    DynamicString secondaryPath;
};

} // namespace Velk
