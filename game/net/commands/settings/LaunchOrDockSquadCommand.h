#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

class Entity;

/// Launches the docked squads of a type of the sender's carriers, or calls them home; a squad named in the list is
/// launched or docked itself.
class LaunchOrDockSquadCommand final : public Command
{
public:
    LaunchOrDockSquadCommand() : Command(CommandId::LaunchOrDockSquad) {}

    /// The entities as "entityIDCount" and "entityID", then "squadTypeIndex", "isLaunch" and "m_stopAllOrders".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    EntityIdList& GetEntities() { return entities; }
    void SetSquadTypeIndex(int index) { squadTypeIndex = index; }
    void SetLaunch(bool launch) { isLaunch = launch; }
    void SetStopAllOrders(bool stop) { stopAllOrders = stop; }

private:
    /// Only a docking squad launches; any squad is called home.
    void Apply(Entity& squad) const;

    EntityIdList entities;
    int squadTypeIndex = -1;
    bool isLaunch = false;
    bool stopAllOrders = true;
};

} // namespace Velk
