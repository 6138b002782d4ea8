#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

class IPlayer;

/// Raises the bounty that the sender places on another player, paid from the sender's credits. The sender's screens
/// show the credits spent and the bounty raised at once.
class ChangePlayerBountyCommand final : public Command
{
public:
    ChangePlayerBountyCommand() : Command(CommandId::ChangePlayerBounty) {}

    /// "playerChangingBounty", "bountyPlayerIndex", "delta".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int placer, int target, float amount)
    {
        playerChangingBounty = placer;
        bountyPlayerIndex = target;
        delta = amount;
    }

private:
    /// The placer, when it sent the command and the amount and the player that it names can be used.
    IPlayer* FindPlacer(const CommandSystem& commands) const;

    int playerChangingBounty = -1;
    int bountyPlayerIndex = -1;
    float delta = 0.0f;
};

} // namespace Velk
