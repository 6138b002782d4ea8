#include "engine/foundation/files/FilePath.h"

#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Folders.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr StringView separators = u"\\/";

bool IsSeparator(char16_t unit)
{
    return separators.find(unit) != separators.npos;
}

/// The length of the "C:" that a path may begin with.
int GetDriveLength(StringView path)
{
    const bool hasDrive = path.size() >= 2 && path[1] == u':' && ToUpper(path[0]) != ToLower(path[0]);
    return hasDrive ? 2 : 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return ToUpper(x) == ToUpper(y); });
}

/// How the folder spells the name. Of several spellings the lowest wins, so that the disk's order decides nothing.
std::optional<std::string> FindSpelling(const std::string& folder, const std::string& name)
{
    if (name.empty() || Os::GetFileStatus(folder + name))
        return name;

    std::optional<std::string> spelling;
    for (const Os::FolderEntry& entry : Os::ListFolder(folder.empty() ? "." : folder))
    {
        if (EqualsNoCase(entry.name, name) && (!spelling || entry.name < *spelling))
            spelling = entry.name;
    }
    return spelling;
}

std::string MatchLetterCase(std::string path)
{
    for (std::size_t start = 0; start < path.size();)
    {
        const std::size_t length = std::min(path.find('/', start), path.size()) - start;
        const std::optional<std::string> spelling = FindSpelling(path.substr(0, start), path.substr(start, length));
        if (!spelling)
            break;
        path.replace(start, length, *spelling);
        start += length + 1;
    }
    return path;
}

} // namespace

FilePath FilePath::Native(std::string_view bytes)
{
    FilePath path = ToUtf16(bytes);
    path.nativeBytes = bytes;
    return path;
}

std::string FilePath::ToNative() const
{
    // The operating system would cut the path at a zero. The empty path names nothing.
    if (displayName.View().find(u'\0') != StringView::npos)
        return {};
    if (nativeBytes)
        return *nativeBytes;

    std::string path = ToUtf8(displayName);
    std::ranges::replace(path, '\\', '/');
    return Os::GetFileStatus(path) ? path : MatchLetterCase(path);
}

StringView GetFileNameWithExtension(StringView path)
{
    path.remove_prefix(GetDriveLength(path));
    return path.substr(path.find_last_of(separators) + 1);
}

StringView GetFileExtension(StringView path)
{
    const StringView name = GetFileNameWithExtension(path);
    return name.substr(std::min(name.rfind(u'.'), name.size()));
}

StringView RemoveFileExtension(StringView path)
{
    return path.substr(0, path.size() - GetFileExtension(path).size());
}

StringView GetFileNameWithoutExtension(StringView path)
{
    return RemoveFileExtension(GetFileNameWithExtension(path));
}

DynamicString JoinPath(StringView folder, StringView name)
{
    DynamicString path = folder;
    if (!folder.empty() && !IsSeparator(folder.back()))
    {
        // A folder of the operating system keeps its own separator; the folders of the game's data use backslashes.
        const std::size_t last = folder.find_last_of(separators);
        path.Append(last == StringView::npos ? u'\\' : folder[last]);
    }
    path.Append(name);
    return path;
}

bool IsContainedPath(StringView path)
{
    if (GetDriveLength(path) > 0 || (!path.empty() && IsSeparator(path.front())))
        return false;

    for (std::size_t start = 0; start < path.size();)
    {
        const StringView part = path.substr(start, path.find_first_of(separators, start) - start);
        if (part == u"..")
            return false;
        start += part.size() + 1;
    }
    return true;
}

} // namespace Velk
