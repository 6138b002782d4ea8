/*
 * Rebuilds on every update which entities each pip cloud container shows, and keeps a map from
 * each filed entity to its container, so that a departing entity can be taken out without
 * searching them all. Update empties the containers and the map, then refills both through File;
 * RemoveEntity and ForgetHolder take out single entries between refills. The map stores bare
 * pointers, so a member or container has to be dropped from it before it goes away.
 */
#include "game/galaxy/systems/PipCloudContainerSystem.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GalaxyViewer.h"

namespace Velk
{
namespace
{

// Null both for a null holder and for one without the part, so hyperspaceNode can be passed before
// it is created.
PipCloudContainer* FindContainer(Entity* holder)
{
    IPipCloudContainer* part = holder ? holder->GetIPipCloudContainer() : nullptr;
    return part ? &part->GetPipCloudContainer() : nullptr;
}

} // namespace

void PipCloudContainerSystem::Update()
{
    const EntityList& bodies = galaxy.GetOrbitSystem().GetOrbitBodies();
    for (Entity* body : bodies)
        body->GetIOrbitBody()->GetPipCloudContainer().ClearPipClouds();
    // The map has to be emptied with the clouds: an entry left from a ship's former body would
    // make File treat its first filing at the new body as a second one and store null.
    holders.Clear();

    const int localIndex = galaxy.GetViewer().GetPlayerIndex();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    if (localIndex != GalaxyViewer::none)
        for (Entity* star : galaxy.GetEntities(EntityType::Star))
        {
            const IParent* system = star->GetIParent();
            IOrbitBody* body = star->GetIOrbitBody();
            if (!system || !body)
                continue;
            for (Entity* planet : system->GetPlanets())
                File(body->GetPipCloudContainer(), *planet, true);
        }

    // Narrower than the test for the stars above: any index but none fills the star clouds, while
    // one outside 0 to normalPlayerCount - 1 yields no player and so fills no other clouds.
    Entity* localPlayer = localIndex >= 0 && localIndex < normalPlayerCount ? players.FindPlayer(localIndex) : nullptr;
    IPlayer* player = localPlayer ? localPlayer->GetIPlayer() : nullptr;
    const bool seesEverything = galaxy.GetSensorSystem().IsFullVisibilityActive();
    if (player)
        for (Entity* body : seesEverything ? bodies : player->detectedOrbitBodies)
            FillFromChildren(*body);
    if (!player)
        FillHyperspaceNode(nullptr);
    else
        FillHyperspaceNode(seesEverything ? &galaxy.GetOrbitSystem().GetShipsInHyperspace() : &player->detectedShips);
}

void PipCloudContainerSystem::FillFromChildren(Entity& body)
{
    const IParent* parent = body.GetIParent();
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!parent || !orbitBody)
        return;
    for (Entity* child : parent->GetChildren())
        if (!child->GetIPlanet())
            File(orbitBody->GetPipCloudContainer(), *child, true);
}

void PipCloudContainerSystem::FillHyperspaceNode(const EntityList* ships)
{
    PipCloudContainer* container = FindContainer(hyperspaceNode);
    if (!container)
        return;
    // Emptied even when no list is given, so that without a local player no ships of an earlier
    // refill linger.
    container->ClearPipClouds();
    if (!ships)
        return;
    for (Entity* ship : *ships)
        File(*container, *ship, false);
}

void PipCloudContainerSystem::File(PipCloudContainer& holder, Entity& entity, bool requireNormalSpace)
{
    if (!holder.AddEntity(entity, requireNormalSpace, galaxy.GetPlayerSystem()))
        return;
    PipCloudContainer* const* filed = holders.Find(&entity);
    // A first filing in A stores A, and another in A keeps it. A filing in B then stores null,
    // which stays for the rest of the refill, since a null entry equals no holder.
    holders.Set(&entity, !filed || *filed == &holder ? &holder : nullptr);
}

void PipCloudContainerSystem::ForgetHolder(PipCloudContainer& holder)
{
    // Walks the clouds and not the map, so the clouds must still list their members here. Null
    // entries stay, because those members are in other containers too.
    for (PipCloudType type : EnumValues<PipCloudType>())
        if (Entity* cloud = holder.GetPipCloud(type))
            for (const Entity* member : cloud->GetIPipCloud()->GetEntities())
                if (PipCloudContainer** filed = holders.Find(member); filed && *filed == &holder)
                    holders.Erase(member);
}

void PipCloudContainerSystem::CreateHyperspaceNode()
{
    if (hyperspaceNode)
        return;
    hyperspaceNode = galaxy.CreateEntity(EntitySystem::Get().GetConstDefNames().Get(ConstDefName::EmpireWindowNode));
    if (PipCloudContainer* container = FindContainer(hyperspaceNode))
        container->CreatePipClouds(galaxy, nullptr);
    if (IEmpireWindowNode* node = hyperspaceNode ? hyperspaceNode->GetIEmpireWindowNode() : nullptr)
        node->SetIsHyperspaceNode(true);
    galaxy.FlushAddedEntities();
}

void PipCloudContainerSystem::RemoveEntity(Entity& entity)
{
    if (&entity == hyperspaceNode)
    {
        if (PipCloudContainer* container = FindContainer(hyperspaceNode))
            ForgetHolder(*container);
        hyperspaceNode = nullptr;
        return;
    }
    if (!entity.GetISpatial())
        return;
    // An orbit body can be holder and member at once, as a planet is in its star's clouds, so the
    // removal goes on after its own members are forgotten.
    if (IOrbitBody* body = entity.GetIOrbitBody())
        ForgetHolder(body->GetPipCloudContainer());
    PipCloudContainer* const* filed = holders.Find(&entity);
    if (!filed)
        return;
    if (*filed)
        (*filed)->RemoveEntity(entity);
    else
    {
        // Null says that several containers took the entity but not which, so each one is asked.
        for (Entity* body : galaxy.GetOrbitSystem().GetOrbitBodies())
            body->GetIOrbitBody()->GetPipCloudContainer().RemoveEntity(entity);
        if (PipCloudContainer* container = FindContainer(hyperspaceNode))
            container->RemoveEntity(entity);
    }
    holders.Erase(&entity);
}

void PipCloudContainerSystem::LetGoOfAllEntities()
{
    for (Entity* body : galaxy.GetOrbitSystem().GetOrbitBodies())
        body->GetIOrbitBody()->GetPipCloudContainer().ClearPipClouds();
    if (PipCloudContainer* container = FindContainer(hyperspaceNode))
        container->ClearPipClouds();
    holders.Clear();
}

void PipCloudContainerSystem::Describe(Fields& fields)
{
    fields("hyperspaceNode", ArchivableEntityPtr(hyperspaceNode, EntityKinds::empireWindowNode));
}

} // namespace Velk
