/*
 * Leads a planner from the player entity it serves to that player's build AI, and asks there
 * whether any planner wants the turn, which UpdateFromBuildLists does before it touches the extra
 * list.
 */
#include "game/ai/build/BuildAIUpdater.h"

#include "engine/foundation/math/Color.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/build/BuildAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/player/IPlayer.h"

namespace Velk
{

IPlayer& BuildAIUpdater::GetPlayer() const
{
    return *player.GetIPlayer();
}

int BuildAIUpdater::GetPlayerIndex() const
{
    return GetPlayer().GetIndex();
}

BuildAI& BuildAIUpdater::GetBuildAI() const
{
    return GetPlayer().GetAI().GetBuildAI();
}

// Asked only once the priority list is empty, so a planner that answers WantsTurn by
// WantsTurnForPriorityList cannot count itself here.
bool BuildAIUpdater::IsTurnWantedElsewhere() const
{
    return GetBuildAI().AnyPlannerWantsTurn();
}

void BuildAIUpdater::DrawBuildListsDebugText(DebugTextRender& text, const Color& color,
                                             const EntityList& priorityBuildList, const EntityList& extraBuildList)
{
    const Color shadow = {0.0f, 0.0f, 0.0f, 0.0f};
    // Alpha is left whole: a red of 0.8 becomes 0.4, but the entry stays as opaque as a priority
    // one.
    const Color dimmed = {color.red * 0.5f, color.green * 0.5f, color.blue * 0.5f, color.alpha};
    for (const Entity* entry : priorityBuildList)
        text.AddString(entry->GetDefinition().GetName().GetName(), color, shadow);
    for (const Entity* entry : extraBuildList)
        text.AddString(entry->GetDefinition().GetName().GetName(), dimmed, shadow);
}

} // namespace Velk
