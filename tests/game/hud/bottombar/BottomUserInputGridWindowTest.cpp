/*
 * Drives the HUD's bottom bar with scripted clicks and checks what its grid slots and side buttons
 * hold, show and perform. Selecting a ship and refreshing the grid fills the slots; a click then
 * ends either in the recording orders object or in a change of interface state, such as the open
 * management panel. The fixture owns the bar, its events and the orders, while the selection,
 * settings, local player and main window are reached through their Get() functions.
 */
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputActionState.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/InterfaceOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/combat/IScuttle.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/ShipsTest.h"

#include <vector>

namespace Velk
{
namespace
{

using enum UserInputID;

/// Keeps the actions that reach the orders.
class KeptOrders final : public InterfaceOrders
{
public:
    bool PerformCommandAction(UserInputID input) override
    {
        performed.push_back(input);
        return true;
    }

    // In order of arrival with repeats kept, so comparing the whole list also proves that nothing
    // else was performed.
    std::vector<UserInputID> performed;
};

class BottomUserInputGridWindowTest : public ShipsTest, public ScriptedInterface
{
protected:
    // The bar is 640 by 124 at the bottom of the 800 by 600 screen, its grid's corner 192 by 12 inside it, and the
    // slots 48 pixels square, 4 apart.
    static constexpr Point gridCorner = {80 + 192, 600 - 124 + 12};
    static constexpr int slotStep = 52;

    BottomUserInputGridWindowTest()
    {
        // The members are built before this body runs, so the bar already exists when the
        // interface starts and the players are added; it joins the main window last.
        StartInterface();
        AddPlayers();
        LocalPlayer::Get().SetIndex(0);
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        UserInterface::Get().SetOrders(&orders);
        MainWindow::Get().AddChild(bar);
    }

    // Runs before the members are destroyed, so the interface lets go of the orders while they
    // still exist.
    ~BottomUserInputGridWindowTest() override { UserInterface::Get().SetOrders(nullptr); }

    static Point SlotCentre(int column, int row)
    {
        // 24 is half a slot. Column 1, row 1 gives x = 272 + 52 + 24 = 348 and y = 488 + 52 + 24 =
        // 564.
        return {gridCorner.x + column * slotStep + 24, gridCorner.y + row * slotStep + 24};
    }

    void Select(Entity& entity)
    {
        Selection::Get().SelectOnly(&entity);
        // The slots follow the selection only once refreshed, so this comes after SelectOnly.
        bar.GetGridWindow().UpdateSlots();
    }

    // Returns a reference into the grid, not a copy, so its address can be compared with the
    // pointer SetSlot returns.
    const UserInputGrid::SlotInfo& Slot(int column, int row) const
    {
        return bar.GetGridWindow().GetGrid().GetSlot(Point{column, row});
    }

