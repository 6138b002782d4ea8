#include "tests/support/EngineTest.h"

#include "game/hud/PresentationSystems.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

EngineTest::EngineTest() : previousWorkingFolder(std::filesystem::current_path())
{
    std::filesystem::current_path(workingFolder.GetPath());
    Restart();
}

EngineTest::~EngineTest()
{
    systems.reset();
    std::filesystem::current_path(previousWorkingFolder);
}

void EngineTest::Restart()
{
    systems.reset();
    systems = std::make_unique<PresentationSystems>(
        EngineOptions{.timeSource = &manualClock, .userDataFolder = userDataFolder.GetPath().u16string()});
    SocketSystem::Get().SetScope(NetworkScope::Loopback());
}

void EngineTest::CopyData(std::string_view sourceFolder)
{
    using Options = std::filesystem::copy_options;
    std::filesystem::copy(GetSourcePath(sourceFolder), workingFolder.GetPath(),
                          Options::recursive | Options::overwrite_existing);
}

} // namespace Velk
