/*
 * Checks the info cards of the interface's buttons, which describe an action, its keys and the
 * state it would change, in a game with a running HUD. A test prepares settings, key bindings, the
 * selection or queued upgrades, has a card shown in the one DetailedInfoCardWindow and compares
 * its transcript line by line. A card is made from the state at the moment it is shown, so the
 * state has to be set first and the card shown again after each change. Many tests turn
 * ShowUserInputOnInfoCards off, which removes the key rows with their gap and leaves only the rows
 * under test.
 */
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/empire/EmpireWindowSelectionKind.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/IPlanet.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/squads/ISquadOwnerDefinition.h"
#include "tests/support/HudGame.h"
#include "tests/support/InfoCardLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using enum UserInputID;

// The lines read here come without colour marks, so these tests compare the rows and their values
// but not how they are coloured.
class UserInputActionInfoCardTest : public HudGame
{
protected:
    // A button with a single action leaves the right one Invalid. Each call replaces the card in
    // the shared window, and the lines returned are the caller's own, so they outlive the next
    // call.
    std::vector<std::string> ShowActionCard(UserInputID left, UserInputID right = Invalid)
    {
        DetailedInfoCardWindow::Get().Show(InitUserInputActionInfoCardSubject(left, right));
        return DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    }

    std::vector<std::string> ShowEntityCard(Entity* entity)
    {
        DetailedInfoCardWindow::Get().Show(InitEntityInfoCardSubject(entity));
        return DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    }

    // Formats the bindings as they are now, so an expected row built from this follows a call of
    // Bind and does not depend on how a key is written.
    static std::string Keys(UserInputID input) { return ToUtf8(UserInputSystem::Get().FormatMappings(input).View()); }

    // Rebinding takes two steps: the first names the action, the second delivers the key to it.
    // The function returns nothing because ASSERT_TRUE needs that, and a failure leaves only this
    // function, not the test that called it.
    static void Bind(UserInputID input, Key key)
    {
        UserInputSystem::Get().BeginRebinding(input);
        ASSERT_TRUE(UserInputSystem::Get().FinishRebinding({InputDevice::Keyboard, int(key)}));
    }

    void SelectOnly(Entity& entity)
    {
        Selection::Get().SelectOnly(&entity);
        // The frame lets the HUD take in the new selection before a card is asked for.
        RunFrame();
    }

    // Looks among the subjects of player 0 only. The tests check the result for null before they
    // use it.
    Entity* FindResearchSubject(StringView name)
    {
        return GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetResearch().FindResearchSubject(
            EntityDefName(name));
    }
};

TEST_F(UserInputActionInfoCardTest, TheKeyRowsNameTheSlotsTwoActionsBoundOrNot)
{
    // A frigate slot builds on the left click and cancels on the right; neither has a key by default.
    EXPECT_EQ(ShowActionCard(BuildFrigate3, CancelBuildFrigate3),
              (std::vector<std::string>{"row IDS_INFOCARD_STRINGINFO_USERINPUT0_EMPTYMAPPING [Build]",
                                        "row IDS_INFOCARD_STRINGINFO_USERINPUT1_EMPTYMAPPING [Cancel build]", "gap"}));

    // With a key bound, a row changes its id from EMPTYMAPPING to MAPPING and gains a second
    // value, the key. The numbers 0 and 1 in the ids tell the left click from the right one.
    Bind(BuildFrigate3, Key::Digit3);
    Bind(CancelBuildFrigate3, Key::Digit4);
    // An empty key text would make the expected rows agree with a card that shows no key, so the
    // binding is confirmed first.
    ASSERT_FALSE(Keys(BuildFrigate3).empty());
    EXPECT_EQ(ShowActionCard(BuildFrigate3, CancelBuildFrigate3),
              (std::vector<std::string>{
                  "row IDS_INFOCARD_STRINGINFO_USERINPUT0_MAPPING [Build] [" + Keys(BuildFrigate3) + "]",
                  "row IDS_INFOCARD_STRINGINFO_USERINPUT1_MAPPING [Cancel build] [" + Keys(CancelBuildFrigate3) + "]",
                  "gap"}));

    // An action without a label shows its key alone, and the other action of a button only where it has a label.
    EXPECT_EQ(ShowActionCard(OpenGameMenuScreen, Stop),
              (std::vector<std::string>{"title Game Menu", "gap",
                                        "text Save, load or leave the game, and change the options.", "gap",
                                        "row IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL [F10]", "gap"}));

    // This card consists of key rows alone, so turning them off has to leave it entirely empty.
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    EXPECT_TRUE(ShowActionCard(BuildFrigate3, CancelBuildFrigate3).empty()) << "no key rows and no gap";
}

