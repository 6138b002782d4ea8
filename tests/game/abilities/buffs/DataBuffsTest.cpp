/*
 * Checks that the shipped buff data is complete: for each of three race name prefixes, the
 * matching buffs together have to use the full range of six enums. Uses gathers what the buffs
 * contain into sets, Every builds the full set of one enum, and the test compares the two. Because
 * both sides are sets, neither repeats nor the order of the manifest matter. The fixture loads the
 * definitions before the test body walks the manifest.
 */
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/abilities/BuffDef.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <string_view>

namespace Velk
{
namespace
{

/// What the buffs of one race use, by kind.
struct Uses
{
    std::set<BuffInstantActionType> actions;
    std::set<InstantActionTriggerType> triggers;
    std::set<BuffOverTimeActionType> overTimeActions;
    std::set<BuffEntityModifierType> modifiers;
    std::set<BuffEntityBoolModifierType> flags;
    std::set<FinishConditionType> finishConditions;

    void Add(const BuffInstantAction& action)
    {
        actions.insert(action.type);
        triggers.insert(action.triggerType);
    }

    void Add(const IBuffDef& buff)
    {
        for (const BuffInstantAction& action : buff.instantActions)
            Add(action);
        // A periodic action wraps an instant action, so its type and trigger count towards the
        // same two sets as those of a plain instant action.
        for (const BuffPeriodicAction& periodic : buff.periodicActions)
            Add(periodic.instantAction);
        for (const BuffOverTimeAction& action : buff.overTimeActions)
            overTimeActions.insert(action.type);
        for (const BuffEntityModifier& modifier : buff.entityModifiers)
            modifiers.insert(modifier.buffEntityModifierType);
        for (BuffEntityBoolModifierType flag : buff.entityBoolModifiers)
            flags.insert(flag);
        for (const BuffFinishCondition& condition : buff.finishConditions)
            finishConditions.insert(condition.finishConditionType);
    }
};

template<class Type>
std::set<Type> Every()
{
    std::set<Type> values;
    for (Type value : EnumValues<Type>())
        values.insert(value);
    return values;
}

class DataBuffsTest : public EngineTest
{
protected:
    DataBuffsTest()
    {
        CopyData("data");
        EntitySystem::Get().LoadAllDefinitions();
    }
};

TEST_F(DataBuffsTest, TheBuffsOfEachRaceUseEveryActionTriggerModifierFlagAndFinishCondition)
{
    for (std::string_view race : {"Tech", "Psi", "Phase"})
    {
        SCOPED_TRACE(race);
        const std::string prefix = "Buff" + std::string(race);
        Uses uses;
        // The entity type is tested before the static_cast, which is valid only for a BuffDef;
        // entries without a definition are skipped first.
        for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
            if (entry.definition && entry.definition->GetEntityType() == EntityType::Buff &&
                ToUtf8(entry.definition->GetName().GetName()).starts_with(prefix))
                uses.Add(static_cast<const BuffDef&>(*entry.definition).buff);
        // A prefix that matches no buff leaves the sets empty and fails here instead of passing
        // unnoticed.
        EXPECT_EQ(uses.actions, Every<BuffInstantActionType>());
        EXPECT_EQ(uses.triggers, Every<InstantActionTriggerType>());
        EXPECT_EQ(uses.overTimeActions, Every<BuffOverTimeActionType>());
        EXPECT_EQ(uses.modifiers, Every<BuffEntityModifierType>());
        EXPECT_EQ(uses.flags, Every<BuffEntityBoolModifierType>());
        EXPECT_EQ(uses.finishConditions, Every<FinishConditionType>());
    }
}

} // namespace
} // namespace Velk
