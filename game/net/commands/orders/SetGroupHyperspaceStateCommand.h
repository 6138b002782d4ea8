#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// Sets whether the sender's ships jump with their formation.
class SetGroupHyperspaceStateCommand final : public Command
{
public:
    SetGroupHyperspaceStateCommand() : Command(CommandId::SetGroupHyperspaceState) {}

    /// The ships as "entityCount" and "entity", then "isEnabled".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    EntityIdList& GetEntities() { return entities; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

private:
    EntityIdList entities;
    bool isEnabled = false;
};

} // namespace Velk
