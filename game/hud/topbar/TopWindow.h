#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/services/settings/SettingKey.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/buttons/UserInputActionButton.h"
#include "game/hud/topbar/TopBarParts.h"
#include "game/infocards/EconomyInfoCard.h"

#include <array>

namespace Velk
{

/// The strip at the top of the screen during a game, centred: the local player's credits, metal and crystal, its free
/// supply and capital-ship slots, the buttons of the game menu, research, the players, the non-player factions,
/// zooming to the cursor and the screenshot mode, and the caps at its ends, over the race's backdrop and under its
/// overlay. It keeps no state of the game: every number is read from the local player in each frame.
class TopWindow final : public Window, public WindowDef
{
public:
    /// The galaxy is borrowed, for what the buttons show of the game.
    TopWindow(const Galaxy& galaxy, const CommandSystem& commands);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// From the credits' top-left corner to the crystal's bottom-right one, on the screen.
    Rectangle GetResourceSummariesArea() const;
    /// Of the first button that opens the research screen; empty when none does.
    Rectangle GetResearchButtonArea() const;
    const Rectangle& GetShipSlotSummaryArea() const { return shipSlotSummaryWindow.GetArea(); }
    const Rectangle& GetCapitalShipSlotSummaryArea() const { return capitalShipSlotSummaryWindow.GetArea(); }

    const EconomySummaryWindow& GetSummary(int resource) const { return *summaries[resource]; }
    const UserInputActionButton& GetScreenShotModeButton() const { return toggleScreenShotModeButton; }
    const TopBarCapWindow& GetLeftCap() const { return leftCap; }
    const TopBarCapWindow& GetRightCap() const { return rightCap; }
    const UserInputActionButton& GetPlayersButton() const { return openPlayersButton; }
    const UserInputActionButton& GetEscapeMenuButton() const { return openEscapeMenuButton; }
    EconomyInfoCard& GetEconomyInfoCard() { return economyInfoCard; }

private:
    void RenderAfterChildren(Point cursor) override;
    std::array<UserInputActionButton*, 6> GetButtons();

    TopBarSource source;
    Size size;
    EconomyInfoCard economyInfoCard; ///< Shown by the five summaries, so it comes before them.
    EconomySummaryWindow creditsSummaryWindow;
    EconomySummaryWindow metalSummaryWindow;
    EconomySummaryWindow crystalSummaryWindow;
    UserInputActionButton openEscapeMenuButton{UserInputID::OpenGameMenuScreen};
    UserInputActionButton openResearchButton{UserInputID::OpenResearchScreen};
    UserInputActionButton openPlayersButton{UserInputID::OpenPlayerScreen};
    UserInputActionButton openNPCButton{UserInputID::OpenNpcScreen};
    UserInputActionButton toggleAttachedToEntityButton{UserInputID::CameraToggleZoomToCursor,
                                                       SettingKey::IsCameraZoomToCursor};
    UserInputActionButton toggleScreenShotModeButton{UserInputID::CameraToggleScreenShotMode};
    SlotSummaryWindow shipSlotSummaryWindow{source, economyInfoCard, SlotSummaryWindow::Slots::Supply};
    SlotSummaryWindow capitalShipSlotSummaryWindow{source, economyInfoCard, SlotSummaryWindow::Slots::CapitalShip};
    TopBarCapWindow leftCap{source, true};
    TopBarCapWindow rightCap{source, false};
    TopWindowBackdrop backdrop{source};
    const EconomySummaryWindow* summaries[3] = {&creditsSummaryWindow, &metalSummaryWindow, &crystalSummaryWindow};
};

} // namespace Velk
