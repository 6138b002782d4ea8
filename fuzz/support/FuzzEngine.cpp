/*
 * Sets up the game systems inside a temporary working folder and takes them down in the reverse
 * order.
 */
#include "fuzz/support/FuzzEngine.h"

#include "game/net/transport/sockets/SocketSystem.h"
#include "game/session/GameSystems.h"

namespace Velk
{

FuzzEngine::FuzzEngine(const TimeSource* timeSource)
{
    std::filesystem::current_path(workingFolder.GetPath());
    // Set before the systems are built, so that reports from their start are swallowed too.
    GetErrorHooks().handler = this;
    systems = std::make_unique<GameSystems>(
        EngineOptions{.timeSource = timeSource, .userDataFolder = workingFolder.GetPath().u16string()});
    SocketSystem::Get().SetScope(NetworkScope::Loopback());
}

FuzzEngine::~FuzzEngine()
{
    // The systems go first, while the handler and the folder are still in place.
    systems.reset();
    GetErrorHooks().handler = nullptr;
    std::filesystem::current_path(previousWorkingFolder);
}

FilePath FuzzEngine::WriteFile(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path path = workingFolder / name;
    WriteWholeFile(path, bytes);
    return FilePath::Native(path.native());
}

} // namespace Velk
