/*
 * Draws the counts of a research button into a layered item and reads the kind of its first layer:
 * text when there is a count, empty when there is none. The test puts a level straight into the
 * subject's list of pending levels, without sending a command.
 */
#include "engine/ui/painter/LayeredItem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGridDrawing.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "tests/support/HudGame.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using ResearchButtonCountsTest = HudGame;

TEST_F(ResearchButtonCountsTest, ALevelAskedForCountsOnTheButtonExceptWhileTheServerRolePassesOn)
{
    // A new player has no combat labs, so the button of a combat subject shows no counts of its own.
    Entity* subject = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetResearch().FindResearchSubject(
        EntityDefName(u"ResearchTechCombatSiege"));
    ASSERT_NE(subject, nullptr);
    const auto firstKind = [&] {
        // A new record for each call, so that the first layer comes from this drawing alone.
        LayeredItem record;
        DrawResearchSubjectButtonCounts(record, {0, 0, 48, 48}, 1.0f, *subject);
        return record.GetLayers().Front().kind;
    };
    EXPECT_EQ(firstKind(), LayeredItem::Kind::Empty);
    subject->GetIResearchSubject()->GetPendingQueuedLevels().PushBack(1);
    EXPECT_EQ(firstKind(), LayeredItem::Kind::Text) << "the level asked for is counted";

    // The pending level stays in the list; the flag alone makes the count disappear.
    network.isMigrating = true;
    EXPECT_EQ(firstKind(), LayeredItem::Kind::Empty) << "the simulation's own count shows while the server moves";
    network.isMigrating = false;
}

} // namespace
} // namespace Velk
