#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Velk
{

/// What the file layer opens. A path has any length and is used whole or refused, never cut.
class FilePath
{
public:
    FilePath() = default;

    /// A game path: either slash separates its parts, and their letter case need not be that on the disk.
    template<std::convertible_to<StringView> Text>
    FilePath(const Text& gamePath) : displayName(gamePath)
    {}

    /// A path of the operating system, such as a command-line argument: any bytes, used exactly as given.
    static FilePath Native(std::string_view bytes);

    /// For messages.
    StringView GetDisplayName() const { return displayName; }

    /// What to hand to the operating system. Each part of a game path takes the spelling of the entry that it names
    /// now, an exact match first; the parts that name nothing stay as they are.
    std::string ToNative() const;

private:
    DynamicString displayName;
    std::optional<std::string> nativeBytes;
};

// The parts of a game path. Each result views the argument.

/// "Ship.mesh" of "Mesh\Ship.mesh".
StringView GetFileNameWithExtension(StringView path);

/// ".mesh" of "Mesh\Ship.mesh": from the last dot of the name on. Empty when the name has none.
StringView GetFileExtension(StringView path);

/// "Mesh\Ship" of "Mesh\Ship.mesh".
StringView RemoveFileExtension(StringView path);

/// "Ship" of "Mesh\Ship.mesh".
StringView GetFileNameWithoutExtension(StringView path);

/// Puts a separator between the two, unless the folder is empty or ends with one: the last that the folder holds, as
/// "/home/user" gives "/home/user/Setting", or else a backslash, as "Mesh" gives "Mesh\Ship.mesh".
DynamicString JoinPath(StringView folder, StringView name);

/// Whether the path stays below the folder that it is joined to: it is not absolute and has no ".." part.
bool IsContainedPath(StringView path);

} // namespace Velk