TEST_F(UserInputActionInfoCardTest, TheStateRowsShowWhatTheToggleWouldChange)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    // The card tells the value the setting has now, "off", and not the one that a click would
    // bring.
    Settings::Get().SetBool(SettingKey::ShowNames, false);
    const std::vector<std::string> names = ShowActionCard(ToggleShowNames);
    EXPECT_EQ(names, (std::vector<std::string>{"row IDS_INFOCARD_STRINGINFO_SETTINGVALUE [off]", "gap"}));

    Settings::Get().SetBool(SettingKey::IsCameraZoomToCursor, true);
    // This card has a title and a gap first, so its state row is the third line. The size is
    // checked before the lines are accessed by index.
    const std::vector<std::string> zoom = ShowActionCard(CameraToggleZoomToCursor);
    ASSERT_GE(zoom.size(), 4u);
    EXPECT_EQ(zoom[0], "title Zoom to Cursor");
    EXPECT_EQ(zoom[2], "row IDS_INFOCARD_CAMERA_ZOOMTOCURSOR [on]");
    // The setting itself stays true while Shift is held, and still the card says "off": the row
    // shows the setting combined with the key, which is what the wheel would do at this moment.
    PressKey(Key::LeftShift);
    EXPECT_EQ(ShowActionCard(CameraToggleZoomToCursor)[2], "row IDS_INFOCARD_CAMERA_ZOOMTOCURSOR [off]")
        << "Shift inverts what a turn of the wheel does";
    // Shift would otherwise count as held for the cards that follow.
    ReleaseKey(Key::LeftShift);

    // The screenshot mode is on while the overlays are hidden; the title shows the top bar button's icon of now.
    const std::vector<std::string> shown = ShowActionCard(CameraToggleScreenShotMode);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "title Screenshot Mode");
    EXPECT_EQ(shown[2], "row IDS_INFOCARD_SCREENSHOTMODESTATUSSTRING [off]");
    // The first call hides the overlays, which turns the mode on, and the second one further down
    // brings them back for the rest of the test.
    Settings::Get().ToggleOverlaySettings();
    EXPECT_EQ(ShowActionCard(CameraToggleScreenShotMode)[2], "row IDS_INFOCARD_SCREENSHOTMODESTATUSSTRING [on]");
    Settings::Get().ToggleOverlaySettings();

    // The instant zooms' keys, from the default bindings.
    EXPECT_EQ(ShowActionCard(CameraZoomIn),
              (std::vector<std::string>{"row IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT0 [F5]",
                                        "row IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT1 [F6]",
                                        "row IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT2 [F7]", "gap"}));
}

