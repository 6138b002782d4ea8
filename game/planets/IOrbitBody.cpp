#include "game/planets/IOrbitBody.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/LocalPlayer.h"

#include <algorithm>

namespace Velk
{

void IOrbitBody::AddConnection(Entity& connection)
{
    allConnections.PushBack(&connection);
    if (connection.GetIPlanetConnection()->GetType() == PlanetConnectionType::PhaseLane)
        phaseLaneConnections.PushBack(&connection);
}

Entity* IOrbitBody::GetConnectionTo(const Entity& body) const
{
    for (Entity* connection : allConnections)
        if (connection->GetIPlanetConnection()->GetOtherEndPoint(owner) == &body)
            return connection;
    return nullptr;
}

Entity* IOrbitBody::FindWormholeConnection() const
{
    for (Entity* connection : allConnections)
        if (connection->GetIPlanetConnection()->IsWormhole())
            return connection;
    return nullptr;
}

Entity* IOrbitBody::GetWormholeDestination() const
{
    if (!definition.isWormhole)
        return nullptr;
    Entity* wormhole = FindWormholeConnection();
    return wormhole ? wormhole->GetIPlanetConnection()->GetOtherEndPoint(owner) : nullptr;
}

float IOrbitBody::GetAverageCulturePerc(int playerIndex, const PlayerRelations& relations) const
{
    if (playerIndex >= normalPlayerCount || phaseLaneConnections.IsEmpty())
        return 0.0f;
    double sum = 0.0;
    for (Entity* lane : phaseLaneConnections)
        sum += lane->GetIPlanetConnection()->GetCulturePercFor(playerIndex, relations);
    return std::clamp(float(sum / phaseLaneConnections.GetCount()), -1.0f, 1.0f);
}

const PlayerOrbitBodyInfo* IOrbitBody::GetLocalPlayerInfo() const
{
    return LocalPlayer::Get().HasPlayer() ? GetPlayerInfo(LocalPlayer::Get().GetIndex()) : nullptr;
}

bool IOrbitBody::IsExploredBy(int playerIndex) const
{
    const PlayerOrbitBodyInfo* info = GetPlayerInfo(playerIndex);
    return info && info->isExplored;
}

bool IOrbitBody::IsExploredByLocalPlayer() const
{
    if (!owner.GetGalaxy() || !LocalPlayer::Get().HasPlayer())
        return true;
    return IsExploredBy(LocalPlayer::Get().GetIndex());
}

void IOrbitBody::GetNeighbourPlanets(EntityList& out, EntityList* seen, const IsPlanetValid& filter) const
{
    if (filter.GetPlayerIndex() == -1 || !IsExploredBy(filter.GetPlayerIndex()))
        return;
    for (Entity* connection : allConnections)
    {
        Entity* neighbour = connection->GetIPlanetConnection()->GetOtherEndPoint(owner);
        if (!neighbour)
            continue;
        if (seen)
            seen->PushBackUnique(neighbour);
        if (!out.Contains(neighbour) && filter.Test(*neighbour))
            out.PushBack(neighbour);
    }
}

void IOrbitBody::ClearEntityReference(Entity& entity)
{
    allConnections.Remove(&entity);
    phaseLaneConnections.Remove(&entity);
    incomingHyperspacers.Remove(&entity);
}

void IOrbitBody::DescribeState(Fields& fields)
{
    fields("initialRot", initialRot);
    fields("allConnections", ArchivableEntityPtrList(allConnections));
    fields("phaseLaneConnections", ArchivableEntityPtrList(phaseLaneConnections));
    fields("incomingHyperspacers", ArchivableEntityPtrList(incomingHyperspacers));
    fields("playerOrbitBodyInfo", playerOrbitBodyInfo);
    fields.Unsummed("pipCloudContainer", pipCloudContainer);
    fields("isAvailableHyperspaceNode", isAvailableHyperspaceNode);
}

void CollectEntitiesAtOrbitBody(const EntityList& entities, EntityList& out, const Entity& body)
{
    for (Entity* entity : entities)
        if (const IChild* child = entity->GetIChild(); child && child->GetOrbitBody() == &body)
            out.PushBack(entity);
}

void CollectOrbitBodiesOfEntities(const EntityList& entities, EntityList& out)
{
    for (Entity* entity : entities)
        if (const IChild* child = entity->GetIChild())
            if (Entity* body = child->GetOrbitBody())
                out.PushBackUnique(body);
}

} // namespace Velk
