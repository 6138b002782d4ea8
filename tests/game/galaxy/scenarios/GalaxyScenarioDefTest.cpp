/*
 * Checks how the scenario definitions are loaded and how a design name is resolved to an entity
 * definition. The fixture writes and loads three entity files, so Red, Green and Blue are known
 * names, while a name such as Brown is not. The tests fill `def` by hand, then call its own
 * lookups or the static ones of GalaxyScenario, which take no definitions and read the same shared
 * object. The stream has a fixed seed, which makes the picks predictable and shows whether a call
 * has drawn from it.
 */
#include "engine/foundation/math/RandomStream.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class GalaxyScenarioDefTest : public EngineTest
{
protected:
    GalaxyScenarioDefTest()
    {
        // The files have to be there before LoadAllDefinitions runs, as that call makes their
        // names known.
        for (const std::string name : {"Red", "Green", "Blue"})
            WriteWholeFile("GameInfo/" + name + ".entity", "TXT\nentityType \"Weapon\"\n");
        EntitySystem::Get().LoadAllDefinitions();
    }

    // A star design names a body by its typeName, and the body in turn names the entity, so a test
    // can break the chain at either link.
    void AddOrbitBody(StringView typeName, StringView entityDefName)
    {
        GalaxyScenarioDef::OrbitBodyTypeInfo& type = def.orbitBodyTypes.EmplaceBack();
        type.typeName = typeName;
        type.entityDefName = EntityDefName(entityDefName);
        type.defaultTemplateName.Format("Guards of %s", typeName);
    }

    void AddStarDesign(StringView designName, const DynamicVector<FixedString<256>>& orbitBodyTypes)
    {
        GalaxyScenarioDef::MultipleOrbitBodyTypeInfo& design = def.starTypes.EmplaceBack();
        design.designName = designName;
        design.orbitBodyTypes = orbitBodyTypes;
    }

    static GalaxyScenarioDef::SingleEntityTypeInfo MakeEntityType(StringView designName, StringView entityDefName)
    {
        GalaxyScenarioDef::SingleEntityTypeInfo type;
        type.designName = designName;
        type.entityDefName = EntityDefName(entityDefName);
        return type;
    }

    GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    RandomStream stream{5}; ///< Draws 0.17, 0.68, 0.92, 0.92, 0.77, 0.65 and so on.
};

TEST_F(GalaxyScenarioDefTest, AMissingFileIsNotReported)
{
    EXPECT_FALSE(def.Load());
}

TEST_F(GalaxyScenarioDefTest, UnknownNamesAreReportedInOrderAndKept)
{
    // The file is called Red, yet RED is not among the errors below: entity names match whatever
    // their case. Design names do not, as the failed search for "scout" shows.
    AddOrbitBody(u"Known", u"RED");
    AddOrbitBody(u"Dwarf", u"Brown");
    def.planetItemTypes = {MakeEntityType(u"Scout", u"Gren")};
    def.playerTypes = {MakeEntityType(u"Tech", u"")};
    def.validPictureGroups = {u"Faces"};
    def.validThemeGroups = {u"Flags"};
    ASSERT_TRUE(SaveRecord(u"galaxyScenarioDef.galaxyScenarioDef", ArchiveType::Text, def));

    EXPECT_TRUE(def.Load());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EntityDefName(Brown) found for 'Dwarf'"),
                                          HasSubstr("EntityDefName(Gren) found for 'Scout'"),
                                          HasSubstr("EntityDefName() found for 'Tech'"),
                                          HasSubstr("PictureGroupName(Faces)"), HasSubstr("ThemeGroupName(Flags)")));
    // The unknown name is still returned as it was written: an error does not remove the entry.
    EXPECT_EQ(def.FindPlanetItemEntityDefName(u"Scout"), u"Gren");
    EXPECT_FALSE(def.FindPlanetItemEntityDefName(u"scout"));
    EXPECT_FALSE(def.FindPlayerType(u"Scout"));
}

TEST_F(GalaxyScenarioDefTest, ADesignResolvesToOneOfItsBodies)
{
    AddOrbitBody(u"r", u"Red");
    AddOrbitBody(u"g", u"Green");
    AddOrbitBody(u"b", u"Blue");
    AddStarDesign(u"Any", {u"r", u"g", u"b"});

    // A draw times the number of bodies, rounded down, is the index: 0.17 x 3 = 0.51 gives 0, Red;
    // 0.68 x 3 = 2.04 gives 2, Blue; 0.65 x 3 = 1.95 gives 1, Green.
    for (const StringView name : {u"Red", u"Blue", u"Blue", u"Blue", u"Blue", u"Green"})
        EXPECT_EQ(GalaxyScenario::ResolveStarType(u"Any", stream).GetName(), name);
    EXPECT_EQ(def.GetDefaultTemplateName(EntityDefName(u"Green")), u"Guards of g");
    EXPECT_FALSE(def.GetDefaultTemplateName(EntityDefName(u"Brown")));
}

TEST_F(GalaxyScenarioDefTest, ATypeThatLeadsNowhereIsReported)
{
    AddOrbitBody(u"dwarf", u"Brown");
    AddStarDesign(u"Empty", {});
    AddStarDesign(u"Dangling", {u"giant"});
    AddStarDesign(u"Undefined", {u"dwarf"});

    EXPECT_FALSE(GalaxyScenario::ResolveStarType(u"Empty", stream).IsSet());
    // The design was added to the star types only, so the search among planet types finds nothing.
    // Like the design without bodies, this must leave the stream where it was.
    EXPECT_FALSE(GalaxyScenario::ResolvePlanetType(u"Undefined", stream).IsSet());
    EXPECT_EQ(stream, RandomStream(5));
    EXPECT_FALSE(GalaxyScenario::ResolveStarType(u"Dangling", stream).IsSet());
    // The whole chain resolves here, so the name comes back although no entity file defines it,
    // and the error quotes that name instead of an empty one.
    EXPECT_EQ(GalaxyScenario::ResolveStarType(u"Undefined", stream).GetName(), u"Brown");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("'Empty' -> EntityDefName:''"), HasSubstr("'Undefined' -> EntityDefName:''"),
                            HasSubstr("'Dangling' -> EntityDefName:''"),
                            HasSubstr("'Undefined' -> EntityDefName:'Brown'")));
}

TEST_F(GalaxyScenarioDefTest, PickingMilitiaShufflesTheWholePoolWhateverTheCount)
{
    for (const StringView name : {u"A", u"B", u"C"})
        def.autoAddMilitiaPlayers.EmplaceBack().nameInfo.designName = name;
    // Moves the reference stream on by one draw for each of the three militia players in the pool.
    for (int draw = 0; draw < 3; ++draw)
        stream.GetFloat();

    // The count only cuts the shuffled order A, C, B short: 2 keeps "AC", 5 is held to the three
    // there are, and -1 gives nobody, just as 0 does.
    for (const auto& [count, expected] : {std::pair(-1, u""), {0, u""}, {2, u"AC"}, {5, u"ACB"}})
    {
        def.autoAddMiltiaPlayerCountPerGalaxy = count;
        RandomStream used(5);
        DynamicString names;
        for (const GalaxyScenarioPlayer& player : def.PickMilitiaPlayers(used))
            names.Append(player.nameInfo.designName);

        EXPECT_EQ(names, expected);
        EXPECT_EQ(used, stream);
    }
}

} // namespace
} // namespace Velk
