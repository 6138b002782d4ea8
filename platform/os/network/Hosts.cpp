/*
 * Lists this machine's IPv4 addresses and looks up those of other hosts. Both functions walk or
 * read a list that the C library allocates, copy the addresses out through ToEndPoint and then
 * free the list, so nothing returned points into it.
 */
#include "platform/os/network/Hosts.h"

#include "platform/os/network/SocketAddress.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

namespace Velk::Os
{
namespace
{

InterfaceReach GetReach(const ifaddrs& entry)
{
    if (entry.ifa_flags & IFF_LOOPBACK)
        return InterfaceReach::ThisMachine;
    return entry.ifa_flags & IFF_BROADCAST ? InterfaceReach::LocalNetwork : InterfaceReach::PointToPoint;
}

} // namespace

std::vector<NetworkInterface> ListNetworkInterfaces()
{
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0)
        return {};

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next)
    {
        // An entry may have no address, and ToEndPoint reads the bytes as IPv4 whatever the
        // family, so both are checked first. An interface with two IPv4 addresses appears twice.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && (entry->ifa_flags & IFF_RUNNING))
            interfaces.push_back({ToEndPoint(*entry->ifa_addr).address, GetReach(*entry)});
    }
    freeifaddrs(entries);
    return interfaces;
}

std::optional<IpAddress> FindHostAddress(const std::string& host)
{
    // Asking for IPv4 alone is what lets the answer be read as such below.
    const addrinfo wanted = {.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &answers) != 0)
        return std::nullopt;

    const IpAddress address = ToEndPoint(*answers->ai_addr).address;
    freeaddrinfo(answers);
    return address;
}

} // namespace Velk::Os
