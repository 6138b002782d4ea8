#pragma once

#include "game/net/commands/settings/EntityListCommand.h"

namespace Velk
{

/// Turns on or off whether the sender's ships join a fleet where they arrive: all take the opposite of the first.
class ToggleAutoJoinFleetCommand final : public EntityListCommand
{
public:
    ToggleAutoJoinFleetCommand() : EntityListCommand(CommandId::ToggleAutoJoinFleet) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
