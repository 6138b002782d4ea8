/*
 * Checks the rows that describe a planet on an info card, by building them for a planet in a test
 * galaxy and comparing the transcript, turned into lines of text, with the expected ones. A test
 * creates a planet, changes its state through the entity's parts, then calls either Describe or
 * one of the functions that add a single group of rows. What appears depends on the visibility
 * passed in and on who is watching, so the viewer must be set before the rows are built. A mark
 * after a value or text tells its colour: "+" is good news for the viewer, "-" is bad, and "~" is
 * the subValue colour. The viewer and the debug switch are global, and the fixture puts them back
 * when it is destroyed.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/PlanetDetailsCard.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetArtifacts.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"
#include "game/planets/bonuses/PlanetBonuses.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/ShipsTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The planet details of one planet, built as the entity card builds them, and read as lines of words. The interface
/// gives the rows their fonts, so that they have heights and the gaps that follow only what was added are told apart.
class PlanetDetailsCardTest : public ShipsTest, public ScriptedInterface
{
protected:
    PlanetDetailsCardTest()
    {
        StartInterface();
        HUDColor::Get().Load();
        def.fontDefault = FontId::ListItem;
        // Every race may research the artifacts, which the data lists for none: the players of these tests list one.
        const EntityDef& tech = *EntitySystem::Get().ResolveDefinition(EntityDefName(u"PlayerTech"));
        // The cast writes into the definition that the entity system hands out, not into a copy,
        // so whoever resolves PlayerTech afterwards sees the added subject. The inner cast relies
        // on that name standing for a PlayerDef.
        const_cast<PlayerDef&>(static_cast<const PlayerDef&>(tech))
            .race.entities.researchInfo.researchableSubjects.PushBack(EntityDefName(u"ResearchArtifactBeacon"));
        // The players come after the change above, so that their race already lists the artifact
        // when they are made.
        AddPlayers();
        def.categoryGapHeight = 6;
        def.stringInfoIconSizeDefault = {16, 16};
        // Player 0 watches unless a test says otherwise. A planet created for player 0 is
        // therefore the viewer's own, and one created for player 1 belongs to an enemy.
        SetLocalPlayer(0);
    }

    // Runs even when a test stops at a failed ASSERT, so the global state is put back in that case
    // too. With the switch left on, a later test would see bonuses that its viewer has not
    // explored.
    ~PlanetDetailsCardTest() override
    {
        DebugSwitches::Get().allEntitiesVisible = false;
        LocalPlayer::Get().SetIndex(LocalPlayer::none);
    }

    // Who is watching is held in two places, the player system and LocalPlayer, and both must name
    // the same player for the rows to agree. The tests pass -1 for a viewer who is no player.
    void SetLocalPlayer(int index)
    {
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(index);
        LocalPlayer::Get().SetIndex(index);
    }

    /// The rows of the details, their colours marked.
    std::vector<std::string> Describe(Entity& planet, PlanetDetailsVisibility visibility)
    {
        // Every call of a test writes into the same transcript, so the rows of the previous call
        // have to go first. The lines are returned by value, and a test can keep those of one
        // viewer while it describes the planet to another.
        transcript.entries.clear();
        AddPlanetDetails({layout, planet, 1.0f}, visibility);
        return DescribeTranscript();
    }

    // Reads what is there without clearing it, for the tests that call the row functions directly.
    // They empty the entries themselves between two steps.
    std::vector<std::string> DescribeTranscript() const { return DescribeInfoCardInColours(transcript); }

    // Sets the flag in the record that the planet keeps for this one player; the other players'
    // records stay as they are. The planet needs an orbit body part and a record for the index.
    static void Explore(Entity& planet, int playerIndex)
    {
        planet.GetIOrbitBody()->GetPlayerInfo(playerIndex)->isExplored = true;
    }

    // The path whose stages tell how far the planet has been explored. The tests advance it to the
    // level that a bonus or an artifact needs, which is what makes these known to the owner.
    static PlanetUpgradePath& GetExploration(Entity& planet)
    {
        return planet.GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType::ArtifactLevel);
    }

    /// A bonus of the data on the planet, needing the level that the stream draws for it.
    IPlanetBonus& AddBonus(Entity& planet, std::string_view definition)
    {
        Entity& bonus = Create(definition);
        planet.GetIPlanet()->GetBonuses().AddBonus(bonus);
        // The constant seed draws the same level on each run. The tests still ask the bonus for
        // its level instead of writing the number down, so they hold whatever the draw gives.
        RandomStream random(7);
        bonus.GetIPlanetBonus()->PickUpgradeLevelNeeded(random);
        return *bonus.GetIPlanetBonus();
    }

    // Must stay above the three references, which are bound to its parts: members are initialised
    // in the order of their declaration, and a reference placed before it would be bound through
    // an object that does not exist yet.
    TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
    InfoCardDef& def = built.def;
    InfoCardTranscript& transcript = built.transcript;
    InfoCardLayout& layout = built.layout;
};

TEST_F(PlanetDetailsCardTest, AnOwnPlanetInSightShowsItsStateSlotsAndAsteroidsAndNoRefusal)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    IPlanet& part = *planet.GetIPlanet();
    // Half the allegiance has to come out as 50%, and 700.4 health as 700, without its fraction.
    part.SetAllegiance(0.5f);
    part.SetHealth(700.4f);
    const std::vector<std::string> lines = Describe(planet, PlanetDetailsVisibility::Visible);

    // Terran's first stages: 1,400 health, 10 civilian and 6 tactical slots; its exploration of three stages is at 0.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "row IDSPlanetInfoCardAllegianceStatus [50%]");
    EXPECT_EQ(lines[1], "gap");
    EXPECT_EQ(lines[2], "row IDS_PLANETDETAILSINFOCARD_PLANETHEALTH [700] [1400]");
    // Only the start of this row and the next is compared, as the test sets neither population nor
    // tax rate. A backward search from position 0 can match nowhere but at 0, so a result of 0
    // means that the line begins with the text.
    EXPECT_EQ(lines[3].rfind("row IDS_PLANETDETAILSINFOCARD_PLANETPOPULATION [", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("row IDS_PLANETDETAILSINFOCARD_TAXRATE [", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "gap");
    EXPECT_EQ(lines[6], "row IDS_PLANETDETAILSINFOCARD_MODULESLOTS [tactical] [0]! [6]");
    EXPECT_EQ(lines[7], "row IDS_PLANETDETAILSINFOCARD_MODULESLOTS [civilian] [0]! [10]");
    EXPECT_EQ(lines[8], "row IDS_PLANETUPGRADEINFOCARD_ARTIFACTLEVEL [0%]");
    // The line of this row carries no colour mark, so the colour is taken from the transcript's
    // first entry itself.
    EXPECT_EQ(HUDColor::Get().GetHullColor(0.5f, 1.0f), transcript.entries[0].valueColours[0])
        << "half the allegiance in the middle of the hull colours";

    // Each asteroid, mined by nobody yet, has its rate in the subValue colour.
    std::vector<std::string> asteroids;
    for (const std::string& line : lines)
        if (line.rfind("row IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID ", 0) == 0)
            asteroids.push_back(line);
    // The expected number comes from the planet's own resources, because the test does not choose
    // how many asteroids it gets. The check for an empty list keeps the loop after it from passing
    // without having looked at a line.
    EXPECT_EQ(int(asteroids.size()), part.GetResources().GetResourceAsteroids().GetCount());
    ASSERT_FALSE(asteroids.empty());
    for (const std::string& line : asteroids)
        EXPECT_EQ(line.substr(line.size() - 1), "~") << line;
    EXPECT_EQ(lines.back(), "gap");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("CANNOTCOLONIZE"), std::string::npos) << "the owner is told no refusal";
}

TEST_F(PlanetDetailsCardTest, AnUnownedPlanetTellsWhyItCannotBeColonizedAndOnlyWhatNeedsNoOwner)
{
    Entity& wormhole = CreatePlanetWithResources("PlanetWormhole", -1);
    // Player 0, who is watching, has explored the wormhole, while nobody owns it (-1). The refusal
    // is thus told to a viewer who knows the planet.
    Explore(wormhole, 0);
    const std::vector<std::string> lines = Describe(wormhole, PlanetDetailsVisibility::Visible);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "text- Wormhole planets cannot be colonized.") << "the type's name goes into the refusal";
    EXPECT_EQ(lines[1], "gap");
    // The tactical and the civilian slots share one id, so MODULESLOTS rules out both rows.
    for (const std::string& line : lines)
        for (const char* ownersOnly : {"ALLEGIANCE", "PLANETHEALTH", "POPULATION", "TAXRATE", "MODULESLOTS"})
            EXPECT_EQ(line.find(ownersOnly), std::string::npos) << line;
}

TEST_F(PlanetDetailsCardTest, APlanetFallingToCultureWarnsItsOwnerAndCheersAnEnemy)
{
    // Above the allegiance of its distance from home the planet loses allegiance by itself; the warning is raised to
    // reach it.
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 1);
    IPlanet& part = *planet.GetIPlanet();
    GameplayConstantsSystem::Get().planetData.planetCultureTakeOverPercWarning = 1.1f;
    part.SetHomePlanetDistance(0);
    part.SetAllegiance(1.05f);
    // The rate is worked out by the update, so the distance and the allegiance have to be set
    // before it. With 1.05 the allegiance lies under the raised warning of 1.1.
    part.Update(0.5f, GetGalaxy().GetPlayerSystem(), GetGalaxy().GetPlanetSystem().GetNotices());
    // Ends the test here if the planet is not losing allegiance, since the rows below are about
    // one that is.
    ASSERT_LT(part.GetAllegianceRate(), 0.0f);

    // The planet belongs to player 1, so this viewer is the owner and reads the loss as bad news.
    // Player 0 then gets another row for the same planet, coloured as good news.
    SetLocalPlayer(1);
    const std::vector<std::string> owner = Describe(planet, PlanetDetailsVisibility::Visible);
    ASSERT_GE(owner.size(), 2u);
    EXPECT_EQ(owner[0], "row IDS_PLANETDETAILSINFOCARD_CULTURETAKEOVERSTATUS_ALMOSTLOSTFRIENDLY-");
    EXPECT_EQ(owner[1], "gap");

    SetLocalPlayer(0);
    const std::vector<std::string> enemy = Describe(planet, PlanetDetailsVisibility::Visible);
    EXPECT_NE(
        std::find(enemy.begin(), enemy.end(), "row IDS_PLANETDETAILSINFOCARD_CULTURETAKEOVERSTATUS_ALMOSTLOSTENEMY+"),
        enemy.end());
}

TEST_F(PlanetDetailsCardTest, WhatTheViewerExploredOnceItStillKnowsAndOfAnUnexploredPlanetNothing)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 1);
    // The viewer, player 0, does not own the planet. With Explored, the rows that need present
    // sight are left out, while the asteroids, counted below against the planet's resources, all
    // stay.
    const std::vector<std::string> explored = Describe(planet, PlanetDetailsVisibility::Explored);
    for (const std::string& line : explored)
        for (const char* seenOnly : {"ALLEGIANCE", "PLANETHEALTH", "POPULATION", "TAXRATE", "MODULESLOTS"})
            EXPECT_EQ(line.find(seenOnly), std::string::npos) << line;
    std::size_t asteroids = 0;
    for (const std::string& line : explored)
        if (line.rfind("row IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID ", 0) == 0)
            ++asteroids;
    EXPECT_EQ(int(asteroids), planet.GetIPlanet()->GetResources().GetResourceAsteroids().GetCount());

    EXPECT_EQ(Describe(planet, PlanetDetailsVisibility::Unexplored), std::vector<std::string>{})
        << "nothing, and no gap for nothing";
}

TEST_F(PlanetDetailsCardTest, ABonusShowsOnceExploredToItsLevelOrWhileEverythingIsVisible)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    const IPlanetBonus& bonus = AddBonus(planet, "PlanetBonusRichVeins");
    // Advances exactly as many stages as the bonus needs and no further, so reaching the level is
    // enough to show it.
    GetExploration(planet).AdvanceStages(bonus.GetUpgradeLevelNeeded());
    // Rich veins: a quarter more metal.
    const std::vector<std::string> bonusLines = {"row IDS_PLANETDETAILSINFOCARD_PLANETBONUS [] [Rich Veins]",
                                                 "row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Metal income] [25%]+",
                                                 "gap"};
    const std::vector<std::string> owner = Describe(planet, PlanetDetailsVisibility::Visible);
    // The search wants the three lines next to each other and in this order, closing gap included,
    // but leaves open what stands before and after them.
    EXPECT_NE(std::search(owner.begin(), owner.end(), bonusLines.begin(), bonusLines.end()), owner.end());

    SetLocalPlayer(1);
    const std::vector<std::string> stranger = Describe(planet, PlanetDetailsVisibility::Explored);
    EXPECT_EQ(std::search(stranger.begin(), stranger.end(), bonusLines.begin(), bonusLines.end()), stranger.end())
        << "a player who explored nothing of it does not know the bonus";
    // The visibility stays Explored and the viewer stays player 1, so the switch alone brings the
    // bonus back.
    DebugSwitches::Get().allEntitiesVisible = true;
    const std::vector<std::string> developer = Describe(planet, PlanetDetailsVisibility::Explored);
    EXPECT_NE(std::search(developer.begin(), developer.end(), bonusLines.begin(), bonusLines.end()), developer.end());
}

TEST_F(PlanetDetailsCardTest, ABonusValueShowsItsMagnitudeInItsDisplayAndItsSignAsTheColour)
{
    // The definition is filled in by hand and never attached to a planet. The planet below only
    // completes the context that the functions ask for.
    IPlanetBonusDefinition bonus;
    // Each value shows a rule of its display: -1.5 is written as 1.5, with the sign left to the
    // colour; 20.7 is cut down to 20; 0.135 is 13.5 percent and rounds to 14%. The two
    // constructors are the exception that writes its sign, as +2.
    bonus.floatBonuses[PlanetBonusType::AdditiveTaxIncome] = -1.5f;
    bonus.floatBonuses[PlanetBonusType::AdditivePopulation] = 20.7f;
    bonus.floatBonuses[PlanetBonusType::ModuleBuildRatePerc] = 0.135f;
    bonus.intBonuses[PlanetIntBonusType::ModuleConstructors] = 2;
    bonus.intBonuses[PlanetIntBonusType::SpacePonies] = 3;
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    const PlanetInfoCardContext context{layout, planet, 1.0f};
    AddPlanetBonusValueLine(context, bonus, PlanetBonusType::AdditiveTaxIncome, u"IDSPlanetBonusValueAdditiveTaxIncome",
                            NumberDisplayType::OneDecimal);
    AddPlanetBonusValueLine(context, bonus, PlanetBonusType::AdditivePopulation,
                            u"IDSPlanetBonusValueAdditivePopulation", NumberDisplayType::Floor);
    AddPlanetBonusValueLine(context, bonus, PlanetBonusType::ModuleBuildRatePerc,
                            u"IDSPlanetBonusValueModuleBuildRatePerc", NumberDisplayType::Percent);
    // The metal income was not given a value above, so this call must add no row at all.
    AddPlanetBonusValueLine(context, bonus, PlanetBonusType::MetalIncomePerc, u"IDSPlanetBonusValueMetalIncomePerc",
                            NumberDisplayType::Percent);
    AddPlanetBonusModuleConstructorsLine(context, bonus);
    EXPECT_EQ(DescribeTranscript(),
              (std::vector<std::string>{"row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Tax income per second] [1.5]-",
                                        "row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Population] [20]+",
                                        "row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Module build rate] [14%]+",
                                        "row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Module constructors] [+2]+"}))
        << "a bonus of nothing has no row, nor have the space ponies";
}

TEST_F(PlanetDetailsCardTest, AnArtifactIsNamedOnceExploredToItsLevelAndOnlyHintedAtBefore)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    GetPlayer(0).GetResearch().CreateSubjects();
    PlanetArtifacts& artifacts = planet.GetIPlanet()->GetArtifacts();
    // The artifact lies at level 1, so a single stage of exploration, made further down, is enough
    // to reach it.
    artifacts.SetArtifact(EntityDefName(u"ResearchArtifactBeacon"), 1);
    const PlanetInfoCardContext context{layout, planet, 1.0f};
    AddPlanetArtifactLines(context);
    EXPECT_EQ(DescribeTranscript(), std::vector<std::string>{}) << "nobody has found it";

    GetExploration(planet).AdvanceStages(1);
    // Player 0 is the one who explores. The artifact is then known to this player by name, while
    // player 1, set as the viewer next, is told only that something was found.
    artifacts.OnExplored(0, 1, false, GetGalaxy().GetPlanetSystem().GetNotices());
    SetLocalPlayer(1);
    transcript.entries.clear();
    // The context is the one from the start of the test and yet gives other rows, because the
    // viewer is looked up at the time of the call and is not part of it.
    AddPlanetArtifactLines(context);
    EXPECT_EQ(
        DescribeTranscript(),
        (std::vector<std::string>{
            "text- " + ToUtf8(StringSystem::Get().GetString(u"IDS_PLANETDETAILSINFOCARD_UNKNOWNARTIFACT")), "gap"}))
        << "another player hears only that it was found";

    SetLocalPlayer(0);
    transcript.entries.clear();
    AddPlanetArtifactLines(context);
    const std::vector<std::string> known = DescribeTranscript();
    ASSERT_EQ(known.size(), 3u);
    // Name and description are fetched from the string system, so a change of their wording does
    // not break the test.
    EXPECT_EQ(known[0], "row IDS_PLANETDETAILSINFOCARD_PLANETBONUS [] [" +
                            ToUtf8(StringSystem::Get().GetString(u"IDS_RESEARCH_ARTIFACTBEACON_NAME")) + "]+");
    EXPECT_EQ(known[1], "text! " + ToUtf8(StringSystem::Get().GetString(u"IDS_RESEARCH_ARTIFACTBEACON_DESCRIPTION")));
}

TEST_F(PlanetDetailsCardTest, WithoutALocalPlayerNothingThatNeedsOneIsShown)
{
    Entity& wormhole = CreatePlanetWithResources("PlanetWormhole", -1);
    Explore(wormhole, 0);
    // Player 0 has explored the wormhole, which is enough for a refusal while this player watches.
    // With no viewer, the refusal, the exploration row and the colour of a friend's asteroid have
    // nobody to refer to and must stay away.
    SetLocalPlayer(-1);
    for (const std::string& line : Describe(wormhole, PlanetDetailsVisibility::Visible))
    {
        EXPECT_EQ(line.find("CANNOTCOLONIZE"), std::string::npos) << line;
        EXPECT_EQ(line.find("ARTIFACTLEVEL"), std::string::npos) << line;
        EXPECT_EQ(line.find("]+"), std::string::npos) << "no asteroid is anyone's friend: " << line;
    }
}

} // namespace
} // namespace Velk
