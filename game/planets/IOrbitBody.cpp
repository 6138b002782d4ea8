#include "game/planets/IOrbitBody.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ICapitalShip.h"

#include <algorithm>

namespace Velk
{
namespace
{

const Color bubbleColor = NamedColor::Orange;

} // namespace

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

void IOrbitBody::CollectCollisionBubbles(DynamicVector<CollisionBubble>& out)
{
    DynamicVector<Entity*> members;
    const auto take = [&](Entity* entity) {
        if (entity->GetICollidable() && entity->GetISpatial())
            members.PushBack(entity);
    };
    if (const IParent* parent = owner.GetIParent())
    {
        for (Entity* ship : parent->GetCapitalShipsAndFrigates())
            take(ship);
        if (owner.GetIPlanet())
            for (Entity* child : parent->GetChildren())
                if (child->GetIPlanetModule())
                    take(child);
        for (Entity* asteroid : parent->GetResourceAsteroids())
            take(asteroid);
    }
    const IMesh* mesh = owner.GetIMesh();
    if ((mesh && mesh->GetMesh()) || definition.isWormhole)
        take(&owner);

    // Each member joins the group of every earlier member that it touches; a group is named by its first member.
    const int count = members.GetCount();
    DynamicVector<int> group;
    for (int index = 0; index < count; ++index)
        group.PushBack(index);
    const auto find = [&](int index) {
        while (group[index] != index)
            index = group[index] = group[group[index]];
        return index;
    };
    for (int first = 0; first < count; ++first)
    {
        const ISpatial& a = *members[first]->GetISpatial();
        for (int second = first + 1; second < count; ++second)
        {
            const ISpatial& b = *members[second]->GetISpatial();
            const float reach = float(double(a.GetRadius()) + b.GetRadius());
            const Vector3 between = GalaxyPosition::GetVectorToAbsolute(a.GetBasis().position, b.GetBasis().position);
            if (between.GetLengthSquared() > float(double(reach) * reach))
                continue;
            const int rootA = find(first);
            const int rootB = find(second);
            if (rootA != rootB)
                group[std::max(rootA, rootB)] = std::min(rootA, rootB);
        }
    }

    for (int root = 0; root < count; ++root)
    {
        if (find(root) != root)
            continue;
        CollisionBubble bubble;
        for (const bool movers : {true, false})
            for (int index = root; index < count; ++index)
                if (find(index) == root && (members[index]->GetIMove() != nullptr) == movers)
                    bubble.entities.PushBack(members[index]);
        if (bubble.entities.GetCount() > 1)
            out.PushBack(std::move(bubble));
    }
}

Entity* IOrbitBody::GetWormholeDestination() const
{
    if (!definition.isWormhole)
        return nullptr;
    Entity* wormhole = FindWormholeConnection();
    return wormhole ? wormhole->GetIPlanetConnection()->GetOtherEndPoint(owner) : nullptr;
}

float IOrbitBody::GetCultureResistance(int playerIndex, float amount, const PlayerRelations& relations) const
{
    float resistance = 0.0f;
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (ownerIndex != -1 && ownerIndex != playerIndex)
        resistance = float(
            double(relations.GetResearchFloatModifier(ownerIndex, ResearchFloatModifierType::CultureResistPercent)) *
            amount);
    if (const IParent* parent = owner.GetIParent())
        for (Entity* ship : parent->GetCapitalShips())
            if (const ICapitalShip* capitalShip = ship->GetICapitalShip())
                resistance =
                    float(double(resistance) + capitalShip->GetCultureProtectRateAgainst(playerIndex, relations));
    return resistance;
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

int IOrbitBody::GetNodeId() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return -1;
    const EntityList& bodies = galaxy->GetOrbitSystem().GetOrbitBodies();
    const EntityList::ConstIterator found = bodies.Find(&owner);
    return found == bodies.end() ? -1 : GetIndexOf(bodies, found);
}

float IOrbitBody::GetFarOrbitRadius() const
{
    return definition.moveAreaRadius;
}

void IOrbitBody::GetDebugText(DebugTextRender& text, const PlayerRelations& relations) const
{
    const IPlanet* planet = owner.GetIPlanet();
    if (!planet)
        return;
    const PlanetModules& modules = planet->GetModules();
    const float output = modules.GetCultureRatesPerConnection()[modules.GetHighestCultureRatePlayerIndex()];
    text.Print("ID: %d OutputPerConnection: %.2f, %d", owner.GetID(), double(output), phaseLaneConnections.GetCount());
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    text.Print("AvgCulturePerc: %.2f", double(GetAverageCulturePerc(owned ? owned->GetPlayerIndex() : -1, relations)));
}

void IOrbitBody::DrawCollisionBubbles(const DebugFigureView& view)
{
    if (!view.GetMainCamera())
        return;
    DynamicVector<CollisionBubble> bubbles;
    CollectCollisionBubbles(bubbles);
    const Matrix33& plane = owner.GetISpatial()->GetBasis().rotation;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const CollisionBubble& bubble : bubbles)
    {
        const Vector3 first = view.GetDrawnOffset(*bubble.entities.Front());
        for (Entity* member : bubble.entities)
        {
            const Vector3 at = view.GetDrawnOffset(*member);
            batch.AddCircle(at, plane[0], plane[2], member->GetISpatial()->GetRadius(), bubbleColor);
            if (member != bubble.entities.Front())
                batch.AddLine(first, at, bubbleColor);
        }
    }
    batch.Stop();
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
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || galaxy->GetSensorSystem().IsFullVisibilityActive() || !LocalPlayer::Get().HasPlayer())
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
