/*
 * Turns a colonisation status into a text identifier by way of a table with one entry for each
 * status.
 */
#include "game/planets/CanColonizeStatus.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetCanColonizeStatusStringId(CanColonizeStatus status)
{
    // The position alone links an entry to its status: AlreadyOwned is 2 and takes the third.
    static constexpr EnumArray<CanColonizeStatus, StringView> stringIds = {{
        u"",
        u"IDS_GAMEMESSAGE_COLONIZEPLANETNOTCOLONIZABLE",
        u"IDS_GAMEMESSAGE_COLONIZEPLANETALREADYOWNED",
        u"IDS_GAMEMESSAGE_COLONIZEPLANETALREADYBEINGCOLONIZED",
        u"IDS_GAMEMESSAGE_COLONIZENEEDPREREQUISITERESEARCH",
        u"IDS_GAMEMESSAGE_COLONIZEPLANETHASTAKEOVERCULTURE",
        u"IDS_GAMEMESSAGE_COLONIZEPLANETHASDEBUFF",
    }};
    return IsValid(status) ? stringIds[status] : StringView();
}

} // namespace Velk
