#pragma once

// Between end points and the operating system's form of them. For the source files of this folder only.

#include "platform/os/network/EndPoint.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <bit>

namespace Velk::Os
{

inline sockaddr ToSocketAddress(const EndPoint& endPoint)
{
    return std::bit_cast<sockaddr>(sockaddr_in{.sin_family = AF_INET,
                                               .sin_port = htons(std::uint16_t(endPoint.port)),
                                               .sin_addr = std::bit_cast<in_addr>(endPoint.address)});
}

inline EndPoint ToEndPoint(const sockaddr& socketAddress)
{
    const auto internetAddress = std::bit_cast<sockaddr_in>(socketAddress);
    return {ntohs(internetAddress.sin_port), std::bit_cast<IpAddress>(internetAddress.sin_addr)};
}

} // namespace Velk::Os
