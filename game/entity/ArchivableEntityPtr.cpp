#include "game/entity/ArchivableEntityPtr.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/UIDMap.h"

namespace Velk
{
namespace
{

int GetIDOrNone(const Entity* entity)
{
    return entity ? entity->GetID() : -1;
}

/// The reference stays as it is outside a load, where no identifier means anything.
void QueueFixup(Entity*& reference, int id, const EntityKind* kind = nullptr, Label label = {})
{
    UIDMap* map = UIDMap::Find();
    if (!map)
        return;
    if (kind)
        map->AddFixup(reference, id, *kind, label);
    else
        map->AddFixup(reference, id);
}

} // namespace

namespace EntityKinds
{
const EntityKind player{"player", [](Entity& entity) { return entity.Answers(EntityInterface::IPlayer); }};
const EntityKind orbitBody{"orbit body", [](Entity& entity) { return entity.Answers(EntityInterface::IOrbitBody); },
                           true};
const EntityKind formation{"formation", [](Entity& entity) { return entity.Answers(EntityInterface::IFormation); }};
} // namespace EntityKinds

void ArchivableEntityPtr::Describe(Label label, Fields& fields)
{
    if (fields.IsSumming())
        return fields.SumOnly(entity ? entity->GetID() : 0);

    int id = fields.IsReading() ? -1 : GetIDOrNone(entity);
    fields(label, id);
    if (fields.IsReading())
        QueueFixup(entity, id, kind, label);
}

void ArchivableEntityPtrList::Describe(Label countLabel, Fields& fields)
{
    if (fields.IsSumming())
        return fields.SumOnly(CalculateCheckSumOfEntityList(entities));

    if (fields.IsWriting())
    {
        int count = entities.GetCount();
        fields(countLabel, count);
        for (Entity* entity : entities)
        {
            int id = GetIDOrNone(entity);
            fields("id", id);
        }
        return;
    }

    ListReader list(fields.GetArchive(), countLabel, ListReader::unlimited, sizeof(int));
    while (list.Next())
    {
        int id = -1;
        fields("id", id);
        Entity*& element = entities.PushBack(nullptr);
        UIDMap* map = UIDMap::Find();
        if (map && kind)
            map->AddElementFixup(entities, element, id, *kind, countLabel);
        else if (map)
            map->AddElementFixup(entities, element, id);
    }
}

void ArchivableDummyEntityPtrList::Describe(Label countLabel, Fields& fields)
{
    if (fields.IsSumming())
        return;

    if (fields.IsWriting())
    {
        int count = prototypes.GetCount();
        fields(countLabel, count);
        for (const Entity* prototype : prototypes)
        {
            EntityDefName name = prototype ? prototype->GetDefinition().GetName() : EntityDefName();
            fields("defName", name);
        }
        return;
    }

    ListReader list(fields.GetArchive(), countLabel, ListReader::unlimited, sizeof(char16_t));
    while (list.Next())
    {
        EntityDefName name;
        fields("defName", name);
        prototypes.PushBack(EntitySystem::Get().ResolveDefName(name));
    }
}

void DescribeEntityID(Fields& fields, Entity** entity)
{
    if (fields.IsSumming())
        return fields.SumOnly(*entity ? (*entity)->GetID() : 0);

    int id = fields.IsReading() ? -1 : GetIDOrNone(*entity);
    fields("EntityID", id);
    if (fields.IsReading() && entity)
    {
        *entity = nullptr;
        QueueFixup(*entity, id);
    }
}

} // namespace Velk
