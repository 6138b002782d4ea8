/*
 * Checks what CreateDefinition returns for each entity type: an object of a distinct class, or
 * null where a type has none. Defaults are examined through the text that a fresh definition
 * writes, so no field has to be reached by name. The last test loads a sample twice into one
 * object and compares the text written after each load.
 */
#include "game/entitytypes/EntityDefFactory.h"
#include "game/entitytypes/EntityDefFile.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <set>
#include <typeindex>

namespace Velk
{
namespace
{

using EntityDefFactoryTest = EngineTest;

TEST_F(EntityDefFactoryTest, EachTypeHasAClassOfItsOwn)
{
    std::set<std::type_index> classes;
    for (EntityType type : EnumValues<EntityType>())
    {
        const std::unique_ptr<EntityDef> owner = CreateDefinition(type, u"Name");
        // typeid on the dereferenced pointer yields the class of the object itself, so two types
        // that shared a class would leave the set short of 32.
        if (const EntityDef* definition = owner.get())
            classes.insert(typeid(*definition));
    }
    EXPECT_EQ(classes.size(), 32u);

    for (EntityType type : {EntityType::Invalid, EntityType::PlanetModuleUserAbilityModule, EntityType(34)})
        EXPECT_FALSE(CreateDefinition(type, u"Name"));
}

TEST_F(EntityDefFactoryTest, DefaultsThatDependOnTheType)
{
    struct Case
    {
        EntityType type;
        std::string lines;
    };
    const std::string noAntiMatter = "MaxAntiMatter -1.000000\nAntiMatterRestoreRate -1.000000";
    const Case cases[] = {
        {EntityType::CannonShell, "minZoomDistanceMult 4.500000"},
        {EntityType::CapitalShip, "minZoomDistanceMult 1.250000"},
        {EntityType::CapitalShip, "CommandPoints\n\tStartValue -1.000000\n\tValueIncreasePerLevel -1.000000"},
        {EntityType::EntryVehicle, "ExhaustTrailWidth -1.000000"},
        {EntityType::Fighter, "minZoomDistanceMult 5.000000"},
        {EntityType::Fighter, "statCountType \"Invalid\""},
        {EntityType::Frigate, "minZoomDistanceMult 1.500000"},
        {EntityType::Frigate, noAntiMatter},
        {EntityType::PlanetModuleStandard, "minZoomDistanceMult 2.000000"},
        {EntityType::PlanetModuleStandard, noAntiMatter},
        {EntityType::ResourceAsteroid, "minZoomDistanceMult 1.000000"},
        {EntityType::Star, "minZoomDistanceMult 2.000000"},
        {EntityType::Star, "MaxMeshVisibilityDistanceToCamera -1.000000"},
    };

    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.type);
        // The added line break ends the last value, so a number with further digits can't match.
        // Rows of several lines also fix their order and indentation.
        EXPECT_THAT(WriteToText(*CreateDefinition(row.type, u"Name")), testing::HasSubstr(row.lines + "\n"));
    }
}

TEST_F(EntityDefFactoryTest, ReadingAgainChangesNothing)
{
    for (EntityType type : EnumValues<EntityType>())
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<EntityDef> definition = CreateDefinition(type, u"Name");
        if (!definition)
            continue;

        const FilePath sample = ToFilePath(GetSamplePath(ArchiveType::Text, std::string(EnumName(type)) + ".entity"));
        LoadDefinitionInPlace(*definition, sample);
        const std::string firstReading = WriteToText(*definition);
        // The second load goes into an object that is already filled. A list that was appended to
        // instead of replaced would come out longer in the second text.
        LoadDefinitionInPlace(*definition, sample);
        EXPECT_EQ(WriteToText(*definition), firstReading);
    }
}

} // namespace
} // namespace Velk
