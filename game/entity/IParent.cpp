#include "game/entity/IParent.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{
namespace
{

/// A frigate that runs cargo: its definition gives it a kind of cargo.
bool CarriesCargo(Entity& frigate)
{
    if (!frigate.Answers(EntityInterface::ICargoShip) || frigate.GetEntityType() != EntityType::Frigate)
        return false;
    return static_cast<const FrigateDef&>(frigate.GetDefinition()).cargoShip.IsCargoShip();
}

Entity* ParentOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetParent() : nullptr;
}

/// Each list of a parent holds its own children alone, each once: a child leaves the lists of the parent that it
/// names, so a list that held another's would keep it once it is gone.
constexpr EntityKind ChildKind(const char* name, EntityInterface feature)
{
    return {.name = name, .feature = feature, .listerOf = &ParentOf};
}

/// A child that names a parent stands in its children or its dead children: one outside both keeps the parent's address
/// once the parent is gone.
constexpr EntityKind child{
    .name = "child", .feature = EntityInterface::IChild, .listerOf = &ParentOf, .isListingRequired = true};
constexpr EntityKind childPlanet = ChildKind("child planet", EntityInterface::IPlanet);
constexpr EntityKind childCapitalShip = ChildKind("child capital ship", EntityInterface::ICapitalShip);
constexpr EntityKind childShip = ChildKind("child ship", EntityInterface::IChild);
constexpr EntityKind childSensorShip = ChildKind("child sensor ship", EntityInterface::IChild);
constexpr EntityKind childAsteroid = ChildKind("child resource asteroid", EntityInterface::IResourceAsteroid);

} // namespace

IParent::~IParent()
{
    // The holder's other parts may be gone already, so its knowledge of what orbits it hears nothing of this.
    isBeingDestroyed = true;
    RemoveAllChildren();
    // A dead child would otherwise keep a link to this freed holder and reach it when it leaves the galaxy.
    while (!deadChildren.IsEmpty())
        RemoveChild(*deadChildren.Front());
}

void IParent::AddChild(Entity& child)
{
    if (IsEntityDead(child))
        deadChildren.PushBack(&child);
    else
    {
        children.PushBack(&child);
        AddToKindLists(child);
    }
    IChild& link = *child.GetIChild();
    link.parent = &owner;
    link.RefreshAncestors();
}

IChild* IParent::RemoveChild(Entity& child)
{
    if (children.Remove(&child))
        RemoveFromKindLists(child);
    deadChildren.Remove(&child);

    IChild* link = child.GetIChild();
    if (link)
    {
        link->parent = nullptr;
        link->RefreshAncestors();
    }
    return link;
}

void IParent::RemoveAllChildren()
{
    while (!children.IsEmpty())
        RemoveChild(*children.Front());
}

void IParent::AddToKindLists(Entity& child)
{
    if (child.GetIPlanet())
        planets.PushBack(&child);
    if (child.GetICapitalShip())
    {
        capitalShips.PushBack(&child);
        capitalShipsAndFrigates.PushBack(&child);
    }
    if (child.GetIFrigate())
        capitalShipsAndFrigates.PushBack(&child);
    if (IsSensorShip(child))
        sensorShips.PushBack(&child);
    if (IOrbitBody* body = owner.GetIOrbitBody())
        body->GetAllPlayerInfo().AddChild(child);
    if (child.GetIResourceAsteroid())
        resourceAsteroids.PushBack(&child);
}

void IParent::RemoveFromKindLists(Entity& child)
{
    if (child.GetIPlanet())
        planets.Remove(&child);
    if (child.GetICapitalShip())
    {
        capitalShips.Remove(&child);
        capitalShipsAndFrigates.Remove(&child);
    }
    if (child.GetIFrigate())
        capitalShipsAndFrigates.Remove(&child);
    if (IsSensorShip(child))
        sensorShips.Remove(&child);
    if (IOrbitBody* body = isBeingDestroyed ? nullptr : owner.GetIOrbitBody())
        body->GetAllPlayerInfo().RemoveChild(child);
    if (child.GetIResourceAsteroid())
        resourceAsteroids.Remove(&child);
}

void IParent::CollectDescendants(EntityList& out, const IParent& parent, bool includeDead)
{
    for (Entity* child : parent.children)
    {
        if (child->GetIOrbitBody())
            continue;
        out.PushBack(child);
        if (const IParent* held = child->GetIParent())
            held->CollectAllDescendants(out, includeDead);
    }
    if (includeDead)
        out.Append(parent.deadChildren);
}

void IParent::CollectAllDescendants(EntityList& out, bool includeDead) const
{
    for (Entity* child : children)
    {
        out.PushBack(child);
        if (const IParent* held = child->GetIParent())
            held->CollectAllDescendants(out, includeDead);
    }
    if (includeDead)
        out.Append(deadChildren);
}

void IParent::DescribeState(Fields& fields)
{
    fields("numChildren", ArchivableEntityPtrList(children, child));
    fields("numPlanets", ArchivableEntityPtrList(planets, childPlanet));
    fields("numCapitalShips", ArchivableEntityPtrList(capitalShips, childCapitalShip));
    fields("numCapitalShipsAndFrigates", ArchivableEntityPtrList(capitalShipsAndFrigates, childShip));
    fields("sensorShips", ArchivableEntityPtrList(sensorShips, childSensorShip));
    fields("resourceAsteroids", ArchivableEntityPtrList(resourceAsteroids, childAsteroid));
    fields("numDeadChildren", ArchivableEntityPtrList(deadChildren, child));
}

std::uint32_t IParent::GetChildrenCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

bool IsSensorShip(Entity& entity)
{
    if (entity.GetICapitalShip() || entity.GetISquad())
        return true;
    if (!entity.GetIFrigate())
        return false;
    return !CarriesCargo(entity);
}

void MoveToParent(Entity& child, Entity& newParent)
{
    Entity* oldParent = child.GetIChild()->GetParent();
    if (oldParent == &newParent)
        return;
    if (oldParent)
        oldParent->GetIParent()->RemoveChild(child);
    newParent.GetIParent()->AddChild(child);
}

} // namespace Velk
