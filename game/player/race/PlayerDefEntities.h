#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/GroupedEntityDefNames.h"

namespace Velk
{

/// What a race can build, as it is laid out on the build pages, and what it can research.
struct PlayerDefEntities : Record
{
    using Page = GroupedEntityDefNames<9>;

    struct PlanetModuleInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 2> pages;
    };

    struct CapitalShipInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 1> pages;
    };

    struct FrigateInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedArray<Page, 2> pages;
        Page notOnPage; ///< Frigates that the race has but cannot order, such as its cargo ships.
    };

    struct ResearchInfo : Record
    {
        void Describe(Fields& fields) override;

        DynamicVector<EntityDefName> subjects;
    };

    void Describe(Fields& fields) override;

    PlanetModuleInfo planetModuleInfo;
    CapitalShipInfo capitalShipInfo;
    FrigateInfo frigateInfo;
    ResearchInfo researchInfo;
};

} // namespace Velk
