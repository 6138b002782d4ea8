#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

class PlanetUpgradePath;

/// Buys the next stage of one of the upgrade paths of a planet of the sender, or cancels the last one bought.
class ChangePlanetUpgradeQueuedLevelCommand final : public Command
{
public:
    ChangePlanetUpgradeQueuedLevelCommand() : Command(CommandId::ChangePlanetUpgradeQueuedLevel) {}

    /// "planetID", "pathType", "doIncrease".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int planet, int path, bool increase)
    {
        planetID = planet;
        pathType = path;
        doIncrease = increase;
    }

private:
    /// The path of the planet, with `isSendersOnly` only of one that the sender owns; null for a type that is no path.
    /// The sender's pending changes stay with the path whoever owns it by the time the command runs.
    PlanetUpgradePath* FindPath(const CommandSystem& commands, bool isSendersOnly) const;

    int planetID = -1;
    int pathType = -1;
    bool doIncrease = true;
};

} // namespace Velk
