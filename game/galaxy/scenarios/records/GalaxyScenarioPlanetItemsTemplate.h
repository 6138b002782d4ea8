#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

enum class GalaxyScenarioItemSpawnConditionType
{
    Invalid = -1,
    PlanetOwnerIsRace,
    PlanetOwnerIsMilitia,
    PlanetOwnerIsMilitiaWithChance,
    NoPlanetOwner,
    NoPlanetOwnerWithChance,
    Always,
    Count
};

constexpr EnumNames<GalaxyScenarioItemSpawnConditionType> NamesOf(GalaxyScenarioItemSpawnConditionType)
{
    return {"PlanetOwnerIsRace", "PlanetOwnerIsMilitia",    "PlanetOwnerIsMilitiaWithChance",
            "NoPlanetOwner",     "NoPlanetOwnerWithChance", "Always"};
}

/// When a group of items is given to a planet.
struct GalaxyScenarioItemSpawnCondition : Record
{
    void Describe(Fields& fields) override;

    GalaxyScenarioItemSpawnConditionType type = GalaxyScenarioItemSpawnConditionType::Always;
    FixedString<256> param; ///< The player type for a race; a decimal fraction for a chance.
};

/// Items that appear at a planet together.
struct GalaxyScenarioPlanetItemsGroup : Record
{
    static constexpr StringView noOwner = u"NoOwner";

    void Describe(Fields& fields) override;

    GalaxyScenarioItemSpawnCondition condition;
    DynamicVector<FixedString<256>> items; ///< Planet item types of the scenario definition.
    FixedString<256> owner = noOwner;
    float colonizeChance = 0.0f; ///< That the owner of the items takes the planet too.
};

/// The ships, modules, bonuses and artifacts that a planet starts with.
struct GalaxyScenarioPlanetItemsTemplate : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> templateName;
    DynamicVector<FixedString<256>> subTemplates; ///< Names of templates that apply before the groups.
    DynamicVector<GalaxyScenarioPlanetItemsGroup> groups;
};

} // namespace Velk
