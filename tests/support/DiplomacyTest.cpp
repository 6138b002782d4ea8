#include "tests/support/DiplomacyTest.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomyRates.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/GameOptions.h"
#include "tests/support/ArchiveHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace Velk
{

void SeedQuestPick(std::u16string_view definition)
{
    const EntitySystem& entities = EntitySystem::Get();
    const auto& names = entities.GetAllDefNames().quests;
    double total = 0.0;
    int wanted = -1;
    for (int index = 0; index < names.GetCount(); ++index)
    {
        total += entities.ResolveDefName(names[index])->GetIQuest()->GetDefinition().weight;
        if (names[index] == EntityDefName(definition))
            wanted = index;
    }
    ASSERT_NE(wanted, -1);
    for (int seed = 1;; ++seed)
    {
        RandomStream probe(seed);
        const double x = total * probe.GetFloat();
        double runningSum = 0.0;
        int pick = 0;
        for (; pick < names.GetCount(); ++pick)
        {
            runningSum += entities.ResolveDefName(names[pick])->GetIQuest()->GetDefinition().weight;
            if (runningSum >= x)
                break;
        }
        if (pick == wanted)
        {
            RandomStreams::Get().simulation.SetSeed(seed);
            return;
        }
    }
}

DiplomacyTest::DiplomacyTest()
{
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    PlayerSetup setup;
    setup.slots[human].status = PlayerSetupSlotStatus::Human;
    for (int index = 1; index <= computerCount; ++index)
        setup.slots[index].status = PlayerSetupSlotStatus::AI;
    players.SetActivePlayerFromSetup(setup);

    const int playerCount = GetGalaxy().GetEntities(EntityType::Player).GetCount();
    for (int index = 0; index <= computerCount; ++index)
    {
        PlayerAI& ai = GetAI(index);
        ai.SetPlayerAIControlActive(index != human);
        ai.GetSensorInfo().SetPlayerCount(playerCount);
        ai.GetDiplomacy().ResizePlayerInfos(playerCount);
        for (int other = 0; other <= computerCount; ++other)
            if (other != index)
                ai.GetSensorInfo().MarkDiscovered(other);
    }
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &taunts);
}

DiplomacyTest::~DiplomacyTest()
{
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
}

PlayerDiplomacyAI& DiplomacyTest::DiplomacyOf(int index)
{
    return GetAI(index).GetDiplomacy();
}

void DiplomacyTest::SetGameTime(double seconds)
{
    GameClock& clock = GameClock::Get();
    clock.Reset(clock.GetTick(), seconds);
}

void DiplomacyTest::Agree(int playerIndex, int otherIndex, AllianceType type, bool agrees)
{
    GetPlayer(playerIndex).GetAlliance().SetAllianceStatus(otherIndex, type, agrees);
}

bool DiplomacyTest::Agrees(int playerIndex, int otherIndex, AllianceType type)
{
    return GetPlayer(playerIndex).GetAlliance().HasAllianceToward(otherIndex, type);
}

void DiplomacyTest::SetTeamsLocked(bool locked)
{
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    GameOptions options = players.GetGameOptions();
    options.areTeamsLocked = locked;
    players.SetGameOptions(options);
}

void DiplomacyTest::SetIncome(int playerIndex, float credits)
{
    const std::string rates = "planetTaxIncomeRate " + std::to_string(credits) +
                              "\nplanetUpkeepRate 0\ntradeNetworkIncomeRate 0\nmetalExtractionRate 0\n"
                              "crystalExtractionRate 0\nmetalRefineryIncomeRate 0\ncrystalRefineryIncomeRate 0\n";
    PlayerEconomyRates& economy = GetPlayer(playerIndex).GetEconomyRates();
    ASSERT_TRUE(ReadFromText(rates, [&](Fields& fields) { economy.DescribeState(fields); }));
}

std::u16string DiplomacyTest::Line(const char* kind)
{
    FixedString<80> id;
    id.GetBuffer().AssignUtf8(std::string("IDS_TAUNT_GENERIC_") + kind);
    return std::u16string(StringSystem::Get().GetString(id.View()));
}

} // namespace Velk
