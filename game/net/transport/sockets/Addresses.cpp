/*
 * Finds this machine's address, resolves host names and formats addresses as text.
 */
#include "game/net/transport/sockets/Addresses.h"

#include "engine/foundation/text/Utf.h"
#include "game/net/transport/sockets/SocketSystem.h"

#include <algorithm>

namespace Velk
{

IpAddress GetLocalHostAddress()
{
    const IpAddress boundAddress = SocketSystem::Get().GetScope().localAddress;
    // An address the socket system was bound to goes before any choice among the interfaces.
    return boundAddress != IpAddress::Any() ? boundAddress : ChooseHostAddress(Os::ListNetworkInterfaces());
}

IpAddress ChooseHostAddress(std::span<const Os::NetworkInterface> interfaces)
{
    // Relies on reach being ordered from most to least wanted. Among equals min_element returns
    // the first, so the order of the list breaks ties.
    const auto best = std::ranges::min_element(interfaces, {}, &Os::NetworkInterface::reach);
    // An empty list gives end(), which must not be dereferenced.
    return best == interfaces.end() ? IpAddress::Unknown() : best->address;
}

IpAddress ResolveHostAddress(StringView host)
{
    return Os::FindHostAddress(ToUtf8(host)).value_or(IpAddress::Unknown());
}

DynamicString FormatAddress(IpAddress address)
{
    const auto& [first, second, third, fourth] = address.octets;
    return Format("%d.%d.%d.%d", first, second, third, fourth);
}

DynamicString FormatEndPoint(const EndPoint& endPoint)
{
    return Format("%s:%d", FormatAddress(endPoint.address), endPoint.port);
}

} // namespace Velk
