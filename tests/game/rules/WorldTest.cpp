/*
 * Loads the game's whole data folder through the real systems and checks that its files agree with
 * each other and with the engine. The fixture fills the shared singletons once for each test, and
 * the tests then walk the entity manifest. Some save what was loaded as text and compare it byte
 * for byte with the source file; others read the raw text through the small line parsers below and
 * look up each name in the loaded systems. Findings are mostly gathered in a list that must end up
 * empty, so that one run shows all of them.
 */
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/meshes/MeshData.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSet.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/EntityDefFile.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/events/GameEventData.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using enum EntityType;

// Shared by two rows of the reference table, so that a module kind added here is accepted in both
// places.
constexpr std::initializer_list<EntityType> modules = {PlanetModuleHangarDefense, PlanetModuleShipFactory,
                                                       PlanetModuleStandard,      PlanetModuleTradePort,
                                                       PlanetModuleRefinery,      PlanetModuleWeaponDefense};

/// A label under which a file names a definition, and the kinds that it may name. Whoever gives a definition a new
/// reference to another adds its label here.
struct Reference
{
    std::string_view label; ///< Matched whole, or as a prefix when it ends in ':'.
    std::string_view block; ///< A block that the label must stand in, or any when empty.
    std::vector<EntityType> kinds;

    // The label "ability:" takes a line label such as "ability:2", while "type" takes nothing but
    // "type". The block may be any of those around the line, not just the innermost one.
    bool Matches(std::string_view lineLabel, std::span<const std::string> blocks) const
    {
        const bool isLabel = label.ends_with(':') ? lineLabel.starts_with(label) : lineLabel == label;
        return isLabel && (block.empty() || std::ranges::find(blocks, block) != blocks.end());
    }
};

std::vector<EntityType> Join(std::initializer_list<EntityType> first, std::initializer_list<EntityType> second)
{
    std::vector<EntityType> kinds(first);
    kinds.insert(kinds.end(), second);
    return kinds;
}

const std::vector<Reference>& GetReferences()
{
    // Built on the first call and kept. A label such as "entityDefName" says nothing about the
    // kind by itself, so it has one row for each block, and a line is checked against every row
    // that matches it.
    static const std::vector<Reference> references = {
        {"ability:", "", {Ability}},
        {"buffType", "", {Buff}},
        {"buffTypeToRemove", "", {Buff}},
        {"afterColonizeBuffType", "", {Buff}},
        {"postSpawnBuff", "", {Buff}},
        {"buffTypeToQuery", "", {Buff}},
        {"buffToApplyOnImpact", "", {Buff}},
        {"cannonShellType", "", {CannonShell}},
        {"entryVehicleType", "", {EntryVehicle}},
        {"frigateType", "", {Frigate}},
        {"cargoShipType", "", {Frigate}},
        {"squadType", "", {Squad}},
        {"squadTypeEntityDef:", "", {Squad}},
        {"fighterEntityDef", "", {Fighter}},
        {"fighterIllusionEntityDef", "", {Fighter}},
        {"Subject", "", {ResearchSubject}},
        {"baseSourceResearchSubject", "", {ResearchSubject}},
        {"improveSourceResearchSubject", "", {ResearchSubject}},
        {"bonus", "", {PlanetBonus}},
        {"entityDefName", "planetModuleInfo", modules},
        {"entityDefName", "capitalShipInfo", {CapitalShip}},
        {"entityDefName", "frigateInfo", {Frigate}},
        {"entityDefName", "researchInfo", {ResearchSubject}},
        {"type", "requiredShip", {Frigate, CapitalShip}},
        {"type", "randomShip", {Frigate, CapitalShip}},
        {"entityDefName", "orbitBodyType", {Star, Planet}},
        {"entityDefName", "planetItemType", Join(modules, {Frigate, CapitalShip, PlanetBonus, ResearchSubject})},
        {"entityDefName", "playerType", {Player}},
    };
    return references;
}

