#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/BuffEntityBoolModifierType.h"
#include "game/abilities/buffs/records/BuffEntityModifier.h"
#include "game/abilities/buffs/records/BuffExclusivityForAIType.h"
#include "game/abilities/buffs/records/BuffFinishCondition.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/abilities/buffs/records/BuffPeriodicAction.h"
#include "game/abilities/buffs/records/OnReapplyDuplicateType.h"

namespace Velk
{

/// A timed effect that one entity puts on another or on itself: how it stacks, what it does and when it ends.
struct IBuffDef : Record
{
    /// How many actions a running buff can keep track of. A file with more is reported, but its lists stay whole, so
    /// that converting it loses nothing.
    static constexpr int maxInstantActions = 5;
    static constexpr int maxPeriodicActions = 2;

    void Describe(Fields& fields) override;

    OnReapplyDuplicateType onReapplyDuplicateType = OnReapplyDuplicateType::Invalid;
    BuffExclusivityForAIType buffExclusivityForAIType = BuffExclusivityForAIType::Invalid;
    bool isInterruptable = false; ///< Ends when its carrier is interrupted.
    bool isChannelling = false;
    DynamicVector<BuffInstantAction> instantActions;
    DynamicVector<BuffPeriodicAction> periodicActions;
    DynamicVector<BuffOverTimeAction> overTimeActions;
    DynamicVector<BuffEntityModifier> entityModifiers;
    DynamicVector<BuffEntityBoolModifierType> entityBoolModifiers;
    DynamicVector<BuffFinishCondition> finishConditions;
};

} // namespace Velk
