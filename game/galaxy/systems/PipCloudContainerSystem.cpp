#include "game/galaxy/systems/PipCloudContainerSystem.h"

#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{

void PipCloudContainerSystem::Update()
{
    const EntityList& bodies = galaxy.GetOrbitSystem().GetOrbitBodies();
    for (Entity* body : bodies)
        body->GetIOrbitBody()->GetPipCloudContainer().ClearPipClouds();

    const int localIndex = LocalPlayer::Get().GetIndex();
    if (localIndex == LocalPlayer::none)
        return;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    for (Entity* star : galaxy.GetEntities(EntityType::Star))
    {
        const IParent* system = star->GetIParent();
        IOrbitBody* body = star->GetIOrbitBody();
        if (!system || !body)
            continue;
        for (Entity* planet : system->GetPlanets())
            body->GetPipCloudContainer().AddEntity(*planet, true, players);
    }

    Entity* localPlayer = localIndex < normalPlayerCount ? players.FindPlayer(localIndex) : nullptr;
    IPlayer* player = localPlayer ? localPlayer->GetIPlayer() : nullptr;
    if (!player)
        return;
    const bool seesEverything = DebugSwitches::Get().allEntitiesVisible;
    const EntityList& detected = player->detectedOrbitBodies;
    for (Entity* body : seesEverything ? bodies : detected)
        FillFromChildren(*body);
}

void PipCloudContainerSystem::FillFromChildren(Entity& body)
{
    const IParent* parent = body.GetIParent();
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!parent || !orbitBody)
        return;
    for (Entity* child : parent->GetChildren())
        if (!child->GetIPlanet())
            orbitBody->GetPipCloudContainer().AddEntity(*child, true, galaxy.GetPlayerSystem());
}

void PipCloudContainerSystem::RemoveEntity(Entity& entity)
{
    if (!entity.GetISpatial())
        return;
    for (Entity* body : galaxy.GetOrbitSystem().GetOrbitBodies())
        body->GetIOrbitBody()->GetPipCloudContainer().RemoveEntity(entity);
}

} // namespace Velk
