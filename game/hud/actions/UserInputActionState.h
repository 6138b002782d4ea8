#pragma once

namespace Velk
{

/// Which page of management buttons the bottom action grid shows, each named after the action that opens it.
enum class ManagementPanel
{
    None,                ///< The main page of the selection.
    ManageSquadrons,     ///< Squadrons built, launched and docked.
    ManageInternals,     ///< A capital ship's ability upgrades and purchased levels.
    ManageTactics,       ///< Auto-attack range, cohesion, fleets and retreat.
    PlanetCapitalShips,  ///< Capital ships built at a planet.
    PlanetFrigates0,     ///< Frigates built, page 0.
    PlanetFrigates1,     ///< Frigates built, page 1.
    PlanetModulesOrbit0, ///< Planet modules built, page 0.
    PlanetModulesOrbit1, ///< Planet modules built, page 1.
    PlanetUpgrades,      ///< The planet's upgrade paths.
    Count
};

/// The action dispatcher's own state: the open management panel, and the input frames in which a panel last changed
/// and squads were last launched or docked, so that each happens at most once a frame. It lives as long as the
/// program, from one game to the next, and is never saved.
struct UserInputActionState
{
    static constexpr int noFrame = -1; ///< Before the first input frame, so that the first one counts as new.

    int lastPanelChangeFrame = noFrame;
    int lastSquadCommandFrame = noFrame;
    ManagementPanel managementPanel = ManagementPanel::None;
};

} // namespace Velk
