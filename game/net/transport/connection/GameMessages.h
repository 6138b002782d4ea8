#pragma once

// The messages between a game client and a game server. A request and its answer share a kind.

#include "game/net/transport/connection/GameServerInfo.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/wire/Bytes.h"
#include "platform/os/network/EndPoint.h"

#include <cstdint>

namespace Velk::GameMessages
{

constexpr std::uint32_t protocolVersion = 14;
constexpr std::uint32_t helloValue = 0x3F4B4C56;       ///< "VLK?"
constexpr std::uint32_t helloAnswerValue = 0x214B4C56; ///< "VLK!"

enum class Kind : std::uint32_t
{
    Ping = 0,
    Hello = 1,
    CommandData = 2,
    GameInfo = 3,
    Join = 4,
    Rejoin = 5,
    Seats = 6,
    Backup = 7,
    Dropped = 8
};

/// The client sends it back unchanged.
struct Ping
{
    static constexpr Kind kind = Kind::Ping;
    void Describe(WireFields& wire);

    float time = 0.0f;
};

/// The answer shows that a game server listens at an address, and not some other program.
struct Hello
{
    static constexpr Kind kind = Kind::Hello;
    void Describe(WireFields& wire);

    std::uint32_t value = 0;
};

struct GameInfoRequest
{
    static constexpr Kind kind = Kind::GameInfo;
    void Describe(WireFields& wire);

    std::uint32_t version = protocolVersion;
};

struct GameInfo
{
    static constexpr Kind kind = Kind::GameInfo;
    void Describe(WireFields& wire);

    GameServerInfo info;
};

struct JoinRequest
{
    static constexpr Kind kind = Kind::Join;
    void Describe(WireFields& wire);

    int hostPort = 0; ///< Where the joiner would listen, should it become the server.
    std::uint32_t version = protocolVersion;
    WireName password;
    JoiningPlayer player;
};

/// Also answers a rejoin.
struct JoinAnswer
{
    static constexpr Kind kind = Kind::Join;
    void Describe(WireFields& wire);

    JoinResult result = JoinResult::Refused;
    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
    SeatSecret seatSecret{};       ///< Zeros unless accepted; a rejoin is answered with the secret it showed.
    SeatSecret backupSeatSecret{}; ///< Zeros unless accepted; shown instead should the backup take over.
};

/// From a player of a running game to the server that took it over.
struct RejoinRequest
{
    static constexpr Kind kind = Kind::Rejoin;
    void Describe(WireFields& wire);

    int hostPort = 0;
    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
    SeatSecret seatSecret{}; ///< What the lost server gave with the seat, for its successor or for its backup.
};

/// From a server to the successor that it has chosen, and to no one else: the seats that the successor is to hold for
/// their peers, should it take over. The backup is sent a list of its own, with the seats' backup secrets.
struct SeatList
{
    static constexpr Kind kind = Kind::Seats;
    void Describe(WireFields& wire);

    HeldSeats seats;
};

/// From a server to every joined peer: the peer that takes over should the server and its successor be lost
/// together, and where it will listen. An invalid id for none.
struct BackupServer
{
    static constexpr Kind kind = Kind::Backup;
    void Describe(WireFields& wire);

    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
    Os::EndPoint endPoint;
};

/// From a server to a peer that it drops, just before it closes the connection: the peer was cut off, and the server
/// is not lost. A peer of the same version that does not know the kind ignores it, as any unknown kind.
struct Dropped
{
    static constexpr Kind kind = Kind::Dropped;
    void Describe(WireFields& wire);

    PlayerNetworkId playerNetworkId = invalidPlayerNetworkId;
};

/// The whole message that carries the bytes of a command.
ByteVector EncodeCommandData(ByteSpan bytes);

} // namespace Velk::GameMessages
