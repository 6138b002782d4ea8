#pragma once

#include "game/ai/diplomacy/records/AllyRequestType.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// Asks an ally to attack or defend a planet, or calls such a request off. A computer ally answers it by its own
/// judgement; a human ally hears of it on screen.
class PingAllyRequestCommand final : public Command
{
public:
    using RequestType = AllyRequestType;

    PingAllyRequestCommand() : Command(CommandId::PingAllyRequest) {}

    /// "requesteePlayerID", "requesterPlayerID", "requestType", "targetEntityID".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void Set(int requestee, int requester, RequestType type, int target)
    {
        requesteePlayerID = requestee;
        requesterPlayerID = requester;
        requestType = int(type);
        targetEntityID = target;
    }

private:
    int requesteePlayerID = -1;
    int requesterPlayerID = -1;
    int requestType = -1;
    int targetEntityID = -1;
};

} // namespace Velk
