/*
 * Applies one developer command to each occupied lobby slot that has a player, and holds the
 * commands for resources, credits and research. Activate passes ChangeSimulation a function that
 * walks the slots and calls the item's apply. The commands change the player's economy or research
 * directly, as they already run inside that simulation change.
 */
#include "game/session/devtools/AllPlayersDebugMenuItem.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

/// What each choice gives of a resource.
constexpr float givenAmount = 1000.0f;

} // namespace

void AllPlayersDebugMenuItem::Activate(bool isForward)
{
    context.ChangeSimulation([this, isForward](Galaxy& galaxy) {
        const PlayerSystem& players = galaxy.GetPlayerSystem();
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            Entity* player = players.GetNormalPlayer(index);
            // A slot can lack a player entity or stand unoccupied, so both are tested before apply
            // gets a reference.
            if (player && players.IsSlotOccupied(index))
                apply(context, isForward, *player);
        }
    });
}

void GivePlayerResources(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& player)
{
    PlayerEconomy& economy = player.GetIPlayer()->GetEconomy();
    economy.AddResource(ResourceType::Metal, givenAmount, ResourceChangeContext::GainedFromDebug);
    economy.AddResource(ResourceType::Crystal, givenAmount, ResourceChangeContext::GainedFromDebug);
}

void GivePlayerCredits(DebugMenuContext& /*context*/, bool /*isForward*/, Entity& player)
{
    player.GetIPlayer()->GetEconomy().AddResource(ResourceType::Credits, givenAmount,
                                                  ResourceChangeContext::GainedFromDebug);
}

void GivePlayerMaxResearchLevels(DebugMenuContext& context, bool isForward, Entity& player)
{
    IPlayer& state = *player.GetIPlayer();
    PlayerResearch& research = state.GetResearch();
    for (Entity* subject : research.GetSubjects())
    {
        IResearchSubject& levels = *subject->GetIResearchSubject();
        // An artifact takes both steps: its levels are completed in either direction, while
        // isForward decides the change of ownership.
        levels.CompleteAllLevels();
        if (levels.IsArtifact())
            levels.ChangeArtifactOwnership(isForward);
    }
    // Run after the loop, so that the modifiers are worked out from the finished levels, once for
    // each value of the flag.
    research.RecalculateModifiers(true);
    research.RecalculateModifiers(false);
    context.Post("%s now has all research.", state.GetName());
}

} // namespace Velk
