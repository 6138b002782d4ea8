/*
 * Changes how the other players stand towards the active player, or makes one of them taunt. Each
 * function hands a lambda to the context's ChangeSimulation, so nothing has changed yet when the
 * function returns, and nothing will if no game runs or the change is refused. Happiness and
 * quests look up their players inside the tick, while the taunt fixes its sender when the item is
 * chosen.
 */
#include "game/session/devtools/ComputerPlayerDebugMenuItems.h"

#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

/// What each choice adds to the happiness, or takes off it.
constexpr float happinessStep = 0.1f;

/// Calls `visit` with each lobby player who plays, other than the active one, in slot order.
template<class Visit>
void ForEachOtherPlayer(const PlayerSystem& players, Visit visit)
{
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = players.GetNormalPlayer(index);
        // An empty slot, the active player and a slot that nobody occupies are passed over, so
        // `visit` gets a valid player.
        if (player && index != players.GetActivePlayerIndex() && players.IsSlotOccupied(index))
            visit(*player);
    }
}

} // namespace

void AIGiveHappiness(DebugMenuContext& context, bool isForward)
{
    // The change runs after this function has returned, so the direction is captured by value. The
    // context is captured by reference and has to outlive the queued change.
    context.ChangeSimulation([&context, isForward](Galaxy& galaxy) {
        const PlayerSystem& players = galaxy.GetPlayerSystem();
        const int activeIndex = players.GetActivePlayerIndex();
        if (!players.GetActivePlayer())
            return;
        ForEachOtherPlayer(players, [&](Entity& player) {
            PlayerDiplomacyAI& diplomacy = player.GetIPlayer()->GetAI().GetDiplomacy();
            // Without a record of the active player the happiness counts from 0, so one step gives
            // 0.1 forward and -0.1 in reverse.
            const PlayerDiplomacyAI::PlayerInfo* info = diplomacy.FindPlayerInfo(activeIndex);
            const float happiness = info ? info->happiness : 0.0f;
            diplomacy.SetHappiness(activeIndex,
                                   float(double(happiness) + (isForward ? happinessStep : -happinessStep)));
            context.Post("Changed Happiness!");
        });
    });
}

void AIGiveQuest(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([](Galaxy& galaxy) {
        const PlayerSystem& players = galaxy.GetPlayerSystem();
        if (!players.GetActivePlayer())
            return;
        ForEachOtherPlayer(players, [&](Entity& player) {
            player.GetIPlayer()->GetAI().GetDiplomacy().GetQuests().ForceQuest(players.GetActivePlayerIndex());
        });
    });
}

void AIForceSendHostileFleetArrivedTaunt(DebugMenuContext& context, bool /*isForward*/)
{
    // Only the owner's index goes into the tick, not the entity, which may be gone by then.
    const int ownerIndex = GetOwnerPlayerIndex(context.GetSelection().GetPrimaryEntity());
    if (ownerIndex == IPlayer::noIndex)
        return;
    context.ChangeSimulation([ownerIndex](Galaxy& galaxy) {
        SendTauntFromPlayer(galaxy, ownerIndex, TauntKind::HostileFleetArrived, u"planet name param");
    });
}

} // namespace Velk
