#pragma once

#include "game/entity/EntityDefName.h"
#include "game/net/commands/Command.h"

namespace Velk
{

class IResearchSubject;

/// The shape of the research commands: the player and the subject's definition name.
class ResearchUpgradeCommand : public Command
{
public:
    /// "PlayerIndex", "ResearchSubjectType".
    void Describe(Fields& fields) override;

    void Set(int player, const EntityDefName& subject)
    {
        playerIndex = player;
        researchSubjectType = subject;
    }

protected:
    using Command::Command;

    /// The sender's subject of the definition; null when the sender is not the player or has no such subject.
    IResearchSubject* FindSubject(const CommandSystem& commands) const;

    int playerIndex = -1;
    EntityDefName researchSubjectType;
};

/// Buys the next level of a research subject for the sender, when the subject can take one and the sender can pay.
class AddResearchUpgradeCommand final : public ResearchUpgradeCommand
{
public:
    AddResearchUpgradeCommand() : ResearchUpgradeCommand(CommandId::AddResearchUpgrade) {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;
};

/// Cancels the last queued level of a research subject of the sender, and refunds it.
class RemoveResearchUpgradeCommand final : public ResearchUpgradeCommand
{
public:
    RemoveResearchUpgradeCommand() : ResearchUpgradeCommand(CommandId::RemoveResearchUpgrade) {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;
};

} // namespace Velk
