#pragma once

namespace Velk
{

class CommandSystem;
struct NPCScreenStepsDef;
struct UserInputInfo;

/// The actions that trade on the galaxy's market and place bounties for the pirates: each sends one command from the
/// local player, by the step of its kind of button on the NPC screen, the large one while the modifier key is held.
/// The market decides as the command executes whether the player can afford it.
class MarketActions
{
public:
    /// Both borrowed, and outlive the actions.
    MarketActions(CommandSystem& commands, const NPCScreenStepsDef& steps) : commands(commands), steps(steps) {}

    // What the actions of the table trade, each named by the rows that perform it.

    /// A trade by the row's slot: the keys of metal, then those of crystal.
    void Trade(const UserInputInfo& action);
    /// The bounty on the enemy with the highest raised by the bounty step.
    void RaiseBountyOnHighestEnemy(const UserInputInfo& action);

    /// Raises the bounty on the player by the bounty step.
    void SendIncreaseBounty(int playerIndex);

private:
    void SendMarketChange(int index);

    CommandSystem& commands;
    const NPCScreenStepsDef& steps;
};

} // namespace Velk
