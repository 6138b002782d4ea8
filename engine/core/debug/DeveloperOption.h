/*
 * Names the developer options and gives each its text. DebugMenu stores its values by these
 * enumerators and prints the texts as labels. The type of an option is not set here but by its
 * start value in DebugMenu's constructor.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The items of DebugMenu. They are switches, but for the four that say otherwise.
enum class DeveloperOption
{
    // Set to -1 so that the real options run from 0, and Count equals their number.
    Invalid = -1,
    HideSkybox,
    HideStars,
    ShowPlanetElevatorConnections,
    ShowSensorSystemStatus,
    ApplyBuffSelectType, ///< An int.
    ApplyBuffDoAction,
    EnableAutoAttack,
    EnableAutoCast,
    TranslateForward,
    TranslateUp,
    TranslateCross,
    TranslateDist, ///< A float, in galaxy units.
    RotateObjects,
    RotateObjectsAngle,     ///< A float, in degrees.
    LensFlareOverrideAlpha, ///< A float.
    ShowAdjacentColonizeablePlanets,
    ShowAdjacentAttackablePlanets,
    ShowMoveToRenderer,
    TakeScreenshotsWithAllSkyboxes,
    TogglePlanetHasRings,
    LockCamera,
    IgnoreWinLostConditions,
    EnableScreenshotToggleWhenHUDDisabled,
    Count
};

// The texts are matched by position alone, so they must follow the order of the enumerators:
// TranslateDist has the value 11 and is the twelfth text. An option inserted in one list and not
// at the same place in the other shifts the labels after it.
constexpr EnumNames<DeveloperOption> NamesOf(DeveloperOption)
{
    return {"HideSkybox",
            "HideStars",
            "ShowPlanetElevatorConnections",
            "ShowSensorSystemStatus",
            "ApplyBuffSelectType",
            "ApplyBuffDoAction",
            "EnableAutoAttack",
            "EnableAutoCast",
            "TranslateForward",
            "TranslateUp",
            "TranslateCross",
            "TranslateDist",
            "RotateObjects",
            "RotateObjectsAngle",
            "LensFlareOverrideAlpha",
            "ShowAdjacentColonizeablePlanets",
            "ShowAdjacentAttackablePlanets",
            "ShowMoveToRenderer",
            "TakeScreenshotsWithAllSkyboxes",
            "TogglePlanetHasRings",
            "LockCamera",
            "IgnoreWinLostConditions",
            "EnableScreenshotToggleWhenHUDDisabled"};
}

} // namespace Velk
