/*
 * Turns a market key or a bounty request into one command from the local player. The slot of the
 * table's row picks both the resource and an entry of marketKeys, which supplies the command's
 * action, the step to read from the NPC screen's definition and the sign. The modifier key is read
 * as the command is filled in.
 */
#include "game/hud/actions/MarketActions.h"

#include "engine/media/sound/SoundSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/fleets/ChangeMarketCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/NPCScreenStepsDef.h"

#include <iterator>

namespace Velk
{
namespace
{

using Action = ChangeMarketCommand::Action;

constexpr StringView saleSound = u"EFFECT_COINDROP";

/// What one market key does, for either resource: the command's action, the button whose step it takes and the sign.
struct MarketKey
{
    Action action;
    // A pointer to member lets the table be constant while the step is read from the definition
    // held by the actions.
    ButtonPressAmount NPCScreenStepsDef::*step;
    float sign;
};

/// In the order of the keys of each resource: buy, sell, then the offer's amount and price up and down.
constexpr MarketKey marketKeys[] = {
    {Action::Buy, &NPCScreenStepsDef::buyButtonPressAmount, 1.0f},
    {Action::Sell, &NPCScreenStepsDef::sellButtonPressAmount, 1.0f},
    {Action::ChangeAmount, &NPCScreenStepsDef::bucketQuantityButtonPressAmount, 1.0f},
    {Action::ChangeAmount, &NPCScreenStepsDef::bucketQuantityButtonPressAmount, -1.0f},
    {Action::ChangePrice, &NPCScreenStepsDef::bucketPriceButtonPressAmount, 1.0f},
    {Action::ChangePrice, &NPCScreenStepsDef::bucketPriceButtonPressAmount, -1.0f},
};
// Also the slot at which crystal's keys begin, so a key added to the table moves them and the
// rows' slots must follow.
constexpr int keysPerResource = int(std::size(marketKeys));

float GetStep(const ButtonPressAmount& amount)
{
    return UserInterface::Get().IsModifierKeyDown() ? amount.largeAmount : amount.smallAmount;
}

} // namespace

void MarketActions::Trade(const UserInputInfo& action)
{
    SendMarketChange(action.slot);
}

void MarketActions::RaiseBountyOnHighestEnemy(const UserInputInfo& /*action*/)
{
    SendIncreaseBounty(UserInterface::Get().FindHighestBountyTarget());
}

void MarketActions::SendMarketChange(int index)
{
    const ResourceType resource = index < keysPerResource ? ResourceType::Metal : ResourceType::Crystal;
    // With six keys per resource, slot 8 is crystal, and 8 % 6 = 2 selects the amount upwards;
    // slot 3 is metal's amount downwards, where a step of 100 is sent as -100.
    const MarketKey& key = marketKeys[index % keysPerResource];
    ChangeMarketCommand change;
    change.Set(key.action, LocalPlayer::Get().GetIndex(), int(resource), key.sign * GetStep(steps.*key.step));
    commands.SendCommand(change);
    if (key.action == Action::Sell)
        SoundSystem::Get().PlaySound(saleSound);
}

void MarketActions::SendIncreaseBounty(int playerIndex)
{
    // RaiseBountyOnHighestEnemy passes its target on untested, so -1, for no player, is dropped
    // here.
    if (playerIndex == -1)
        return;
    ChangePlayerBountyCommand bounty;
    bounty.Set(LocalPlayer::Get().GetIndex(), playerIndex, GetStep(steps.changeBountyButtonPressAmount));
    commands.SendCommand(bounty);
}

} // namespace Velk
