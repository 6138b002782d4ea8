#pragma once

#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/network/Pumping.h"
#include "tests/support/network/RawPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace Velk
{

/// The program's front end with the game's network session, hosting a game on "Crossing" over the local network on a
/// free port; the lobby opens once the host's own client has joined.
class NetworkFrontEndTest : public GameDataInterfaceTest
{
protected:
    NetworkFrontEndTest()
    {
        Settings::Get().SetBool(SettingKey::ShowIntroMovies, false);
        Settings::Get().SetString(SettingKey::PlayerName, u"Alice");
        game = std::make_unique<Game>(&frontEnd.GetGameFrontEnd(), &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &frontEnd.GetSessionScreens());
        game->SetNetwork(network.get());
        frontEnd.SetNetwork(network.get());
        frontEnd.CreateScreens(*game);
        GetRoot().AddChild(frontEnd);
        frontEnd.SetArea(GetRoot().GetArea());
        lobby = static_cast<MultiPlayerGameLobbyScreen*>(frontEnd.GetScreen(FrontEndScreenId::MultiPlayerGameLobby));
    }

    ~NetworkFrontEndTest() override
    {
        GetRoot().RemoveChild(frontEnd);
        network->Shutdown();
        frontEnd.Close();
        frontEnd.DestroyScreens();
        game->SetNetwork(nullptr);
        network.reset();
        game->Shutdown();
    }

    /// The galaxy of "Crossing" and a setup of that kind whose slots are the map's players, open to anyone.
    static std::pair<GalaxySetup, PlayerSetup> MakeCrossingSession(PlayerSetupType type)
    {
        GalaxySetup galaxySetup;
        galaxySetup.scenarioFileName = u"Crossing";
        galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        GalaxyScenario scenario;
        scenario.Load(galaxySetup.scenarioFileName, galaxySetup.scenarioFileLocation);
        PlayerSetup playerSetup;
        playerSetup.Reset(PlayerSetupSlotStatus::Closed);
        playerSetup.type = int(type);
        playerSetup.ApplyScenarioPlayers(scenario, PlayerSetupSlotStatus::Available);
        return {galaxySetup, playerSetup};
    }

    /// From the main menu, as the setup screen would.
    void Host()
    {
        frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
        {
            const RawListener probe;
            Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
        }
        const auto [galaxySetup, playerSetup] = MakeCrossingSession(PlayerSetupType::MultiPlayerHost);
        ASSERT_TRUE(network->HostSession({}, galaxySetup, u"Duel", playerSetup, SessionKind::LanHostNewGame));
        ASSERT_TRUE(PumpUntil([&] {
            Step();
            return frontEnd.GetCurrentScreenId() == FrontEndScreenId::MultiPlayerGameLobby && lobby->GetAlpha() >= 1.0f;
        }));
    }

    /// Frames until the commands in flight have come back.
    void Settle()
    {
        PumpUntilQuiet();
        for (int frame = 0; frame < 10; ++frame)
            Step();
    }

    /// A game update and a drawn frame, a twentieth of a second apart.
    void Step()
    {
        AdvanceTime(0.05);
        game->Update();
        frontEnd.Update();
        RunFrame();
    }

    PlayerSetup& GetSetup() { return network->GetSessionSetup().playerSetup; }

    KeptGameNotices notices;
    FrontEnd frontEnd;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    MultiPlayerGameLobbyScreen* lobby = nullptr;
};

} // namespace Velk
