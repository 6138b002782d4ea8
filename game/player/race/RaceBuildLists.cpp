// The lists that a race's build pages give once every definition is loaded.

#include "game/entity/EntitySystem.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/entitytypes/ships/SquadDef.h"
#include "game/player/race/PlayerDefEntities.h"

namespace Velk
{
namespace
{

/// The definition of the name when it is of the type; null otherwise, after a report for a name that none has.
template<class Definition>
const Definition* ResolveDefinitionOf(const EntitySystem& system, const EntityDefName& name, auto isOfType)
{
    const EntityDef* definition = system.ResolveDefinition(name);
    // The cast itself checks nothing, so the predicate must accept only entity types whose
    // definitions really are of the requested class.
    return definition && isOfType(definition->GetEntityType()) ? &static_cast<const Definition&>(*definition) : nullptr;
}

// Makes the predicate for a single type. The wanted type is captured by value, so the predicate
// stays valid after this call returns.
auto IsType(EntityType wanted)
{
    return [wanted](EntityType type) { return type == wanted; };
}

/// A full group takes no more.
template<class Role>
void AddToGroup(EnumArray<Role, PlayerDefEntities::Page>& groups, Role role, const EntityDefName& name)
{
    // The role is tested before it is used as an index. A name without a valid role, or one that
    // comes after the group is full, is left out of the groups without a report.
    if (IsValid(role) && !groups[role].IsFull())
        groups[role].PushBack(name);
}

} // namespace

// Sorts the ships of the first page by role, in page order. A name that does not resolve to a
// capital ship is skipped. Names are appended, so running this again without ClearDerivedLists
// would enter them twice.
void PlayerDefEntities::BuildCapitalShipRoleGroup(const EntitySystem& system)
{
    for (const EntityDefName& name : capitalShipInfo.pages[0])
        if (const auto* ship = ResolveDefinitionOf<CapitalShipDef>(system, name, IsType(EntityType::CapitalShip)))
            AddToGroup(capitalShipInfo.capitalShipsByRole, ship->capitalShip.roleType, name);
}

// Fills three lists in one walk: all frigates, those on a page, and the groups by role, which also
// take frigates that are on no page.
void PlayerDefEntities::BuildFrigateLists(const EntitySystem& system)
{
    // These counts are upper limits, since names that do not resolve to a frigate are skipped.
    // Pages of 8 and 5 with 2 frigates on no page reserve 15 places for all frigates and 13 for
    // the paged ones.
    const int pagedCount = frigateInfo.pages[0].GetCount() + frigateInfo.pages[1].GetCount();
    frigateInfo.allFrigates.Reserve(pagedCount + frigateInfo.notOnPage.GetCount());
    frigateInfo.frigatesOnPages.Reserve(pagedCount);

    auto addGroup = [&](const Page& group, bool isOnPage) {
        for (const EntityDefName& name : group)
        {
            const auto* frigate = ResolveDefinitionOf<FrigateDef>(system, name, IsType(EntityType::Frigate));
            if (!frigate)
                continue;
            frigateInfo.allFrigates.PushBack(name);
            if (isOnPage)
                frigateInfo.frigatesOnPages.PushBack(name);
            // A full role group drops the frigate from that group alone; it is already in the
            // lists above.
            AddToGroup(frigateInfo.frigatesByRole, frigate->frigate.roleType, name);
        }
    };
    // The order matters for role groups with limited room: frigates on the pages take their places
    // before those on no page.
    addGroup(frigateInfo.pages[0], true);
    addGroup(frigateInfo.pages[1], true);
    addGroup(frigateInfo.notOnPage, false);
}

// Lists the modules of the pages in page order and groups them by role. The type test is a
// predicate for a family of module types, where the other lists ask for one exact type.
void PlayerDefEntities::BuildPlanetModuleLists(const EntitySystem& system)
{
    planetModuleInfo.allModules.Reserve(planetModuleInfo.pages[0].GetCount() + planetModuleInfo.pages[1].GetCount());
    for (const Page& page : planetModuleInfo.pages)
        for (const EntityDefName& name : page)
            if (const auto* module = ResolveDefinitionOf<PlanetModuleOrbitDef>(system, name, IsPlanetModuleType))
            {
                AddToGroup(planetModuleInfo.modulesByRole, module->planetModule.roleType, name);
                planetModuleInfo.allModules.PushBack(name);
            }
}

// Takes the fighter types from the squads of the first capital ship on the page alone; later ships
// are not looked at. Two squads with the same fighter type give two entries. An empty page, or a
// first name that is no capital ship, adds nothing.
void PlayerDefEntities::CollectFighterTypes(const EntitySystem& system)
{
    const Page& ships = capitalShipInfo.pages[0];
    if (ships.IsEmpty())
        return;

    const auto* ship = ResolveDefinitionOf<CapitalShipDef>(system, ships.Front(), IsType(EntityType::CapitalShip));
    if (!ship)
        return;
    for (const ISquadOwnerDefinition::SquadType& squadType : ship->squadOwner.squadTypes)
        if (const auto* squad = ResolveDefinitionOf<SquadDef>(system, squadType.squad, IsType(EntityType::Squad)))
            fighterTypes.PushBack(squad->squad.fighterType);
}

// Works in two stages: first the list of everything researchable, then its division by field. The
// second stage reads the finished first list, so artifacts are divided along with the race's own
// subjects.
void PlayerDefEntities::BuildResearchLists(const EntitySystem& system)
{
    DynamicVector<EntityDefName>& researchable = researchInfo.researchableSubjects;
    const DynamicVector<EntityDefName>& artifacts = system.GetAllDefNames().artifactResearchSubjects;
    researchable.Reserve(researchInfo.subjects.GetCount() + artifacts.GetCount());
    for (const EntityDefName& name : researchInfo.subjects)
        if (ResolveDefinitionOf<ResearchSubjectDef>(system, name, IsType(EntityType::ResearchSubject)))
            researchable.PushBack(name);
    // An artifact that the race already lists among its own subjects is not added a second time.
    for (const EntityDefName& artifact : artifacts)
        if (FindEntityDefName(researchable.begin(), researchable.end(), artifact) == researchable.end())
            researchable.PushBack(artifact);

    // Any one field could hold every subject, so each list gets room for them all and need not
    // grow while it is filled.
    for (DynamicVector<EntityDefName>& list : researchInfo.subjectsByField)
        list.Reserve(researchable.GetCount());
    for (const EntityDefName& name : researchable)
    {
        const auto* subject =
            ResolveDefinitionOf<ResearchSubjectDef>(system, name, IsType(EntityType::ResearchSubject));
        // A subject without a valid field stays in the researchable list but appears under no
        // field.
        if (IsValid(subject->researchSubject.researchField))
            researchInfo.subjectsByField[subject->researchSubject.researchField].PushBack(name);
    }
}

// Empties everything that the build methods above append to, and leaves the pages and subjects
// they read from. It has to run before they are run again, and a new derived list must be cleared
// here too.
void PlayerDefEntities::ClearDerivedLists()
{
    planetModuleInfo.allModules.Clear();
    planetModuleInfo.modulesByRole = {};
    capitalShipInfo.capitalShipsByRole = {};
    frigateInfo.allFrigates.Clear();
    frigateInfo.frigatesOnPages.Clear();
    frigateInfo.frigatesByRole = {};
    fighterTypes.Clear();
    researchInfo.researchableSubjects.Clear();
    for (DynamicVector<EntityDefName>& list : researchInfo.subjectsByField)
        list.Clear();
}

} // namespace Velk
