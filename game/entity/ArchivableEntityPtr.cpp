/*
 * Carries pointers between entities through saved state and check sums as integer identifiers. The
 * Describe methods treat summing, writing and reading apart: a sum takes identifiers, a write
 * stores them, and a read queues a fix-up with the load's UIDMap, which fills the pointer later
 * and knows the EntityKind it must satisfy. The list of prototypes differs: it stores definition
 * names and resolves them at once through EntitySystem.
 */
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

// An entity that no galaxy has numbered also has -1, so a reference to one is written as none.
int GetIDOrNone(const Entity* entity)
{
    return entity ? entity->GetID() : -1;
}

/// The reference stays as it is outside a load, where no identifier means anything.
void QueueFixup(Entity*& reference, int id, const EntityKind& kind, Label label)
{
    // Without a map the identifier is dropped, and the pointer keeps whatever the caller left in
    // it: null from DescribeEntityID, the old value from ArchivableEntityPtr.
    if (UIDMap* map = UIDMap::Find())
        map->AddFixup(reference, id, kind, label);
}

/// Of the types whose class answers the feature: a type tells it as well, and the stand-ins of tests share the type.
template<EntityType... types>
bool IsOfType(Entity& entity)
{
    // True when the type equals one of those listed, so planetModule covers its six module types
    // with a single function.
    return ((entity.GetEntityType() == types) || ...);
}

} // namespace

namespace EntityKinds
{
using enum EntityInterface;
const EntityKind any{"entity"};
const EntityKind spatial{"entity in space", ISpatial};
const EntityKind player{"player", IPlayer};
// The trailing true is all that separates this kind from orbitBodyOrNone: it rules out a reference
// to none. The kinds mover and weaponOwner set it too.
const EntityKind orbitBody{"orbit body", IOrbitBody, nullptr, true};
const EntityKind orbitBodyOrNone{"orbit body", IOrbitBody};
const EntityKind planet{"planet", Invalid, &IsOfType<EntityType::Planet>};
const EntityKind parent{"entity with children", IParent};
const EntityKind formation{"formation", IFormation};
const EntityKind formationMember{"formation member", IFormationMember};
const EntityKind fleet{"fleet", Invalid, &IsOfType<EntityType::Fleet>};
const EntityKind fleetMember{"fleet member", IFleetMember};
const EntityKind squad{"squad", ISquad};
const EntityKind squadOwner{"owner of squads", ISquadOwner};
const EntityKind fighter{"fighter", IFighter};
const EntityKind capitalShip{"capital ship", Invalid, &IsOfType<EntityType::CapitalShip>};
const EntityKind frigate{"frigate", Invalid, &IsOfType<EntityType::Frigate>};
const EntityKind cargoShip{"cargo ship", ICargoShip};
const EntityKind hyperspacer{"entity that jumps", IHyperspace};
const EntityKind mover{"entity that moves", IMove, nullptr, true};
const EntityKind orderHolder{"entity that takes orders", IOrder};
const EntityKind weapon{"weapon", IWeapon};
const EntityKind weaponOwner{"owner of weapons", IWeaponOwner, nullptr, true};
const EntityKind mission{"mission", IMission};
const EntityKind rosterMember{"member of a mission's roster", IMissionRosterMember};
const EntityKind entryVehicle{"entry vehicle", IEntryVehicle};
const EntityKind buff{"buff", IBuff};
const EntityKind buffContainer{"entity that holds buffs", IBuffContainer};
const EntityKind ability{"ability", IAbility};
const EntityKind abilityContainer{"entity with abilities", IAbilityContainer};
const EntityKind planetModule{"planet module", Invalid,
                              &IsOfType<EntityType::PlanetModuleHangarDefense, EntityType::PlanetModuleShipFactory,
                                        EntityType::PlanetModuleStandard, EntityType::PlanetModuleTradePort,
                                        EntityType::PlanetModuleRefinery, EntityType::PlanetModuleWeaponDefense>};
const EntityKind moduleConstructor{"module constructor", IModuleConstructor};
// This type is also in planetModule's list, so a refinery fits both kinds; the same holds for
// tradePort.
const EntityKind refinery{"refinery", Invalid, &IsOfType<EntityType::PlanetModuleRefinery>};
const EntityKind tradePort{"trade port", Invalid, &IsOfType<EntityType::PlanetModuleTradePort>};
const EntityKind resourceAsteroid{"resource asteroid", IResourceAsteroid};
const EntityKind planetConnection{"planet connection", IPlanetConnection};
const EntityKind planetBonus{"planet bonus", IPlanetBonus};
const EntityKind empireWindowNode{"node of the empire window", IEmpireWindowNode};
const EntityKind researchSubject{"research subject", IResearchSubject};
const EntityKind quest{"quest", IQuest};
} // namespace EntityKinds

