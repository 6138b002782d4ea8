#include "game/galaxy/scenarios/records/GalaxyScenarioPlanetItemsTemplate.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioItemSpawnCondition::Describe(Fields& fields)
{
    // By way of its name, so that a condition without this line keeps its type instead of becoming Invalid.
    FixedString<256> typeName;
    typeName.GetBuffer().AssignUtf8(EnumName(type));
    fields("type", typeName);
    if (fields.IsReading())
        type = EnumFromString<GalaxyScenarioItemSpawnConditionType>(typeName);

    fields("param", param);
}

void GalaxyScenarioPlanetItemsGroup::Describe(Fields& fields)
{
    fields("condition", condition);
    fields("owner", owner);
    fields("colonizeChance", colonizeChance);
    fields.List("items", "item", items);
}

void GalaxyScenarioPlanetItemsTemplate::Describe(Fields& fields)
{
    fields("templateName", templateName);
    fields.List("subTemplates", "template", subTemplates);
    fields.List("groups", "group", groups);
}

} // namespace Velk
