/*
 * Writes small definition files into the test's GameInfo folder, has the entity system load them
 * and checks the manifest that comes out. An .entity file gives one entry, in path order, and an
 * entry whose file does not read keeps its place with no definition. Name lookups and reloads work
 * on those positions, so the tests load first and address entries by index afterwards.
 */
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/ships/FleetDef.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class EntitySystemTest : public EngineTest
{
protected:
    // Puts the header and the type line in front of the body. The name can include a subfolder, as
    // in Ships/Formation.entity.
    void WriteFile(const std::string& name, const std::string& type, const std::string& body = {})
    {
        WriteWholeFile(workingFolder / ("GameInfo/" + name), "TXT\nentityType \"" + type + "\"\n" + body);
    }

    // Drops the folders, so a subfolder shows only by the file's place in the order.
    std::vector<std::string> GetFileNames() const
    {
        std::vector<std::string> names;
        for (const EntityManifest& entry : system.GetManifest())
            names.push_back(ToUtf8(GetFileNameWithExtension(entry.path)));
        return names;
    }

    /// Nothing but the lifetime adds to its checksum.
    static std::string MakeDebrisBody(const std::string& averageLifetime)
    {
        // The other fields are 0, whose float bit pattern is 0 too, so a lifetime of 2 leaves
        // 0x40000000 as the whole sum.
        return "averageLifetime " + averageLifetime +
               "\nlifetimeVariancePerc 0\nminLinearSpeed 0\nmaxLinearSpeed 0\nminAngularSpeed 0\nmaxAngularSpeed 0\n"
               "dragRate 0\nminShadow 0\nmaxShadow 0\n";
    }

    EntitySystem& system = EntitySystem::Get();
};

TEST_F(EntitySystemTest, LoadsTheFolderInTheOrderOfItsNamesAndGoesOnAfterABadFile)
{
    WriteFile("weapon.entity", "Weapon");
    WriteFile("Lane.ENTITY", "PlanetConnection");
    WriteFile("broken.entity", "Cruiser");
    WriteFile("Ships/Formation.entity", "Formation");
    WriteFile("Notes.txt", "Weapon");

    system.LoadAllDefinitions();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.entity does not read whole, as the file yields no object, "
                                                    "as it names no entity type that has a definition.")));
    // The order is by path without regard to case, b, L, S, w: the folder Ships puts Formation
    // after Lane. Notes.txt has no entry, while the broken file has one.
    ASSERT_THAT(GetFileNames(), ElementsAre("broken.entity", "Lane.ENTITY", "Formation.entity", "weapon.entity"));
    EXPECT_FALSE(system.GetManifest()[0].definition);
    EXPECT_EQ(system.GetManifest()[1].definition->GetEntityType(), EntityType::PlanetConnection);
}

TEST_F(EntitySystemTest, FindsTheFirstDefinitionOfANameInAnyCase)
{
    WriteFile(".entity", "Weapon");
    WriteFile("Broken.entity", "Invalid");
    WriteFile("GUN.entity", "Weapon");
    WriteFile("More/Gun.entity", "Formation");
    system.LoadAllDefinitions();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.entity does not read whole")));

    // .entity and Broken.entity come first as 0 and 1; GUN.entity at 2 wins over More/Gun.entity
    // at 3.
    EXPECT_EQ(system.FindManifestIndex(u"Gun"), 2);
    // An entry without a definition is not found by its name.
    EXPECT_EQ(system.FindManifestIndex(u"Broken"), -1);
    EXPECT_EQ(system.FindManifestIndex(u""), -1);
    EXPECT_EQ(system.FindDefinition(EntityDefName(u"gun")), system.GetManifest()[2].definition.get());
    EXPECT_EQ(system.FindDefinition(EntityDefName(u"Guns")), nullptr);
}

TEST_F(EntitySystemTest, NamesThatDifferInCaseAreEqualOnceBothAreResolved)
{
    const EntityDefName upper(u"Gun");
    const EntityDefName lower(u"gun");
    EXPECT_EQ(upper.ResolveIndex(system), -1);

    WriteFile("Gun.entity", "Weapon");
    system.LoadAllDefinitions();

    // The earlier -1 was not kept: a name that failed to resolve is looked up again.
    EXPECT_EQ(upper.ResolveIndex(system), 0);
    // Only one of the two has an index so far; after the next line both have 0 and compare equal.
    EXPECT_NE(upper, lower);
    EXPECT_EQ(lower.ResolveIndex(system), 0);
    EXPECT_EQ(upper, lower);
}

TEST_F(EntitySystemTest, TheCheckSumCoversOneLoadOfEveryFile)
{
    // The bit patterns of 2 and 1.
    constexpr std::uint32_t expected = 0x40000000u + 0x3F800000u;
    WriteFile("Large.entity", "Debris", MakeDebrisBody("2"));
    WriteFile("Small.entity", "Debris", MakeDebrisBody("1"));

    system.LoadAllDefinitions();
    EXPECT_EQ(system.GetCheckSum(), expected);

    // Reads Large.entity a second time; its 0x40000000 must not be added on top of the first.
    system.ReloadDefinition(0);
    EXPECT_EQ(system.GetCheckSum(), expected);

    system.LoadAllDefinitions();
    EXPECT_EQ(system.GetCheckSum(), expected);
    EXPECT_EQ(system.GetManifest().size(), 2u);

    system.Clear();
    EXPECT_EQ(system.GetCheckSum(), 0u);
    EXPECT_TRUE(system.GetManifest().empty());
}

TEST_F(EntitySystemTest, ReloadingReadsIntoTheSameDefinitionWhateverTypeTheFileNames)
{
    WriteFile("Fleet.entity", "Fleet", "defaultCohesionRange \"Near\"\n");
    system.LoadAllDefinitions();
    const auto& definition = dynamic_cast<const FleetDef&>(*system.FindDefinition(EntityDefName(u"Fleet")));

    WriteFile("Fleet.entity", "Weapon", "defaultCohesionRange \"Far\"\n");
    system.ReloadDefinition(0);

    // The object stays and its fields are read anew, so a pointer held from before the reload
    // still leads to the current values.
    ASSERT_EQ(system.GetManifest()[0].definition.get(), &definition);
    EXPECT_EQ(definition.GetEntityType(), EntityType::Fleet);
    EXPECT_EQ(definition.fleet.defaultCohesionRange, CohesionRange::Far);
}

TEST_F(EntitySystemTest, ReloadingAnEntryWithoutADefinitionDoesNothing)
{
    WriteFile("Gun.entity", "Invalid");
    system.LoadAllDefinitions();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gun.entity does not read whole")));
    WriteFile("Gun.entity", "Weapon");

    // With one entry, -1 and 1 lie outside the manifest and 0 has no definition. The file names a
    // known type by now, yet a reload does not create one.
    for (int index : {-1, 0, 1})
        system.ReloadDefinition(index);

    EXPECT_FALSE(system.GetManifest()[0].definition);
}

} // namespace
} // namespace Velk
