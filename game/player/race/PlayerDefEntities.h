#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/GroupedEntityDefNames.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/player/research/records/ResearchField.h"
#include "game/units/ships/records/CapitalShipRoleType.h"
#include "game/units/ships/records/FrigateRoleType.h"

namespace Velk
{

class EntitySystem;

/// What a race can build, as it is laid out on the build pages, and what it can research.
struct PlayerDefEntities : Record
{
    using Page = GroupedEntityDefNames<9>;

    struct PlanetModuleInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 2> pages;

        // Derived from the pages once every definition is loaded.
        DynamicVector<EntityDefName> allModules;
        EnumArray<PlanetModuleRoleType, Page> modulesByRole;
    };

    struct CapitalShipInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 1> pages;

        // Derived.
        EnumArray<CapitalShipRoleType, Page> capitalShipsByRole;
    };

    struct FrigateInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 2> pages;
        Page notOnPage; ///< Frigates that the race has but cannot order, such as its cargo ships.

        // Derived.
        DynamicVector<EntityDefName> allFrigates; ///< Those on the pages, then the others.
        DynamicVector<EntityDefName> frigatesOnPages;
        EnumArray<FrigateRoleType, Page> frigatesByRole;
    };

    struct ResearchInfo : Record
    {
        void Describe(Fields& fields) override;

        DynamicVector<EntityDefName> subjects; ///< As the file lists them.

        // Derived: the subjects that name a research subject, then every artifact, which any race may research.
        DynamicVector<EntityDefName> researchableSubjects;
        EnumArray<ResearchField, DynamicVector<EntityDefName>> subjectsByField;
    };

    void Describe(Fields& fields) override;

    // What the entity system derives from the pages once every definition is loaded. A name that names no definition
    // of the list's kind is in no derived list, and a group that is full takes no more names.
    void BuildCapitalShipRoleGroup(const EntitySystem& system);
    void BuildFrigateLists(const EntitySystem& system);
    void BuildPlanetModuleLists(const EntitySystem& system);
    void CollectFighterTypes(const EntitySystem& system);

    /// Every artifact subject joins the race's own subjects, since every race can research every artifact. The list
    /// that the file gives stays as it is, so that the race is written as it was read.
    void BuildResearchLists(const EntitySystem& system);

    /// The pages and the research subjects stay.
    void ClearDerivedLists();

    PlanetModuleInfo planetModuleInfo;
    CapitalShipInfo capitalShipInfo;
    FrigateInfo frigateInfo;
    DynamicVector<EntityDefName> fighterTypes; ///< Derived: those of the squads of the race's first capital ship.
    ResearchInfo researchInfo;
};

} // namespace Velk
