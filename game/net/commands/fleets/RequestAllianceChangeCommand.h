#pragma once

#include "game/net/commands/Command.h"
#include "game/player/records/AllianceType.h"

#include <cstdint>

namespace Velk
{

class PlayerAlliance;

/// Offers or withdraws one kind of alliance toward another player, or breaks every alliance with it. An alliance
/// holds once both sides have offered it; the sender's diplomacy screen shows the asked-for offer at once.
class RequestAllianceChangeCommand final : public Command
{
public:
    enum class Action
    {
        Toggle = 0,
        Break = 1
    };

    RequestAllianceChangeCommand() : Command(CommandId::RequestAllianceChange) {}

    /// "action", then the two players in four bits each, then "allianceType".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(Action newAction, int requester, int requestee, AllianceType type)
    {
        action = int(newAction);
        requesterPlayerIndex = std::uint32_t(requester);
        requesteePlayerIndex = std::uint32_t(requestee);
        allianceType = int(type);
    }

private:
    /// The requester's alliances, when the requester sent the command and names another player and a kind.
    PlayerAlliance* FindRequesterAlliance(const CommandSystem& commands, bool needsType) const;

    int action = -1;
    std::uint32_t requesterPlayerIndex = 0;
    std::uint32_t requesteePlayerIndex = 0;
    int allianceType = -1;
};

} // namespace Velk
