#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The animations of the user interface, in the order of their file. Those from TabWindowActiveButtonIndicator on run
/// on real time; the others run on game time, and so stand still during a pause.
enum class BrushAnimationId
{
    Invalid = -1,
    BottomWindowCoinDrop,
    ResearchButtonOverlay,
    OpenNPCWindowButtonOverlay,
    OpenPlayersWindowButtonOverlay,
    ResearchSubjectButtonTopOfQueueOverlay,
    ResearchSubjectButtonRequiredAsPrerequisiteOverlay,
    AutoCastEnabledOverlay,
    ActionInProgressOverlay,
    PirateRaidWarning,
    TabWindowActiveButtonIndicator,
    PirateTabButtonAttentionIndicator,
    PlayerTabButtonAttentionIndicator,
    PlayerSetupReadyToStartTrue,
    PlayerSetupReadyToStartFalse,
    Count
};

constexpr EnumNames<BrushAnimationId> NamesOf(BrushAnimationId)
{
    return {"BottomWindowCoinDrop",
            "ResearchButtonOverlay",
            "OpenNPCWindowButtonOverlay",
            "OpenPlayersWindowButtonOverlay",
            "ResearchSubjectButtonTopOfQueueOverlay",
            "ResearchSubjectButtonRequiredAsPrerequisiteOverlay",
            "AutoCastEnabledOverlay",
            "ActionInProgressOverlay",
            "PirateRaidWarning",
            "TabWindowActiveButtonIndicator",
            "PirateTabButtonAttentionIndicator",
            "PlayerTabButtonAttentionIndicator",
            "PlayerSetupReadyToStartTrue",
            "PlayerSetupReadyToStartFalse"};
}

} // namespace Velk
