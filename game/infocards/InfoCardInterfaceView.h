#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "game/entity/EntityList.h"
#include "game/hud/interface/SelectionShare.h"
#include "game/rules/records/UserInputID.h"

#include <optional>

namespace Velk
{

class Brush;
class Entity;

/// What the card window and the cards see of the interface around them: where the HUD leaves room for a card, and
/// the states of the interface and of the HUD's controls that the cards of user actions, hot-key groups and bounties
/// tell. The HUD hands the card window its own while the game's windows exist; the inert one sees no interface.
class InfoCardInterfaceView
{
public:
    virtual ~InfoCardInterfaceView() = default;

    // Where a card is placed.

    virtual bool IsHudVisible() const { return false; }
    /// None while the bottom bar does not show.
    virtual std::optional<Rectangle> GetBottomBarArea() const { return std::nullopt; }
    /// A full-screen screen of the HUD is open.
    virtual bool IsAnyScreenOpen() const { return false; }
    virtual Entity* GetEntityUnderCursor() const { return nullptr; }

    // What the cards tell; none of it without an interface.

    virtual std::optional<SelectionShare> GetAutoAttackState() const { return std::nullopt; }
    virtual std::optional<SelectionShare> GetGroupHyperspaceState() const { return std::nullopt; }
    /// The range states, by the interface's numbers for them.
    virtual std::optional<int> GetAutoAttackRangeState() const { return std::nullopt; }
    virtual std::optional<int> GetCohesionRangeState() const { return std::nullopt; }
    /// Null for a group index that is none.
    virtual const EntityList* FindHotKeyGroup(int /*groupIndex*/) const { return nullptr; }
    /// The icon that the top bar's button of the screenshot mode shows.
    virtual const Brush* GetScreenShotModeIcon() const { return nullptr; }
    /// The input through which a key performs the action from the grid slot that holds it; Invalid for none.
    virtual UserInputID GetGridSlotInput(UserInputID /*action*/) const { return UserInputID::Invalid; }
    /// One press of the buttons that change a bounty, as the NPC screen's definition gives it.
    virtual float GetBountyStep() const { return 0.0f; }

    /// The view, or the inert one for null.
    static const InfoCardInterfaceView& OrInert(const InfoCardInterfaceView* view);
};

} // namespace Velk
