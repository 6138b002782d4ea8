#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// Gives one of the sender's ships or planets a name of the player's choosing.
class RenameEntityCommand final : public Command
{
public:
    /// Code units, the terminator included.
    static constexpr int nameCapacity = 25;

    RenameEntityCommand() : Command(CommandId::RenameEntity) {}

    /// "EntityID", "NewName".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetEntity(int id) { entityID = id; }

    /// Cut to the field.
    void SetNewName(StringView name) { newName.Assign(name.substr(0, nameCapacity - 1)); }

private:
    int entityID = -1;
    FixedString<nameCapacity> newName;
};

} // namespace Velk