/// Every line of a text file that names something. `blocks` holds the labels of the blocks around the line.
void ForEachQuotedValue(const std::string& text,
                        const std::function<void(std::string_view label, std::string_view value,
                                                 std::span<const std::string> blocks)>& visit)
{
    // The labels of the open blocks, outermost first, so that the index of a label is also its
    // depth in tabs.
    std::vector<std::string> blocks;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // The count of leading tabs is the depth of the line. Empty lines and lines of tabs alone
        // have no content and leave the open blocks as they are.
        const std::size_t depth = line.find_first_not_of('\t');
        if (depth == std::string::npos)
            continue;
        // A line at depth 2 keeps the two outer labels and closes whatever was deeper; one at
        // depth 0 closes all. Taking the smaller number matters because resize would otherwise
        // fill up with empty labels when a line is indented deeper than the known blocks.
        blocks.resize(std::min(blocks.size(), depth));
        const std::string_view content = std::string_view(line).substr(depth);
        const std::size_t space = content.find(' ');
        // A line of a single word counts as the heading of a block. It goes on the stack even if
        // nothing is indented below it, and the next line at the same depth removes it again.
        if (space == std::string_view::npos)
        {
            blocks.emplace_back(content);
            continue;
        }
        // The split is at the first space, so a quoted value may itself hold spaces.
        const std::string_view value = content.substr(space + 1);
        // The length test leaves out the empty value "", so a visitor never has to deal with an
        // empty name. The label and the value are views into the current line and end with it: a
        // visitor that keeps one has to copy it.
        if (value.size() > 2 && value.front() == '"' && value.back() == '"')
            visit(content.substr(0, space), value.substr(1, value.size() - 2), blocks);
    }
}

/// The values of the lines that stand in no block.
void ForEachTopLevelValue(const std::string& text,
                          const std::function<void(std::string_view label, std::string_view value)>& visit)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // The value is handed over as it stands in the file, quotes included, because numbers and
        // words without quotes come through here as well. Callers strip the quotes themselves.
        const std::size_t space = line.find(' ');
        if (!line.starts_with('\t') && space != std::string::npos)
            visit(std::string_view(line).substr(0, space), std::string_view(line).substr(space + 1));
    }
}

/// The value of the first line with the label that stands in no block, without its quotes; empty when there is none.
std::string GetTopLevelValue(const std::string& text, std::string_view wanted)
{
    std::string found;
    // An empty result can mean a missing label, an empty value or an empty text. Callers test for
    // it before they turn the result into a number.
    ForEachTopLevelValue(text, [&](std::string_view label, std::string_view value) {
        if (label == wanted && found.empty())
            found = value.starts_with('"') ? value.substr(1, value.size() - 2) : value;
    });
    return found;
}

/// The text of the file of a loaded definition.
std::string ReadDefinitionFile(std::string_view name)
{
    // An unknown name gives an empty text instead of a failure, so a caller can pass the result
    // straight to GetTopLevelValue and gets an empty value there.
    const EntitySystem& entities = EntitySystem::Get();
    const int index = entities.FindManifestIndex(ToUtf16(name));
    return index == EntityDefLookup::notFound ? ""
                                              : ReadWholeFile(FilePath(entities.GetManifest()[index].path).ToNative());
}

/// Names that resolve to nothing, or to a definition of a kind that the label does not take.
std::vector<std::string> FindBrokenReferences(const std::string& fileName, const std::string& text)
{
    std::vector<std::string> broken;
    // The file name serves only as the start of each message; the text is what is searched. Blocks
    // are tracked from the first line on, so the text has to be a whole file or begin at depth 0.
    ForEachQuotedValue(text, [&](std::string_view label, std::string_view value, std::span<const std::string> blocks) {
        for (const Reference& reference : GetReferences())
        {
            if (!reference.Matches(label, blocks))
                continue;
            const EntityDef* definition = EntitySystem::Get().FindDefinition(EntityDefName(ToUtf16(value)));
            // The missing definition is tested first, since the kind can only be asked of one that
            // was found. Both cases give the same message.
            if (!definition || std::ranges::find(reference.kinds, definition->GetEntityType()) == reference.kinds.end())
                broken.push_back(fileName + ": " + std::string(label) + " " + std::string(value));
        }
    });
    return broken;
}

