/*
 * Spawns a carrier at the home planet, opens its squadron page with one click, asks for a squadron
 * with another and reads the count drawn on that slot. Slots are found by their action and not by
 * their place, and a drawn text is matched to a slot by its area. The count includes requests
 * whose command has not run, except while the network reports a migration.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/FontSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "tests/support/HudGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velk
{
namespace
{

/// A carrier of the local player selected at its home, its squadron page worked by the cursor.
class SquadSlotCountTest : public HudGame
{
protected:
    SquadSlotCountTest()
    {
        FontSystem::Get().LoadFonts(); // so that the slots' counts are drawn
        UserInterface::Get().SetOrders(&orders);
        carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                         PlanetModuleRoleType::CapitalShipFactory, nullptr);
        // Brings the new ship into the galaxy before it is selected and drawn.
        GetGalaxy().FlushAddedEntities();
        Selection::Get().SelectOnly(carrier);
        UserInterface::Get().OnSelectionChanged();
        RunFrame();
    }

    // The interface is shared and outlives the fixture, whose member the pointer refers to.
    ~SquadSlotCountTest() override { UserInterface::Get().SetOrders(nullptr); }

    // Gives the first slot with the action, or null if the page has none. The pointer leads into
    // the live grid, so what it shows changes with the page.
    const UserInputGrid::SlotInfo* FindSlot(UserInputID action) const
    {
        const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
        for (int index = 0; index < UserInputGrid::slotCount; ++index)
            if (grid.GetSlot(index).leftClickAction == action)
                return &grid.GetSlot(index);
        return nullptr;
    }

    /// The last text that a frame of its own draws inside the area, if any.
    std::optional<std::string> DrawText(const Rectangle& area)
    {
        devices.graphics.BeginFrame();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::optional<std::string> drawn;
        for (const RecordedText& text : frame.GetTexts())
            if (area.Contains(text.topLeft))
                drawn = ToUtf8(frame.GetCharacters(text));
        return drawn;
    }

    CommandOrders orders{GetGame(), Selection::Get()};
    Entity* carrier = nullptr;
};

TEST_F(SquadSlotCountTest, ARequestedSquadCountsOnItsSlotAtOnceButNotWhileTheServerRolePassesOn)
{
    ASSERT_NE(carrier, nullptr);
    const UserInputGrid::SlotInfo* panel = FindSlot(UserInputID::OpenManageSquadrons);
    ASSERT_NE(panel, nullptr);
    // The page opens within the click: the grid is searched again without a frame in between.
    Click(panel->area.GetCenter());
    const UserInputGrid::SlotInfo* build = FindSlot(UserInputID::SquadOwnerBuild0);
    ASSERT_NE(build, nullptr);
    // Copied, so that the frames drawn later cannot change the area being searched.
    const Rectangle area = build->area;
    EXPECT_EQ(DrawText(area), std::nullopt);

    Click(area.GetCenter());
    ASSERT_EQ(GetGame().GetCommands().GetSentCount(CommandId::ChangeSquadRequest), 1);
    EXPECT_EQ(DrawText(area), "1") << "the request counts before its command runs";

    network.isMigrating = true;
    EXPECT_EQ(DrawText(area), std::nullopt) << "the simulation's own count shows while the server moves";
    network.isMigrating = false;
    // The count comes back without another click, so the request was hidden and not dropped.
    EXPECT_EQ(DrawText(area), "1");
}

} // namespace
} // namespace Velk
