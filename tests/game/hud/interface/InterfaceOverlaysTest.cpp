/*
 * Drives a scripted game whose drawing is recorded, and checks each overlay by counting the
 * vertices of its colour in one recorded frame. A test brings about the state that should show the
 * overlay (a hovered slot, a placement mode, a cursor place, a finished research), then sets the
 * count against one from a frame without that state. Rings in space are told by their vertices'
 * distance from an entity, flat lines by colour alone. Counting runs a frame itself, so the order
 * of cursor moves and counts matters.
 */
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerTradeNetwork.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchBoolModifierType.h"
#include "game/rules/records/GameSpeed.h"
#include "game/view/camera/CameraController.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/HudGame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velk
{
namespace
{

/// Near enough to draw a ship as its mesh.
constexpr float shipViewDistance = 3000.0f;

/// The HUD's game, whose user points at what brings out the overlays that the HUD describes.
class InterfaceOverlaysTest : public HudGame
{
protected:
    // The member orders is already built when this body runs, so the interface receives the
    // address of a complete object.
    InterfaceOverlaysTest() { UserInterface::Get().SetOrders(&orders); }
    // Runs before the member orders is destroyed, so the interface does not keep a pointer to a
    // dead object into the next test.
    ~InterfaceOverlaysTest() override { UserInterface::Get().SetOrders(nullptr); }

    // Gives the first slot in index order with that left-click action, or null if there is none.
    // The result points into the window's own grid and is no copy, so it is to be used before the
    // grid is filled for another page.
    const UserInputGrid::SlotInfo* FindSlot(UserInputID action) const
    {
        const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
        for (int index = 0; index < UserInputGrid::slotCount; ++index)
            if (grid.GetSlot(index).leftClickAction == action)
                return &grid.GetSlot(index);
        return nullptr;
    }

    // Sets the selection in code and not by a click, so it tells the interface itself. The frame
    // comes last because the tests read the bottom grid's slots right after this call.
    void SelectOnly(Entity& entity)
    {
        Selection::Get().SelectOnly(&entity);
        UserInterface::Get().OnSelectionChanged();
        RunFrame();
    }

    /// The ends of the lines of the colour that a frame of its own draws in space on the circle of the radius around
    /// where the entity is drawn, within a hundredth of the radius.
    int CountRingEnds(Entity& centre, float radius, const Color& color)
    {
        devices.graphics.BeginFrame();
        RunFrame();
        // Camera and centre are read after the frame has run, so that both belong to the positions
        // which that frame drew.
        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        const GalaxyPosition& drawnAt = centre.GetIRender()->GetVisibility(camera.GetIndex()).GetBasis(camera).position;
        // The recorded vertices are relative to the camera, so the centre is expressed that way
        // too. With the centre at (0, 0, 100) from the camera, a vertex at (30, 0, 100) lies 30
        // from the centre.
        const Vector3 fromCamera = GalaxyPosition::GetVectorTo(camera.GetPosition(), drawnAt);
        const RecordedFrame& frame = devices.graphics.GetFrame();
        int count = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            if (draw.kind != RecordedDraw::Kind::Vertices3D || draw.primitiveKind != PrimitiveKind::Lines)
                continue;
            for (const Vertex3D& vertex : frame.GetVertices3D(draw))
            {
                const float distance = (vertex.position - fromCamera).GetLength();
                // For a radius of 1000 this accepts distances strictly between 990 and 1010. A
                // point where two lines meet counts once for each line, so the tests only ask
                // whether the number is zero or above.
                count += vertex.color == color.ToPacked() && std::abs(distance - radius) < radius * 0.01f ? 1 : 0;
            }
        }
        return count;
    }

    /// The corners of the quads of the colour that a frame of its own draws flat on the screen.
    int CountFlatCorners(const Color& color)
    {
        devices.graphics.BeginFrame();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        int count = 0;
        // Anything flat in exactly this packed colour counts, other parts of the HUD included. A
        // single result therefore means little, and the caller compares two of them.
        for (const RecordedDraw& draw : frame.GetDraws())
            if (draw.kind == RecordedDraw::Kind::Vertices2D)
                for (const Vertex2D& vertex : frame.GetVertices2D(draw))
                    count += vertex.color == color.ToPacked() ? 1 : 0;
        return count;
    }

    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(InterfaceOverlaysTest, AnAbilitysCardDrawsItsRangeAroundTheShipThatHasIt)
{
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechBattleship"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    ship->GetIAbilityContainer()->CreateAbilities(true);
    CameraSystem::Get().GetController().SetZoomFocusEntity(ship, false, true, shipViewDistance);
    RunFrames(3);
    SelectOnly(*ship);
    const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    const UserInputGrid::SlotInfo* slot = nullptr;
    // Takes the first slot whose ability reports a level of zero or more; slots without an ability
    // and abilities at a negative level are passed over.
    for (int index = 0; index < UserInputGrid::slotCount && !slot; ++index)
        if (grid.GetSlot(index).ability && grid.GetSlot(index).ability->GetIAbility()->GetLevel(false) >= 0)
            slot = &grid.GetSlot(index);
    ASSERT_NE(slot, nullptr);
    // The ability is kept by reference because it is used after many more frames, when what the
    // slot holds no longer matters.
    Entity& ability = *slot->ability;

    MoveCursor(slot->area.GetCenter());
    ASSERT_EQ(DetailedInfoCardWindow::Get().GetSubject().GetEntity(), &ability);
    // The ship's rings follow it once the sensors list it among what the player sees and the frame draws it.
    const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    const RenderVisibility& drawn = ship->GetIRender()->GetVisibility(camera.GetIndex());
    // Waits at most 200 steps of 0.05 seconds, ten seconds on the test's clock. A ship that is
    // still not drawn by then does not stop the loop with an error; the ring count below would
    // fail instead.
    for (int frame = 0; frame < 200 && drawn.basisFrame != camera.GetFrame(); ++frame)
    {
        AdvanceTime(0.05);
        RunFrame();
    }
    const float range = ability.GetIAbility()->GetRange();
    // A radius of zero would leave CountRingEnds no tolerance, so it would count nothing and the
    // last check would pass without proving anything.
    ASSERT_GT(range, 0.0f);
    EXPECT_GT(CountRingEnds(*ship, range, HUDColor::Get().GetAbilityRangeColor(1.0f)), 0);

    // Away from the slot the same count has to fall to zero, which ties the ring to the card and
    // not to other lines of that colour.
    MoveCursor({2, 2});
    EXPECT_EQ(CountRingEnds(*ship, range, HUDColor::Get().GetAbilityRangeColor(1.0f)), 0) << "with the card gone";
}

TEST_F(InterfaceOverlaysTest, PlacingAModuleDrawsThePlanetsRingsOfPlacement)
{
    Entity& home = *GetHome();
    SelectOnly(home);
    const UserInputGrid::SlotInfo* page = FindSlot(UserInputID::OpenOrbitManagement0);
    ASSERT_NE(page, nullptr);
    Click(page->area.GetCenter());
    // Searched only after the click, since the page it opens is what puts the modules into the
    // grid. The slot is told by its prototype's definition name, so the test does not depend on
    // the module's place on the page.
    const UserInputGrid::SlotInfo* build = nullptr;
    const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    for (int index = 0; index < UserInputGrid::slotCount && !build; ++index)
        if (const Entity* prototype = grid.GetSlot(index).modulePrototype;
            prototype && prototype->GetDefinition().GetName().GetName() == u"PlanetModuleTechFrigateFactory")
            build = &grid.GetSlot(index);
    ASSERT_NE(build, nullptr);
    const float ring = home.GetIPlanet()->GetModules().GetModuleRingRadius();
    const Color highlight = HUDColor::Get().GetHighlightColor(1.0f);
    // Shows that nothing else draws highlighted lines at this radius, so the later count can only
    // come from the placement mode.
    EXPECT_EQ(CountRingEnds(home, ring, highlight), 0) << "before the module is chosen";

    Click(build->area.GetCenter());
    ASSERT_EQ(UserInterface::Get().GetMode(), TargetingMode::PlaceModule);
    EXPECT_GT(CountRingEnds(home, ring, highlight), 0) << "the outer ring of the modules";
}

TEST_F(InterfaceOverlaysTest, TheCursorInTheTopBarShowsTheTradeRouteBetweenThePlayersTradePorts)
{
    // A trade port at home and at a neighbour that the player has taken.
    Entity& home = *GetHome();
    EntityList neighbours;
    home.GetIOrbitBody()->GetNeighbourPlanets(neighbours, nullptr, IsPlanetAny(0));
    ASSERT_FALSE(neighbours.IsEmpty());
    Entity& neighbour = *neighbours.Front();
    neighbour.GetIPlayerOwned()->SetPlayerIndex(0);
    for (Entity* planet : {&home, &neighbour})
    {
        Entity* port = GetGalaxy().CreateEntity(EntityDefName(u"PlanetModuleTechTradePort"));
        ASSERT_NE(port, nullptr);
        planet->GetIParent()->AddChild(*port);
        port->GetIPlayerOwned()->SetPlayerIndex(0);
    }
    GetGalaxy().FlushAddedEntities();
    RunFrame();
    const EntityList& route =
        GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetTradeNetwork().GetLongestPath();
    // Two stops make a single leg. A longer route would have more legs and upset the exact number
    // of corners expected below.
    ASSERT_EQ(route.GetCount(), 2);

    const Color normal = HUDColor::Get().GetNormalColor(1.0f);
    const Rectangle topBar = HUD::Get().GetWindow<TopWindow>()->GetArea();
    // Both cursor places share their x and differ only in height, 40 below the bar here and just
    // inside it next, so entering the bar is what changes between the counts.
    MoveCursor({topBar.left + 1, topBar.bottom + 40});
    const int outside = CountFlatCorners(normal);
    MoveCursor({topBar.left + 1, topBar.top + 1});
    // One quad has four corners and is drawn twice, which makes eight: if 120 corners had this
    // colour outside the bar, 128 are expected inside.
    EXPECT_EQ(CountFlatCorners(normal), outside + 8)
        << "a line of two pixels across from home to the neighbour, in each of the frame's two passes";
}

TEST_F(InterfaceOverlaysTest, CultureResearchShowsTheCultureOfLanesThatThePlayerNeitherSeesNorLeads)
{
    // A lane from the rival's home, which the player explored once but does not see, half of whose length the
    // rival's culture holds.
    Entity& rivalHome = *GetGalaxy().GetPlayerSystem().FindPlayer(1)->GetIPlayer()->GetHomePlanet();
    ASSERT_FALSE(GetGalaxy().GetSensorSystem().IsVisibleToActivePlayer(rivalHome));
    rivalHome.GetIOrbitBody()->GetPlayerInfo(0)->isExplored = true;
    IPlanetConnection* unseen = nullptr;
    // The loop runs on to the end, but the test of unseen keeps the first match. Lanes without a
    // culture record from the rival's home are passed over, so the record can be dereferenced
    // later.
    for (Entity* entity : GetGalaxy().GetEntities(EntityType::PlanetConnection))
        if (IPlanetConnection* lane = entity->GetIPlanetConnection();
            !unseen && !lane->IsWormhole() && lane->GetCultureInfoFrom(rivalHome))
            unseen = lane;
    ASSERT_NE(unseen, nullptr);
    Entity& other = *unseen->GetOtherEndPoint(rivalHome);
    // Neither end may be in sight, or the lane's culture could show without the research.
    ASSERT_FALSE(GetGalaxy().GetSensorSystem().IsVisibleToActivePlayer(other));
    IPlanetConnection::PlayerCultureInfoWithLeader& fromHome = *unseen->GetCultureInfoFrom(rivalHome);
    // The entry of player 1, the rival, is written directly instead of waiting for culture to
    // spread. Update then runs before the leader is read back.
    fromHome[1].cultureRate = 1.0f;
    fromHome[1].culturePoints = fromHome[1].prevCulturePoints = 50.0f;
    fromHome.Update(*unseen, 0.0f, CultureSpeed::Normal);
    ASSERT_EQ(fromHome.GetLeaderIndex(), 1);

    // The lane lies in the middle of the view.
    CameraSystem::Get().GetController().SetZoomFocusEntity(&rivalHome, false, true, unseen->GetLength() * 2.0f);
    RunFrames(3);
    const Color rival = HUDColor::Get().GetPlayerDisplayColor(GetGalaxy().GetPlayerSystem(), 1, 1.0f);
    // Unlike CountFlatCorners, this compares only the low 24 bits, so 0x80112233 and 0xFF112233
    // count as the same colour. The overlay may thus differ from the rival's display colour in the
    // top byte.
    const auto countRivalCorners = [&] {
        devices.graphics.BeginFrame();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        int count = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
            if (draw.kind == RecordedDraw::Kind::Vertices2D)
                for (const Vertex2D& vertex : frame.GetVertices2D(draw))
                    count += (vertex.color & 0xFFFFFF) == (rival.ToPacked() & 0xFFFFFF) ? 1 : 0;
        return count;
    };

    // Culture research of the fourth tier, which five civic labs open.
    for (int lab = 0; lab < 5; ++lab)
    {
        Entity* module = GetGalaxy().CreateEntity(EntityDefName(u"PlanetModuleTechNonCombatLab"));
        ASSERT_NE(module, nullptr);
        GetHome()->GetIParent()->AddChild(*module);
        module->GetIPlayerOwned()->SetPlayerIndex(0);
        // Skips the building time, so that the labs are complete before the research is queued.
        module->GetIPlanetModule()->FinishConstructionInstantly(GetGalaxy().GetPlayerSystem().FindPlayer(0));
    }
    GetGalaxy().FlushAddedEntities();
    // Taken with the labs already standing, so that whatever they change on the screen is in both
    // counts and only the research separates them.
    const int unresearched = countRivalCorners();

    PlayerResearch& research = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetResearch();
    IResearchSubject& subject =
        *research.FindResearchSubject(EntityDefName(u"ResearchTechNonCombatCulture"))->GetIResearchSubject();
    // Queues the level and completes it at once, without the research time. The modifiers are
    // recalculated afterwards, before the flag is read.
    subject.QueueLevelUpgrade();
    subject.CompleteLevelUpgrade();
    research.RecalculateModifiers(false);
    ASSERT_TRUE(research.GetBoolModifier(ResearchBoolModifierType::CultureSpreadIsAlwaysVisible));
    // One more quad of four corners than before the research.
    EXPECT_EQ(countRivalCorners(), unresearched + 4) << "the rival's half of the lane";
}

} // namespace
} // namespace Velk
