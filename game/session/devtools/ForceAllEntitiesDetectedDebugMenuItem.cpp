/*
 * Turning the switch hands the press to the base item, then queues one pass over the galaxy's
 * stars and planets, which refreshes what each normal player knows of their owners.
 */
#include "game/session/devtools/ForceAllEntitiesDetectedDebugMenuItem.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

void RefreshKnowledge(IOrbitBody& body)
{
    AllPlayerOrbitBodyInfo& infos = body.GetAllPlayerInfo();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        // A player without a record of this body gives null and is passed over.
        if (PlayerOrbitBodyInfo* info = infos.Find(index))
            RefreshOwnerKnowledge(*info);
    }
}

} // namespace

void RefreshOwnerKnowledge(PlayerOrbitBodyInfo& info)
{
    // RefreshOwner may overwrite the field, so the old owner is kept for comparison: 1 becoming 2
    // leads to the full Refresh, 1 staying 1 does not.
    const int knownOwner = info.lastDetectedPlayerOwnerIndex;
    info.RefreshOwner();
    if (info.lastDetectedPlayerOwnerIndex != knownOwner)
        info.Refresh();
}

void ForceAllEntitiesDetectedDebugMenuItem::Activate(bool isForward)
{
    BoolDebugMenuItem::Activate(isForward);
    // The pass does not look at the switch, so it runs whichever way the switch was turned.
    context.ChangeSimulation([](Galaxy& galaxy) {
        for (const EntityType type : {EntityType::Star, EntityType::Planet})
        {
            for (Entity* body : galaxy.GetEntities(type))
            {
                if (IOrbitBody* orbitBody = body->GetIOrbitBody())
                    RefreshKnowledge(*orbitBody);
            }
        }
    });
}

} // namespace Velk
