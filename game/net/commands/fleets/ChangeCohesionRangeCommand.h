#pragma once

#include "game/net/commands/settings/EntityListCommand.h"

namespace Velk
{

/// Steps on the cohesion range of the fleets of the sender's ships, None to Near to Far and round: every fleet takes
/// the step of the first.
class ChangeCohesionRangeCommand final : public EntityListCommand
{
public:
    ChangeCohesionRangeCommand() : EntityListCommand(CommandId::ChangeCohesionRange) {}

    void Execute(CommandSystem& commands) override;

private:
    /// The fleets of the listed ships, each once, in the order of their first ship.
    void CollectFleets(const CommandSystem& commands, EntityList& fleets) const;
};

} // namespace Velk