/// Loads all of data/ in the game's order. Any report fails the test.
class WorldTest : public EngineTest
{
protected:
    WorldTest()
    {
        // Everything below reads from the copied data, so the copy comes first. The strings come
        // before the name pools, which hold positions in the string table.
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        LoadGameplayConstants();
        GameEventData::Get().Load();
        NameSystem::Get().Build();
        PlayerThemesDef::Get().Load();
        PlayerPicturesDef::Get().Load();
        EntitySystem::Get().LoadAllDefinitions();
        // A constructor cannot hold an ASSERT, which returns from its function. A failure here is
        // recorded and the test body still runs.
        EXPECT_TRUE(GalaxyScenarioDef::Get().Load());
        ExplosionEffectDefs::Get().Load();
        ExhaustTrailDef::Get().Load();
    }
};

TEST_F(WorldTest, AllOfItLoadsWithoutAReport)
{
    EXPECT_NE(GameplayConstantsSystem::Get().fileCheckSum, 0u);
    // An empty manifest would let the loop below, and those of the other tests, pass without
    // checking anything.
    EXPECT_FALSE(EntitySystem::Get().GetManifest().empty());
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        // The fixture has loaded these files already, but keeps no results. Loading each again
        // shows whether it succeeded and whether the reader left a part of the file unread, which
        // a plain success does not tell.
        const ArchiveResult result = LoadDefinition(entry.path).result;
        EXPECT_TRUE(result && !result.hasUnreadInput) << ToUtf8(entry.path);
    }

    GalaxyScenarioList smallMaps;
    smallMaps.Scan(GalaxyScenarioFileLocation::BuiltInSmall);
    EXPECT_THAT(smallMaps, Contains(u"Crossing"));
}

TEST_F(WorldTest, EveryDefinitionIsWrittenAsTheEngineWritesIt)
{
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        // The next line dereferences the definition, so a missing one has to end the test here.
        ASSERT_TRUE(entry.definition) << ToUtf8(entry.path);
        // Each definition overwrites the same copy, which is why it is compared before the next
        // one is saved. The comparison is of bytes: the order of fields, the indentation and the
        // way numbers are written all count.
        ASSERT_TRUE(SaveDefinition(*entry.definition, u"Copy.entity", ArchiveType::Text));
        EXPECT_EQ(ReadWholeFile("Copy.entity"), ReadWholeFile(FilePath(entry.path).ToNative())) << ToUtf8(entry.path);
    }
}

TEST_F(WorldTest, EveryNameThatAFileGivesADefinitionFindsOneOfTheRightKind)
{
    std::vector<std::string> broken;
    const auto check = [&](const std::string& path) {
        const std::vector<std::string> found = FindBrokenReferences(path, ReadWholeFile(path));
        broken.insert(broken.end(), found.begin(), found.end());
    };
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
        check(FilePath(entry.path).ToNative());
    // These two name definitions as well but are not in the manifest, so the loop does not reach
    // them.
    check("GameInfo/Gameplay.constants");
    check("GameInfo/galaxyScenarioDef.galaxyScenarioDef");
    EXPECT_THAT(broken, testing::IsEmpty());

    // Shows that the search does find faults, since an empty list above could also come from
    // labels that match nothing. The three lines cover a label matched by its prefix, one that
    // depends on a block around it, and one matched whole.
    EXPECT_THAT(FindBrokenReferences("Sample", "ability:2 \"BuffTechRepair\"\nentities\n\tcapitalShipInfo\n"
                                               "\t\tentityDefName \"FrigateTechLight\"\nSubject \"Nowhere\"\n"),
                testing::ElementsAre("Sample: ability:2 BuffTechRepair", "Sample: entityDefName FrigateTechLight",
                                     "Sample: Subject Nowhere"));
}

/// The files that the game writes as well as reads, besides the definitions and the meshes.
TEST_F(WorldTest, TheStringsEventsThemesAndBrushesAreWrittenAsTheEngineWritesThem)
{
    // An ASSERT in here leaves only the lambda, so the remaining files are still checked. The
    // fixture has filled these records before; a load that added to the old contents instead of
    // replacing them would show up as a longer copy.
    const auto expectWrittenBack = [](const char* path, Archivable& record) {
        ASSERT_TRUE(LoadRecord(FilePath::Native(path), record)) << path;
        ASSERT_TRUE(SaveRecord(u"Copy", ArchiveType::Text, record));
        EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile(path)) << path;
    };
    expectWrittenBack("GameInfo/GameEventData.gameeventdata", GameEventData::Get());
    expectWrittenBack("Window/PlayerThemesDef.playerThemesDef", PlayerThemesDef::Get());
    expectWrittenBack("Window/PlayerPicturesDef.playerPicturesDef", PlayerPicturesDef::Get());

    DynamicVector<StringSystem::StringInfo> strings;
    // One description serves both directions: the load fills the list and the save writes the same
    // list out again.
    const DescribeFile describeStrings = [&](Fields& fields) { fields.List("NumStrings", "StringInfo", strings); };
    ASSERT_TRUE(LoadFields(u"String/English.str", describeStrings));
    ASSERT_TRUE(SaveFields(u"Copy", ArchiveType::Text, describeStrings));
    EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile("String/English.str"));

    BrushSet brushes(u"Window/GameEvents.brushes");
    ASSERT_TRUE(brushes.Load());
    ASSERT_TRUE(brushes.Save(u"Copy", ArchiveType::Text));
    EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile("Window/GameEvents.brushes"));
}

