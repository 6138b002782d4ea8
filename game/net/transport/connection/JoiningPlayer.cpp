/*
 * Draws and compares the secrets that prove a peer's seat, and lists the wire fields of a held
 * seat and of a joining player.
 */
#include "game/net/transport/connection/JoiningPlayer.h"

#include "engine/foundation/errors/Errors.h"
#include "game/net/transport/wire/WireFields.h"
#include "platform/os/SecureRandom.h"

#include <cstring>

namespace Velk
{

SeatSecret DrawSeatSecret()
{
    std::array<std::uint8_t, sizeof(SeatSecret)> bytes{};
    if (!Os::FillWithSecureRandom(bytes))
    {
        ReportError("The operating system gave no random bytes for a seat's secret.\n");
        // The peer can still join with this, but IsSameSeatSecret will refuse its rejoin.
        return {};
    }
    SeatSecret secret{};
    std::memcpy(secret.data(), bytes.data(), sizeof(secret));
    return secret;
}

bool IsSameSeatSecret(const SeatSecret& shown, const SeatSecret& held)
{
    std::uint32_t difference = 0;
    std::uint32_t heldBits = 0;
    for (std::size_t i = 0; i < held.size(); ++i)
    {
        // Differences are gathered over all four words instead of returning at the first.
        difference |= shown[i] ^ held[i];
        heldBits |= held[i];
    }
    // Without the second test, zeros shown would match a seat held with zeros.
    return difference == 0 && heldBits != 0;
}

void HeldSeat::Describe(WireFields& wire)
{
    wire(playerNetworkId);
    wire(secret);
}

void JoiningPlayer::Describe(WireFields& wire)
{
    wire(name);
    wire(isFriendOfHost);
    wire.Align();
    wire(themeIndex);
    wire(pictureIndex);
    wire(colorIndex);
}

} // namespace Velk
