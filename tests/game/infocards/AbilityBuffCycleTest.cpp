/*
 * Checks that the info card of an ability ends when two buffs apply each other in a ring. The
 * fixture passes its base class a function that derives two buff files and one ability file from
 * existing game data by text replacement. The test then resolves that ability by name, builds its
 * card into a transcript and picks out the repair rows. Each buff has its own repair rate, so the
 * rows tell which buff they came from.
 */
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The repair buff of the data, restoring `rate` hull a second and applying `next` to its bearer.
std::string MakeBuffApplying(const std::string& rate, const std::string& next)
{
    std::string text = ReadWholeFile("GameInfo/BuffTechRepair.entity");
    // The replacement sits in a lambda because ASSERT_NE needs a function returning void. A failed
    // assertion leaves only the lambda: the test is marked as failed, but MakeBuffApplying goes
    // on. Only the first match is replaced.
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // The count and the action block change together, so that the file announces exactly the one
    // action that follows.
    replace("numInstantActions 0\n",
            "numInstantActions 1\ninstantAction\n\tbuffInstantActionType \"ApplyBuffToSelf\"\n"
            "\tinstantActionTriggerType \"OnDelay\"\n\tdelayTime 1.000000\n\tbuffType \"" +
                next +
                "\"\n\teffectInfo\n\t\teffectAttachInfo\n\t\t\tattachType \"Center\"\n\t\tsmallEffectName \"\"\n"
                "\t\tlargeEffectName \"\"\n\t\tsoundID \"\"\n");
    replace("Level:0 20.000000", "Level:0 " + rate);
    return text;
}

/// An ability whose buff applies a second buff, which applies the first again.
void WriteBuffCycle()
{
    // The first buff repairs 20 and applies the second; the second repairs 50 and applies the
    // first, which closes the ring.
    WriteWholeFile("GameInfo/BuffCycleFirst.entity", MakeBuffApplying("20.000000", "BuffCycleSecond"));
    WriteWholeFile("GameInfo/BuffCycleSecond.entity", MakeBuffApplying("50.000000", "BuffCycleFirst"));
    std::string ability = ReadWholeFile("GameInfo/AbilityTechRepair.entity");
    const std::string from = "buffType \"BuffTechRepair\"";
    ability.replace(ability.find(from), from.size(), "buffType \"BuffCycleFirst\"");
    WriteWholeFile("GameInfo/AbilityCycle.entity", ability);
}

class AbilityBuffCycleTest : public PlayersTest
{
protected:
    AbilityBuffCycleTest() : PlayersTest(WriteBuffCycle)
    {
        StringSystem::Get().Load();
        HUDColor::Get().Load();
    }
};

TEST_F(AbilityBuffCycleTest, ACycleOfBuffsEndsAndShowsEachBuffOnce)
{
    Entity* ability = EntitySystem::Get().ResolveDefName(EntityDefName(u"AbilityCycle"));
    ASSERT_NE(ability, nullptr);
    InfoCardDef def;
    const InfoCardEnvironment environment{def, GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache markup;
    InfoCardTranscript transcript;
    // The layout gets the transcript's address, so the transcript is declared first and outlives
    // it.
    InfoCardLayout layout{environment, markup, 0, 0, 1.0f, false, {}, 0, &transcript};
    EntityInfoCardContext context(layout, *ability, nullptr, false, -1, -1);
    BuildEntityInfoCard(context);

    std::vector<std::string> restored;
    for (const std::string& line : DescribeInfoCard(transcript))
        if (line.find("[Hull repaired per second]") != std::string::npos)
            restored.push_back(line);
    // The comparison covers order and count: the first buff's 20.0, then the 50.0 of the buff it
    // applies. Going round the ring once more would add a second 20.0 row and fail.
    EXPECT_EQ(restored, (std::vector<std::string>{
                            "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Hull repaired per second] [20.0] [] []",
                            "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Hull repaired per second] [50.0] [] []"}));
}

} // namespace
} // namespace Velk
