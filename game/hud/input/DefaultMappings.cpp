/*
 * Holds the table that gives inputs their initial mouse axis, mouse button or key, and hands it
 * out as a read-only span. The Bind overloads build the entries, each overload setting the device
 * that its argument's type belongs to and storing the enumerator as a plain integer. Everything is
 * built at compile time and nothing changes it afterwards. An input may have several entries, as
 * the overlays with both a letter and a number pad key do, and a key may serve several inputs
 * under different modifiers.
 */
#include "game/hud/input/DefaultMappings.h"

#include "platform/devices/input/InputListener.h"
#include "platform/devices/input/Key.h"

namespace Velk
{
namespace
{

using enum UserInputID;

// These constants keep the table's rows short. A row without one of them is bound to the key with
// no modifier given.
constexpr KeyModifiers alt = {.isAltDown = true};
constexpr KeyModifiers control = {.isControlDown = true};
constexpr KeyModifiers shift = {.isShiftDown = true};
// Designated initialisers must follow the order in which the members are declared, so shift has to
// stand before control here whatever the constant's name suggests.
constexpr KeyModifiers controlShift = {.isShiftDown = true, .isControlDown = true};

// The integer means something only together with the device beside it, since axes, buttons and
// keys are separate enumerations whose values may coincide. The overloads keep the two in step: a
// row names just the enumerator, and its type selects the device.
constexpr DefaultMapping Bind(UserInputID input, MouseAxis axis)
{
    return {input, {InputDevice::MouseAxis, int(axis)}};
}

constexpr DefaultMapping Bind(UserInputID input, MouseButton button)
{
    return {input, {InputDevice::MouseButtons, int(button)}};
}

// Only keyboard entries are given modifiers; the two mouse overloads leave that member to its
// default.
constexpr DefaultMapping Bind(UserInputID input, Key key, KeyModifiers modifiers = {})
{
    return {input, {InputDevice::Keyboard, int(key), modifiers}};
}

// No two keyboard rows share both key and modifiers, and a new row should keep it so. F shows how
// far one key is used: alone it left-clicks action grid button 31, with Control it right-clicks
// the same button, with Shift it creates a fleet, with Alt it selects planets with factories, and
// with Control and Shift it toggles full screen. In the grid names the first digit counts along
// the keys and the second picks the row: Q to T are 00 to 40, A to G are 01 to 41. The array takes
// its size from its rows, so no count needs updating.
constexpr DefaultMapping defaultMappings[] = {
    Bind(CursorMoveX, MouseAxis::X),
    Bind(CursorMoveY, MouseAxis::Y),
    Bind(ScrollWheel, MouseAxis::Wheel),
    Bind(CursorButton0, MouseButton::Left),
    Bind(CursorButton1, MouseButton::Right),
    Bind(CursorButton2, MouseButton::Middle),

    // Overlays: held on a letter or the number pad, or switched with Alt.
    Bind(ShowAllBars, Key::H),
    Bind(ShowAllBars, Key::Numpad1),
    Bind(ShowAllNames, Key::N),
    Bind(ShowAllNames, Key::Numpad2),
    Bind(ShowWeaponRanges, Key::V),
    Bind(ShowWeaponRanges, Key::Numpad3),
    Bind(ShowTacticalGrid, Key::Y),
    Bind(ShowTacticalGrid, Key::Numpad4),
    Bind(ShowTravelLines, Key::J),
    Bind(ShowTravelLines, Key::Numpad5),
    Bind(ShowPlanetConnections, Key::L),
    Bind(ShowPlanetConnections, Key::Numpad6),
    Bind(ToggleShowInfoCards, Key::I, alt),
    Bind(ToggleShowConnections, Key::L, alt),
    Bind(ToggleShowNames, Key::N, alt),
    Bind(ToggleShowMainViewIcons, Key::V, alt),
    Bind(ToggleTeamColors, Key::T, alt),

    // The game and its screens.
    Bind(ToggleFullScreen, Key::F, controlShift),
    Bind(ToggleHud, Key::H, controlShift),
    Bind(ToggleQuickNpcWindow, Key::N, controlShift),
    Bind(TakeScreenShot, Key::PrintScreen),
    Bind(TogglePaused, Key::Pause),
    Bind(IncreaseGameSpeed, Key::Equals),
    Bind(DecreaseGameSpeed, Key::Minus),
    Bind(DoEscapeAction, Key::Escape),
    Bind(OpenGameMenuScreen, Key::F10),
    Bind(OpenResearchScreen, Key::F1),
    Bind(OpenPlayerScreen, Key::F2),
    Bind(OpenMarketScreen, Key::F3),
    Bind(OpenPirateScreen, Key::F4),
    Bind(OpenNetworkStatusScreen, Key::F11),
    Bind(RespondToGalaxyEvent, Key::Space),
    Bind(Ping, Key::X),

    // The market and the pirates.
    Bind(BuyMetal, Key::M, control),
    Bind(SellMetal, Key::M),
    Bind(BuyCrystal, Key::C, control),
    Bind(SellCrystal, Key::C),
    Bind(IncreaseBountyOnHighestEnemy, Key::B),

    // The camera.
    Bind(CameraZoomIn, Key::PageUp),
    Bind(CameraZoomOut, Key::PageDown),
    Bind(CameraZoomInstant0, Key::F5),
    Bind(CameraZoomInstant1, Key::F6),
    Bind(CameraZoomInstant2, Key::F7),
    Bind(CameraZoomInstantWithContext, Key::Z),
    Bind(CameraToggleZoomToCursor, Key::F8),
    Bind(CameraStrafeLeft, Key::Left),
    Bind(CameraStrafeRight, Key::Right),
    Bind(CameraStrafeUp, Key::Up),
    Bind(CameraStrafeDown, Key::Down),

    // Orders.
    Bind(OpenRenameWindow, Key::N, shift),
    Bind(CreateFleet, Key::F, shift),
    Bind(Retreat, Key::R, shift),
    Bind(ToggleScuttle, Key::Delete, shift),
    Bind(ToggleIsAutoPlaceModuleActive, Key::O),

    // The empire window.
    Bind(ToggleEmpireWindowStacked, Key::K),
    Bind(ToggleIsPinned, Key::P),
    Bind(RemoveAllPinned, Key::P, control),
    Bind(CollapseAllEmpireWindowNodes, Key::LeftBracket),
    Bind(ExpandAllEmpireWindowNodes, Key::RightBracket, control),
    Bind(ExpandSelectedEmpireWindowNode, Key::RightBracket),

    // Selecting.
    Bind(CycleSubSelected, Key::Tab),
    Bind(CycleSubSelectedReverse, Key::Tab, shift),
    Bind(SelectOwnedColonyShips, Key::C, alt),
    Bind(SelectOwnedScoutShips, Key::S, alt),
    Bind(SelectOwnedCapitalShips, Key::A, alt),
    Bind(SelectOwnedPlanetsWithResourceAsteroids, Key::R, alt),
    Bind(SelectOwnedPlanetsWithFactories, Key::F, alt),
    Bind(SelectOwnedPlanetsWithUpgrades, Key::U, alt),
    Bind(SelectOwnedPlanetsWithCivilianSlots, Key::O, alt),
    Bind(SelectPlanetsWithArtifacts, Key::X, alt),

    // Each group is on the key of its number.
    Bind(MapHotKeyGroup0, Key::Digit0, control),
    Bind(MapHotKeyGroup1, Key::Digit1, control),
    Bind(MapHotKeyGroup2, Key::Digit2, control),
    Bind(MapHotKeyGroup3, Key::Digit3, control),
    Bind(MapHotKeyGroup4, Key::Digit4, control),
    Bind(MapHotKeyGroup5, Key::Digit5, control),
    Bind(MapHotKeyGroup6, Key::Digit6, control),
    Bind(MapHotKeyGroup7, Key::Digit7, control),
    Bind(MapHotKeyGroup8, Key::Digit8, control),
    Bind(MapHotKeyGroup9, Key::Digit9, control),
    Bind(SelectHotKeyGroup0, Key::Digit0),
    Bind(SelectHotKeyGroup1, Key::Digit1),
    Bind(SelectHotKeyGroup2, Key::Digit2),
    Bind(SelectHotKeyGroup3, Key::Digit3),
    Bind(SelectHotKeyGroup4, Key::Digit4),
    Bind(SelectHotKeyGroup5, Key::Digit5),
    Bind(SelectHotKeyGroup6, Key::Digit6),
    Bind(SelectHotKeyGroup7, Key::Digit7),
    Bind(SelectHotKeyGroup8, Key::Digit8),
    Bind(SelectHotKeyGroup9, Key::Digit9),

    // The action grid lies under the left hand as it does on the screen.
    Bind(LeftClickActionGridButton00, Key::Q),
    Bind(LeftClickActionGridButton10, Key::W),
    Bind(LeftClickActionGridButton20, Key::E),
    Bind(LeftClickActionGridButton30, Key::R),
    Bind(LeftClickActionGridButton40, Key::T),
    Bind(LeftClickActionGridButton01, Key::A),
    Bind(LeftClickActionGridButton11, Key::S),
    Bind(LeftClickActionGridButton21, Key::D),
    Bind(LeftClickActionGridButton31, Key::F),
    Bind(LeftClickActionGridButton41, Key::G),
    Bind(RightClickActionGridButton00, Key::Q, control),
    Bind(RightClickActionGridButton10, Key::W, control),
    Bind(RightClickActionGridButton20, Key::E, control),
    Bind(RightClickActionGridButton30, Key::R, control),
    Bind(RightClickActionGridButton40, Key::T, control),
    Bind(RightClickActionGridButton01, Key::A, control),
    Bind(RightClickActionGridButton11, Key::S, control),
    Bind(RightClickActionGridButton21, Key::D, control),
    Bind(RightClickActionGridButton31, Key::F, control),
    Bind(RightClickActionGridButton41, Key::G, control),
};

} // namespace

// The span refers to the table itself, which has static storage, so it stays valid for the whole
// run and the caller has nothing to free. Its elements are const: whoever wants to change a
// mapping has to work on a copy. The length comes from the array's type, and rows keep the order
// written above.
std::span<const DefaultMapping> GetDefaultMappings()
{
    return defaultMappings;
}

} // namespace Velk
