#pragma once

#include "game/infocards/InfoCardInterfaceView.h"

namespace Velk
{

class HUD;

/// What the HUD lets the card window and the cards see of itself and of the user interface, while its windows exist.
class HUDCardView final : public InfoCardInterfaceView
{
public:
    /// The HUD is borrowed for the view's life.
    explicit HUDCardView(const HUD& hud) : hud(hud) {}

    bool IsHudVisible() const override;
    std::optional<Rectangle> GetBottomBarArea() const override;
    bool IsAnyScreenOpen() const override;
    Entity* GetEntityUnderCursor() const override;

    std::optional<SelectionShare> GetAutoAttackState() const override;
    std::optional<SelectionShare> GetGroupHyperspaceState() const override;
    std::optional<int> GetAutoAttackRangeState() const override;
    std::optional<int> GetCohesionRangeState() const override;
    const EntityList* FindHotKeyGroup(int groupIndex) const override;
    const Brush* GetScreenShotModeIcon() const override;
    UserInputID GetGridSlotInput(UserInputID action) const override;
    float GetBountyStep() const override;

private:
    const HUD& hud;
};

} // namespace Velk
