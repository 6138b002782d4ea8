#pragma once

// What a join is made of, whether it goes straight to the host or through the lobby.

#include "engine/foundation/text/FixedString.h"

#include <cstdint>

namespace Velk
{

class WireFields;

/// The server counts them out from 1, in the order of joining.
using PlayerNetworkId = std::uint32_t;
constexpr PlayerNetworkId invalidPlayerNetworkId = 0;

/// A name or a password as it travels: at most 20 characters.
using WireName = FixedString<21>;

/// How players present themselves. An index of -1 is not chosen.
struct JoiningPlayer
{
    void Describe(WireFields& wire);

    bool operator==(const JoiningPlayer&) const = default;

    WireName name;
    bool isFriendOfHost = false;
    int themeIndex = -1;
    int pictureIndex = -1;
    int colorIndex = -1;
};

/// The numbers travel. A peer may send one that has no name here, which is a refusal too.
enum class JoinResult : std::uint32_t
{
    Accepted = 0,
    WrongVersion = 1,
    ServerFull = 2,
    Refused = 3,
    WrongPassword = 4,
    AlreadyJoined = 5
};

} // namespace Velk
