#pragma once

#include "game/net/transport/lobby/NOXClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/network/RecordingLobbyUser.h"
#include "tests/support/network/ScriptedLobby.h"

#include <string>
#include <vector>

namespace Velk
{

/// A client that has just connected to the scripted service.
class LobbyTest : public EngineTest
{
protected:
    /// Forgets the events that this raises.
    ScriptedLobby::Session Connect(RecordingLobbyUser& caller)
    {
        caller.client.Connect(lobby.GetEndPoint());
        ScriptedLobby::Session accepted = lobby.Accept();
        caller.TakeEvents();
        return accepted;
    }

    void LogIn()
    {
        client.Login(u"ada", u"secret");
        session.AdmitLogin(u"Ada");
        user.TakeEvents();
    }

    /// The events that a message of the service raises.
    std::vector<std::string> Hear(const RawBytes& message)
    {
        user.TakeEvents();
        session.Tell(message);
        return user.TakeEvents();
    }

    ScriptedLobby lobby;
    RecordingLobbyUser user;
    NOXClient& client = user.client;
    ScriptedLobby::Session session = Connect(user);
};

} // namespace Velk
