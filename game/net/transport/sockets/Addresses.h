#pragma once

// Finding and showing network addresses.

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "platform/os/network/EndPoint.h"
#include "platform/os/network/Hosts.h"

#include <span>

namespace Velk
{

using Os::EndPoint;
using Os::IpAddress;

/// Lets the operating system choose the port to bind.
constexpr int anyFreePort = 0;

/// Where other players can reach this machine; IpAddress::Unknown() on failure.
IpAddress GetLocalHostAddress();

/// The first interface on a local network, else the first that leads off this machine, else the first.
IpAddress ChooseHostAddress(std::span<const Os::NetworkInterface> interfaces);

/// A dotted address or a host name; IpAddress::Unknown() when it is neither. A name waits for the name service.
IpAddress ResolveHostAddress(StringView host);

/// "192.168.0.7"
DynamicString FormatAddress(IpAddress address);

/// "192.168.0.7:6112"
DynamicString FormatEndPoint(const EndPoint& endPoint);

} // namespace Velk
