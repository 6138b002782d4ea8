/*
 * Keeps the start and end of a run in step with isDone, and saves and sums the state through one
 * DescribeState.
 */
#include "game/ai/routines/Routine.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

void Routine::Begin()
{
    // Cleared before OnBegin because a run may end inside it; with isDone still true, End would
    // return early and OnEnd would not run.
    isDone = false;
    OnBegin();
}

void Routine::End()
{
    if (isDone)
        return;
    // Set first, so that an End reached from within OnEnd returns at once.
    isDone = true;
    OnEnd();
}

void Routine::DescribeState(Fields& fields)
{
    fields("isDone", isDone);
}

std::uint32_t Routine::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

void Routine::StopMovement()
{
    if (IMove* move = owner.GetIMove())
        move->Stop();
}

void Routine::DescribeIntegerState(Fields& fields, Label label, int& state, int lastState)
{
    if (fields.IsReading())
        state = -1;
    fields(label, state, {.least = -1.0, .most = double(lastState)});
}

} // namespace Velk
