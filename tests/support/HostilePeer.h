#pragma once

// A peer that the test plays itself, byte by byte, against a game program that hosts.

#include "game/net/commands/Command.h"
#include "game/net/transport/wire/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{

/// A command message as a client's game would send it: the header's id, sender and receive action, then the
/// command's own fields, if any.
std::vector<std::uint8_t> EncodeCommandMessage(int commandId, int senderPlayerIndex, CommandReceiveAction action,
                                               const Command* command = nullptr);

/// The message of a command of the type, filled by `fill`, from the sender.
template<class CommandType, class Fill>
std::vector<std::uint8_t> EncodeCommand(int sender, Fill fill,
                                        CommandReceiveAction action = CommandReceiveAction::AddToPending)
{
    CommandType command;
    fill(command);
    return EncodeCommandMessage(int(command.GetId()), sender, action, &command);
}

/// An order to 100,000 movers, 400 kB on the wire: far more than the pools hold.
std::vector<std::uint8_t> MakeLargeOrder(int self);

/// An order that moves as many ships as a command may name, 40 kB on the wire.
std::vector<std::uint8_t> MakeFullMoveOrder(int self);

/// A line of chat to every player.
std::vector<std::uint8_t> MakeChatToAll(int self);

class HostilePeer;

/// 1,000 saves under names of the flood, each its own: "flood0" to "flood999".
void SendSaveFlood(HostilePeer& peer, int self);

/// One blocking connection to a game server on loopback. It joins as a player and then sends what the test gives it,
/// reading nothing more than the join takes.
class HostilePeer
{
public:
    explicit HostilePeer(int port);
    ~HostilePeer();
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;

    /// The hello, the game info request and the join request under the name; the network id that the host gave, or
    /// 0 when it refused.
    std::uint32_t Join(const std::u16string& name);

    /// Any bytes as one message, and command data.
    void SendMessage(ByteSpan message);
    void SendCommandData(ByteSpan command);

    /// Reads what the host has relayed so far, without waiting, and forgets it: a peer that reads keeps its
    /// connection under heavy traffic, where one that never reads is cut off. Only after the join.
    void DiscardReceived();

    /// Reads what the host has relayed so far, without waiting, and reports every hundredth of the ticks granted, as
    /// a peer that runs them at once would, with the checksum of a game that sums nothing. Only after the join.
    void KeepUp(int self);

private:
    std::vector<std::uint8_t> TakeMessage();

    /// The first whole message of what has been read, taken from it.
    std::optional<std::vector<std::uint8_t>> TakeReadMessage();

    int handle = -1;
    std::vector<std::uint8_t> received;
    int grantedTicks = 0;
    int reportedTick = 0;
};

} // namespace Velk
