#pragma once

// The addresses of this machine and of others.

#include "platform/os/network/EndPoint.h"

#include <optional>
#include <string>
#include <vector>

namespace Velk::Os
{

/// What a network interface connects this machine to, from the most useful for a game to the least.
enum class InterfaceReach
{
    LocalNetwork,
    PointToPoint, ///< A tunnel or a dialled line.
    ThisMachine
};

struct NetworkInterface
{
    IpAddress address;
    InterfaceReach reach = InterfaceReach::ThisMachine;
};

/// Those that are connected and have an IPv4 address, in the order of the operating system.
std::vector<NetworkInterface> ListNetworkInterfaces();

/// A dotted address, or the first address of a host name. Looking up a name waits for the name service.
std::optional<IpAddress> FindHostAddress(const std::string& host);

} // namespace Velk::Os
