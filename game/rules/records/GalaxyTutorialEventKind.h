/*
 * Numbers the events that tutorial states wait for and gives each its name. The numbers follow
 * from the order alone, so a new kind belongs just before Count, where it moves none that scripts
 * already use.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a tutorial's states wait for: each kind is raised where it happens in the game, and its number is the
/// tutorial scripts'.
enum class GalaxyTutorialEventKind
{
    // Outside the table of names, so it must not index it.
    Invalid = -1,
    PlanetBombed,
    CameraFocused,
    CameraRotated,
    CameraStrafed,
    ZoomStarted,
    ZoomedToNearest,
    ZoomedToMiddle,
    ZoomedToFarthest,
    ZoomToCursorSwitchedOn,
    EntitySelected,
    EntityUnderCursor,
    SquadRequested,
    FrigateCreated,
    JumpStarted,
    JumpArrived,
    TutorialOkPressed,
    ModuleFinished,
    ModulePlaced,
    MoveToPositionOrdered,
    MoveToTargetOrdered,
    PlanetHealthGone,
    RallyPointSet,
    ResearchQueued,
    GameEventFollowed,
    SubSelectionCycled,
    SearchMenuToggled,
    UserInputPerformed,
    // Equals 27, one more than UserInputPerformed, and is no event itself.
    Count
};

constexpr EnumNames<GalaxyTutorialEventKind> NamesOf(GalaxyTutorialEventKind)
{
    // Three names to a row, in the order of the values: JumpStarted is 13, the second name of the
    // fifth row.
    return {"PlanetBombed",          "CameraFocused",       "CameraRotated",
            "CameraStrafed",         "ZoomStarted",         "ZoomedToNearest",
            "ZoomedToMiddle",        "ZoomedToFarthest",    "ZoomToCursorSwitchedOn",
            "EntitySelected",        "EntityUnderCursor",   "SquadRequested",
            "FrigateCreated",        "JumpStarted",         "JumpArrived",
            "TutorialOkPressed",     "ModuleFinished",      "ModulePlaced",
            "MoveToPositionOrdered", "MoveToTargetOrdered", "PlanetHealthGone",
            "RallyPointSet",         "ResearchQueued",      "GameEventFollowed",
            "SubSelectionCycled",    "SearchMenuToggled",   "UserInputPerformed"};
}

} // namespace Velk
