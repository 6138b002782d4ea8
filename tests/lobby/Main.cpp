// The lobby service for a game program in a window, as a script of the service's side tells it: it listens on a free
// port of loopback and prints it, serves the first client to call, and ends once the script is done and the client has
// hung up. It is built with the tests alone, for the pictures of the online screens.
//
//     scripted-lobby SCRIPT

#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/network/LobbyScript.h"
#include "tests/support/network/ScriptedLobby.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace
{

using namespace Velk;

/// How long the service waits for the user in the window, who may be drawn slowly, at each step.
constexpr std::chrono::minutes patience{5};

int Fail(const std::string& what)
{
    std::cerr << "scripted-lobby: " << what << '\n';
    return EXIT_FAILURE;
}

/// Serves the script to the first client, and then whatever it sends, telling nothing, until it hangs up.
int Serve(const std::vector<LobbyScriptStep>& steps)
{
    const SocketSystem sockets;
    ScriptedLobby lobby;
    std::cout << lobby.GetEndPoint().port << std::endl;
    if (!lobby.AwaitCaller(patience))
        return Fail("no client called");
    ScriptedLobby::Session session = lobby.Accept();
    if (const std::string failure = PlayLobbyScript(session, steps, patience); !failure.empty())
        return Fail(failure);
    while (session.GetPeer().AwaitMessage(patience))
        session.GetPeer().TakeMessage();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2)
        return Fail("usage: scripted-lobby SCRIPT");
    const std::string file = arguments[1];
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return Fail("there is no file " + file);
    const std::string script{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const ParsedLobbyScript parsed = ParseLobbyScript(script);
    if (!parsed.error.empty())
        return Fail(file + ": " + parsed.error);
    try
    {
        return Serve(parsed.steps);
    } catch (const std::exception& error)
    {
        return Fail(error.what());
    }
}