TEST_F(UserInputActionInfoCardTest, TheLevelPurchaseCardPricesNoLevelPastTheLast)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    // The frame runs between creating the ship and selecting it, so that the selection is made
    // from a ship the game has already taken up.
    RunFrame();
    SelectOnly(*ship);
    ICapitalShip& part = *ship->GetICapitalShip();

    // Level 9 of 10 shown, with the last level asked for and not yet bought: its price shows, the last
    // UpgradePriceForNextLevel of Gameplay.constants. A level takes 35 s.
    part.SetExperienceLevel(8, false);
    // Levels count from 0 inside and from 1 on the card, so level 8 reads as 9. One pending change
    // asks for level 9, the tenth and last, which still has a price.
    part.AddPendingQueuedLevelChange(1);
    // The card is put together from pieces, since the cases below differ only in the price row
    // between the progress and the time.
    const std::vector<std::string> progress = {"row IDS_INFOCARD_CAPITALSHIPCURRENTLEVEL [9]", "gap",
                                               "row IDS_INFOCARD_CURRENTLYUPGRADING_STATUS [0%]", "gap"};
    const std::vector<std::string> time = {"row IDS_INFOCARD_UPGRADETIME [35]", "gap",
                                           "text Buys the capital ship's next level of experience.", "gap"};
    std::vector<std::string> card = ShowActionCard(PurchaseNextLevel);
    ASSERT_GE(card.size(), 4u);
    EXPECT_EQ(card[0], "title Train");
    std::vector<std::string> expected = progress;
    expected.push_back("row IDS_INFOCARD_UPGRADECOST [4400]");
    expected.insert(expected.end(), time.begin(), time.end());
    // The title and the gap after it are skipped, so the comparison starts at the third line.
    EXPECT_EQ(std::vector(card.begin() + 2, card.end()), expected);

    // One more asked for would be a level past the table's ten, which has no price.
    part.AddPendingQueuedLevelChange(1);
    // Now two levels are pending on top of level 8, which would lead to level 10 where 9 is the
    // last. The price row disappears, while progress and time stay as they were.
    card = ShowActionCard(PurchaseNextLevel);
    expected = progress;
    expected.insert(expected.end(), time.begin(), time.end());
    EXPECT_EQ(std::vector(card.begin() + 2, card.end()), expected);

    // Both pending changes are taken back, one call for each, before the ship is put at its last
    // level. Only the row that reports this level and its gap are compared then.
    part.RemoveOldestPendingQueuedLevelChange();
    part.RemoveOldestPendingQueuedLevelChange();
    part.SetExperienceLevel(9, false);
    card = ShowActionCard(PurchaseNextLevel);
    EXPECT_EQ(std::vector(card.begin() + 2, card.begin() + 4),
              (std::vector<std::string>{"row IDS_INFOCARD_STRINGINFO_CAPITALSHIPMAXLEVELREACHED", "gap"}));
}

TEST_F(UserInputActionInfoCardTest, TheUpgradeManagementCardListsTheStageOfEveryPath)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    SelectOnly(*GetHome());
    const PlanetUpgrade& upgrade = GetHome()->GetIPlanet()->GetUpgrade();
    std::vector<std::string> expected = {"title Planet Upgrades", "gap"};
    // The names stand in the order of PlanetUpgradePathType, because the loop uses the type as the
    // index. A new type needs its name at the same place, as the loop runs up to Count.
    const char* names[] = {"Population", "Civilian", "Tactical", "Home world", "Excavation", "Infrastructure"};
    for (int type = 0; type < int(PlanetUpgradePathType::Count); ++type)
    {
        // Both stages are read from the planet, so the test does not depend on the stages at which
        // the home starts.
        const PlanetUpgradePath& path = upgrade.GetPath(PlanetUpgradePathType(type));
        expected.push_back("row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [" + std::string(names[type]) + "] [" +
                           std::to_string(path.GetCurrentStage()) + "] [] [" + std::to_string(path.GetLastStage()) +
                           "]");
    }
    expected.insert(expected.end(),
                    {"gap", "text Improve the planet's population, slots, defenses and excavation.", "gap"});
    EXPECT_EQ(ShowActionCard(PlanetOpenUpgradeManagement), expected);
}

TEST_F(UserInputActionInfoCardTest, AnUpgradeButtonShowsTheNextStageOrTheLast)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    SelectOnly(*GetHome());
    // The reference is not const, because the test puts changes straight into the queue of this
    // path instead of buying them.
    PlanetUpgradePath& population = GetHome()->GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType::Population);
    // The home starts at stage 2 of 0 to 3 of the Terran path: 200 people growing 0.25 a second, then 270 and 0.30
    // for 950 credits, 275 metal and 160 crystal in 70 s. A growth of 0.25 shows as 0.2, rounded to the even digit.
    ASSERT_EQ(population.GetCurrentStage(), 2);
    const std::vector<std::string> head = {"title Population", "gap"};
    const std::vector<std::string> tail = {"gap", "text Raises the most people the planet holds, and so its taxes.",
                                           "gap"};
    // Adds the title in front and the description behind, so each case lists only the rows between
    // them. The rows are taken by value, which lets the function extend its own copy.
    const auto expect = [&](std::vector<std::string> rows) {
        rows.insert(rows.begin(), head.begin(), head.end());
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    };
    EXPECT_EQ(
        ShowActionCard(PlanetUpgradePopulation),
        expect({"row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The next stage can be queued]", "gap",
                "row IDS_INFOCARD_STRINGINFO_COST [950 275 160]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [70]",
                "gap", "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Maximum population] [200] [] [270]",
                "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Population growth] [0.2] [] [0.3]"}));

    // With the last stage asked for, there is nothing more to price: the last stage's values show alone.
    population.GetPendingQueuedChanges().PushBack(1);
    const std::vector<std::string> atEnd =
        expect({"row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The last stage is already queued]", "gap",
                "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_MAXSTAGE [Maximum population] [270]",
                "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_MAXSTAGE [Population growth] [0.3]"});
    EXPECT_EQ(ShowActionCard(PlanetUpgradePopulation), atEnd);
    // Two queued changes would lead from stage 2 to 4, past the end at 3. The card has to stop at
    // the last stage and show the same rows as before.
    population.GetPendingQueuedChanges().PushBack(1);
    EXPECT_EQ(ShowActionCard(PlanetUpgradePopulation), atEnd) << "more asked for than the path holds";
    population.GetPendingQueuedChanges().Clear();
}

