#pragma once

#include "game/net/commands/Command.h"
#include "game/player/simulation/PlayerClientInfo.h"

namespace Velk
{

/// The host's summary of one player's connection, which every peer shows.
class UpdatePlayerClientInfoCommand final : public Command
{
public:
    UpdatePlayerClientInfoCommand() : Command(CommandId::UpdatePlayerClientInfo) {}

    /// "playerIndex", "clientInfo".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    int playerIndex = -1;
    PlayerClientInfo clientInfo;
};

} // namespace Velk
