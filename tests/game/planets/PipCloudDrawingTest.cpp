#include "engine/foundation/math/Color.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/entitytypes/bodies/Star.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/interface/IUserInterface.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/StillCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

// Pip clouds drawn in the main view and the empire window, on the game's own clouds: in the main view 8 members light
// all 4 segments of a ship cloud; the friendly ships' icon of 34 by 10 has its top left corner at (-17, 12) from the
// centre of its holder's icon; each segment is a cell of 8 by 8 inside the icon's border of 1, the next one 8 to the
// right.

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Keeps what the icon paints; a share's colour is red for the selected, green for no player's, and blue by the
/// player's index plus one for a player's.
class RecordingPainter final : public MainViewIconPainter
{
public:
    Switches GetSwitches() const override { return {}; }
    void BeginIcon() override {}
    void AddIconFrame(Entity&, const Rectangle&) override {}
    void LayerIcon() override {}
    void AddBorder(const Rectangle&, int) override {}

    void AddBrushItem(const Brush*, const Rectangle& rect, const Color& color, bool) override
    {
        rects.push_back(rect);
        colors.push_back(color);
    }

    void AddEmptyItem() override { ++emptyItems; }

    Color GetPipCloudShareColor(const PipCloudShare& share, float alpha) const override
    {
        switch (share.owner)
        {
        case PipCloudShare::Owner::Selected:
            return {1.0f, 0.0f, 0.0f, alpha};
        case PipCloudShare::Owner::Other:
            return {0.0f, 1.0f, 0.0f, alpha};
        case PipCloudShare::Owner::Player:
            break;
        }
        return {0.0f, 0.0f, float(share.playerIndex + 1), alpha};
    }

    /// The segments' colours as the painter's names for them.
    std::vector<std::string> SegmentOwners() const
    {
        std::vector<std::string> owners;
        for (std::size_t item = 1; item < colors.size(); ++item)
            owners.push_back(colors[item].red == 1.0f     ? "selected"
                             : colors[item].green == 1.0f ? "other"
                                                          : "player " + std::to_string(int(colors[item].blue) - 1));
        return owners;
    }

    std::vector<Rectangle> rects;
    std::vector<Color> colors;
    int emptyItems = 0;
};

/// Keeps the pips and backdrops that the empire window paints; the picked-out pips are coloured 1, 2 and 3 in red, the
/// others by their entity's identifier in green.
class RecordingPipPainter final : public EmpireWindowPipPainter
{
public:
    void AddBrushItem(const Brush*, const Rectangle& rect, const Color& color, Item item) override
    {
        (item == Item::Backdrop ? backdrops : pips).push_back(rect);
        if (item == Item::Pip)
            colors.push_back(color);
    }

    const Entity* GetSubSelectedEntity() const override { return subSelected; }
    Color GetPipColor(PipColor color) const override { return {float(int(color) + 1), 0.0f, 0.0f, 0.5f}; }
    Color GetEntityDisplayColor(const Entity& entity, float alpha) const override
    {
        return {0.0f, float(entity.GetID()), 0.0f, alpha};
    }

    const Entity* subSelected = nullptr;
    std::vector<Rectangle> backdrops;
    std::vector<Rectangle> pips;
    std::vector<Color> colors;
};

class PipCloudDrawingTest : public PlayersTest
{
protected:
    PipCloudDrawingTest()
        : PlayersTest([] {
              StringSystem::Get().Load();
              LoadGameplayConstants();
              RegisterEntityClasses(EntityPool::Get());
          })
    {
        AddPlayers();
        // The clouds' pips and backdrops are brushes of the game's sets.
        BrushSystem::Get().LoadBrushSets();
        PipCloudBrushes::Get().LoadBrushLayout();
        star.GetPipCloudContainer().CreatePipClouds(GetGalaxy(), &star);
        GetGalaxy().FlushAddedEntities();
    }

    IPipCloud& Cloud(PipCloudType type) { return *star.GetPipCloudContainer().GetPipCloud(type)->GetIPipCloud(); }

    /// `count` ships of the owner (-1 for none) in the friendly ships' cloud.
    void AddShips(int count, int owner, bool selected = false)
    {
        for (int ship = 0; ship < count; ++ship)
        {
            Entity& member = CreateOwned("FrigateTechLight", owner);
            if (selected)
                member.GetIUserInterface()->MarkInSelection(0.0f);
            Cloud(PipCloudType::FriendlyShips).AddEntity(member);
        }
    }