/// Loads each file of a folder, expects the load to have read it whole, and expects a text copy to hold its bytes.
template<class Contents>
void ExpectEveryFileWrittenBack(StringView folder, StringView extension, const std::function<void(Contents&)>& check)
{
    const DynamicVector<FileSystem::FileInfo> files = FileSystem::FindFiles(folder, extension);
    // Without this, a misspelt folder or extension would find no files and pass.
    EXPECT_FALSE(files.IsEmpty()) << ToUtf8(folder);
    for (const FileSystem::FileInfo& file : files)
    {
        // A new object for each file, so that nothing read from one can show up in the copy of the
        // next.
        Contents contents;
        const ArchiveResult result = contents.Load(file.path);
        EXPECT_TRUE(result && !result.hasUnreadInput) << ToUtf8(file.path);
        // Runs on what was just loaded and before the save, so a check that changed the contents
        // would change the copy too.
        check(contents);
        ASSERT_TRUE(contents.Save(u"Copy", ArchiveType::Text));
        EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile(FilePath(file.path).ToNative())) << ToUtf8(file.path);
    }
}

TEST_F(WorldTest, EveryMeshIsWrittenAsTheEngineWritesIt)
{
    // The type is spelled out because a lambda does not let the compiler deduce the argument of
    // std::function.
    ExpectEveryFileWrittenBack<MeshData>(u"Mesh", u".mesh", [](MeshData&) {});
}

/// The particle files' own reading and writing, under the names that the template above calls.
struct ParticleFile
{
    ArchiveResult Load(StringView path) { return effect.LoadFromFile(path); }
    ArchiveResult Save(StringView path, ArchiveType type) { return effect.SaveToFile(path, type); }

    ParticleSimulationDefinition effect;
};

TEST_F(WorldTest, EveryParticleEffectHasEmittersAndIsWrittenAsTheEngineWritesIt)
{
    ExpectEveryFileWrittenBack<ParticleFile>(u"Particle", u".particle", [](ParticleFile& file) {
        EXPECT_FALSE(file.effect.GetEmitters().empty()) << ToUtf8(file.effect.GetFilePath());
    });
}

TEST_F(WorldTest, EveryExplosionThatADefinitionNamesExists)
{
    // The value 60 is exact as a float, so it can be compared without a tolerance.
    EXPECT_EQ(ExhaustTrailDef::Get().segmentMaxLength, 60.0f);
    ASSERT_TRUE(SaveRecord(u"Copy", ArchiveType::Text, ExhaustTrailDef::Get()));
    EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile("GameInfo/ExhaustTrailDef.exhaustTrailDef"));

    // The fixture loads this file without looking at the result, so it is loaded again here to get
    // one.
    const ArchiveResult result = LoadRecord(u"GameInfo/Explosions.ExplosionData", ExplosionEffectDefs::Get());
    EXPECT_TRUE(result && !result.hasUnreadInput);
    std::vector<std::string> missing;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        const std::string path = FilePath(entry.path).ToNative();
        ForEachTopLevelValue(ReadWholeFile(path), [&](std::string_view label, std::string_view value) {
            // Cuts off the first and last character before the label is known. For a value without
            // quotes the outcome means nothing, and it is used only when the label is
            // ExplosionName.
            const std::string_view name = value.substr(1, value.size() - 2);
            // An empty name stands for no explosion and is allowed.
            if (label == "ExplosionName" && !name.empty() && !ExplosionEffectDefs::Get().FindGroup(ToUtf16(name)))
                missing.push_back(path + ": " + std::string(name));
        });
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

