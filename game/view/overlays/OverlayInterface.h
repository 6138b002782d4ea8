#pragma once

#include "game/view/camera/CursorTargetPoints.h"
#include "game/view/overlays/TargetingMode.h"

#include <optional>

namespace Velk
{

class Entity;

/// The logical inputs that, while held, bring out overlays of the galaxy view.
enum class OverlayInput
{
    ShowTravelLines,
    ShowWeaponRanges,
    ShowPlanetConnections,
    ShowTacticalGrid,
    ShowAllBars,
    ShowAllNames,
};

/// The order that the user interface's mode would give at the cursor: who gives it, and at what.
struct ModeTarget
{
    Entity* actingEntity = nullptr;
    CommandTarget target;
    bool nonRangedAbility = false; ///< An ability used on its target from where the caster stands.
};

/// The ability that the HUD's detailed info card describes, and whether the card previews its next level.
struct DescribedAbility
{
    Entity* ability = nullptr;
    bool isUpgradePreview = false;
};

/// What the overlays of the galaxy view, flat and in space, ask of the user interface above it: what is hovered and
/// selected, which inputs are held and which mode is on. The inert one shows the HUD, hovers, selects and holds
/// nothing, and is in no mode.
class OverlayInterface
{
public:
    virtual ~OverlayInterface() = default;

    virtual Entity* GetEntityUnderCursor() const { return nullptr; }

    /// The entity of the selection that the HUD shows in detail, and the one before it.
    virtual Entity* GetSubSelectedEntity() const { return nullptr; }
    virtual Entity* GetPreviouslySubSelectedEntity() const { return nullptr; }

    virtual bool IsSelected(const Entity& /*entity*/) const { return false; }
    virtual bool IsModifierKeyDown() const { return false; }
    virtual bool IsInputHeld(OverlayInput /*input*/) const { return false; }
    virtual TargetingMode GetMode() const { return TargetingMode::NoTargeting; }

    /// The height above its orbital plane at which the mode places, on an orbit body whose plane is active.
    virtual float GetPlaneHeightForMode(Entity& /*orbitBody*/) const { return 0.0f; }

    /// The order of the current mode at the cursor, worked out for the body; none without one.
    virtual std::optional<ModeTarget> ComputeModeTarget(Entity* /*orbitBody*/) const { return std::nullopt; }

    /// The module that the mode places, and the planet it would go to; none outside that mode.
    virtual Entity* GetPlacedModulePrototype() const { return nullptr; }
    virtual Entity* GetModulePlacementPlanet() const { return nullptr; }

    /// Whether no entity of the HUD lies under the cursor, which would take the order instead.
    virtual bool IsHudEntityUnderCursor() const { return false; }

    /// The cursor lies inside the HUD's top bar, which shows the trade route.
    virtual bool IsCursorInTopBar() const { return false; }

    virtual DescribedAbility GetDescribedAbility() const { return {}; }

    /// The HUD toggle hides the main view's decorations with the rest of the HUD.
    virtual bool IsHudShown() const { return true; }

    /// The entity of the game event whose button in the bottom bar lies under the cursor; null for none.
    virtual Entity* GetHoveredGameEventEntity() const { return nullptr; }
};

} // namespace Velk
