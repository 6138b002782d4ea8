#include "game/rules/events/GameEventData.h"

#include "engine/archive/FileArchiveSystem.h"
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
    if (const auto path = FindDataFile(Directory::GameInfo, u"GameEventData.gameeventdata"))
        LoadRecord(*path, *this);
}

} // namespace Velk
