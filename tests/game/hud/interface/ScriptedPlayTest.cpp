#include "engine/foundation/math/Scalar.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameMode.h"
#include "game/session/GameRecorder.h"
#include "game/session/GameSaves.h"
#include "game/session/SyncMonitor.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/camera/CameraController.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/RacePages.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ScriptedGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Velk
{
namespace
{

/// The action grid as the bottom bar lays it out for the slots that this game uses: a planet's page opens its
/// frigate and module pages, a page builds what its slot holds, and a ship's page uses its first ability and moves.
class ScriptedGrid final : public InterfaceHud
{
public:
    UserInputID GetGridSlotAction(int slot, bool isLeftClick) const override
    {
        Entity* subSelected = Selection::Get().GetSubSelectedEntity();
        if (!isLeftClick || !subSelected)
            return UserInputID::Invalid;
        switch (UserInterface::Get().GetManagementPanel())
        {
        case ManagementPanel::PlanetFrigates0:
            return UserInputID(int(UserInputID::BuildFrigate0) + slot);
        case ManagementPanel::None:
            break;
        default:
            return UserInputID::Invalid;
        }
        if (subSelected->GetIPlanet())
            return slot == 0 ? UserInputID::OpenFrigateManagement0 : UserInputID::Invalid;
        const UserInputID shipSlots[] = {UserInputID::UseAbility0, UserInputID::Move};
        return slot < int(std::size(shipSlots)) ? shipSlots[slot] : UserInputID::Invalid;
    }
};

/// The keys of the grid's slots, row by row.
constexpr Key slotKeys[] = {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::A, Key::S, Key::D, Key::F, Key::G};

/// One game on "Crossing" against an Easy computer player, whose human slot is played by keys, clicks and cursor
/// moves alone, recorded as it is played.
class ScriptedPlayTest : public ScriptedGame
{
protected:
    ScriptedPlayTest()
    {
        // Every tick's checksum is recorded, so that the playback compares them all and what they hold: in full, or
        // where the sanitizers would make that outlast the test's time-out, the random stream and every position.
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail,
                               int(isSanitized ? CheckSumDetail::Spatial : CheckSumDetail::Full));
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        UserInterface::Get().SetHud(&grid);
        StartGame(3, PlayerAIDifficulty::Easy);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
    }
    ~ScriptedPlayTest() override { StopInterface(); }

    void StopInterface()
    {
        if (!UserInterface::Get().IsStarted())
            return;
        UserInterface::Get().SetHud(nullptr);
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    std::vector<Entity*> FindOwn(bool (*test)(Entity&))
    {
        std::vector<Entity*> found;
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
            if (GetOwnerPlayerIndex(entity) == 0 && test(*entity))
                found.push_back(entity);
        return found;
    }

    static bool IsPlanet(Entity& entity) { return entity.GetIPlanet() != nullptr; }
    static bool IsFrigate(Entity& entity) { return entity.GetIFrigate() != nullptr; }

    /// Where the entity was drawn in the last frame: its icon's centre, else its mesh's.
    std::optional<Point> FindOnScreen(Entity& entity)
    {
        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        const MainViewOverlayItemList& icons = camera.GetOverlayItems();
        for (int index = 0; index < icons.GetItemCount(); ++index)
            if (icons.GetItem(index).entity == &entity)
                return icons.GetItem(index).screenArea.GetCenter();
        const RenderVisibility& visibility = entity.GetIRender()->GetVisibility(camera.GetIndex());
        if (visibility.screenFrame == camera.GetFrame() && visibility.onScreen)
            return Point{visibility.screenX, visibility.screenY};
        return std::nullopt;
    }

    /// The camera moves on real time: a few frames of it let a turn of the wheel take effect.
    void ZoomFrames()
    {
        for (int frame = 0; frame < 5; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
    }

    /// Turns the wheel toward the far view until the entity is drawn; whether it is.
    bool ZoomOutUntilShown(Entity& entity)
    {
        for (int notch = 0; notch < 60 && !FindOnScreen(entity); ++notch)
        {
            TurnWheel(-1.0f);
            ZoomFrames();
        }
        return FindOnScreen(entity).has_value();
    }

    /// Turns the wheel back toward the home, which the camera stays on, until the entity is drawn.
    bool ZoomInUntilShown(Entity& entity)
    {
        for (int notch = 0; notch < 60 && !FindOnScreen(entity); ++notch)
        {
            TurnWheel(1.0f);
            ZoomFrames();
        }
        return FindOnScreen(entity).has_value();
    }

    /// Runs frames until the test holds, at most the count; whether it held.
    template<class Test>
    bool RunUntil(int maxFrames, Test test)
    {
        for (int frame = 0; frame < maxFrames; ++frame)
        {
            if (test())
                return true;
            RunFrame();
        }
        return test();
    }

    int GetFrigatePageSlot(StringView frigate)
    {
        return FindPageSlot(GetRacePages(GetGalaxy(), 0).frigateInfo.pages[0], frigate);
    }

    CommandOrders orders{GetGame(), Selection::Get()};
    ScriptedGrid grid;
};

TEST_F(ScriptedPlayTest, TheHumanExploresColonisesAndBuildsByInputAloneAndAPlaybackWithoutTheInterfaceAgrees)
{
    Entity* home = FindOwn(IsPlanet).front();
    Entity* neighbour =
        home->GetIOrbitBody()->GetPhaseLaneConnections().Front()->GetIPlanetConnection()->GetOtherEndPoint(*home);
    ASSERT_NE(neighbour, nullptr);
    ASSERT_FALSE(neighbour->GetIOrbitBody()->IsExploredBy(0));

    // Explore: the frigate is sent to the neighbour by a right click on it.
    Entity* scout = FindOwn(IsFrigate).front();
    ASSERT_TRUE(FindOnScreen(*scout));
    Click(*FindOnScreen(*scout));
    ASSERT_TRUE(Selection::Get().IsSelected(*scout));
    ASSERT_TRUE(ZoomOutUntilShown(*neighbour));
    Click(*FindOnScreen(*neighbour), MouseButton::Right);
    EXPECT_TRUE(RunUntil(30000, [&] { return neighbour->GetIOrbitBody()->IsExploredBy(0); })) << "explored";

    // Build: the home's frigate page builds a colony frigate.
    ASSERT_TRUE(FindOnScreen(*home));
    Click(*FindOnScreen(*home));
    ASSERT_TRUE(Selection::Get().IsSelected(*home));
    TapKey(slotKeys[0]);
    ASSERT_EQ(UserInterface::Get().GetManagementPanel(), ManagementPanel::PlanetFrigates0);
    const int colonySlot = GetFrigatePageSlot(u"FrigateTechColony");
    ASSERT_GE(colonySlot, 0);
    TapKey(slotKeys[colonySlot]);
    Entity* colonist = nullptr;
    EXPECT_TRUE(RunUntil(12000, [&] {
        for (Entity* frigate : FindOwn(IsFrigate))
            if (frigate->GetDefinition().GetName().GetName() == u"FrigateTechColony")
                colonist = frigate;
        return colonist != nullptr;
    })) << "built";
    ASSERT_NE(colonist, nullptr);

    // Colonise: the colony frigate's ability aims at the neighbour.
    RunFrame();
    ASSERT_TRUE(ZoomInUntilShown(*colonist));
    Click(*FindOnScreen(*colonist));
    ASSERT_EQ(Selection::Get().GetSubSelectedEntity(), colonist);
    TapKey(slotKeys[0]);
    ASSERT_EQ(UserInterface::Get().GetMode(), TargetingMode::UseAbility);
    ASSERT_TRUE(ZoomOutUntilShown(*neighbour));
    Click(*FindOnScreen(*neighbour));
    EXPECT_TRUE(RunUntil(12000, [&] { return GetOwnerPlayerIndex(neighbour) == 0; })) << "colonised";

    // A peer that plays the recording back, with no interface, sums every tick as this one did.
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Played", false));
    const std::vector<std::uint32_t> recorded(GetGame().GetRecorder().GetTickCheckSums().begin(),
                                              GetGame().GetRecorder().GetTickCheckSums().end());
    StopInterface();
    const int neighbourId = neighbour->GetID();
    StartGame({.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = DynamicString(u"Played")});
    ASSERT_TRUE(GameModeSystem::Get().IsPlayback());
    neighbour = GetGalaxy().FindEntityById(neighbourId);
    ASSERT_NE(neighbour, nullptr);
    std::vector<std::uint32_t> replayed;
    while (GetGame().GetRecorder().GetPlaybackTicksRemaining() > 0)
    {
        replayed.push_back(GetGame().GetSyncMonitor().GetCheckSum());
        GetGame().Update();
    }
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(GetOwnerPlayerIndex(neighbour), 0) << "the colony stands in the playback too";
}

/// Every player starts with a single frigate, a light one. A second frigate, ordered by keys from the home's frigate
/// page, gives a box two frigates beside the home.
class BoxSelectionTest : public ScriptedPlayTest
{
protected:
    /// Orders a frigate of the definition at home and runs the game until it is drawn; the new frigate.
    Entity* BuildSecondFrigate(StringView name)
    {
        Click(*FindOnScreen(*home));
        TapKey(slotKeys[0]);
        const int slot = GetFrigatePageSlot(name);
        EXPECT_GE(slot, 0);
        if (slot < 0)
            return nullptr;
        TapKey(slotKeys[slot]);
        EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::AddFrigateRequest), 1);
        // Other frigates, such as a module constructor, may come out meanwhile: the new one is told by its kind.
        Entity* second = nullptr;
        if (!RunUntil(30000, [&] {
                for (Entity* frigate : FindOwn(IsFrigate))
                    if (frigate != first && frigate->GetDefinition().GetName().GetName() == name)
                        second = frigate;
                return second != nullptr;
            }))
            return nullptr;
        // The new ship leaves its factory before it is drawn beside the others.
        EXPECT_TRUE(RunUntil(1000, [&] { return FindOnScreen(*second).has_value(); }));
        return second;
    }

    /// Drags a box over both frigates and the home; what it selected, in order.
    std::vector<Entity*> BoxOverFrigatesAndHome(Entity& second)
    {
        Point from = {maxInt, maxInt};
        Point to = {-maxInt, -maxInt};
        for (Entity* entity : {first, &second, home})
        {
            const std::optional<Point> point = FindOnScreen(*entity);
            EXPECT_TRUE(point) << "on screen";
            if (!point)
                return {};
            from = {std::min(from.x, point->x - 20), std::min(from.y, point->y - 20)};
            to = {std::max(to.x, point->x + 20), std::max(to.y, point->y + 20)};
        }
        Drag(from, to);
        const EntityList& selected = Selection::Get().GetSelectedEntities();
        return {selected.begin(), selected.end()};
    }

    Entity* home = FindOwn(IsPlanet).front();
    Entity* first = FindOwn(IsFrigate).front();
};

TEST_F(BoxSelectionTest, ABoxOverTwoFrigatesOfWarAndTheirPlanetSelectsBothFrigates)
{
    Entity* second = BuildSecondFrigate(first->GetDefinition().GetName().GetName());
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetDefinition().GetName(), first->GetDefinition().GetName());
    EXPECT_THAT(BoxOverFrigatesAndHome(*second), testing::UnorderedElementsAre(first, second));
}

