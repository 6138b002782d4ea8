#pragma once

#include "game/screens/online/NOXGameLobbyScreen.h"
#include "game/screens/online/NOXLobbyScreen.h"
#include "tests/game/screens/setup/NetworkFrontEndTest.h"
#include "tests/support/network/ScriptedLobby.h"

#include <functional>
#include <optional>

namespace Velk
{

/// The program's front end with the scripted service at the address of the settings and the game's host port free;
/// EnterLobby logs in as the player "Ada" and opens the online lobby screen.
class OnlineLobbyTest : public NetworkFrontEndTest
{
protected:
    static constexpr int leaveLobbyKind = 8;
    static constexpr int joinChannelKind = 12;
    static constexpr int hostGameKind = 16;
    static constexpr int gameSettingsKind = 17;
    static constexpr int gameReportKind = 19;

    OnlineLobbyTest()
    {
        {
            const RawListener probe;
            Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
        }
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::NoxServerAddress, u"127.0.0.1");
        settings.SetInt(SettingKey::NoxServerPort, service.GetEndPoint().port);
        settings.SetBool(SettingKey::NoxHostGameOnProxyServer, false);
        screen = static_cast<NOXLobbyScreen*>(frontEnd.GetScreen(FrontEndScreenId::NOXLobby));
        gameLobby = static_cast<NOXGameLobbyScreen*>(frontEnd.GetScreen(FrontEndScreenId::NOXGameLobby));
    }

    void EnterLobby()
    {
        Client().Connect(service.GetEndPoint());
        session.emplace(service.Accept());
        Client().Login(u"ada", u"secret");
        session->AdmitLogin(u"Ada");
        OpenScreen(FrontEndScreenId::NOXLobby);
    }

    /// Hosts a new game named "Duel" from the host page; the service agrees, and the host's game lobby opens.
    void HostGame()
    {
        screen->GetTabWindow().OpenTab(2);
        NOXHostNewGameContentWindow& page = screen->GetHostNewGamePage();
        page.GetEntryWindow().GetGameNameEntry().SetText(u"Duel");
        RunFrame();
        page.GetHostButton().PressFromCode();
        session->TakeRequest(hostGameKind);
        session->Tell(LobbyBytes::HostAnswer(0, false));
        ASSERT_TRUE(StepUntil([&] {
            return frontEnd.GetCurrentScreenId() == FrontEndScreenId::NOXGameLobby && gameLobby->GetAlpha() >= 1.0f;
        }));
        Settle();
        TakeRequestKinds();
    }

    /// Frames until the condition holds; false if it never does.
    bool StepUntil(const std::function<bool()>& condition)
    {
        return PumpUntil([&] {
            Step();
            return condition();
        });
    }

    NOXClient& Client() { return network->GetLobbyClient(); }
    ScriptedLobby::Session& Service() { return *session; }

    /// Until the screen shows in full.
    void OpenScreen(FrontEndScreenId id)
    {
        frontEnd.OpenScreen(id);
        Settle();
    }

    /// The kinds of all that the client has sent since the last look.
    std::vector<int> TakeRequestKinds()
    {
        std::vector<int> kinds;
        for (const RawBytes& request : session->TakeRequests())
            kinds.push_back(int(request[0]) | int(request[1]) << 8);
        return kinds;
    }

    ScriptedLobby service;
    std::optional<ScriptedLobby::Session> session;
    NOXLobbyScreen* screen = nullptr;
    NOXGameLobbyScreen* gameLobby = nullptr;
};

} // namespace Velk
