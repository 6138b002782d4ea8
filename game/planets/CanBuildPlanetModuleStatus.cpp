/*
 * Looks up the text identifier for the outcome of a request to build a planet module in a fixed
 * table indexed by the status.
 */
#include "game/planets/CanBuildPlanetModuleStatus.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetCanBuildPlanetModuleStatusStringId(CanBuildPlanetModuleStatus status)
{
    // The entries must stand in the order of the enum: NotResearched is 4 and takes the fifth. A
    // status added or moved there needs the same change here.
    static constexpr EnumArray<CanBuildPlanetModuleStatus, StringView> stringIds = {{
        u"IDS_CANBUILDPLANETMODULESTATUS_CAN_BUILD",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOTENOUGHCREDITS",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOTENOUGHMETAL",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOTENOUGHCRYSTAL",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOT_RESEARCHED",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOT_OWNED_BY_PLAYER",
        u"IDS_CANBUILDPLANETMODULESTATUS_NO_SPACE_AVAILABLE",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOAVAILABLERESOURCEASTEROIDS",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOTACTICALSLOTAVAILABLE",
        u"IDS_CANBUILDPLANETMODULESTATUS_NOCIVILIANSLOTAVAILABLE",
    }};
    // Checked first, because the number is used directly as an index.
    return IsValid(status) ? stringIds[status] : StringView();
}

} // namespace Velk
