/*
 * Loads the event definitions from a copy of the data and checks what GetDef then gives and which
 * errors the load leaves. The fixture does not load by itself, since one test needs the file to be
 * missing. The last test stands apart and writes a focus action to text.
 */
#include "engine/ui/brushes/BrushSystem.h"
#include "game/rules/events/GameEventData.h"
#include "game/rules/events/GameEventFocusAction.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class GameEventDataTest : public EngineTest
{
protected:
    void LoadWorld()
    {
        CopyData("data");
        // The brush sets come before the events, because Load reports an event on a button that
        // has no valid brush.
        BrushSystem::Get().LoadBrushSets();
        data.Load();
    }

    GameEventData& data = GameEventData::Get();
};

TEST_F(GameEventDataTest, TheWorldDefinesEveryEvent)
{
    LoadWorld();

    const GameEventDef& def = data.GetDef(GameEventType::PlayerPlanetUnderAttack);
    EXPECT_EQ(def.categoryId, GameEventCategory::Threat);
    EXPECT_EQ(def.entityThrottleTime, 45.0f);
    EXPECT_EQ(def.thottleSharedGameEventId, GameEventType::PlayerUnitUnderAttack);
    EXPECT_TRUE(def.onlyAddIfNotInView);
    EXPECT_EQ(data.removeExpiredGameEventTime, 240.0f);
    EXPECT_THAT(data.cullLists.Back().events, ElementsAre(GameEventType::MarketBoom, GameEventType::MarketCrash));
}

TEST_F(GameEventDataTest, AnInvalidTypeIsNeverListed)
{
    LoadWorld();

    EXPECT_EQ(data.GetDef(GameEventType::Invalid).categoryId, GameEventCategory::Invalid);
    // Count lies just past the last type and, like Invalid, gets a definition without a category.
    EXPECT_EQ(data.GetDef(GameEventType::Count).categoryId, GameEventCategory::Invalid);
}

TEST_F(GameEventDataTest, AnEventOnAButtonNeedsABrush)
{
    LoadWorld();
    const std::string path = "GameInfo/GameEventData.gameeventdata";
    // Emptying the brush name leaves Ping with its category but with nothing to show on its
    // button.
    WriteWholeFile(path, Replace(ReadWholeFile(path), "GameEventPing", ""));

    data.Load();

    EXPECT_THAT(TakeErrors(),
                ElementsAre("GameEventDef:Ping found with a valid categoryId but no valid hudButtonBrush.\n"));
    // The error does not unlist the event: its category stays as read.
    EXPECT_EQ(data.GetDef(GameEventType::Ping).categoryId, GameEventCategory::Ping);
}

TEST_F(GameEventDataTest, WithoutTheFileNoEventIsListed)
{
    data.Load();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find file 'GameEventData.gameeventdata'")));
    EXPECT_EQ(data.GetDef(GameEventType::Ping).categoryId, GameEventCategory::Invalid);
}

TEST_F(GameEventDataTest, AFocusActionIsStoredByName)
{
    GameEventFocusAction action;
    action.type = GameEventFocusActionType::OpenResearchWindow;
    action.researchField = ResearchField::Fleet;

    // The player index was not set above, so it is written as -1.
    EXPECT_EQ(WriteToText(action), "type \"OpenResearchWindow\"\nplayerIndex -1\nresearchField \"Fleet\"\n");
}

} // namespace

} // namespace Velk