/// Every definition that names a mesh finds it, and each weapon point of the mesh has a weapon of that index.
TEST_F(WorldTest, EveryMeshThatADefinitionNamesHoldsItsWeaponPoints)
{
    std::vector<std::string> broken;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        const std::string path = FilePath(entry.path).ToNative();
        // Stays 0 for a definition without a weapon count, and then any weapon point on its mesh
        // is reported.
        int weaponCount = 0;
        std::vector<std::string> meshNames;
        ForEachTopLevelValue(ReadWholeFile(path), [&](std::string_view label, std::string_view value) {
            if (label == "NumWeapons")
                weaponCount = std::stoi(std::string(value));
            // The value still has its quotes here, so an empty name is a pair of quotes and not an
            // empty text.
            if ((label == "MeshName" || label == "meshName") && value != "\"\"")
                meshNames.emplace_back(value.substr(1, value.size() - 2));
        });
        // The meshes are checked after the whole file has been read, because the weapon count may
        // stand below the mesh names.
        for (const std::string& meshName : meshNames)
        {
            MeshData mesh;
            if (!mesh.Load(Format("Mesh/%s.mesh", ToUtf16(meshName))))
            {
                broken.push_back(path + ": no mesh " + meshName);
                continue;
            }
            for (const MeshPoint& point : mesh.points)
            {
                const std::string name = ToUtf8(point.dataString);
                // The number starts after the seven characters of "Weapon-" and counts from 0.
                // With a weapon count of 2, Weapon-0 and Weapon-1 pass and Weapon-2 is reported.
                if (name.starts_with("Weapon-") && std::stoi(name.substr(7)) >= weaponCount)
                    broken.push_back(path + ": " + meshName + " has " + name);
            }
        }
    }
    EXPECT_THAT(broken, testing::IsEmpty());
}

/// What the entity system warns of once everything is loaded: a prerequisite above the subject's last level, an active
/// ability on a star or planet, a planet bonus that needs more artifact levels than the planet has.
TEST_F(WorldTest, EveryPrerequisiteAbilityAndBonusFitsWhereItIsNamed)
{
    std::vector<std::string> broken;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        const std::string path = FilePath(entry.path).ToNative();
        const std::string text = ReadWholeFile(path);
        // The subject read last, waiting for its level. A prerequisite takes two lines, so the
        // name has to be carried from one to the other.
        std::string subject;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
        {
            const std::string_view content = std::string_view(line).substr(line.find_first_not_of('\t'));
            if (content.starts_with("Subject \""))
                subject = content.substr(9, content.size() - 10);
            else if (content.starts_with("Level ") && !subject.empty())
            {
                const std::string levels = GetTopLevelValue(ReadDefinitionFile(subject), "MaxNumResearchLevels");
                // A subject with 2 levels accepts Level 2 and not Level 3. An unknown subject
                // gives an empty text, which is reported before it can reach stoi, where it would
                // throw.
                if (levels.empty() || std::stoi(std::string(content.substr(6))) > std::stoi(levels))
                    broken.push_back(path + ": " + subject + " " + std::string(content));
                // Each subject takes one level. Further Level lines belong to something else and
                // are passed over until the next Subject.
                subject.clear();
            }
        }

        const EntityType type = entry.definition->GetEntityType();
        if (type != Star && type != Planet)
            continue;
        ForEachTopLevelValue(text, [&](std::string_view label, std::string_view value) {
            const std::string ability(value.substr(1, value.size() - 2));
            // Only a filled slot is looked up. An ability without a definition has no cost type,
            // so it is reported here too.
            if (label.starts_with("ability:") && !ability.empty() &&
                GetTopLevelValue(ReadDefinitionFile(ability), "useCostType") != "Passive")
                broken.push_back(path + ": " + ability + " is not passive");
        });
        // The line break is part of the search, so a longer path that merely begins the same way
        // does not match.
        const std::size_t artifactPath = text.find("path:ArtifactLevel\n");
        // The number stands 11 characters after the start of "stageCount", which is 10 letters and
        // a space. Levels count from 0, so 4 stages give a highest level of 3. Without an artifact
        // path the result is -1, which is below even a bonus that needs level 0.
        const int maxArtifactLevel = artifactPath == std::string::npos
                                         ? -1
                                         : std::stoi(text.substr(text.find("stageCount", artifactPath) + 11)) - 1;
        ForEachQuotedValue(text, [&](std::string_view label, std::string_view value, auto) {
            // Runs for every quoted value, before the label is looked at. A value that names no
            // definition gives an empty text here, and the test below then stops before the
            // conversion.
            const std::string needed = GetTopLevelValue(ReadDefinitionFile(value), "maxUpgradeLevelNeeded");
            if (label == "bonus" && !needed.empty() && std::stoi(needed) > maxArtifactLevel)
                broken.push_back(path + ": " + std::string(value) + " needs more artifact levels");
        });
    }
    EXPECT_THAT(broken, testing::IsEmpty());
}