/// The box keeps the best-ranked kind among what it holds: the frigate of war, not the colony frigate nor the planet.
TEST_F(BoxSelectionTest, ABoxOverTwoFrigatesOfDifferentRanksSelectsTheBestRanked)
{
    Entity* second = BuildSecondFrigate(u"FrigateTechColony");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(IsCombatShip(*first) && !IsCombatShip(*second)) << "ranked apart";
    EXPECT_THAT(BoxOverFrigatesAndHome(*second), testing::ElementsAre(first));
}

/// The first view's camera slides by the pointer at the window's edge, then zooms out by a key: it draws back from the
/// home, which stays in sight.
TEST_F(ScriptedPlayTest, ZoomingOutOfTheFirstViewDrawsBackFromTheHome)
{
    Entity* home = FindOwn(IsPlanet).front();
    const CameraController& camera = CameraSystem::Get().GetController();
    const float firstDistance = camera.GetDistanceToTarget();
    Click({560, 400});
    ASSERT_TRUE(Selection::Get().GetSelectedEntities().IsEmpty()) << "a click on empty space";
    TapKey(Key::PageDown);
    for (int frame = 0; frame < 10; ++frame)
    {
        AdvanceTime(1.0 / 60.0);
        RunFrame();
    }
    EXPECT_GT(camera.GetDistanceToTarget(), firstDistance);
    EXPECT_LT(camera.GetDistanceToTarget(), 4.0f * firstDistance);
    EXPECT_TRUE(FindOnScreen(*home)) << "the home in sight";
}

} // namespace
} // namespace Velk
