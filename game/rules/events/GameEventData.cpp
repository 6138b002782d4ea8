/*
 * Loads how game events are shown and then checks the result. Load finds the file, reads it into
 * this object and, only if it was opened, looks for categories that lack a button brush.
 */
#include "game/rules/events/GameEventData.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void GameEventData::Describe(Fields& fields)
{
    fields("resetSelectedGameEventTime", resetSelectedGameEventTime);
    fields("showNewGameEventTime", showNewGameEventTime);
    fields("fadeGameEventTime", fadeGameEventTime);
    fields("removeExpiredGameEventTime", removeExpiredGameEventTime);
    fields.Keyed("GameEventDef:%s", defs);
    fields.List("cullLists", "cullList", cullLists);
}

void GameEventData::Load()
{
    const auto path = FindDataFile(Directory::GameInfo, u"GameEventData.gameeventdata");
    // The order matters: the path is tested before it is dereferenced, and the check needs the
    // definitions just read.
    if (path && LoadRecord(*path, *this).wasOpened)
        WarnOfMissingButtonBrushes();
}

void GameEventData::WarnOfMissingButtonBrushes() const
{
    for (GameEventType type : EnumValues<GameEventType>())
    {
        const GameEventDef& def = defs[type];
        // Invalid and Default need no brush. A type in Threat without one is reported, but loading
        // goes on.
        const bool hasButton = IsValid(def.categoryId) && def.categoryId != GameEventCategory::Default;
        if (hasButton && !def.hudButtonBrush.GetBrush())
            ReportWarning("GameEventDef:%s found with a valid categoryId but no valid hudButtonBrush.\n",
                          EnumName(type));
    }
}

} // namespace Velk
