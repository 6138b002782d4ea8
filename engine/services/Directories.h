#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>

namespace Velk
{

enum class Directory
{
    MiniDump,
    Setting,
    Font,
    Mesh,
    Textures,
    Particle,
    PipelineEffect,
    String,
    Sound,
    Movie,
    Window,
    Script,
    GameInfo,
    ScreenShot,
    Checksum,
    SaveSinglePlayer,
    SaveMultiPlayer,
    AutoSaveSinglePlayer,
    AutoSaveMultiPlayer,
    RecordSinglePlayer,
    RecordMultiPlayer,
    AutoRecordSinglePlayer,
    AutoRecordMultiPlayer,
    Tutorial,
    Stats,
    Galaxy,
    UserGalaxy,
    TextureAnimations,
    Debug,
    Mods,
    Count
};

/// The folders that files live in. A data folder is a sub-folder of the data roots; a user folder holds what the
/// program writes for its user.
class Directories : public GlobalSystem<Directories>
{
public:
    /// The user folders are made below `userDataFolder`; when that is empty, in the usual place of this machine.
    explicit Directories(StringView userDataFolder = {}) : userDataFolder(userDataFolder) {}

    /// The name of a data folder, or the full path of a user folder. Asking for a user folder creates it, if it can.
    DynamicString GetDirectory(Directory directory) const;

    /// The path of a file directly in the folder.
    DynamicString GetFilePath(Directory directory, StringView fileName) const;

private:
    DynamicString GetUserFolder(StringView name) const;

    DynamicString userDataFolder;
    /// The first time that the program asks for a user folder, the drafts of ended writers are removed from it.
    mutable std::array<std::once_flag, std::size_t(Directory::Count)> tidiedFolders;
};

/// Searches a data folder in both data roots: `FindDataFile(Directory::Mesh, u"Frigate.mesh")`.
std::optional<DynamicString> FindDataFile(Directory directory, StringView fileName,
                                          IfMissing ifMissing = IfMissing::Report);

} // namespace Velk
