#pragma once

// What a join is made of, whether it goes straight to the host or through the lobby.

#include "engine/foundation/text/FixedString.h"

#include <array>
#include <cstdint>

namespace Velk
{

class WireFields;

/// The server counts them out from 1, in the order of joining.
using PlayerNetworkId = std::uint32_t;
constexpr PlayerNetworkId invalidPlayerNetworkId = 0;

/// What proves, after the server is lost, that a peer held its seat: the server draws it from the operating system
/// when the peer joins and tells it only that peer, and the successor. It is never saved, logged or recorded, and all
/// zeros is no secret.
using SeatSecret = std::array<std::uint32_t, 4>;

/// All zeros, after a report, when the operating system gives no random bytes.
SeatSecret DrawSeatSecret();

/// Whether a secret shown matches the one held, in a time that does not depend on where they differ.
bool IsSameSeatSecret(const SeatSecret& shown, const SeatSecret& held);

/// A seat of the game and the secret of the peer that holds it; an invalid id for none.
struct HeldSeat
{
    void Describe(WireFields& wire);

    bool operator==(const HeldSeat&) const = default;

    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
    SeatSecret secret{};
};

/// As many as a game server seats.
constexpr int maxSeats = 10;
using HeldSeats = std::array<HeldSeat, maxSeats>;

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
