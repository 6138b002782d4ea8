#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Sends the sender's ships away from the fight: squads dock with their carrier, ships with a drive jump to the
/// nearest friendly planet.
class SetShipsRetreatCommand final : public EntityIdListCommand
{
public:
    SetShipsRetreatCommand() : EntityIdListCommand(CommandId::SetShipsRetreat, moverCountLabel, moverItemLabel) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
