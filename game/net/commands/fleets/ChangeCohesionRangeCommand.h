#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Steps on the cohesion range of the fleets of the sender's ships, None to Near to Far and round: every fleet takes
/// the step of the first.
class ChangeCohesionRangeCommand final : public EntityIdListCommand
{
public:
    ChangeCohesionRangeCommand()
        : EntityIdListCommand(CommandId::ChangeCohesionRange, entityCountLabel, entityItemLabel)
    {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

private:
    /// The fleets of the listed ships, each once, in the order of their first ship.
    void CollectFleetsOfEntities(const CommandSystem& commands, EntityList& fleets) const;
};

} // namespace Velk
