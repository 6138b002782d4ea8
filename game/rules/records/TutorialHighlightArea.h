#pragma once

namespace Velk
{

/// The parts of the HUD that a tutorial's step frames while it is shown; the HUD finds each on screen. The numbers are
/// those of the tutorial scripts.
enum class TutorialHighlightArea
{
    None = -1,
    EmpireWindow,
    ActionGrid,                    ///< Of the bottom bar.
    ResourceSummaries,             ///< Credits, metal and crystal, in the top bar.
    ResearchButton,                ///< The top bar's button that opens the research screen.
    ShipSlotSummary,               ///< Of the top bar.
    CapitalShipSlotSummary,        ///< Of the top bar.
    ScuttleButton,                 ///< The bottom bar's scuttle toggle.
    PinButton,                     ///< The pinning toggle of the empire window's options bar.
    SelectionMenuButton,           ///< The selection menu's toggle of the empire window's options bar.
    GameEventCategoryButtons,      ///< The bottom bar's four game-event category buttons, as one area.
    SecondGameEventCategoryButton, ///< The production events' button.
};

} // namespace Velk
