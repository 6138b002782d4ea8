#include "game/ai/diplomacy/AllyRequestManager.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/players/PingAllyRequestCommand.h"
#include "tests/support/DiplomacyTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// Computer 1 owns a planet linked to an unowned one, and is as happy with the human as can be.
class AllyRequestCommandTest : public DiplomacyTest
{
protected:
    AllyRequestCommandTest()
    {
        SetGameTime(1000.0);
        Entity& star = CreateStar({});
        Entity& home = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 1);
        Entity& unowned = CreatePlanet(star, {-100000.0f, 0.0f, 0.0f});
        Link(home, unowned);
        targetId = unowned.GetID();
        GetGalaxy().FlushAddedEntities();
        DiplomacyOf(1).SetHappiness(human, 1.0f);
        commands.SetGalaxy(&GetGalaxy());
    }

    ~AllyRequestCommandTest() override { commands.Reset(); }

    /// The human's request of that type, as every peer carries it out.
    void Send(int requestType)
    {
        PingAllyRequestCommand ping;
        ping.Set(1, human, PingAllyRequestCommand::RequestType(requestType), targetId);
        ping.SetSenderPlayerIndex(human);
        ping.Execute(commands);
    }

    CommandSystem commands;
    int targetId = -1;
};

TEST_F(AllyRequestCommandTest, ARequestOfNoKnownTypeFromAPeerIsIgnored)
{
    for (int type : {-1, 3, 7})
    {
        Send(type);
        EXPECT_EQ(DiplomacyOf(1).GetAllyRequests().GetMission(), nullptr) << type;
    }
    EXPECT_TRUE(taunts.lines.empty());

    Send(int(AllyRequestType::AttackPlanet));
    EXPECT_NE(DiplomacyOf(1).GetAllyRequests().GetMission(), nullptr);
}

} // namespace
} // namespace Velk
