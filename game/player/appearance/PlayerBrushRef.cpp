/*
 * Stores a choice by group name and index, and drops the kept lookup whenever the name is
 * replaced, so the next use searches again.
 */
#include "game/player/appearance/PlayerBrushRef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerBrushRef::Set(int newIndex, StringView newGroupName)
{
    index = newIndex;
    groupName = newGroupName;
    resolvedGroupIndex.reset();
}

void PlayerBrushRef::DescribeAs(Label indexLabel, Fields& fields)
{
    fields(indexLabel, index);
    fields("groupName", groupName);
    if (fields.IsReading())
        resolvedGroupIndex.reset();
}

} // namespace Velk
