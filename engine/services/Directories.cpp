/*
 * Turns a Directory value into the place where its files live. The table gives each folder a name
 * and a kind: a data folder is returned as its bare name, for FileSystem to search below the data
 * roots, while a user folder becomes a full path that is created on request and tidied once.
 * GetFilePath and FindDataFile both start from GetDirectory, so they share these effects.
 */
#include "engine/services/Directories.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Environment.h"
#include "platform/os/OutputFile.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{

enum class RootKind
{
    Data,
    User
};

struct DirectoryInfo
{
    // A row left out of the table would keep Count here, which matches no folder's place in the
    // order, so the assertion below would stop the build.
    Directory directory = Directory::Count;
    RootKind rootKind = RootKind::Data;
    StringView name;
};

// Names need not be unique: Galaxy and UserGalaxy share one, and only the kind of root keeps them
// apart.
constexpr std::array<DirectoryInfo, enumCount<Directory>> directoryInfos = {{
    {Directory::MiniDump, RootKind::User, u"MiniDump"},
    {Directory::Setting, RootKind::User, u"Setting"},
    {Directory::Font, RootKind::Data, u"Font"},
    {Directory::Mesh, RootKind::Data, u"Mesh"},
    {Directory::Textures, RootKind::Data, u"Textures"},
    {Directory::Particle, RootKind::Data, u"Particle"},
    {Directory::PipelineEffect, RootKind::Data, u"PipelineEffect"},
    {Directory::String, RootKind::Data, u".\\String"},
    {Directory::Sound, RootKind::Data, u"Sound"},
    {Directory::Movie, RootKind::Data, u"Movie"},
    {Directory::Window, RootKind::Data, u"Window"},
    {Directory::Script, RootKind::Data, u"Script"},
    {Directory::GameInfo, RootKind::Data, u"GameInfo"},
    {Directory::ScreenShot, RootKind::User, u"ScreenShot"},
    {Directory::Checksum, RootKind::User, u"Checksum"},
    {Directory::SaveSinglePlayer, RootKind::User, u"Save-SinglePlayer"},
    {Directory::SaveMultiPlayer, RootKind::User, u"Save-MultiPlayer"},
    {Directory::AutoSaveSinglePlayer, RootKind::User, u"AutoSave-SinglePlayer"},
    {Directory::AutoSaveMultiPlayer, RootKind::User, u"AutoSave-MultiPlayer"},
    {Directory::RecordSinglePlayer, RootKind::User, u"Record-SinglePlayer"},
    {Directory::RecordMultiPlayer, RootKind::User, u"Record-MultiPlayer"},
    {Directory::AutoRecordSinglePlayer, RootKind::User, u"AutoRecord-SinglePlayer"},
    {Directory::AutoRecordMultiPlayer, RootKind::User, u"AutoRecord-MultiPlayer"},
    {Directory::Tutorial, RootKind::User, u"Tutorial"},
    {Directory::Stats, RootKind::User, u"Stats"},
    {Directory::Galaxy, RootKind::Data, u"Galaxy"},
    {Directory::UserGalaxy, RootKind::User, u"Galaxy"},
    {Directory::TextureAnimations, RootKind::Data, u"TextureAnimations"},
    {Directory::Debug, RootKind::User, u"Debug"},
    {Directory::Mods, RootKind::User, u"Mods"},
}};

// GetDirectory uses the enum value as the index. If the rows of Font and Mesh changed places, each
// would silently get the other's folder.
static_assert(std::ranges::equal(directoryInfos, EnumValues<Directory>(), {}, &DirectoryInfo::directory),
              "Each folder needs one row, in order.");

} // namespace

DynamicString Directories::GetDirectory(Directory directory) const
{
    // The value must be a real folder; Count would index past the end of the table.
    const DirectoryInfo& info = directoryInfos[int(directory)];
    if (info.rootKind != RootKind::User)
        return DynamicString(info.name);
    DynamicString folder = GetUserFolder(info.name);
    // There is one flag for each folder, so tidying Setting does not stand in for Stats. Threads
    // that ask for the same folder meanwhile wait until the first has finished, and so cannot
    // start writing a draft there while the old ones are being removed.
    std::call_once(tidiedFolders[std::size_t(directory)],
                   [&] { Os::OutputFile::RemoveAbandonedDrafts(FilePath(folder).ToNative()); });
    return folder;
}

DynamicString Directories::GetFilePath(Directory directory, StringView fileName) const
{
    // For a data folder the result is a relative path that has not been looked up in the data
    // roots; FindDataFile does that. For a user folder the call also creates the folder, but not
    // the file.
    return JoinPath(GetDirectory(directory), fileName);
}

DynamicString Directories::GetUserFolder(StringView name) const
{
    // A folder given to the constructor replaces only the root. The same two levels are added
    // below either root, so nothing is written directly into the given folder.
    const DynamicString root = userDataFolder.IsEmpty() ? ToUtf16(Os::GetUserDataFolder()) : userDataFolder;
    const DynamicString path = JoinPath(JoinPath(JoinPath(root, u"Corvath Games"), u"Vastreach"), name);

    // A failure shows when a file in the folder is opened.
    FileSystem::CreateFolders(path);
    return path;
}

std::optional<DynamicString> FindDataFile(Directory directory, StringView fileName, IfMissing ifMissing)
{
    return FileSystem::Get().FindFile(Directories::Get().GetDirectory(directory), fileName, ifMissing);
}

} // namespace Velk