TEST_F(UserInputActionInfoCardTest, ButtonsThatShowAnotherCardEndItWithTheirKeys)
{
    // A frigate slot of the grid shows the frigate's card, then the keys of its two clicks.
    Entity* frigate = EntitySystem::Get().ResolveDefName(EntityDefName(u"FrigateTechLight"), 0);
    ASSERT_NE(frigate, nullptr);
    // The options carry both actions of the button, which makes the entity's card end with the key
    // rows that an action card would show.
    DetailedInfoCardWindow::Get().Show(
        InitEntityInfoCardSubjectWithOptions(frigate, GetHome(), false, BuildFrigate3, CancelBuildFrigate3));
    const std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    ASSERT_GE(card.size(), 3u);
    // Only the end is compared, as the rows of the frigate itself are no matter of this test.
    EXPECT_EQ(std::vector(card.end() - 3, card.end()),
              (std::vector<std::string>{"row IDS_INFOCARD_STRINGINFO_USERINPUT0_EMPTYMAPPING [Build]",
                                        "row IDS_INFOCARD_STRINGINFO_USERINPUT1_EMPTYMAPPING [Cancel build]", "gap"}));

    // A selection button of the empire window ends with the key of its selection, which has no label.
    HUD::Get().GetWindow<EmpireWindowInfoCard>()->ShowSelectionButtonCard(
        u"Colony ships", nullptr, u"IDS_INFOCARD_PING_DESC", EmpireWindowSelectionKind::OwnedColonyShips);
    // The empire window's card lands in the same detailed window, so it is read back from there.
    const std::vector<std::string> selection = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    ASSERT_GE(selection.size(), 2u);
    // The expected row is built from this key, so the selection has to have one by default.
    ASSERT_FALSE(Keys(SelectOwnedColonyShips).empty());
    EXPECT_EQ(
        std::vector(selection.end() - 2, selection.end()),
        (std::vector<std::string>{
            "row IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL [" + Keys(SelectOwnedColonyShips) + "]", "gap"}));
}

TEST_F(UserInputActionInfoCardTest, TheRallyButtonTellsWhereThePlanetsNewShipsGo)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    const std::vector<std::string> head = {"title Rally Point", "gap",
                                           "text Click a place or a planet where the ships built here go.", "gap"};
    EXPECT_EQ(ShowActionCard(SetRallyPoint), head) << "without a planet there is no rally row, nor its gap";

    // Selecting the home gives the button a planet to speak of. It has no rally target yet, and
    // the card says so in a row of its own.
    SelectOnly(*GetHome());
    std::vector<std::string> expected = head;
    expected.insert(expected.end(), {"row IDS_INFOCARD_NORALLYPOINT", "gap"});
    EXPECT_EQ(ShowActionCard(SetRallyPoint), expected);

    // The home serves as its own target here, which is enough to have a name to show. The row is
    // expected to carry the name of the target entity.
    GetHome()->GetIPlanet()->SetRallyTarget(GetHome());
    expected = head;
    expected.insert(expected.end(),
                    {"row IDS_INFOCARD_CURRENTRALLYPOINT [" + ToUtf8(GetHome()->GetIName()->GetName()) + "]", "gap"});
    EXPECT_EQ(ShowActionCard(SetRallyPoint), expected);
}

/// The lines of the card from the first that begins with `first`, up to the end.
std::vector<std::string> From(const std::vector<std::string>& card, const std::string& first)
{
    // If no line begins with the text, the search ends at the end of the card and the result is an
    // empty list. The comparison in the test then fails with readable output.
    const auto found =
        std::find_if(card.begin(), card.end(), [&](const std::string& line) { return line.starts_with(first); });
    return {found, card.end()};
}

