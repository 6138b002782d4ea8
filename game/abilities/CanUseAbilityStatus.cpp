/*
 * Finds the string identifier of an ability status in a table indexed by the enum.
 */
#include "game/abilities/CanUseAbilityStatus.h"

#include "engine/foundation/containers/EnumArray.h"

namespace Velk
{

StringView GetCanUseAbilityStatusStringId(CanUseAbilityStatus status)
{
    // The entries follow the order of the enum, so a status added there needs its entry at the
    // same place here.
    static constexpr EnumArray<CanUseAbilityStatus, StringView> stringIds = {
        u"IDS_CANUSEABILITYSTATUS_CANUSE",
        u"IDS_CANUSEABILITYSTATUS_ISPASSIVE",
        u"IDS_CANUSEABILITYSTATUS_INVALIDLEVEL",
        u"IDS_CANUSEABILITYSTATUS_DISABLEDBYBUFFS",
        u"IDS_CANUSEABILITYSTATUS_NOTENOUGHANTIMATTER",
        u"IDS_CANUSEABILITYSTATUS_NOTENOUGHRESOURCES",
        u"IDS_CANUSEABILITYSTATUS_OWNERNOTBUILT",
        u"IDS_CANUSEABILITYSTATUS_COOLDOWNNOTEXPIRED",
        u"IDS_CANUSEABILITYSTATUS_RESEARCHPREQUISITESNOTMET",
    };
    // Tested first because `Invalid`, being -1, would index before the table.
    return IsValid(status) ? stringIds[status] : StringView();
}

} // namespace Velk
