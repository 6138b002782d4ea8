#pragma once

#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/SoundFiles.h"

#include <memory>
#include <vector>

namespace Velk
{

/// The screens that the session opens, in order.
class OpenedScreens final : public SessionScreens
{
public:
    void OpenScreen(SessionScreen screen) override { opened.push_back(screen); }

    std::vector<SessionScreen> opened;
};

/// The windows of a game's lobby on the game's data: a game with its network session, whose lobby takes the slot
/// commands that the windows send, as a host alone answers them, and which keeps the screens that it opens.
class LobbyWindowsTest : public InterfaceTest
{
protected:
    LobbyWindowsTest()
    {
        // Room for a whole screen of 1024 by 768.
        devices.StartGraphics(lobbyScreenSize);
        CopyData("data");
        // The sounds that its definitions name, beside the interface's own.
        LoadUISounds();
        StringSystem::Get().Reload();
        BrushSystem::Get().LoadBrushSets();
        HUDColor::Get().Load();
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &screens);
        lobby = std::make_unique<PlayerSetupLobby>(GetSetup(), game->GetCommands(), *network);
        game->GetCommands().SetLobby(lobby.get());
    }

    ~LobbyWindowsTest() override
    {
        game->GetCommands().SetLobby(nullptr);
        lobby.reset();
        network.reset();
        game->Shutdown();
    }

    static constexpr Size lobbyScreenSize = {1280, 800};

    PlayerSetup& GetSetup() { return network->GetSessionSetup().playerSetup; }

    KeptGameNotices notices;
    OpenedScreens screens;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    std::unique_ptr<PlayerSetupLobby> lobby;
};

} // namespace Velk