TEST_F(UserInputActionInfoCardTest, AResearchCardShowsItsModifierNowAndNextTheEntitiesItImprovesAndWhatItUnlocks)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    // Siege: bombing damage +0% at level 0 and 10% more a level, of two. Of the Tech ships only the battleship and
    // the siege frigate bomb, so they are named; the siege frigate is what it unlocks.
    Entity* siege = FindResearchSubject(u"ResearchTechCombatSiege");
    ASSERT_NE(siege, nullptr);
    // The part of the card below the modifier row. It must be the same in each case, because
    // queued levels change the modifier and nothing else here.
    const std::vector<std::string> rest = {"gap",
                                           "row IDS_RESEARCHINFOCARD_CAPITALSHIPSIMPROVED",
                                           "text Tech Battleship",
                                           "gap",
                                           "row IDS_RESEARCHINFOCARD_FRIGATESIMPROVED",
                                           "text Tech Siege Frigate",
                                           "gap",
                                           "row IDSResearchInfoCardUnlock [] [Tech Siege Frigate]",
                                           "gap",
                                           "text Orbital Bombardment, researched by the Tech.",
                                           "gap"};
    const auto expect = [&](const std::string& modifierRow) {
        std::vector<std::string> expected = {modifierRow};
        expected.insert(expected.end(), rest.begin(), rest.end());
        return expected;
    };
    // The prefix given to From also fits the unlock row, but the modifier row stands above it and
    // is found first.
    const std::string level0 = "row IDSResearchInfoCardModifierValue [Bombing damage] [] [] [10%]";
    EXPECT_EQ(From(ShowEntityCard(siege), "row IDSResearchInfoCard"), expect(level0))
        << "nothing at level 0, and 10% after it";

    // The levels that the local player has asked for count, the last one showing the highest value alone.
    DynamicVector<int>& pending = siege->GetIResearchSubject()->GetPendingQueuedLevels();
    // One queued level counts as reached: the card shows the 10% of level 1 as the value now and
    // the 20% of level 2 as the next.
    pending.PushBack(1);
    EXPECT_EQ(From(ShowEntityCard(siege), "row IDSResearchInfoCard"),
              expect("row IDSResearchInfoCardModifierValue [Bombing damage] [10%] [] [20%]"));
    // With two queued levels the subject is at its last, 2, so there is no next value and the row
    // for the highest level takes over with 20%.
    pending.PushBack(1);
    EXPECT_EQ(From(ShowEntityCard(siege), "row IDSResearchInfoCard"),
              expect("row IDSResearchInfoCardModifierValueAtMaxLevel [Bombing damage] [20%]"));

    // While the server role passes on, the simulation's own levels show.
    network.isMigrating = true;
    EXPECT_EQ(From(ShowEntityCard(siege), "row IDSResearchInfoCard"), expect(level0));
    network.isMigrating = false;
}

TEST_F(UserInputActionInfoCardTest, TheResearchButtonListsTheLabsAndTheQueueOfTheLocalPlayerAlone)
{
    // A new Tech player has no labs of either field yet; one level of siege research is bought.
    Entity* siege = FindResearchSubject(u"ResearchTechCombatSiege");
    ASSERT_NE(siege, nullptr);
    // The level is bought through the subject itself, unlike in the test above, where entries are
    // put into the pending list by hand.
    siege->GetIResearchSubject()->QueueLevelUpgrade();
    // The key rows stay on in this test, so each of the two cards ends with the key of the screen
    // and its gap.
    const std::vector<std::string> card = ShowActionCard(OpenResearchScreen);
    EXPECT_EQ(From(card, "row IDS_INFOCARD_RESEARCHLABCOUNT"),
              (std::vector<std::string>{"row IDS_INFOCARD_RESEARCHLABCOUNT [Tech Military Lab] [0]",
                                        "row IDS_INFOCARD_RESEARCHLABCOUNT [Tech Civic Lab] [0]", "gap",
                                        "row IDS_RESEARCHINFOCARD_QUEUEDRESEARCHSUBJECTSTATUS [Orbital Bombardment] []",
                                        "gap", "row IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL [F1]", "gap"}))
        << "without labs the level cannot progress, so it shows no progress";

    // In a playback of a seat that nobody plays, there is no skin for the icon and no player to list.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    EXPECT_EQ(
        ShowActionCard(OpenResearchScreen),
        (std::vector<std::string>{"text Buy research levels for your empire's combat, non-combat, fleet and "
                                  "artifact fields.",
                                  "gap", "row IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL [F1]", "gap"}));
    // Makes player 0 the active one again, as it was before the playback case.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
}

