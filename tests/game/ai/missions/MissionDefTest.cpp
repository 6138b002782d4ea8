/*
 * Checks how a mission definition's kind is read from text and written back. The entity type
 * selects the class of the definition, while the kind is a separate field, and nothing forces the
 * two to agree.
 */
#include "game/ai/missions/MissionDef.h"
#include "game/entitytypes/EntityDefFile.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using MissionDefTest = EngineTest;

TEST_F(MissionDefTest, TheKindIsNamedExactlyAndAnUnknownNameIsReported)
{
    struct Case
    {
        const char* name;
        MissionType kind;
        bool isReported;
    };
    // Case matters, so "raid" is unknown although "Raid" is a kind. "Invalid" is a proper name and
    // passes silently, while the empty name gives the same value with an error.
    const Case cases[] = {
        {"AttackPlanet", MissionType::AttackPlanet, false},
        {"Raid", MissionType::Raid, false},
        {"raid", MissionType::Invalid, true},
        {"Invalid", MissionType::Invalid, false},
        {"", MissionType::Invalid, true},
    };

    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Mission_ExploreDef definition;
        // No row expects Explore, so an Invalid result shows that reading overwrote the field.
        definition.mission.missionType = MissionType::Explore;
        ReadFromText("missionType \"" + std::string(row.name) + "\"\n", definition);

        EXPECT_EQ(definition.mission.missionType, row.kind);
        if (row.isReported)
        {
            // Takes the expected error away, so the check below also holds for reported rows and
            // catches a second error.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("convert '" + std::string(row.name) + "' to")));
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(MissionDefTest, AFileIsItsTypeAndItsKindWhichNeedNotAgree)
{
    WriteWholeFile(workingFolder / "Scouting.entity", "TXT\nentityType \"MissionRaid\"\nmissionType \"Colonize\"\n");
    const LoadedDefinition loaded = LoadDefinition(u"Scouting.entity");

    const auto* raid = dynamic_cast<const Mission_RaidDef*>(loaded.definition.get());
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->mission.missionType, MissionType::Colonize);

    Mission_ColonizeDef unread;
    unread.SetIdentity(EntityType::MissionColonize, u"MissionColonize");
    ASSERT_TRUE(SaveDefinition(unread, u"MissionColonize.entity", ArchiveType::Text));
    EXPECT_EQ(ReadWholeFile(workingFolder / "MissionColonize.entity"),
              "\xEF\xBB\xBFTXT\nentityType \"MissionColonize\"\nmissionType \"Invalid\"\n");
}

} // namespace
} // namespace Velk
