/*
 * Covers the way from text to an address and back, and the choice of the address under which this
 * machine hosts. The choice is tested first on made-up interface lists and then on the machine
 * itself.
 */
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace Velk
{
namespace
{

using AddressesTest = EngineTest;

TEST_F(AddressesTest, TextLeadsToAnAddressAndBack)
{
    EXPECT_EQ(FormatEndPoint({6112, ResolveHostAddress(u"192.168.0.7")}), u"192.168.0.7:6112");
    EXPECT_EQ(ResolveHostAddress(u"localhost"), IpAddress::Loopback());
    EXPECT_EQ(FormatAddress(ResolveHostAddress(u"")), u"255.255.255.255");
}

TEST_F(AddressesTest, TheHostAddressIsTheOneThatReachesTheMostPlayers)
{
    using enum Os::InterfaceReach;
    std::vector<Os::NetworkInterface> interfaces;
    // The list grows with each call, so every expectation weighs the new interface against all the
    // earlier ones.
    const auto chooseAfterAdding = [&](IpAddress address, Os::InterfaceReach reach) {
        interfaces.push_back({address, reach});
        return FormatAddress(ChooseHostAddress(interfaces));
    };

    EXPECT_EQ(ChooseHostAddress(interfaces), IpAddress::Unknown());
    EXPECT_EQ(chooseAfterAdding({127, 0, 0, 1}, ThisMachine), u"127.0.0.1");
    EXPECT_EQ(chooseAfterAdding({10, 8, 0, 2}, PointToPoint), u"10.8.0.2");
    EXPECT_EQ(chooseAfterAdding({192, 168, 0, 7}, LocalNetwork), u"192.168.0.7");
    // Two local networks rank the same, and the one listed first stays chosen.
    EXPECT_EQ(chooseAfterAdding({172, 17, 0, 1}, LocalNetwork), u"192.168.0.7");
}

TEST_F(AddressesTest, TheHostAddressIsOneOfThisMachineWithinTheScope)
{
    EXPECT_EQ(GetLocalHostAddress(), IpAddress::Loopback());

    SocketSystem::Get().SetScope(NetworkScope());
    const IpAddress address = GetLocalHostAddress();
    EXPECT_THAT(address, testing::Not(testing::AnyOf(IpAddress::Any(), IpAddress::Unknown())));
    // A bind succeeds only on an address that this machine owns, and a false result stands for no
    // error.
    EXPECT_FALSE(Os::SocketHandle::OpenTcp().Bind({anyFreePort, address}));
}

} // namespace
} // namespace Velk
