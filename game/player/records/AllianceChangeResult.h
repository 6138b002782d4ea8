#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether a player may change an alliance toward another, and why not.
enum class AllianceChangeResult
{
    Allowed,
    DisabledByGameSettings, ///< The teams are locked.
    OneOrMorePlayersHasLost,
    NeedCeaseFire, ///< A peace treaty needs a mutual cease fire first.
    MustGoToWar,   ///< The alliance exists; only breaking it remains.
};

/// The string identifier that explains the refusal; empty when the change is allowed.
constexpr StringView AllianceChangeResultToStringId(AllianceChangeResult result)
{
    switch (result)
    {
    case AllianceChangeResult::DisabledByGameSettings:
        return u"IDSCanChangeAllianceDisabledByGameSettings";
    case AllianceChangeResult::OneOrMorePlayersHasLost:
        return u"IDSIDSCanChangeAllianceOneOrMorePlayersHasLost";
    case AllianceChangeResult::NeedCeaseFire:
        return u"IDSIDSCanChangeAllianceNeedCeaseFire";
    case AllianceChangeResult::MustGoToWar:
        return u"IDSCanChangeAllianceMustGoToWar";
    default:
        return {};
    }
}

} // namespace Velk
