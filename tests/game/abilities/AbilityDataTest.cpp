/*
 * Loads the entity definitions from the copied data and checks that the abilities of each race,
 * taken together, cover three kinds of target and each value of the auto-cast and cost enums. It
 * collects what the definitions use into sets, one group of sets per race, and compares these with
 * the enums at the end.
 */
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/Utf.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Velk
{
namespace
{

class AbilityDataTest : public EngineTest
{
};

TEST_F(AbilityDataTest, EachRaceHasAbilitiesOfEveryTargetKindAndEveryAutoCastMomentAndCondition)
{
    CopyData("data");
    EntitySystem& system = EntitySystem::Get();
    system.LoadAllDefinitions();

    for (const std::string race : {"Phase", "Psi", "Tech"})
    {
        std::set<BuffInstantActionTargetType> targetKinds;
        std::set<AIUseTime> moments;
        std::set<AIUseTargetCondition> conditions;
        std::set<UseCostType> costs;
        for (const EntityManifest& entry : system.GetManifest())
        {
            // Not every entry needs a prototype, and a prototype need not be an ability. The race
            // is read from the start of the name, such as "AbilityPsi" for Psi.
            const IAbility* ability = entry.prototype ? entry.prototype->GetIAbility() : nullptr;
            if (!ability || !ToUtf8(entry.definition->GetName().GetName()).starts_with("Ability" + race))
                continue;
            const IAbilityDefinition& definition = ability->GetDefinition();
            targetKinds.insert(GetBuffInstantActionTargetType(definition.action.type));
            moments.insert(definition.aiUseTime);
            conditions.insert(definition.aiUseTargetCondition);
            costs.insert(definition.useCostType);
        }
        // A set keeps a value once, so the size counts different kinds, however many abilities
        // share one.
        EXPECT_EQ(targetKinds.size(), 3u) << race;
        // The loops run over the enums themselves, so a value added to one of them needs an
        // ability in each race.
        for (AIUseTime moment : EnumValues<AIUseTime>())
            EXPECT_TRUE(moments.contains(moment)) << race << " " << EnumName(moment);
        for (AIUseTargetCondition condition : EnumValues<AIUseTargetCondition>())
            EXPECT_TRUE(conditions.contains(condition)) << race << " " << EnumName(condition);
        for (UseCostType cost : EnumValues<UseCostType>())
            EXPECT_TRUE(costs.contains(cost)) << race << " " << EnumName(cost);
    }
}

} // namespace
} // namespace Velk