/// Every race may research every artifact, which the entity system adds to each race's list: one that a race listed
/// itself would stand there twice.
TEST_F(WorldTest, NoRaceListsAnArtifact)
{
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        if (entry.definition->GetEntityType() != Player)
            continue;
        ForEachQuotedValue(ReadWholeFile(FilePath(entry.path).ToNative()),
                           [&](std::string_view label, std::string_view value, std::span<const std::string> blocks) {
                               // The same label also names ships and modules in other blocks, so
                               // the block decides. A name without a definition has an empty field
                               // and passes here; the test of references reports it.
                               if (label == "entityDefName" &&
                                   std::ranges::find(blocks, "researchInfo") != blocks.end())
                               {
                                   EXPECT_NE(GetTopLevelValue(ReadDefinitionFile(value), "ResearchField"), "Artifact")
                                       << ToUtf8(entry.path) << ": " << value;
                               }
                           });
    }
}

/// The entity system looks these up by name: its fixed names, the colonize abilities of the computer players, and a
/// pip cloud for each kind.
TEST_F(WorldTest, TheDefinitionsThatTheEngineNamesExist)
{
    const std::initializer_list<std::pair<std::string_view, EntityType>> named = {
        {"Weapon", Weapon},
        {"Debris", Debris},
        {"MissionAttackPlanet", MissionAttackPlanet},
        {"MissionColonize", MissionColonize},
        {"MissionExplore", MissionExplore},
        {"MissionRaid", MissionRaid},
        {"EmpireWindowNode", EmpireWindowNode},
        {"ResourceAsteroidMetal", ResourceAsteroid},
        {"ResourceAsteroidCrystal", ResourceAsteroid},
        {"PLANETMODULE_TECHORBITALMETALEXTRACTOR", PlanetModuleStandard},
        {"PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR", PlanetModuleStandard},
        {"BuffNeutralCapturableEntity", Buff},
        {"Fleet", Fleet},
        {"Formation", Formation},
        {"PlanetBonusSpacePony", PlanetBonus},
        {"AbilityTechCapitalShipColonize", Ability},
        {"AbilityTechFrigateColonize", Ability},
        {"AbilityPsiCapitalShipColonize", Ability},
        {"AbilityPsiFrigateColonize", Ability},
        {"AbilityPhaseCapitalShipColonize", Ability},
        {"AbilityPhaseFrigateColonize", Ability},
    };
    // The kind is compared as well as the name, because a definition of the right name but another
    // kind would be of no use to whoever looks it up.
    for (const auto& [name, type] : named)
    {
        const EntityDef* definition = EntitySystem::Get().FindDefinition(EntityDefName(ToUtf16(name)));
        // The next line needs the definition, so the first missing name ends the test.
        ASSERT_NE(definition, nullptr) << name;
        EXPECT_EQ(definition->GetEntityType(), type) << name;
    }

    std::vector<std::string> pipClouds;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        if (entry.definition->GetEntityType() == PipCloud)
            pipClouds.push_back(GetTopLevelValue(ReadWholeFile(FilePath(entry.path).ToNative()), "pipCloudType"));
    }
    // The order is free but the count is not: a fifth cloud, a second one of the same kind or a
    // missing one fails.
    EXPECT_THAT(pipClouds, testing::UnorderedElementsAre("Planets", "Modules", "FriendlyShips", "EnemyShips"));
}

