/*
 * Plays the service's side of a host test: told to start, the client listens on a port, names it
 * in a request of kind 21 and hangs up in silence on whoever connects, until the service ends the
 * test. The tests tell the client to start through the session and then call Update to have the
 * test begin.
 */
#include "game/net/transport/lobby/UPnP.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "platform/devices/ByteReader.h"
#include "tests/game/net/transport/lobby/LobbyTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;

class HostReachabilityTest : public LobbyTest
{
protected:
    /// Has the client start a test, and returns the port that it names.
    int Start()
    {
        session.Tell(StartHostTest());
        client.Update();
        const RawBytes request = session.TakeRequest(21);
        // The request ends in the port, as in {21, 12, port}, so its last four bytes are read.
        return int(ByteReader(ByteSpan(request).last(4)).Read32());
    }

    static void ExpectSilentHangUp(int port)
    {
        RawPeer probe = RawPeer::ConnectTo(port);
        EXPECT_TRUE(probe.WaitForClose());
        EXPECT_TRUE(probe.HeardNothing());
    }

    static int CountOpenSockets()
    {
        PumpUntilQuiet();
        return SocketSystem::Get().GetSocketCount();
    }
};

TEST_F(HostReachabilityTest, ListensUntilTheServiceHasItsVerdict)
{
    LogIn();
    client.RequestHostTest();
    client.Update();
    EXPECT_THAT(session.TakeRequests(), ElementsAre(Words({24, 8})));
    EXPECT_FALSE(client.IsTestingHost());

    const int port = Start();
    EXPECT_FALSE(client.CanHostCustomGame());
    EXPECT_TRUE(client.CanJoinCustomGame());
    client.RequestHostTest();
    // A test is under way, so asking for another sends nothing.
    EXPECT_THAT(session.TakeRequests(), IsEmpty());
    ExpectSilentHangUp(port);

    EXPECT_THAT(Hear(Status(0, 1, 0, 0)), IsEmpty());
    session.Tell(EndHostTest());
    session.Tell(EndHostTest());
    EXPECT_EQ(client.GetHostCapability(), HostCapability::CanBeJoined);
    EXPECT_TRUE(client.CanHostCustomGame());
    // The connection to the service is the one socket left, so the listener has been closed.
    EXPECT_EQ(CountOpenSockets(), 1);
}

TEST_F(HostReachabilityTest, WaitsForPortForwardingAndStartsOnce)
{
    UPnP::Get().SetBusy(true);
    session.Tell(StartHostTest());
    session.Tell(StartHostTest());
    client.Update();
    EXPECT_FALSE(client.IsTestingHost());

    UPnP::Get().SetBusy(false);
    client.Update();
    client.Update();
    session.TakeRequest(21);
    EXPECT_THAT(session.TakeRequests(), IsEmpty());
}

TEST_F(HostReachabilityTest, ANewTestTakesOverThePortOfTheOld)
{
    user.gameHostPort = Start();
    EXPECT_EQ(Start(), user.gameHostPort);
    // The port alone would prove little, as it is named even when it is taken; a connection shows
    // that the client listens there.
    ExpectSilentHangUp(user.gameHostPort);
}

TEST_F(HostReachabilityTest, NamesAPortThatIsTakenAllTheSame)
{
    const RawListener otherProgram;
    user.gameHostPort = otherProgram.GetEndPoint().port;
    session.Tell(StartHostTest());
    client.Update();

    EXPECT_THAT(session.TakeRequests(), ElementsAre(Words({21, 12, user.gameHostPort})));
    EXPECT_TRUE(client.IsTestingHost());
}

TEST_F(HostReachabilityTest, ADisconnectionEndsTheTestAndForgetsTheNext)
{
    Start();
    // This start is still waiting for an Update when the connection ends; if it were kept, the
    // next Update would begin a test.
    session.Tell(StartHostTest());
    client.Disconnect();
    client.Update();

    EXPECT_FALSE(client.IsTestingHost());
    EXPECT_EQ(CountOpenSockets(), 0);
}

} // namespace
} // namespace Velk
