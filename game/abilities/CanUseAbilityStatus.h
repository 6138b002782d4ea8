#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether an ability can be used now, and if not, the first reason why.
enum class CanUseAbilityStatus
{
    Invalid = -1,
    CanUse,
    IsPassive,
    InvalidLevel,
    DisabledByBuffs,
    NotEnoughAntiMatter,
    NotEnoughResources,
    OwnerNotBuilt,
    CooldownNotExpired,
    ResearchPrerequisitesNotMet,
    Count
};

constexpr EnumNames<CanUseAbilityStatus> NamesOf(CanUseAbilityStatus)
{
    return {"CanUse",          "IsPassive",           "InvalidLevel",
            "DisabledByBuffs", "NotEnoughAntiMatter", "NotEnoughResources",
            "OwnerNotBuilt",   "CooldownNotExpired",  "ResearchPrerequisitesNotMet"};
}

/// The string identifier that names the status to the player; empty for a value outside the list.
StringView GetCanUseAbilityStatusStringId(CanUseAbilityStatus status);

} // namespace Velk