    RecordingPainter Paint()
    {
        RecordingPainter painter;
        Cloud(PipCloudType::FriendlyShips).BuildMainViewIcon(painter, {100, 200, 172, 196}, 0.5f);
        return painter;
    }

    Star& star = static_cast<Star&>(Create("StarYellow"));
};

TEST_F(PipCloudDrawingTest, ASegmentLightsPerEighthOfTheMostThatTheCloudHoldsAndAtLeastOne)
{
    const struct
    {
        int members;
        int lit; ///< 4 segments times members / 8, rounded down, at least 1.
    } cases[] = {{1, 1}, {3, 1}, {6, 3}, {9, 4}};
    int members = 0;
    for (const auto& [total, lit] : cases)
    {
        AddShips(total - members, 0);
        members = total;
        const RecordingPainter painter = Paint();
        ASSERT_EQ(int(painter.rects.size()), 1 + lit) << total << " members";
        EXPECT_EQ(painter.rects[0], (Rectangle{100, 200, 172, 196})) << "the backdrop first";
        EXPECT_EQ(painter.colors[0].alpha, 0.5f);
        EXPECT_EQ(painter.rects.back(), (Rectangle{101 + 8 * (lit - 1), 201, 109 + 8 * (lit - 1), 209}));
        EXPECT_EQ(painter.emptyItems, 4 - lit) << total << " members";
    }
}

TEST_F(PipCloudDrawingTest, SegmentsTakeTheOwnersColoursLargestShareFirstAndPassOverWhatTheyOutrun)
{
    // Three quarters of player 1 and a quarter of player 0: each colour holds while the segments since the last
    // change stand for no more than its share.
    AddShips(2, 0);
    AddShips(6, 1);
    EXPECT_THAT(Paint().SegmentOwners(), ElementsAre("player 1", "player 1", "player 1", "player 0"));

    // Halves keep the order of the players.
    Cloud(PipCloudType::FriendlyShips).Clear();
    AddShips(4, 1);
    AddShips(4, 0);
    EXPECT_THAT(Paint().SegmentOwners(), ElementsAre("player 0", "player 0", "player 1", "player 1"));

    // Half selected, a quarter of nobody's and a quarter of player 5's: the selected come first, those of nobody
    // before a player's equal share, and the player's share is never reached.
    Cloud(PipCloudType::FriendlyShips).Clear();
    AddShips(2, 5);
    AddShips(2, -1);
    AddShips(4, 3, true);
    const IPipCloud::OwnerComposition shares = Cloud(PipCloudType::FriendlyShips).GetOwnerComposition();
    ASSERT_EQ(shares.GetCount(), 3);
    EXPECT_EQ(shares[2].playerIndex, 5);
    EXPECT_EQ(shares[2].fraction, 0.25f);
    EXPECT_THAT(Paint().SegmentOwners(), ElementsAre("selected", "selected", "other", "other"));
    EXPECT_FALSE(Cloud(PipCloudType::FriendlyShips).AreAllEntitiesSelected());

    Cloud(PipCloudType::FriendlyShips).Clear();
    EXPECT_TRUE(Cloud(PipCloudType::FriendlyShips).AreAllEntitiesSelected()) << "an empty cloud";
    AddShips(2, 3, true);
    EXPECT_TRUE(Cloud(PipCloudType::FriendlyShips).AreAllEntitiesSelected());
}

TEST_F(PipCloudDrawingTest, ACloudThatLightsNoSegmentsShowsItsBackdropAlone)
{
    RecordingPainter painter;
    Cloud(PipCloudType::Planets).AddEntity(CreateOwned("PlanetTerran", 0)); // the planets' cloud has no segments
    Cloud(PipCloudType::Planets).BuildMainViewIcon(painter, {0, 0, 10, 10}, 1.0f);
    EXPECT_EQ(painter.rects.size(), 1u);
    EXPECT_EQ(painter.emptyItems, 0);
}

