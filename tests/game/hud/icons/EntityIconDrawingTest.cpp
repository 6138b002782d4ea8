/*
 * Checks the pieces that make up an entity's icon: bars, frame, overlays and counts. Each piece
 * appends entries to a LayeredItem, and the tests either look at those entries or pass the record
 * through WindowPainter into a headless frame and compare the rectangles that come out. The two
 * views differ on purpose, because an empty entry keeps its place in the record but draws nothing.
 * NoHullIconTest runs the same fixture on altered ship data, to reach a division by a maximum of
 * zero.
 */
#include "engine/foundation/math/Vector3.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/hud/actions/UserInputGridDrawing.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/icons/HUDIconBars.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/HUDIconOverlayDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr Color red = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color blue = {0.0f, 0.0f, 1.0f, 1.0f};

class EntityIconDrawingTest : public ShipsTest
{
protected:
    // The callback is handed on to ShipsTest, which lets a derived fixture change the game's files
    // before they are loaded. The base is complete before this body runs, so the graphics and the
    // HUD definitions come after the entity data.
    explicit EntityIconDrawingTest(const std::function<void()>& alsoBeforeLoading = {}) : ShipsTest(alsoBeforeLoading)
    {
        devices.StartGraphics({1280, 720});
        HUDColor::Get().Load();
        HUDIconDef::Get().Register();
    }

    /// The areas of the rectangles that the record draws, from its first entry on.
    std::vector<Rectangle> Draw(const LayeredItem& record)
    {
        // Each call begins a frame of its own, so a second record is not mixed with the rectangles
        // of the first. The flush has to come before the frame is read, for the item just added to
        // be among its quads.
        devices.graphics.BeginFrame();
        WindowPainter::Get().AddLayeredItem(record);
        WindowPainter::Get().Flush();
        std::vector<Rectangle> areas;
        for (const DrawnQuad& quad : GetDrawnQuads(devices.graphics.GetFrame()))
            areas.push_back(quad.area);
        return areas;
    }

    // Counts what a piece appends to a fresh record without drawing it, so that empty entries
    // count too.
    int CountEntries(const std::function<void(LayeredItem&)>& piece)
    {
        LayeredItem record;
        piece(record);
        return record.GetLayers().GetCount();
    }

    HeadlessDevices devices;
};

/// Light frigates whose definition gives them no hull, only shields: data that the game program refuses, and that the
/// icons still draw without a NaN.
class NoHullIconTest : public EntityIconDrawingTest
{
protected:
    NoHullIconTest()
        : EntityIconDrawingTest([] {
              const std::string path = "GameInfo/" + std::string(frigateName) + ".entity";
              // The search text has to match the frigate's file to the last digit. The test's
              // check that the ship's maximum hull is 0 shows that the replacement took effect.
              WriteWholeFile(path,
                             Replace(ReadWholeFile(path), "MaxHullPoints 620.000000\n", "MaxHullPoints 0.000000\n"));
          })
    {}
};

TEST_F(EntityIconDrawingTest, BarsStackUpwardAndASplitBarGivesTheHullThreeQuartersOfTheWidth)
{
    const HUDIconDef& def = HUDIconDef::Get();
    // The expected rectangles are worked out from these three sizes, so the test stops here if the
    // definition has others.
    ASSERT_EQ(def.barHeight, 3);
    ASSERT_EQ(def.barVerticalGap, 1);
    ASSERT_EQ(def.barHorizontalGap, 1);

    HUDIconBarList list;
    list.AddSplitBar({1.0f, red}, {0.5f, blue});
    list.AddBar(2.0f, red);
    LayeredItem record;
    // The point is the middle of the stack's bottom edge: 40 pixels about x 100 run from 80 to
    // 120, and the first bar fills 197 to 200. The next bar ends one gap higher, at 196, and
    // starts at 193.
    DrawHUDIconBars(record, {100, 200}, 40, list);
    EXPECT_EQ(record.GetLayers().GetCount(), hudIconBarEntryCount) << "empty places for the third bar";

    // The hull takes 30 of 40 pixels; the shields half of the 9 left after the gap, 4.5 to the even 4. A share
    // above the whole is drawn whole.
    const std::vector<Rectangle> expected = {{80, 197, 110, 200}, {111, 197, 115, 200}, {80, 193, 120, 196}};
    EXPECT_EQ(Draw(record), expected);
}

TEST_F(EntityIconDrawingTest, AShipShowsHullAndShieldsThenAntimatterThenItsScuttling)
{
    Entity& ship = CreateShip(capitalShipName, 0, Vector3(0.0f, 0.0f, 0.0f));
    // The tops expected below include a shield part and an antimatter bar, so the ship must have
    // both.
    ASSERT_GT(ship.GetIDamage()->GetMaxShieldPoints(), 0.0f);
    ASSERT_GT(ship.GetIAntiMatterPool()->GetBaseMaxAntiMatter(), 0.0f);

    const auto drawBars = [&] {
        LayeredItem record;
        DrawEntityHUDIcon(record, &ship, {100, 200}, 40, 1.0f);
        // The tops are enough to tell the bars apart: the two parts of a split bar share one top,
        // and each further bar lies 3 + 1 = 4 pixels higher.
        std::vector<int> tops;
        for (const Rectangle& area : Draw(record))
            tops.push_back(area.top);
        return tops;
    };
    // A split bar at the bottom, a full bar of antimatter above it.
    EXPECT_EQ(drawBars(), (std::vector<int>{197, 197, 193}));

    ship.GetIScuttle()->SetScuttleActive();
    EXPECT_EQ(drawBars(), (std::vector<int>{197, 197, 193, 189})) << "the scuttle bar goes on top";
}

