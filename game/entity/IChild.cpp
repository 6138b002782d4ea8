#include "game/entity/IChild.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"

namespace Velk
{

Entity* IChild::GetStar() const
{
    return FindAncestorOfKind(AncestorKind::Star, true);
}

Entity* IChild::FindAncestorOfKind(AncestorKind kind, bool includeSelf) const
{
    if (includeSelf && IsOfKind(owner, kind))
        return &owner;

    for (const IChild* link = this; link->parent;)
    {
        if (IsOfKind(*link->parent, kind))
            return link->parent;
        link = link->parent->GetIChild();
        if (!link)
            return nullptr;
    }
    return nullptr;
}

bool IChild::IsOfKind(Entity& entity, AncestorKind kind)
{
    switch (kind)
    {
    case AncestorKind::Star:
        return entity.Answers(EntityInterface::IStar);
    case AncestorKind::Planet:
        return entity.Answers(EntityInterface::IPlanet);
    case AncestorKind::OrbitBody:
        return entity.Answers(EntityInterface::IOrbitBody);
    default:
        return false;
    }
}

void IChild::UpdateParentLists(ParentListUpdate update)
{
    if (!parent)
        return;

    Entity& holder = *parent;
    IParent* lists = holder.GetIParent();
    if (!lists)
        return;
    lists->RemoveChild(owner);
    if (update == ParentListUpdate::Refile)
        lists->AddChild(owner);
}

void IChild::DescribeState(Fields& fields)
{
    if (!fields.IsSumming())
        fields.Nested("parent", [&] { fields("entityID", ArchivableEntityPtr(parent)); });
}

Entity* GetEntityStar(Entity* entity)
{
    IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetStar() : nullptr;
}

} // namespace Velk
