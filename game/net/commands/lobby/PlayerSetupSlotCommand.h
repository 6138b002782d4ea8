#pragma once

#include "game/net/commands/Command.h"
#include "game/player/setup/PlayerSetup.h"

namespace Velk
{

/// The shape of the lobby's slot commands: the slot's index and the whole slot as it is to become.
class PlayerSetupSlotCommand : public Command
{
public:
    /// "playerIndex", "slot".
    void Describe(Fields& fields) override;

    void Set(int index, const PlayerSetupSlot& newSlot)
    {
        playerIndex = index;
        slot = newSlot;
    }

protected:
    using Command::Command;

    /// Whether the index names a slot and the lobby is open.
    bool IsApplicable(const CommandSystem& commands) const;

    int playerIndex = -1;
    PlayerSetupSlot slot;
};

} // namespace Velk