TEST_F(UserInputActionInfoCardTest, TheSquadRowsOfTheSelectedOwnersStopAtTwentyFourAndTellOfTheRest)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    std::vector<Entity*> carriers;
    // Together the two carriers have 25 squads, one more than the 24 rows allowed. Neither passes
    // the limit alone, so the overflow can come only from counting over the whole selection.
    for (const int squadCount : {20, 5})
    {
        Entity* carrier = PlanetCapitalShipManagement::SpawnShip(
            EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(), PlanetModuleRoleType::CapitalShipFactory, nullptr);
        ASSERT_NE(carrier, nullptr);
        ISquadOwner& owner = *carrier->GetISquadOwner();
        for (int index = 0; index < squadCount; ++index)
        {
            // All squads are of the owner's first type, which its definition must have. This is
            // why the actions ending in 0 find them and the one ending in 1 finds none.
            Entity* squad = GetGalaxy().CreateEntity(owner.GetSquadOwnerDefinition().squadTypes[0].squad);
            ASSERT_NE(squad, nullptr);
            owner.AttachSquad(*squad);
        }
        carriers.push_back(carrier);
    }
    // New entities wait until they are flushed, so this comes after the last squad is created and
    // before the carriers are selected.
    GetGalaxy().FlushAddedEntities();
    Selection::Get().SelectOnly(carriers[0]);
    Selection::Get().Add(*carriers[1]);
    RunFrame();

    // Counts the squad rows of a card and its overflow rows. The space after the id keeps a longer
    // id with the same beginning from being counted, and each comparison adds 1 when it is true
    // and 0 when not.
    const auto countRows = [&](UserInputID action, const std::string& rowId) {
        int rows = 0;
        int overflow = 0;
        for (const std::string& line : ShowActionCard(action))
        {
            rows += line.starts_with("row " + rowId + " ");
            overflow += line == "row IDSEconomyInfoCardIndividualPlanetIncomeOverflow";
        }
        return std::pair{rows, overflow};
    };
    EXPECT_EQ(countRows(SquadOwnerLaunchAll0, "IDS_INFOCARD_SQUADOWNER_SQUADISDOCKEDSTATUS"), std::pair(24, 1))
        << "25 squads of the two carriers";
    EXPECT_EQ(countRows(SquadOwnerBuild0, "IDS_INFOCARD_SQUADOWNER_SQUADHEALTHSTATUS"), std::pair(24, 1));
    EXPECT_EQ(countRows(SquadOwnerLaunchAll1, "IDS_INFOCARD_SQUADOWNER_SQUADISDOCKEDSTATUS"), std::pair(0, 0))
        << "none of the second kind";

    // With the second carrier out of the selection, 20 squads remain. They all fit, so the row
    // that tells of the rest must go as well.
    Selection::Get().SelectOnly(carriers[0]);
    RunFrame();
    EXPECT_EQ(countRows(SquadOwnerLaunchAll0, "IDS_INFOCARD_SQUADOWNER_SQUADISDOCKEDSTATUS"), std::pair(20, 0));
}

TEST_F(UserInputActionInfoCardTest, TheSquadronButtonsCardOfACarrierWithoutSquadsKeepsTheGapOfItsSquadRows)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    Entity* carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                             PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(carrier, nullptr);
    GetGalaxy().FlushAddedEntities();
    SelectOnly(*carrier);
    // The interface is told of the new selection and given another frame, so that the button grid
    // read below belongs to the carrier.
    UserInterface::Get().OnSelectionChanged();
    RunFrame();
    const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    // Points into the grid itself, not to a copy, and stays null when no slot has the action. The
    // loop stops at the first slot that does, and the test ends at the check below if there is
    // none.
    const UserInputGrid::SlotInfo* button = nullptr;
    for (int index = 0; index < UserInputGrid::slotCount && !button; ++index)
        if (grid.GetSlot(index).leftClickAction == OpenManageSquadrons)
            button = &grid.GetSlot(index);
    ASSERT_NE(button, nullptr);

    // This card is opened the way a player does it, by moving the cursor onto the button, and not
    // by a direct call of Show as in the helpers.
    MoveCursor(button->area.GetCenter());
    const std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    // Five lines in all: title and gap, the lone gap of the squad rows, then the description and
    // its gap.
    ASSERT_EQ(card.size(), 5u);
    EXPECT_TRUE(card[0].starts_with("title "));
    EXPECT_EQ(card[1], "gap");
    EXPECT_EQ(card[2], "gap") << "the squad rows' gap, with no squad listed";
    EXPECT_TRUE(card[3].starts_with("text "));
    EXPECT_EQ(card[4], "gap");
}

