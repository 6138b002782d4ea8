#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// Turns the auto-cast of abilities of the sender's units on or off. The sender's screens show the asked-for switch
/// until the command executes.
class SetAbilityAutoCastCommand final : public Command
{
public:
    SetAbilityAutoCastCommand() : Command(CommandId::SetAbilityAutoCast) {}

    /// The ability entities as "abilityEntityIDCount" and "abilityEntityID", then "isAutoCastEnabled".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    EntityIdList& GetAbilities() { return abilities; }
    void SetAutoCastEnabled(bool enabled) { isAutoCastEnabled = enabled; }

private:
    EntityIdList abilities;
    bool isAutoCastEnabled = false;
};

} // namespace Velk
