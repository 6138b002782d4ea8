#pragma once

#include "game/net/commands/CommandSystem.h"
#include "tests/support/ShipsTest.h"

#include <cstdint>
#include <vector>

namespace Velk
{

class Command;

/// The command system of a running galaxy of ten players, in which the local user plays player 0.
class CommandsTest : public ShipsTest
{
protected:
    CommandsTest();
    ~CommandsTest() override;

    /// A message as a transport delivers it: the header's three values, then the command's own fields.
    static std::vector<std::uint8_t> Encode(const Command& command, int senderPlayerIndex,
                                            CommandReceiveAction action = CommandReceiveAction::Execute);
    static std::vector<std::uint8_t> EncodeHeader(int commandId, int senderPlayerIndex, int receiveAction);

    /// Carries the command out as every peer does: decoded from its message, for the sender.
    void ExecuteAs(const Command& command, int senderPlayerIndex);

    /// The command as the host queues it, then granted and run at its tick, with the sender's own steps when the
    /// sender is the local player.
    void RunAsGranted(const Command& command, int senderPlayerIndex);

    CommandSystem commands;
};

} // namespace Velk
