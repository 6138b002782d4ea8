/*
 * Maps the answer to a ship request to the identifier of its text, using the status as an index
 * into a constant table.
 */
#include "game/planets/CanRequestShipStatus.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetCanRequestShipStatusStringId(CanRequestShipStatus status)
{
    // Keep this in step with the enum, where ResearchNeeded is 3 and so takes the fourth entry.
    // The table is static, so the returned view stays valid after the call.
    static constexpr EnumArray<CanRequestShipStatus, StringView> stringIds = {{
        u"IDS_CANREQUESTSHIPSTATUS_CANREQUEST",
        u"IDS_CANREQUESTSHIPSTATUS_NOFRIGATEFACTORIES",
        u"IDS_CANREQUESTSHIPSTATUS_NOCAPITALSHIPFACTORIES",
        u"IDS_CANREQUESTSHIPSTATUS_RESEARCHNEEDED",
        u"IDS_CANREQUESTSHIPSTATUS_NOTENOUGHCREDITS",
        u"IDS_CANREQUESTSHIPSTATUS_NOTENOUGHMETAL",
        u"IDS_CANREQUESTSHIPSTATUS_NOTENOUGHCRYSTAL",
        u"IDS_CANREQUESTSHIPSTATUS_NOTENOUGHSHIPSLOTS",
        u"IDS_CANREQUESTSHIPSTATUS_NOTENOUGHCAPITALSHIPSLOTS",
        u"IDS_CANREQUESTSHIPSTATUS_NOPLAYEROWNER",
    }};
    return IsValid(status) ? stringIds[status] : StringView();
}

} // namespace Velk