    KeptOrders orders;
    bool isGameRunning = true;
    GameEventSystem events{GetGalaxy(), isGameRunning};
    BottomWindow bar{GetGalaxy(), events};
};

TEST_F(BottomUserInputGridWindowTest, AFrigatesOrdersTakeTheirPlacesAndALaterActionTakesAnEarliersWithAReport)
{
    Select(CreateShip(frigateName, 0, Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(Slot(0, 1).leftClickAction, Attack);
    EXPECT_EQ(Slot(0, 1).rightClickAction, ToggleAutoAttack);
    EXPECT_EQ(Slot(1, 1).leftClickAction, Stop);
    EXPECT_EQ(Slot(2, 1).leftClickAction, Move);
    EXPECT_EQ(Slot(3, 1).leftClickAction, OpenManageTactics);
    EXPECT_EQ(Slot(0, 0).leftClickAction, Invalid) << "a frigate has no abilities in this slot";
    EXPECT_TRUE(TakeErrors().empty());

    BottomUserInputGridWindow& window = bar.GetGridWindow();
    // The refusal gives null and is silent: the errors taken below hold a single entry, the one
    // for Stop.
    EXPECT_EQ(window.SetSlot(Retreat, {1, 0}, Invalid, nullptr), nullptr) << "retreat waits in the tactics panel";
    EXPECT_EQ(window.SetSlot(Stop, {0, 1}, Invalid, nullptr), &Slot(0, 1));
    EXPECT_EQ(Slot(0, 1).leftClickAction, Stop);
    EXPECT_EQ(Slot(0, 1).rightClickAction, Invalid) << "the slot was emptied first";
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "Slot ACTION_CAPITALSHIP_STOP can't be setup over ACTION_CAPITALSHIP_ATTACK.\n"});

    window.ClearSlots();
    EXPECT_TRUE(Slot(0, 1).IsEmpty());
    // Edges rather than a size: left 272, top 540, right 320, bottom 588.
    EXPECT_EQ(Slot(0, 1).area,
              (Rectangle{gridCorner.x, gridCorner.y + slotStep, gridCorner.x + 48, gridCorner.y + slotStep + 48}))
        << "the areas stay";
}

TEST_F(BottomUserInputGridWindowTest, AClickPerformsTheSlotsActionForItsButtonAndNothingOnABorderOrTheMiddleButton)
{
    Select(CreateShip(frigateName, 0, Vector3(0.0f, 0.0f, 0.0f)));
    Click(SlotCentre(1, 1), MouseButton::Right); // the stop's slot has no second action
    Click(SlotCentre(1, 1), MouseButton::Middle);
    // At (324, 540), on the very edge of the slot's area, 24 pixels left of and above its centre.
    Click({gridCorner.x + slotStep, gridCorner.y + slotStep}); // the top-left corner of the stop's slot
    EXPECT_TRUE(orders.performed.empty());
    Click(SlotCentre(1, 1));
    EXPECT_EQ(orders.performed, std::vector<UserInputID>{Stop});

    Click(SlotCentre(3, 1));
    EXPECT_EQ(UserInterface::Get().GetManagementPanel(), ManagementPanel::ManageTactics);
    bar.GetGridWindow().UpdateSlots(); // as the HUD does on the change
    EXPECT_EQ(Slot(4, 1).leftClickAction, CloseManageTactics) << "the tactics' page, with its way back";
}

TEST_F(BottomUserInputGridWindowTest, AButtonShowsItsOffBrushForItsStateAndAnyButtonPerformsItsAction)
{
    // A missing icon becomes an empty string, so the comparison fails with a readable message
    // instead of dereferencing null.
    const auto shown = [](const UserInputActionButton& button) {
        const Brush* icon = button.GetCurrentIcon();
        return icon ? ToUtf8(icon->GetName()) : std::string();
    };
    Entity& ship = CreateShip(frigateName, 0, Vector3(0.0f, 0.0f, 0.0f));
    Select(ship);
    const UserInputActionButton& scuttle = bar.GetScuttleButton();
    EXPECT_EQ(shown(scuttle), "HUDUserActionIconToggleScuttle");
    // No refresh follows: the button's icon depends on the ship's state at the time it is asked
    // for.
    ship.GetIScuttle()->SetScuttleActive();
    EXPECT_EQ(shown(scuttle), "HUDIconToggleScuttleActive") << "while what it would scuttle is being scuttled";

    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::IsAutoPlaceModuleActive, false);
    const UserInputActionButton& autoPlace = bar.GetAutoPlaceModuleButton();
    EXPECT_EQ(shown(autoPlace), "HUDIconAutoPlaceModuleOff");
    // In the grid the middle button does nothing, but here it counts. The two passes take the
    // setting from false to true and back, hence the off icon after the loop.
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle})
    {
        const bool before = settings.GetBool(SettingKey::IsAutoPlaceModuleActive);
        Click(autoPlace, button);
        EXPECT_NE(settings.GetBool(SettingKey::IsAutoPlaceModuleActive), before) << "every button performs it";
    }
    EXPECT_EQ(shown(autoPlace), "HUDIconAutoPlaceModuleOff") << "switched twice";
}

} // namespace
} // namespace Velk