TEST_F(UserInputActionInfoCardTest, AModulePageTellsItsSlotsAndTheModulesThatFillThem)
{
    Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
    // In the civilian card below, the values 1 and 4 of the yard's row are one yard and the 4
    // slots it takes up. That row brings two gaps after it.
    SelectOnly(*GetHome());
    // The home starts at the second civilian stage of the Terran paths, 18 slots, with a frigate yard of 4 slots, and
    // at the first tactical one, 6 slots, with nothing built in them.
    EXPECT_EQ(From(ShowActionCard(OpenOrbitManagement0), "row IDS_USERINPUTINFOCARD"),
              (std::vector<std::string>{
                  "row IDS_USERINPUTINFOCARD_PLANETMODULEMAXSLOTCOUNT [civilian] [18]", "gap",
                  "row IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT [] [Frigate Yard] [1] [4] []", "gap", "gap",
                  "text Build factories, labs, trade ports and the other modules of the economy in the planet's "
                  "civilian slots.",
                  "gap"}));
    // With nothing built, the group row and the two gaps after it are absent together, and only
    // the gap of the slot count stands before the description.
    EXPECT_EQ(From(ShowActionCard(OpenOrbitManagement1), "row IDS_USERINPUTINFOCARD"),
              (std::vector<std::string>{"row IDS_USERINPUTINFOCARD_PLANETMODULEMAXSLOTCOUNT [tactical] [6]", "gap",
                                        "text Build defenses in the planet's tactical slots.", "gap"}))
        << "no modules, no group";
}

TEST_F(UserInputActionInfoCardTest, ScuttlingAPlanetIsAbandoningIt)
{
    // Both cards end in a row of this id, since the action has a key in each case. Only the label
    // differs, as it follows what is selected.
    const std::string key = "row IDS_INFOCARD_STRINGINFO_USERINPUT0_MAPPING";
    SelectOnly(*GetHome());
    EXPECT_EQ(ShowActionCard(ToggleScuttle),
              (std::vector<std::string>{"title Abandon Planet", "gap",
                                        "text Leaves the planet to nobody, once its time has run. Click again to stay.",
                                        "gap", "row IDS_INFOCARD_STRINGINFO_REFUNDAMOUNT [0 0 0]", "gap",
                                        key + " [Abandon planet] [" + Keys(ToggleScuttle) + "]", "gap"}))
        << "a planet has no price to refund";

    // A light frigate of 320 credits and 50 metal, whole, gives back the salvage share of 30%.
    Entity* frigate = nullptr;
    // The definition is compared first, so the owner is asked for only on light frigates and not
    // on entities that may have no owner part. If several match, the last one found is used.
    for (Entity* entity : GetGalaxy().GetSpatialEntities())
        if (entity->GetDefinition().GetName().GetName() == u"FrigateTechLight" &&
            entity->GetIPlayerOwned()->GetPlayerIndex() == 0)
            frigate = entity;
    ASSERT_NE(frigate, nullptr);
    SelectOnly(*frigate);
    // The refund is 30% of each price: 320 credits give 96, 50 metal give 15, and no crystal gives
    // 0.
    EXPECT_EQ(ShowActionCard(ToggleScuttle),
              (std::vector<std::string>{"title Scuttle", "gap",
                                        "text Takes the selection apart for part of its price, once its time has run. "
                                        "Click again to keep it.",
                                        "gap", "row IDS_INFOCARD_STRINGINFO_REFUNDAMOUNT [96 15 0]", "gap",
                                        key + " [Scuttle] [" + Keys(ToggleScuttle) + "]", "gap"}));
}

} // namespace
} // namespace Velk
