#pragma once

#include "game/screens/online/NOXGameLobbyScreen.h"
#include "game/screens/online/NOXLobbyScreen.h"
#include "tests/game/screens/setup/NetworkFrontEndTest.h"
#include "tests/support/network/ScriptedLobby.h"

#include <optional>

namespace Velk
{

/// The program's front end logged in to the scripted service as the player "Ada", on the online lobby screen, with
/// the game's host port free.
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
        screen = static_cast<NOXLobbyScreen*>(frontEnd.GetScreen(FrontEndScreenId::NOXLobby));
        gameLobby = static_cast<NOXGameLobbyScreen*>(frontEnd.GetScreen(FrontEndScreenId::NOXGameLobby));
        Client().Connect(service.GetEndPoint());
        session.emplace(service.Accept());
        Client().Login(u"ada", u"secret");
        session->AdmitLogin(u"Ada");
        OpenScreen(FrontEndScreenId::NOXLobby);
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
