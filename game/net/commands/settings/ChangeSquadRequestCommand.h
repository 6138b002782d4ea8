#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

class ISquadOwner;

/// One squad of a type more or fewer for the first of the sender's carriers that can take the change. The sender's
/// screens count the change until the command executes.
class ChangeSquadRequestCommand final : public Command
{
public:
    ChangeSquadRequestCommand() : Command(CommandId::ChangeSquadRequest) {}

    /// The owners as "squadOwnerIDCount" and "squadOwnerID", then "squadTypeIndex" and "delta".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    EntityIdList& GetSquadOwners() { return squadOwners; }
    void SetSquadTypeIndex(int index) { squadTypeIndex = index; }
    void SetDelta(int change) { delta = change; }

private:
    /// Whether the owner takes the change, counting the sender's pending changes when asked.
    bool CanTakeChange(const ISquadOwner& owner, bool countPending) const;

    EntityIdList squadOwners;
    int squadTypeIndex = -1;
    int delta = 0;
};

} // namespace Velk
