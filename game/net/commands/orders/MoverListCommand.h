#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// The shape of the orders that name only the ships they go to: the movers as "MoverIDCount" and "MoverID".
class MoverListCommand : public Command
{
public:
    void Describe(Fields& fields) override;

    EntityIdList& GetMovers() { return movers; }

protected:
    using Command::Command;

    EntityIdList movers;
};

} // namespace Velk