TEST_F(PipCloudDrawingTest, AStarWhoseMeshIsHiddenPlacesTheIconsOfItsShipCloudsThatHoldAny)
{
    AddShips(1, 0);
    Cloud(PipCloudType::Planets).AddEntity(CreateOwned("PlanetTerran", 0)); // never shown in the main view
    StillCamera camera;
    camera.iconSize = {20, 20};
    star.PlaceIcon(camera, {100, 100}, 1.0f);
    ASSERT_EQ(camera.overlay.size(), 1u) << "the star's mesh is drawn";

    camera.overlay.clear();
    camera.meshHidden = true;
    star.PlaceIcon(camera, {100, 100}, 1.0f);
    ASSERT_EQ(camera.overlay.size(), 2u);
    EXPECT_EQ(camera.overlay[0].entity, &star);
    EXPECT_EQ(camera.overlay[0].iconRect, (Rectangle{90, 90, 110, 110}));
    EXPECT_EQ(camera.overlay[1].entity, &Cloud(PipCloudType::FriendlyShips).GetEntity());
    EXPECT_EQ(camera.overlay[1].iconRect, (Rectangle{83, 112, 117, 122}));
}

TEST_F(PipCloudDrawingTest, EmpireWindowPipsFillColumnsUpwardsAndCloudsStandSideBySide)
{
    // Pips of 4 by 3 in columns of 3, a border of 1, a gap of 2 after each cloud, the first cloud 2 to the right of
    // the origin: a cloud is 3 x 3 + 2 = 11 high.
    PipCloudEmpireWindowRenderDef layout;
    layout.pipRootOffset = {2, 0};
    layout.pipSize = {4, 3};
    layout.pipSpacing = 2;
    layout.borderSize = {1, 1};
    layout.minHPips = 1;
    layout.maxVPips = 3;
    AddShips(4, 0);
    const EntityList& ships = Cloud(PipCloudType::FriendlyShips).GetEntities();
    std::vector<Entity*> members(ships.begin(), ships.end());
    members[0]->GetIUserInterface()->MarkInSelection(0.0f); // and singled out, which comes first
    members[1]->GetIUserInterface()->MarkInSelection(0.0f);
    members[2]->GetIUserInterface()->MarkInBandBox();
    Entity& enemy = CreateOwned("FrigateTechLight", 1);
    Cloud(PipCloudType::EnemyShips).AddEntity(enemy);

    PipCloudContainer& clouds = star.GetPipCloudContainer();
    clouds.LayoutEmpireWindow(layout, {10, 50});
    // The empty clouds of planets and modules take no room; two columns are 4 x 2 + 2 + 2 wide, one 4 + 2 + 2.
    EXPECT_EQ(Cloud(PipCloudType::Planets).GetEmpireWindowArea(), (Rectangle{12, 39, 12, 50}));
    EXPECT_EQ(Cloud(PipCloudType::FriendlyShips).GetEmpireWindowArea(), (Rectangle{12, 39, 24, 50}));
    EXPECT_EQ(Cloud(PipCloudType::EnemyShips).GetEmpireWindowArea(), (Rectangle{24, 39, 32, 50}));

    RecordingPipPainter painter;
    painter.subSelected = members[0];
    clouds.DrawEmpireWindow(painter, layout, {12, 45}); // on the edge of the friendly cloud: not over it
    EXPECT_TRUE(painter.backdrops.empty());
    EXPECT_THAT(painter.pips,
                ElementsAre(Rectangle{13, 46, 17, 49}, Rectangle{13, 43, 17, 46}, Rectangle{13, 40, 17, 43},
                            Rectangle{17, 46, 21, 49}, Rectangle{25, 46, 29, 49}));
    std::vector<float> reds;
    for (const Color& color : painter.colors)
        reds.push_back(color.red);
    EXPECT_THAT(reds, ElementsAre(1.0f, 2.0f, 3.0f, 0.0f, 0.0f)) << "singled out, selected, band-boxed, neither";
    EXPECT_EQ(painter.colors[3].green, float(members[3]->GetID()));
    EXPECT_EQ(painter.colors[0].alpha, 0.5f);

    RecordingPipPainter over;
    clouds.DrawEmpireWindow(over, layout, {20, 45});
    EXPECT_THAT(over.backdrops, ElementsAre(Rectangle{12, 39, 24, 50}));
    Cloud(PipCloudType::EnemyShips).Clear();
    enemy.GetIUserInterface()->MarkInSelection(0.0f);
    Cloud(PipCloudType::EnemyShips).AddEntity(enemy);
    clouds.LayoutEmpireWindow(layout, {10, 50});
    RecordingPipPainter selected;
    clouds.DrawEmpireWindow(selected, layout, {0, 0});
    EXPECT_THAT(selected.backdrops, ElementsAre(Rectangle{24, 39, 32, 50})) << "every member selected";
}

} // namespace
} // namespace Velk
