/*
 * Exercises loading and saving of entity definition files through LoadDefinition and
 * SaveDefinition. Most tests write a small file into the working folder with Load, then look at
 * the definition, the result with its failure text, and the errors taken from the log. A failed
 * load has to leave the definition null and give a reason, while input left over after the last
 * field only raises a flag.
 */
#include "engine/foundation/text/Utf.h"
#include "game/entitytypes/EntityDefFile.h"
#include "game/entitytypes/ships/FleetDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <cstring>
#include <regex>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EntityDefFileTest : public EngineTest
{
protected:
    LoadedDefinition Load(const std::string& fileName, std::string_view bytes)
    {
        WriteWholeFile(workingFolder / fileName, bytes);
        return LoadDefinition(ToFilePath(workingFolder / fileName));
    }

    // A complete text definition of a fleet, so tests that vary the file name can't fail over the
    // content.
    const std::string fleetFile = "TXT\nentityType \"Fleet\"\ndefaultCohesionRange \"Far\"\n";
};

TEST_F(EntityDefFileTest, EveryTypeConvertsToItsTwinInSilence)
{
    for (EntityType entityType : EnumValues<EntityType>())
    {
        // This type has no definition class, so no sample of it could be loaded.
        if (entityType == EntityType::PlanetModuleUserAbilityModule)
            continue;

        const std::string fileName = std::string(EnumName(entityType)) + ".entity";
        ExpectSampleTwins(fileName, [&](const FilePath& source, const FilePath& destination, ArchiveType type) {
            const LoadedDefinition loaded = LoadDefinition(source);
            // ASSERT_TRUE returns from the lambda alone, which keeps a null definition from being
            // dereferenced below and lets the loop go on to the next type.
            ASSERT_TRUE(loaded.result);
            EXPECT_FALSE(loaded.result.hasUnreadInput);
            EXPECT_TRUE(SaveDefinition(*loaded.definition, destination, type));
        });
    }
}

TEST_F(EntityDefFileTest, ADefinitionIsNamedAfterItsFile)
{
    // Just the final extension is dropped: the dot inside the file name stays, and the one in the
    // folder name plays no part.
    const LoadedDefinition loaded = Load("Mod.v2/Home.Guard.entity", fleetFile);

    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.definition->GetName().GetName(), u"Home.Guard");
    EXPECT_EQ(loaded.definition->GetEntityType(), EntityType::Fleet);
    EXPECT_EQ(dynamic_cast<FleetDef&>(*loaded.definition).fleet.defaultCohesionRange, CohesionRange::Far);
}

TEST_F(EntityDefFileTest, ANameOfEightyCharactersYieldsNothing)
{
    EXPECT_EQ(Load(std::string(79, 'n').append(".entity"), fleetFile).definition->GetName().GetName().size(), 79u);

    // One character past the limit: 79 is still accepted above, 80 is refused.
    const std::string name(80, 'n');
    const LoadedDefinition loaded = Load(name + ".entity", fleetFile);
    EXPECT_FALSE(loaded.definition);
    EXPECT_THAT(ToUtf8(loaded.result.failure), HasSubstr("longer than 79 characters"));
    EXPECT_THAT(TakeErrors(), ElementsAre("EntityDefName is too long: " + name + "\n"));
}

TEST_F(EntityDefFileTest, ATypeWithoutAClassYieldsNothing)
{
    struct Case
    {
        std::string line;
        // The failure text is alike for all rows, but the errors differ: a known type without a
        // class is refused quietly, while a wrongly cased name or an absent label is reported.
        testing::Matcher<std::vector<std::string>> reports;
    };
    const Case cases[] = {
        {"entityType \"Invalid\"", IsEmpty()},
        {"entityType \"PlanetModuleUserAbilityModule\"", IsEmpty()},
        {"entityType \"frigate\"", ElementsAre("Failed to convert 'frigate' to an enum value.\n")},
        {"", testing::Contains(HasSubstr("missing Label"))},
    };

    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.line);
        const LoadedDefinition loaded = Load("Odd.entity", "TXT\n" + row.line + "\n");
        EXPECT_FALSE(loaded.definition);
        EXPECT_THAT(ToUtf8(loaded.result.failure), HasSubstr("yields no object"));
        EXPECT_THAT(TakeErrors(), row.reports);
    }
}

TEST_F(EntityDefFileTest, TheArchivesReasonForFailingIsPassedOn)
{
    const std::string star = ReadWholeFile(GetSamplePath(ArchiveType::Binary, "Star.entity"));
    EXPECT_THAT(ToUtf8(Load("Cut.entity", star.substr(0, star.size() - 1)).result.failure), HasSubstr("ends early"));
    EXPECT_THAT(ToUtf8(Load("Cut.entity", star.substr(0, 10)).result.failure), HasSubstr("ends early"));
    // Lines are counted from 1 with the TXT header included, so the third line is the one named.
    EXPECT_THAT(ToUtf8(Load("Stray.entity", "TXT\nentityType \"Fleet\"\nspeed 3\n").result.failure),
                HasSubstr("line 3: speed 3"));
    EXPECT_THAT(ToUtf8(Load("Mesh.entity", "TXT\nMeshData\n").result.failure), HasSubstr("line 2: MeshData"));

    const LoadedDefinition missing = LoadDefinition(u"Missing.entity");
    EXPECT_FALSE(missing.definition);
    EXPECT_FALSE(missing.result);
    TakeErrors();
}

TEST_F(EntityDefFileTest, KeysAfterTheLastFieldAreIgnored)
{
    // Nothing is left to read for a formation when spacing comes up, so the load succeeds with the
    // flag set. In the Stray file above, speed stands where a fleet field is still expected, and
    // the load fails.
    const LoadedDefinition loaded = Load("Wedge.entity", "TXT\nentityType \"Formation\"\nspacing 3\n");

    EXPECT_TRUE(loaded.result);
    EXPECT_TRUE(loaded.result.hasUnreadInput);
}

} // namespace
} // namespace Velk