TEST_F(WorldTest, EveryTextThatADefinitionShowsIsInTheStringTable)
{
    std::vector<std::string> missing;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        const std::string path = FilePath(entry.path).ToNative();
        ForEachQuotedValue(ReadWholeFile(path), [&](std::string_view label, std::string_view value, auto) {
            // Both spellings of the ending are in use, and three labels hold a text id without
            // saying so. Empty ids do not arrive here, since ForEachQuotedValue skips them.
            const bool isTextId = label.ends_with("StringID") || label.ends_with("StringId") || label == "name" ||
                                  label == "field" || label == "title";
            if (isTextId && !StringSystem::Get().FindStringInfo(ToUtf16(value)))
                missing.push_back(path + ": " + std::string(label) + " " + std::string(value));
        });
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(WorldTest, EveryNameInTheScenarioResolves)
{
    GalaxyScenario scenario;
    ASSERT_TRUE(scenario.Load(u"Crossing", GalaxyScenarioFileLocation::BuiltInSmall));
    EXPECT_EQ(scenario.GetBrowseNameText(), u"The Crossing");
    EXPECT_FALSE(scenario.GetBrowseDescriptionText().IsEmpty());

    // One stream with a fixed seed serves all stars and planets, so a failure comes back on the
    // next run.
    RandomStream stream(1);
    for (const GalaxyScenarioStar& star : scenario.stars)
    {
        EXPECT_TRUE(GalaxyScenario::ResolveStarType(star.type, stream).IsSet());
        for (const GalaxyScenarioPlanet& planet : star.planets)
            EXPECT_TRUE(GalaxyScenario::ResolvePlanetType(planet.type, stream).IsSet());
    }

    // Both groups have to be added before the loop, which looks at the players that the scenario
    // then holds.
    scenario.AddAutoPlayers(GalaxyScenarioDef::Get().autoAddPlayers);
    scenario.AddAutoPlayers(GalaxyScenarioDef::Get().autoAddMilitiaPlayers);
    for (const GalaxyScenarioPlayer& faction : scenario.GetOtherPlayers())
    {
        EXPECT_TRUE(GalaxyScenario::FindPlayerType(faction.overrideRaceName));
        EXPECT_FALSE(faction.nameInfo.GetInGameNameText().empty());
    }
}

/// Whether a label of a data file holds the name of a sound.
bool NamesASound(std::string_view label)
{
    std::string lower(label);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can have. The lower case lets "EngineSoundID" and "engineSoundID" both match, while
    // musicTheme is compared as written.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("sound") != std::string::npos || label == "musicTheme";
}

/// Whether a label of a definition names the sound that an entity keeps playing while it flies or jumps.
bool NamesAMovingSound(std::string_view label)
{
    // Each of these also passes NamesASound, which the caller tests first.
    return label == "EngineSoundID" || label == "engineSoundID" || label == "HyperspaceChargingSoundID" ||
           label == "HyperspaceTravelSoundID";
}

/// A sound of the data is a WAV file of 16-bit mono samples, 22050 a second, none of them at full scale.
void ExpectPlainWave(const std::string& file, const std::string& path)
{
    // The plain layout: 12 bytes for RIFF and WAVE, 24 for the format block and 8 for the head of
    // the data block. A file with another block before its samples is refused.
    constexpr std::size_t headerSize = 44;
    // The fixed offsets below are read without further checks, so a shorter file has to stop here.
    ASSERT_GE(file.size(), headerSize) << path;
    EXPECT_EQ(file.substr(0, 4), "RIFF") << path;
    EXPECT_EQ(file.substr(8, 8), "WAVEfmt ") << path;
    // The low byte comes first. The bytes 0x22 and 0x56 give 0x5622, which is 22050. Without the
    // casts to an unsigned byte, a value from 0x80 up could turn negative and spoil the high part.
    const auto read16 = [&](std::size_t at) { return int(std::uint8_t(file[at]) | std::uint8_t(file[at + 1]) << 8); };
    const auto read32 = [&](std::size_t at) { return std::uint32_t(read16(at)) | std::uint32_t(read16(at + 2)) << 16; };
    EXPECT_EQ(read16(20), 1) << path << ": integer samples";
    EXPECT_EQ(read16(22), 1) << path << ": one channel";
    EXPECT_EQ(read32(24), 22050u) << path;
    EXPECT_EQ(read16(34), 16) << path;
    ASSERT_EQ(file.substr(36, 4), "data") << path;
    // The samples have to fill the rest of the file exactly, so nothing may follow them.
    ASSERT_EQ(read32(40), file.size() - headerSize) << path;
    int loudest = 0;
    // The cast to 16 bits brings back the sign: 0xFFFF becomes -1 and counts as 1. The absolute
    // value is taken as an int, where -32768 has a positive counterpart.
    for (std::size_t at = headerSize; at + 1 < file.size(); at += 2)
        loudest = std::max(loudest, std::abs(int(std::int16_t(read16(at)))));
    EXPECT_GT(loudest, 0) << path << ": silent";
    EXPECT_LT(loudest, 32767) << path << ": clipped";
}

TEST_F(WorldTest, EverySoundThatTheDataOrTheEngineNamesHasAFileToPlay)
{
    SoundSystem& sounds = SoundSystem::Get();
    // The fixture does not load the sounds, so this test does it before it asks for the table.
    sounds.LoadSoundData();
    const SoundDataPool& table = sounds.GetSoundDataPool();
    ASSERT_GT(table.GetCount(), 0);
    for (int index = 0; index < table.GetCount(); ++index)
    {
        // A table entry gives only a file name; the search yields the path to read, or nothing
        // when there is no such file.
        const std::optional<DynamicString> path = FindDataFile(Directory::Sound, table[index].fileName);
        ASSERT_TRUE(path) << ToUtf8(table[index].name);
        ExpectPlainWave(ReadWholeFile(FilePath(*path).ToNative()), ToUtf8(*path));
    }

    std::vector<std::string> missing;
    std::vector<std::string> notLooping;
    // The lookup is told to stay silent, so that a missing sound lands in the list with the place
    // that names it.
    const auto expectFound = [&](const std::string& where, std::string_view name) {
        if (!sounds.FindSoundData(ToUtf16(name), IfMissing::StaySilent))
            missing.push_back(where + ": " + std::string(name));
    };
    // Counts the names seen, to show at the end that the search by label still finds any.
    int named = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("."))
    {
        // Textures and sounds hold no labels. Every other file under the working directory is read
        // as text, whether or not it is in the manifest.
        if (!file.is_regular_file() || file.path().extension() == ".dds" || file.path().extension() == ".wav")
            continue;
        ForEachQuotedValue(ReadWholeFile(file.path()),
                           [&](std::string_view label, std::string_view value, std::span<const std::string>) {
                               if (!value.empty() && NamesASound(label))
                               {
                                   expectFound(file.path().string(), value);
                                   ++named;
                                   const SoundData* data = sounds.FindSoundData(ToUtf16(value), IfMissing::StaySilent);
                                   // A missing sound has been noted just above and is passed over
                                   // here. One that is found has to loop and also be placed in
                                   // space; having just one of the two is reported.
                                   if (data && NamesAMovingSound(label) && !(data->isLooping && data->is3D))
                                       notLooping.push_back(file.path().string() + ": " + std::string(value));
                               }
                           });
    }
    EXPECT_GT(named, 10) << "the explosions, the critical hit, the level-up and the music themes";

    // These names come from the engine's own table and not from a data file, so the walk above
    // cannot meet them.
    for (std::string_view name : nameTable<UISoundEvent>)
        expectFound("interface event", name);
    for (std::string_view name :
         {"UI_COMMON_DEFAULTNOTICE", "UI_COMMON_SETRALLY", "UI_COMMON_SHOWRALLY", "EFFECT_COINDROP", "MUSIC_FRONTEND"})
        expectFound("engine", name);
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(notLooping, testing::IsEmpty()) << "an entity plays these as long as it moves or jumps";
}

TEST_F(WorldTest, TheScenarioDefinitionSurvivesBothEncodings)
{
    GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    // Taken while the record is still whole, since the next lines empty two of its lists.
    const std::string binary = WriteToBinary(def);
    // With these lists emptied, their entries in the text copy can come only from the binary form.
    // Otherwise a read that did nothing would leave the old contents in place and pass.
    def.starTypes.Clear();
    def.autoAddMilitiaPlayers.Clear();

    EXPECT_TRUE(ReadFromBinary(binary, def));
    ASSERT_TRUE(SaveRecord(u"Copy", ArchiveType::Text, def));
    EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile("GameInfo/galaxyScenarioDef.galaxyScenarioDef"));
}

} // namespace
} // namespace Velk