void ArchivableEntityPtr::Describe(Label label, Fields& fields)
{
    // None sums as 0 but is written as -1, so GetIDOrNone cannot stand in here without changing
    // the sums.
    if (fields.IsSumming())
        return fields.SumOnly(entity ? entity->GetID() : 0);

    // A read does not follow the old pointer, and starts from -1 so that the identifier is none
    // until the field supplies one.
    int id = fields.IsReading() ? -1 : GetIDOrNone(entity);
    fields(label, id);
    if (fields.IsReading())
        QueueFixup(entity, id, kind, reportedLabel.empty() ? label : reportedLabel);
}

void DescribeEntityRef(Fields& fields, Label label, Entity*& entity, const EntityKind& kind)
{
    // A saved game holds some hundred thousand references: a write takes the identifier straight to the fields.
    if (fields.IsWriting() && !fields.IsSumming())
    {
        // This shortcut must store exactly what the general path below stores, a nested record
        // holding "entityID", because reads go through that path.
        int id = GetIDOrNone(entity);
        return fields.Nested(label, [&] { fields("entityID", id); });
    }
    // The outer label goes along for reports, so a refused reference is named "target", say, and
    // not "entityID", which all such records share.
    fields.Nested(label, [&] { fields("entityID", ArchivableEntityPtr(entity, kind, label)); });
}

void ArchivableEntityPtrList::Describe(Label countLabel, Fields& fields)
{
    // The sum has to return before the writing branch, so that neither the count nor the single
    // identifiers are passed to the fields.
    if (fields.IsSumming())
        return fields.SumOnly(CalculateCheckSumOfEntityList(entities));

    if (fields.IsWriting())
    {
        // Null entries are counted and written as -1, so the count matches what follows: a list of
        // entity 7 and a null gives 2, 7, -1.
        int count = entities.GetCount();
        fields(countLabel, count);
        for (Entity* entity : entities)
        {
            int id = GetIDOrNone(entity);
            fields("id", id);
        }
        return;
    }

    UIDMap* map = UIDMap::Find();
    // Done ahead of the loop, so the map learns of the kind even when the list turns out to be
    // empty.
    if (map)
        map->NoteListOfKind(kind);
    ListReader list(fields.GetArchive(), countLabel, ListReader::unlimited, sizeof(int));
    while (list.Next())
    {
        int id = -1;
        fields("id", id);
        // The null slot is appended at once to keep the stored order. The fix-up gets the list as
        // well as the slot, since an identifier that names nothing has its entry taken out.
        // Without a map the slots stay null.
        Entity*& element = entities.PushBack(nullptr);
        if (map)
            map->AddElementFixup(entities, element, id, kind, countLabel);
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
            // A null prototype still writes a name, the empty one, so that the count above stays
            // true.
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
        // Prototypes do not come from the load, so the pointer is resolved here and needs no
        // fix-up. Each name read takes one slot, whether or not it resolves.
        prototypes.PushBack(EntitySystem::Get().ResolveDefName(name));
    }
}

// The fixed array uses this for both directions, the fixed vector only in its writing branch,
// since its reading has to append slots and drop surplus ones.
void DescribeEntityID(Fields& fields, Entity*& entity, const EntityKind& kind)
{
    if (fields.IsSumming())
        return fields.SumOnly(entity ? entity->GetID() : 0);

    int id = fields.IsReading() ? -1 : GetIDOrNone(entity);
    fields("EntityID", id);
    if (fields.IsReading())
    {
        // Cleared before the fix-up is queued, so that the old pointer does not survive when there
        // is no map to take it.
        entity = nullptr;
        QueueFixup(entity, id, kind, "EntityID");
    }
}

} // namespace Velk
