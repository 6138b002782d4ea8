#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/records/ExeStats.h"
#include "game/rules/records/GameOptions.h"

namespace Velk
{

/// The host's kind of setup, its program and data and its game options, which a client checks against its own and
/// takes over.
class ChangeClientPlayerSetupTypeCommand final : public Command
{
public:
    ChangeClientPlayerSetupTypeCommand() : Command(CommandId::ChangeClientPlayerSetupType) {}

    /// "hostPlayerSetupType", "hostExeInfo", "gameOptions".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    int hostPlayerSetupType = -1;
    HostExeInfo hostExeInfo;
    GameOptions gameOptions;
};

} // namespace Velk
