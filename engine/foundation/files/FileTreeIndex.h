#pragma once

#include "engine/foundation/text/DynamicString.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velk
{

class FileSystem;
enum class IfMissing;

/// The entries of a sub-folder's tree in both data roots, listed once, so that finding a file there by name walks no
/// folder: the answer is FileSystem::FindFile's, from the folders that hold an entry of that name, in the order in
/// which that search would try them. A name that none holds, such as one of a file made since, a path of several
/// parts and one that could lead out of the tree are searched for on the disk, as FindFile does.
class FileTreeIndex
{
public:
    /// Made by FileSystem::IndexTree.
    FileTreeIndex(DynamicString primaryPath, DynamicString secondaryPath, DynamicString subFolder);

    /// Whether the index is of this sub-folder under the file system's present roots.
    bool IsOf(const FileSystem& files, StringView folder) const;

    std::optional<DynamicString> FindFile(const FileSystem& files, StringView name, IfMissing ifMissing) const;

    /// For FileSystem::IndexTree, in the order of the search: an entry of the folder, file or folder.
    void AddEntry(StringView folder, const std::string& name);

    /// The key of an entry's name: its bytes with the letters of ASCII in upper case, as the file layer matches names.
    static std::string FoldName(std::string_view name);

private:
    DynamicString primaryPath;
    DynamicString secondaryPath;
    DynamicString subFolder;
    /// By folded name, the folders that hold an entry of that name, each once, in the order of the search.
    std::unordered_map<std::string, std::vector<DynamicString>> folders;
};

} // namespace Velk
