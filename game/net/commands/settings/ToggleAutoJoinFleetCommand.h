#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Turns on or off whether the sender's ships join a fleet where they arrive: all take the opposite of the first.
class ToggleAutoJoinFleetCommand final : public EntityIdListCommand
{
public:
    ToggleAutoJoinFleetCommand()
        : EntityIdListCommand(CommandId::ToggleAutoJoinFleet, entityCountLabel, entityItemLabel)
    {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;
};

} // namespace Velk
