/*
 * Loads entity definitions from a working folder and checks what the entity system makes of them:
 * a manifest with one prototype to a definition, lists by kind, name lookups, warnings about
 * broken references and the lists that races derive. Simple prototypes take the place of the
 * game's entity classes and answer interface queries from a static table, which the base fixture
 * refills for each test. Tests that need the game's data use the fixture that copies it in; the
 * others run on the few files they write. Registrations, table changes and file edits must come
 * before the load that reads them.
 */
#include "engine/foundation/text/Utf.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/player/EntityPredicates.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <map>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A prototype of any type that answers the queries by which the entity system tells the kinds apart, as its type's
/// class does, with no parts behind them: the entity system only asks whether they are answered.
class StandIn final : public Entity
{
public:
    using Definition = EntityDef;

    explicit StandIn(const EntityDef& definition) : Entity(definition) {}

    // Static, since the prototypes are made during the load and a test has none in hand to set up
    // before it. All of them share the table, and a test may change an entry after the fixture has
    // filled it.
    static inline std::map<EntityType, std::vector<EntityInterface>> answers;

protected:
    // The result tells yes or no: this for an answered feature, null otherwise. It must not be
    // used as the interface, because this class derives from Entity alone. A type with no entry
    // gets an empty list from operator[] and so answers nothing.
    void* FindInterface(EntityInterface feature) override
    {
        const std::vector<EntityInterface>& answered = answers[GetEntityType()];
        return std::ranges::find(answered, feature) != answered.end() ? this : nullptr;
    }
};

/// A prototype that can belong to a player.
class OwnedStandIn final : public Entity, public IPlayerOwned
{
public:
    using Definition = EntityDef;
    using Answers = EntityAnswers<IPlayerOwned>;

    explicit OwnedStandIn(const EntityDef& definition) : Entity(definition), IPlayerOwned(AsEntity()) {}

protected:
    // Gives the real interface, unlike StandIn, so a test can call GetPlayerIndex on what it gets.
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

class EntityPrototypesTest : public EngineTest
{
protected:
    EntityPrototypesTest()
    {
        using enum EntityInterface;
        // Assigning the whole map drops what an earlier test in the same process changed in it.
        StandIn::answers = {
            {EntityType::Ability, {IAbility}},
            {EntityType::Buff, {IBuff}},
            {EntityType::CapitalShip, {IAbilityContainer, ICapitalShip}},
            {EntityType::Frigate, {IAbilityContainer, IFrigate}},
            {EntityType::PipCloud, {IPipCloud}},
            {EntityType::Planet, {IAbilityContainer, IPlanet}},
            {EntityType::PlanetBonus, {IPlanetBonus}},
            {EntityType::Player, {IPlayer}},
            {EntityType::Quest, {IQuest}},
            {EntityType::ResearchSubject, {IResearchSubject}},
            {EntityType::Star, {IAbilityContainer, IStar}},
        };
        for (EntityType type : {EntityType::PlanetModuleHangarDefense, EntityType::PlanetModuleShipFactory,
                                EntityType::PlanetModuleStandard, EntityType::PlanetModuleTradePort,
                                EntityType::PlanetModuleRefinery, EntityType::PlanetModuleWeaponDefense})
            StandIn::answers[type] = {IAbilityContainer, IPlanetModule};

        for (EntityType type : EnumValues<EntityType>())
            if (type != EntityType::PlanetModuleUserAbilityModule)
                EntityPool::Get().Register(type, EntityClass::Of<StandIn>());
    }

    // Not called by the fixtures, so that a test can first edit files, register classes or change
    // the answers.
    void LoadData() { system.LoadAllDefinitions(); }

    void EditData(const std::string& name, std::string_view find, std::string_view replacement)
    {
        // The name has neither folder nor extension: PipCloudModules edits
        // GameInfo/PipCloudModules.entity under the working folder. The file must be there
        // already, so this is for tests whose fixture has copied the data.
        const std::filesystem::path path = workingFolder / "GameInfo" / (name + ".entity");
        WriteWholeFile(path, Replace(ReadWholeFile(path), find, replacement));
    }