TEST_F(EntityIconDrawingTest, EveryPieceAppendsItsEntriesWhetherItHasAnEntityOrNot)
{
    Entity& ship = CreateShip(frigateName, 0, Vector3(0.0f, 0.0f, 0.0f));
    const HUDIconOverlayDef overlays;
    const Rectangle area = {0, 0, 40, 40};
    // The cast gives both elements the type Entity*, without which the braced list would not
    // compile. For no entity and for a frigate, a piece must append the same number of entries.
    for (Entity* entity : {static_cast<Entity*>(nullptr), &ship})
    {
        SCOPED_TRACE(entity ? "a frigate" : "no entity");
        EXPECT_EQ(CountEntries([&](LayeredItem& r) { DrawEntityIconFrame(entity, r, area, 1.0f, true, false); }),
                  iconFrameEntryCount);
        EXPECT_EQ(CountEntries([&](LayeredItem& r) {
                      DrawEntityHUDIcon(r, entity, {20, 40}, 40, 1.0f);
                  }),
                  hudIconBarEntryCount);
        EXPECT_EQ(CountEntries([&](LayeredItem& r) { DrawEntityIconBarsAndThemeIcon(r, area, entity, 1.0f, true); }),
                  iconBarsAndThemeEntryCount);
        EXPECT_EQ(
            CountEntries([&](LayeredItem& r) { DrawEntityIconOverlays(r, area, 1.0f, entity, true, 3, overlays); }),
            iconOverlayEntryCount);
    }
}

TEST_F(EntityIconDrawingTest, AResearchSubjectWithoutItsLabsShowsNoCountsUnlessLevelsAreQueued)
{
    AddPlayers();
    // A combat subject is researched in combat labs, which a new player has none of.
    Entity* subject = &CreateOwned("ResearchTechCombatArmor", 0);
    // Makes sure that the missing labs are what holds the research back, since that is the state
    // in which the counts stay hidden.
    ASSERT_EQ(subject->GetIResearchSubject()->CanResearch(false, true), ResearchStatus::NeedMoreLabModules);
    const auto kinds = [&] {
        LayeredItem record;
        DrawResearchSubjectButtonCounts(record, {0, 0, 48, 48}, 1.0f, *subject);
        // The kinds are read from the record itself, because the rectangles from Draw would not
        // show the empty entries.
        std::vector<LayeredItem::Kind> entries;
        for (const LayeredItem::Layer& layer : record.GetLayers())
            entries.push_back(layer.kind);
        return entries;
    };
    using enum LayeredItem::Kind;
    // Both places are kept even with nothing to write in them.
    EXPECT_EQ(kinds(), (std::vector{Empty, Empty}));
    // The lambda builds a new record at each call, so the next one sees this level. The labs are
    // still missing; the queue alone turns the first entry into text.
    subject->GetIResearchSubject()->GetPendingQueuedLevels().PushBack(1);
    EXPECT_EQ(kinds().front(), Text) << "the level queued is counted";
}

TEST_F(EntityIconDrawingTest, ACountOfNoneIsEmptyButACountAgainstAMaximumIsAlwaysWritten)
{
    EXPECT_EQ(FormatEntityCount(0).View(), u"");
    EXPECT_EQ(FormatEntityCount(7).View(), u"7");
    // A zero is kept here, where the plain count above leaves it out.
    EXPECT_EQ(FormatEntityCountWithMax(0, 3).View(), u"0/3");
}

TEST_F(NoHullIconTest, AHullOverAMaximumOfNoneIsAnEmptyBarInTheColourOfNoHull)
{
    // Loading reports the zero maximum as an error but still goes through, so a ship can be
    // created from this definition afterwards.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("MaxHullPoints is 0, which the game cannot take")));
    Entity& ship = CreateShip(frigateName, 0, Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(ship.GetIDamage()->GetMaxHullPoints(), 0.0f);
    ASSERT_GT(ship.GetIDamage()->GetMaxShieldPoints(), 0.0f);

    HUDIconBarList list;
    // Dividing a hull of 0 by a maximum of 0 would give NaN, which equals nothing, not even
    // itself, so the comparison of the fraction with 0 below would fail on it.
    AddHullAndShieldsBar(list, ship, 1.0f);
    ASSERT_EQ(list.GetBars().GetCount(), 1);
    const HUDIconBar::Part& hull = list.GetBars()[0].first;
    EXPECT_EQ(hull.fraction, 0.0f);
    EXPECT_EQ(hull.color, HUDColor::Get().GetHullColor(0.0f, 1.0f)) << "never the colour of a NaN";
    // This colour is asked for from the entity directly, not through a bar, so the zero maximum
    // has to be handled on this path as well.
    EXPECT_EQ(HUDColor::Get().GetEntityHullColor(ship, 1.0f), hull.color) << "the empire window's colour agrees";
}

} // namespace
} // namespace Velk
