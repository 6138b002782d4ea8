/*
 * Carries out the developer menu's commands on the active player: whose seat it is, who controls
 * it, and its race, colour, theme and picture. Changing the seat happens at once and is refused
 * while connected; the other commands pass a function to ChangeSimulation. Those functions look
 * the active player or its slot up when they run and do nothing when it is missing, so no pointer
 * is held from the moment of the choice.
 */
#include "game/session/devtools/ActivePlayerDebugMenuItems.h"

#include "engine/foundation/text/StringUtilities.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/devtools/DebugMenuContext.h"

#include <algorithm>
#include <span>

namespace Velk
{
namespace
{

/// The lobby's colours that a player may wear.
constexpr int playerColorCount = 10;

/// The next lobby player after `start` who plays, walking round the galaxy's players; `start` itself when there is
/// none.
int FindNextPlayingIndex(const PlayerSystem& players, int start)
{
    // The start must be an index below count: the walk ends when it comes round to it again, and
    // one outside the range would never be met. With 4 players and a start of 2 it tries 3, 0 and
    // 1.
    const int count = int(players.GetAllPlayers().size());
    for (int index = (start + 1) % count; index != start; index = (index + 1) % count)
    {
        if (players.IsSlotOccupied(index) && players.GetNormalPlayer(index))
            return index;
    }
    return start;
}

} // namespace

void ChangeActivePlayer(DebugMenuContext& context, bool /*isForward*/)
{
    // The active player is this peer's seat, no part of the simulation; but the peers must agree on who plays whom.
    if (context.GetGame().IsConnected())
        return context.Post("Sorry, can't change active player in a multiplayer game.");

    PlayerSystem& players = context.GetGalaxy().GetPlayerSystem();
    Entity* oldPlayer = players.GetActivePlayer();
    if (!oldPlayer)
        return;
    const int oldIndex = players.GetActivePlayerIndex();
    const int newIndex = FindNextPlayingIndex(players, oldIndex);
    // Nobody else plays, so there is no seat to hand over and nothing to report.
    if (newIndex == oldIndex)
        return;

    context.Post("Active Player changed from '%s' to '%s'.", oldPlayer->GetIPlayer()->GetName(),
                 players.GetNormalPlayer(newIndex)->GetIPlayer()->GetName());
    // The index is held in two places, and both must name the same player, or the local seat and
    // the galaxy's active player drift apart.
    LocalPlayer::Get().SetIndex(newIndex);
    players.SetActivePlayerIndex(newIndex);
}

void ChangeActivePlayerIsAI(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([&context](Galaxy& galaxy) {
        PlayerSystem& players = galaxy.GetPlayerSystem();
        Entity* player = players.GetActivePlayer();
        if (!player)
            return;
        IPlayer& state = *player->GetIPlayer();
        PlayerAI& ai = state.GetAI();
        // Each flag is flipped from its own state, so two that differ still differ afterwards.
        ai.SetPlayerAIControlActive(!ai.IsPlayerAIControlActive());
        ai.SetUnitAIControlActive(!ai.IsUnitAIControlActive());
        // Set whichever way the flags went, not just when the computer takes over.
        players.SetSlotAIDifficulty(players.GetActivePlayerIndex(), PlayerAIDifficulty::Hard);
        context.Post("%s changed to %s", state.GetName(), ai.IsPlayerAIControlActive() ? "AI" : "NotAI");
    });
}

void ChangePlayerRace(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([&context](Galaxy& galaxy) {
        Entity* player = galaxy.GetPlayerSystem().GetActivePlayer();
        std::span<const EntityDefName> races = EntitySystem::Get().GetAllDefNames().players;
        if (!player || races.empty())
            return;
        // By the definition when both names are resolved, else by the name in any case; a race of none of them
        // is followed by the first.
        const EntityDefName& race = player->GetDefinition().GetName();
        const auto found = std::ranges::find_if(races, [&race](const EntityDefName& name) {
            return name == race || StringEqualsNoCase(name.GetName(), race.GetName());
        });
        // With 3 races, the one at 1 leads to 2 and the one at 2 to (2 + 1) % 3 = 0. The remainder
        // needs a list that is not empty, which the test above ensures.
        const std::size_t next = found == races.end() ? 0 : std::size_t(found - races.begin() + 1) % races.size();
        // A refused change ends here, before the front end and the menu report a race that was not
        // taken on.
        if (!player->GetIPlayer()->ChangeRace(races[next], true))
            return;
        context.GetGame().GetFrontEnd().OnActivePlayerRaceChanged();
        context.Post("Player race changed to %s", races[next].GetName());
    });
}

void ChangePlayerColor(DebugMenuContext& context, bool /*isForward*/)
{
    context.ChangeSimulation([](Galaxy& galaxy) {
        PlayerSystem& players = galaxy.GetPlayerSystem();
        const int index = players.GetActivePlayerIndex();
        const PlayerSetupSlot* slot = players.GetCurrentSetup().FindSlot(index);
        if (!slot)
            return;
        // Colour 9 steps to (9 + 1) % 10 = 0. This changes the slot's choice; ApplyPlayerColors
        // then carries it into the galaxy.
        players.SetSlotColor(index, (slot->colorIndex + 1) % playerColorCount);
        galaxy.ApplyPlayerColors();
    });
}

void ChangePlayerTheme(DebugMenuContext& context, bool isForward)
{
    // The direction is captured by value, so the function does not depend on a parameter that is
    // gone once this call returns.
    context.ChangeSimulation([isForward](Galaxy& galaxy) {
        if (Entity* player = galaxy.GetPlayerSystem().GetActivePlayer())
            player->GetIPlayer()->GetThemeRef().MoveIndex(isForward ? 1 : -1);
    });
}

void ChangePlayerPicture(DebugMenuContext& context, bool isForward)
{
    context.ChangeSimulation([isForward](Galaxy& galaxy) {
        if (Entity* player = galaxy.GetPlayerSystem().GetActivePlayer())
            player->GetIPlayer()->GetPictureRef().MoveIndex(isForward ? 1 : -1);
    });
}

} // namespace Velk
