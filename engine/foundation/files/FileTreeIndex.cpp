#include "engine/foundation/files/FileTreeIndex.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <utility>

namespace Velk
{

FileTreeIndex::FileTreeIndex(DynamicString primaryPath, DynamicString secondaryPath, DynamicString subFolder)
    : primaryPath(std::move(primaryPath)), secondaryPath(std::move(secondaryPath)), subFolder(std::move(subFolder))
{}

bool FileTreeIndex::IsOf(const FileSystem& files, StringView folder) const
{
    return subFolder == folder && files.GetPrimaryPath() == primaryPath && files.GetSecondaryPath() == secondaryPath;
}

std::string FileTreeIndex::FoldName(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char letter) { return char(ToUpper(letter)); });
    return folded;
}

void FileTreeIndex::AddEntry(StringView folder, const std::string& name)
{
    std::vector<DynamicString>& holders = folders[FoldName(name)];
    // A folder's entries come together, so a folder that holds several spellings of a name is last in the list.
    if (holders.empty() || holders.back() != folder)
        holders.emplace_back(folder);
}

std::optional<DynamicString> FileTreeIndex::FindFile(const FileSystem& files, StringView name,
                                                     IfMissing ifMissing) const
{
    const bool isPlainName = IsContainedPath(name) && GetFileNameWithExtension(name).size() == name.size();
    if (const auto found = isPlainName ? folders.find(FoldName(ToUtf8(name))) : folders.end(); found != folders.end())
        for (const DynamicString& folder : found->second)
            if (DynamicString path = JoinPath(folder, name); FileSystem::FileExists(path))
                return path;
    return files.FindFile(subFolder, name, ifMissing);
}

} // namespace Velk
