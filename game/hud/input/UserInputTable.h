#pragma once

// What each logical input is called, in the bindings file and for the player, and where the options list it.

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/rules/records/UserInputID.h"

#include <string_view>

namespace Velk
{

/// The headings of the list of key bindings, in its order.
enum class UserInputCategory
{
    Invalid = -1,
    Screens,
    ActionGrid,
    Globals,
    EmpireWindow,
    Market,
    Pirates,
    Camera,
    QuickSelect,
    HotKeyGroups,
    Overlays,
    CoreActions,
    FleetActions,
    CapitalShipActions,
    SquadActions,
    PlanetCapitalShips,
    PlanetFrigates,
    PlanetModules,
    PlanetUpgrades,
    AIControl,
    Count
};

/// Its label in the bindings file; "Invalid" for what is no input.
std::string_view GetUserInputName(UserInputID input);

/// Invalid for the cursor's inputs and the held overlays.
UserInputCategory GetUserInputCategory(UserInputID input);

/// An identifier of the string table; empty for an input that the player is not offered to bind.
FixedString<256> GetUserInputDisplayNameId(UserInputID input);

/// An identifier of the string table; empty for what is no category.
StringView GetUserInputCategoryNameId(UserInputCategory category);

} // namespace Velk
