/*
 * Looks up the identifier of a status's player-facing text in a constant table indexed by the
 * status.
 */
#include "game/planets/upgrades/CanQueueNextStageStatus.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetCanQueueNextStageStatusStringId(CanQueueNextStageStatus status)
{
    // Position alone ties an entry to its status, so adding or moving an enum value needs the same
    // change here.
    static constexpr EnumArray<CanQueueNextStageStatus, StringView> stringIds = {{
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_CANQUEUE",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_NOTOWNEDBYPLAYER",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_NOTENOUGHCREDITS",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_NOTENOUGHMETAL",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_NOTENOUGHCRYSTAL",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_LASTSTAGEUPGRADED",
        u"IDS_PLANETUPGRADEPATHCANQUEUENEXTSTAGESTATUS_LASTSTAGEQUEUED",
    }};
    return IsValid(status) ? stringIds[status] : StringView();
}

} // namespace Velk