    static std::vector<std::string> GetTexts(const auto& names)
    {
        std::vector<std::string> texts;
        for (const EntityDefName& name : names)
            texts.push_back(ToUtf8(name.GetName()));
        return texts;
    }

    /// The definitions of the type, in manifest order.
    std::vector<std::string> GetNamesOfType(EntityType type) const
    {
        // Goes by the type in the definition and not by what the prototype answers, which makes it
        // an independent check on the system's lists by kind.
        std::vector<std::string> names;
        for (const EntityManifest& entry : system.GetManifest())
            if (entry.definition && entry.definition->GetEntityType() == type)
                names.push_back(ToUtf8(entry.definition->GetName().GetName()));
        return names;
    }

    std::vector<std::string> GetModuleNames() const
    {
        std::vector<std::string> names;
        for (const EntityManifest& entry : system.GetManifest())
            if (entry.prototype && entry.prototype->Answers(EntityInterface::IPlanetModule))
                names.push_back(ToUtf8(entry.definition->GetName().GetName()));
        return names;
    }

    static std::string GetNameOf(const Entity* entity)
    {
        // A failed lookup becomes the text "null", so a test fails with a readable message where a
        // dereference would crash.
        return entity ? ToUtf8(entity->GetDefinition().GetName().GetName()) : "null";
    }

