#pragma once

#include "game/rules/records/UserInputID.h"

namespace Velk
{

class CommandSystem;
struct NPCScreenStepsDef;

/// The actions that trade on the galaxy's market and place bounties for the pirates: each sends one command from the
/// local player, by the step of its kind of button on the NPC screen, the large one while the modifier key is held.
/// The market decides as the command executes whether the player can afford it.
class MarketActions
{
public:
    /// Both borrowed, and outlive the actions.
    MarketActions(CommandSystem& commands, const NPCScreenStepsDef& steps) : commands(commands), steps(steps) {}

    /// False for an input that is none of these actions.
    bool Perform(UserInputID input);

    /// Raises the bounty on the player by the bounty step.
    void SendIncreaseBounty(int playerIndex);

private:
    /// A trade by its slot: the keys of metal, then those of crystal.
    void SendMarketChange(int index);

    CommandSystem& commands;
    const NPCScreenStepsDef& steps;
};

} // namespace Velk
