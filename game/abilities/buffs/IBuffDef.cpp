/*
 * Stores a buff definition through one Describe, which names each member to the Fields object and
 * so serves whatever direction that object works in. After a read, the two action lists that have
 * limits are checked, and a surplus is reported without being trimmed.
 */
#include "game/abilities/buffs/IBuffDef.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

void ReportSurplusActions(const IBuffDef& buff)
{
    // The limit itself is allowed: five instant actions pass silently, while six give "Too many
    // instant actions (6). Can only support 5".
    if (const int count = buff.instantActions.GetCount(); count > IBuffDef::maxInstantActions)
        ReportError("Too many instant actions (%d). Can only support %d\n", count, IBuffDef::maxInstantActions);
    if (const int count = buff.periodicActions.GetCount(); count > IBuffDef::maxPeriodicActions)
        ReportError("Too many periodic actions (%d). Can only support %d\n", count, IBuffDef::maxPeriodicActions);
}

} // namespace

void IBuffDef::Describe(Fields& fields)
{
    fields("onReapplyDuplicateType", onReapplyDuplicateType);
    fields("buffExclusivityForAIType", buffExclusivityForAIType);
    fields("isInterruptable", isInterruptable);
    fields("isChannelling", isChannelling);
    fields.List("numInstantActions", "instantAction", instantActions);
    fields.List("numPeriodicActions", "periodicAction", periodicActions);
    fields.List("numOverTimeActions", "overTimeAction", overTimeActions);
    fields.List("numEntityModifiers", "entityModifier", entityModifiers);
    fields.List("numEntityBoolModifiers", "entityBoolModifier", entityBoolModifiers);
    fields.List("numFinishConditions", "finishCondition", finishConditions);

    // The check runs after the lists above are filled, and only on reading.
    if (fields.IsReading())
        ReportSurplusActions(*this);
}

} // namespace Velk