    EntitySystem& system = EntitySystem::Get();
};

class EntityDataTest : public EntityPrototypesTest
{
protected:
    // Runs after the base fixture's constructor and before the test body, so the files are in
    // place for EditData and LoadData.
    EntityDataTest() { CopyData("data"); }
};

TEST_F(EntityDataTest, TheGamesDataGivesEachDefinitionOnePrototypeAndNoReport)
{
    LoadData();

    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Guards the loop below, which would pass without a single check on an empty manifest.
    ASSERT_GT(system.GetManifest().size(), 200u);
    for (const EntityManifest& entry : system.GetManifest())
    {
        ASSERT_TRUE(entry.definition) << ToUtf8(entry.path);
        ASSERT_TRUE(entry.prototype) << ToUtf8(entry.path);
        // Compares addresses: the prototype must refer to the manifest's own definition, not to a
        // copy.
        EXPECT_EQ(&entry.prototype->GetDefinition(), entry.definition.get());
        EXPECT_EQ(entry.prototype->GetGalaxy(), nullptr);
        EXPECT_EQ(entry.prototype->GetID(), -1);
    }

    // Clear has to empty what was derived from the manifest too, or the lists would keep names of
    // definitions that are gone.
    system.Clear();
    EXPECT_TRUE(system.GetManifest().empty());
    EXPECT_EQ(system.GetCheckSum(), 0u);
    EXPECT_TRUE(system.GetAllDefNames().frigates.IsEmpty());
    EXPECT_TRUE(system.GetColonizeAbilities().GetNames().IsEmpty());
    EXPECT_FALSE(system.GetPipCloudNames().Get(PipCloudType::Planets).IsSet());
    EXPECT_EQ(system.GetEmpireWindowNodes().GetFreeCount(), 0);
}

TEST_F(EntityDataTest, ATypeWithoutAClassHasNoPrototypeAndIsInNoList)
{
    // An empty class replaces the StandIn that the fixture registered for stars.
    EntityPool::Get().Register(EntityType::Star, {});
    LoadData();

    for (const EntityManifest& entry : system.GetManifest())
        EXPECT_EQ(entry.prototype == nullptr, entry.definition->GetEntityType() == EntityType::Star);
    EXPECT_TRUE(system.GetAllDefNames().stars.IsEmpty());
    // The definition of StarBlue is loaded, but a lookup gives the prototype, and there is none.
    EXPECT_EQ(system.ResolveDefName(EntityDefName(u"StarBlue")), nullptr);
}

TEST_F(EntityDataTest, TheListsByKindFollowTheManifest)
{
    LoadData();
    const AllDefNameEntitySystemHelper& lists = system.GetAllDefNames();

    EXPECT_EQ(GetTexts(lists.stars), GetNamesOfType(EntityType::Star));
    EXPECT_EQ(GetTexts(lists.planets), GetNamesOfType(EntityType::Planet));
    EXPECT_EQ(GetTexts(lists.capitalShips), GetNamesOfType(EntityType::CapitalShip));
    EXPECT_EQ(GetTexts(lists.frigates), GetNamesOfType(EntityType::Frigate));
    EXPECT_EQ(GetTexts(lists.buffs), GetNamesOfType(EntityType::Buff));
    EXPECT_EQ(GetTexts(lists.researchSubjects), GetNamesOfType(EntityType::ResearchSubject));
    EXPECT_EQ(GetTexts(lists.planetBonuses), GetNamesOfType(EntityType::PlanetBonus));
    EXPECT_EQ(GetTexts(lists.players), GetNamesOfType(EntityType::Player));
    EXPECT_EQ(GetTexts(lists.quests), GetNamesOfType(EntityType::Quest));
    EXPECT_THAT(GetTexts(lists.artifactResearchSubjects),
                ElementsAre("ResearchArtifactBeacon", "ResearchArtifactCore"));
    EXPECT_THAT(GetTexts(lists.selectableRaces), ElementsAre("PlayerTech", "PlayerPsi", "PlayerPhase"));

    EXPECT_THAT(GetTexts(system.GetColonizeAbilities().GetNames()),
                ElementsAre("AbilityTechCapitalShipColonize", "AbilityTechFrigateColonize",
                            "AbilityPsiCapitalShipColonize", "AbilityPsiFrigateColonize",
                            "AbilityPhaseCapitalShipColonize", "AbilityPhaseFrigateColonize"));
    const PipCloudEntitySystemHelper& clouds = system.GetPipCloudNames();
    EXPECT_EQ(clouds.Get(PipCloudType::Planets), EntityDefName(u"PipCloudPlanets"));
    EXPECT_EQ(clouds.Get(PipCloudType::Modules), EntityDefName(u"PipCloudModules"));
    EXPECT_EQ(clouds.Get(PipCloudType::FriendlyShips), EntityDefName(u"PipCloudFriendlyShips"));
    EXPECT_EQ(clouds.Get(PipCloudType::EnemyShips), EntityDefName(u"PipCloudEnemyShips"));
}

TEST_F(EntityDataTest, APipCloudOfNoKindIsSkipped)
{
    EditData("PipCloudModules", "pipCloudType \"Modules\"", "pipCloudType \"Invalid\"");
    LoadData();

    EXPECT_FALSE(system.GetPipCloudNames().Get(PipCloudType::Modules).IsSet());
    EXPECT_EQ(system.GetPipCloudNames().Get(PipCloudType::Planets), EntityDefName(u"PipCloudPlanets"));
}

TEST_F(EntityDataTest, NamesResolveInAnyLetterCaseAndAnUnknownOneIsReportedAtEachLookup)
{
    LoadData();

    for (std::u16string_view name :
         {u"AbilityTechFrigateColonize", u"abilitytechfrigatecolonize", u"ABILITYTECHFRIGATECOLONIZE"})
        EXPECT_EQ(GetNameOf(system.ResolveDefName(EntityDefName(name))), "AbilityTechFrigateColonize");
    EXPECT_EQ(GetNameOf(system.ResolveDefName(ConstDefName::Fleet)), "Fleet");
    EXPECT_EQ(GetNameOf(system.ResolveDefName(ConstDefName::TechOrbitalMetalExtractor)),
              "PLANETMODULE_TECHORBITALMETALEXTRACTOR");

    // An unset name is a valid way to say no entity, so both forms give null without a report. The
    // errors are checked here, before the unknown name adds its own.
    EXPECT_EQ(system.ResolveDefName(ConstDefName::None), nullptr);
    EXPECT_EQ(system.ResolveDefName(EntityDefName()), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    const EntityDefName unknown(u"FrigateOfNoRace");
    EXPECT_EQ(system.ResolveDefName(unknown), nullptr);
    EXPECT_EQ(system.ResolveDefName(unknown), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Entity Ref not found: FrigateOfNoRace\n", "Entity Ref not found: FrigateOfNoRace\n"));
}

TEST_F(EntityDataTest, BrokenReferencesAreWarnedAboutInTheirOrderAndLoadingGoesOn)
{
    EditData("FrigateTechColony", "ability:1 \"\"", "ability:1 \"AbilityOfNoRace\"");
    // A buff of this name exists, so the lookup itself succeeds and reports nothing; the check of
    // its kind then gives the one warning.
    EditData("FrigateTechColony", "ability:2 \"\"", "ability:2 \"BuffTechColonized\""); // no ability
    EditData("StarBlue", "ability:2 \"\"", "ability:2 \"AbilityTechStrike\"");          // used with antimatter
    EditData("PlanetTerran", "bonus \"PlanetBonusAncientRuins\"", "bonus \"PlanetBonusOfNoPlanet\"");
    EditData("PlanetBonusSpacePony", "maxUpgradeLevelNeeded 2", "maxUpgradeLevelNeeded 3");
    // The edit asks for 9 levels of ResearchPhaseCombatWeapons, whose maximum is 3, so the
    // prerequisite could not be met.
    EditData("FrigatePhaseLongRange", "Level 1", "Level 9");
    EditData("PlanetModulePsiTradePort", "Subject \"ResearchPsiNonCombatEconomy\"", "Subject \"ResearchOfNoRace\"");

    LoadData();

    // Each name that no file of the folder gives is told first where it is read, in the order of the files, and then
    // where it is looked up.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Entity Ref not found: AbilityOfNoRace\n", "Entity Ref not found: ResearchOfNoRace\n",
                    "Entity Ref not found: PlanetBonusOfNoPlanet\n", "Entity Ref not found: AbilityOfNoRace\n",
                    "Entity 'FrigateTechColony' references a non-existant ability: AbilityOfNoRace\n",
                    "Entity 'FrigateTechColony' references a non-existant ability: BuffTechColonized\n",
                    "Entity 'StarBlue' can only support passive abilities and ability:2 'AbilityTechStrike' is not "
                    "passive\n",
                    "Planet 'PlanetTerran' has a bonus that exceeds the maximum artifact upgrade level: "
                    "PlanetBonusSpacePony\n",
                    "Entity Ref not found: PlanetBonusOfNoPlanet\n",
                    "Planet 'PlanetTerran' references a non-existant bonus: PlanetBonusOfNoPlanet\n",
                    "Entity 'FrigatePhaseLongRange' has a prereq that needs 9 levels of research subject "
                    "'ResearchPhaseCombatWeapons' which has a max level of 3\n",
                    "Entity Ref not found: ResearchOfNoRace\n",
                    "Entity 'PlanetModulePsiTradePort' references a non-existant prerequisite research subject: "
                    "ResearchOfNoRace\n"));
    // A bad reference costs a warning, not the entity: the edited definitions still have their
    // prototypes.
    for (const EntityManifest& entry : system.GetManifest())
        EXPECT_TRUE(entry.prototype);
}

TEST_F(EntityDataTest, AResearchSubjectUnlocksTheFirstShipOrModuleThatNeedsItBeforeAnyAbility)
{
    LoadData();

    // Looks in the definition, where the load has stored the unlocked entity. The result of
    // FindDefinition is dereferenced and cast unchecked, so pass the name of an existing research
    // subject.
    auto getUnlocked = [&](std::u16string_view subject) {
        const auto& definition = static_cast<const ResearchSubjectDef&>(*system.FindDefinition(EntityDefName(subject)));
        return GetNameOf(definition.researchSubject.unlockedEntity);
    };
    // Its ability comes first in the manifest, its frigate next and its modules last.
    EXPECT_EQ(getUnlocked(u"ResearchPhaseNonCombatRepair"), "FrigatePhaseSupport");
    EXPECT_EQ(getUnlocked(u"ResearchPhaseCombatWeapons"), "FrigatePhaseLongRange");
}

TEST_F(EntityDataTest, TheRaceButtonStepsThroughTheSelectableRacesAndWrapsAtTheEnds)
{
    LoadData();
    const AllDefNameEntitySystemHelper& lists = system.GetAllDefNames();

    struct Case
    {
        bool isWrapped;
        const char16_t* race;
        bool isForward;
        bool expectedWrapped;
        const char* expectedRace;
    };
    // The wrapped flag is a stop of its own between the last race and the first. Forward from
    // PlayerPhase sets it and leaves the race alone; the next step forward clears it and moves on
    // to PlayerTech. Backward from PlayerTech works the same way and ends at PlayerPhase. From
    // PlayerPirate, which is not selectable, the step leads to the first race.
    for (const Case& step : {
             Case{false, u"PlayerTech", true, false, "PlayerPsi"},
             Case{false, u"PlayerPsi", false, false, "PlayerTech"},
             Case{false, u"PlayerPhase", true, true, "PlayerPhase"},
             Case{false, u"PlayerTech", false, true, "PlayerTech"},
             Case{true, u"PlayerPhase", true, false, "PlayerTech"},
             Case{true, u"PlayerTech", false, false, "PlayerPhase"},
             Case{false, u"PlayerPirate", true, false, "PlayerTech"},
         })
    {
        bool isWrapped = step.isWrapped;
        EntityDefName race(step.race);
        lists.StepSelectableRace(isWrapped, race, step.isForward);
        EXPECT_EQ(isWrapped, step.expectedWrapped) << ToUtf8(step.race);
        EXPECT_EQ(ToUtf8(race.GetName()), step.expectedRace) << ToUtf8(step.race);
    }
}

TEST_F(EntityPrototypesTest, WithoutSelectableRacesTheRaceButtonChangesNothing)
{
    LoadData();
    for (bool isWrapped : {false, true})
    {
        EntityDefName race(u"PlayerTech");
        bool wrapped = isWrapped;
        system.GetAllDefNames().StepSelectableRace(wrapped, race, true);
        EXPECT_EQ(wrapped, isWrapped);
        EXPECT_EQ(race, EntityDefName(u"PlayerTech"));
    }
}

TEST_F(EntityPrototypesTest, APrototypeOfTwoKindsIsListedByTheFirstInTheFixedOrder)
{
    // IPlanet stands first here, yet the entity must land among the capital ships: the system's
    // own order decides, not the order of the answers. Lane answers IPlanet alone and shows that
    // such a type does reach the planets.
    StandIn::answers[EntityType::Weapon] = {EntityInterface::IPlanet, EntityInterface::ICapitalShip};
    StandIn::answers[EntityType::PlanetConnection] = {EntityInterface::IPlanet};
    WriteWholeFile(workingFolder / "GameInfo/Both.entity", "TXT\nentityType \"Weapon\"\n");
    WriteWholeFile(workingFolder / "GameInfo/Lane.entity", "TXT\nentityType \"PlanetConnection\"\n");
    LoadData();

    EXPECT_THAT(GetTexts(system.GetAllDefNames().capitalShips), ElementsAre("Both"));
    EXPECT_THAT(GetTexts(system.GetAllDefNames().planets), ElementsAre("Lane"));
}

TEST_F(EntityPrototypesTest, AnOwnedPrototypeBelongsToThePlayerOfTheLastLookup)
{
    EntityPool::Get().Register(EntityType::PlanetConnection, EntityClass::Of<OwnedStandIn>());
    WriteWholeFile(workingFolder / "GameInfo/Lane.entity", "TXT\nentityType \"PlanetConnection\"\n");
    LoadData();
    const EntityDefName lane(u"lane");

    // The lookup writes the player into the prototype. The second lookup names no player and
    // resets the index from 3 to -1, so an index holds only until the next lookup of the same
    // entity.
    EXPECT_EQ(system.ResolveDefName(lane, 3)->GetIPlayerOwned()->GetPlayerIndex(), 3);
    EXPECT_EQ(system.ResolveDefName(lane)->GetIPlayerOwned()->GetPlayerIndex(), -1);
}

TEST_F(EntityDataTest, EmpireWindowNodesAreHandedOutAndTakenBack)
{
    LoadData();
    EmpireWindowNodeEntitySystemHelper& nodes = system.GetEmpireWindowNodes();
    ASSERT_EQ(nodes.GetFreeCount(), 100);

    std::vector<Entity*> acquired;
    // One call more than the 100 free nodes: the last finds none free and must still give a node,
    // so 101 end up in use.
    for (int count = 0; count < 101; ++count)
        acquired.push_back(nodes.AcquireNode(nullptr));
    EXPECT_EQ(nodes.GetFreeCount(), 0);
    EXPECT_EQ(nodes.GetInUseCount(), 101);
    EXPECT_EQ(GetNameOf(acquired.back()), "EmpireWindowNode");
    EXPECT_EQ(acquired.back()->GetID(), -1);

    // Node 3 is released twice, and the second release must not add it again, or one node could go
    // to two users. The free count is therefore 2, not 3.
    nodes.ReleaseNode(*acquired[7]);
    nodes.ReleaseNode(*acquired[3]);
    nodes.ReleaseNode(*acquired[3]);
    EXPECT_EQ(nodes.GetFreeCount(), 2);
    // Nodes are handed out again in the order of their release, 7 before 3, which brings the count
    // in use from 99 back to 101.
    EXPECT_EQ(nodes.AcquireNode(nullptr), acquired[7]);
    EXPECT_EQ(nodes.AcquireNode(nullptr), acquired[3]);
    EXPECT_EQ(nodes.GetInUseCount(), 101);
}

TEST_F(EntityPrototypesTest, WithoutADefinitionOfTheNodesNoNodeIsHandedOut)
{
    LoadData();
    // The definition of EmpireWindowNode comes with the game's data, which this fixture does not
    // copy. AcquireNode then returns null, so a caller has to expect that.
    EXPECT_EQ(system.GetEmpireWindowNodes().GetFreeCount(), 0);
    EXPECT_EQ(system.GetEmpireWindowNodes().AcquireNode(nullptr), nullptr);
}

TEST_F(EntityDataTest, AShipsColonizeAbilityIsFoundInItsDefinition)
{
    LoadData();
    const ColonizeEntitySystemHelper& colonize = system.GetColonizeAbilities();

    EXPECT_EQ(colonize.FindColonizeAbilityName(*system.ResolveDefName(EntityDefName(u"FrigateTechColony"))),
              EntityDefName(u"AbilityTechFrigateColonize"));
    EXPECT_FALSE(
        colonize.FindColonizeAbilityName(*system.ResolveDefName(EntityDefName(u"FrigatePhaseSupport"))).IsSet());
    EXPECT_FALSE(colonize.FindColonizeAbilityName(*system.ResolveDefName(EntityDefName(u"PlayerTech"))).IsSet());
}

TEST_F(EntityDataTest, ANameOfNoDefinitionOrOfTheWrongKindIsInNoDerivedList)
{
    LoadData();
    PlayerDefEntities race;
    // Of these names the first is a frigate, the second has no definition, the third is empty and
    // the fourth is a capital ship. The build must keep the first, and of the rest it reports the
    // unknown name alone.
    for (StringView name : {u"FrigateTechLight", u"NoSuchFrigate", u"", u"CapitalShipTechCarrier"})
        race.frigateInfo.pages[0].PushBack(EntityDefName(name));
    for (StringView name : {u"FrigateTechScout", u"PlanetModuleTechCannon"})
        race.planetModuleInfo.pages[1].PushBack(EntityDefName(name));
    // ResearchArtifactCore is listed here and is also among the artifacts that the build adds. It
    // keeps its place from the race's list, and ResearchArtifactBeacon, which is not listed, goes
    // after it.
    race.researchInfo.subjects = {EntityDefName(u"FrigateTechScout"), EntityDefName(u"ResearchTechCombatArmor"),
                                  EntityDefName(u"ResearchArtifactCore")};
    race.BuildFrigateLists(system);
    race.BuildPlanetModuleLists(system);
    race.BuildResearchLists(system);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchFrigate")));

    EXPECT_THAT(GetTexts(race.frigateInfo.allFrigates), ElementsAre("FrigateTechLight"));
    EXPECT_THAT(GetTexts(race.frigateInfo.frigatesOnPages), ElementsAre("FrigateTechLight"));
    EXPECT_THAT(GetTexts(race.planetModuleInfo.allModules), ElementsAre("PlanetModuleTechCannon"));
    EXPECT_THAT(GetTexts(race.researchInfo.researchableSubjects),
                ElementsAre("ResearchTechCombatArmor", "ResearchArtifactCore", "ResearchArtifactBeacon"))
        << "an artifact that the race lists comes once";
    EXPECT_EQ(race.researchInfo.subjects.GetCount(), 3) << "the file's list stays as it was read";
}

TEST_F(EntityDataTest, EachRaceDerivesItsListsFromItsBuildPages)
{
    LoadData();
    // The derived lists are already filled here, because loading builds them; the test calls no
    // Build method itself.
    const PlayerDefEntities& tech =
        static_cast<const PlayerDef&>(*system.FindDefinition(EntityDefName(u"PlayerTech"))).race.entities;

    EXPECT_THAT(GetTexts(tech.capitalShipInfo.capitalShipsByRole[CapitalShipRoleType::Colony]),
                ElementsAre("CapitalShipTechBattleship"));
    EXPECT_THAT(GetTexts(tech.fighterTypes), ElementsAre("FighterTechCombat", "FighterTechBomber"));

    const PlayerDefEntities::FrigateInfo& frigates = tech.frigateInfo;
    EXPECT_EQ(frigates.frigatesOnPages.GetCount(), 11);
    // Skipping 9 entries leaves these four, so the race has 13 frigates in all, two more than the
    // 11 on its pages.
    EXPECT_THAT(std::vector(frigates.allFrigates.begin() + 9, frigates.allFrigates.end()),
                ElementsAre(EntityDefName(u"FrigateTechCarrier"), EntityDefName(u"FrigateTechRaider"),
                            EntityDefName(u"FrigateTechTradeShip"), EntityDefName(u"FrigateTechRefineryShip")));
    EXPECT_THAT(GetTexts(frigates.frigatesByRole[FrigateRoleType::Cargo]),
                ElementsAre("FrigateTechTradeShip", "FrigateTechRefineryShip"));
    EXPECT_THAT(GetTexts(frigates.frigatesByRole[FrigateRoleType::Colony]), ElementsAre("FrigateTechColony"));

    EXPECT_EQ(tech.planetModuleInfo.allModules.GetCount(), 18);
    EXPECT_THAT(GetTexts(tech.planetModuleInfo.modulesByRole[PlanetModuleRoleType::Refinery]),
                ElementsAre("PlanetModuleTechRefinery"));

    const auto& byField = tech.researchInfo.subjectsByField;
    EXPECT_THAT(GetTexts(byField[ResearchField::Artifact]),
                ElementsAre("ResearchArtifactBeacon", "ResearchArtifactCore"));
    EXPECT_EQ(byField[ResearchField::Fleet].GetCount(), 12);
    // The 44 listed subjects and the 2 artifacts give the 46 below; the file's list itself does
    // not grow.
    EXPECT_EQ(tech.researchInfo.subjects.GetCount(), 44) << "as the file lists them";
    EXPECT_EQ(tech.researchInfo.researchableSubjects.GetCount(), 46) << "and the artifacts";
}

TEST_F(EntityDataTest, AFrigateIsOfTheRoleThatItsDefinitionGives)
{
    LoadData();
    // The predicate takes the prototype that a lookup gives, and must say no both to a frigate of
    // another role and to an entity that is no frigate.
    const IsFrigateOfRole isColony(FrigateRoleType::Colony);

    EXPECT_TRUE(isColony(system.ResolveDefName(EntityDefName(u"FrigateTechColony"))));
    EXPECT_FALSE(isColony(system.ResolveDefName(EntityDefName(u"FrigatePhaseSupport"))));
    EXPECT_FALSE(isColony(system.ResolveDefName(EntityDefName(u"PlayerTech"))));
}

TEST_F(EntityDataTest, TheDebugMenuItemResetsEveryCreateCount)
{
    LoadData();
    const EntityDef& definition = *system.FindDefinition(EntityDefName(u"Fleet"));
    // The counter can be raised through a const definition. Two calls make it nonzero, so that the
    // zero at the end comes from the menu item and not from the start.
    definition.CountCreatedEntity();
    definition.CountCreatedEntity();

    ResetEntityCreateCountsDebugMenuItem item;
    EXPECT_EQ(ToUtf8(item.GetLine().View()), "Reset Entity Create Counts");
    item.Activate(true);
    EXPECT_EQ(definition.GetCreateCount(), 0);
}

} // namespace
} // namespace Velk
