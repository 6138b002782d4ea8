#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/input/UserInputID.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/HudGame.h"
#include "tests/support/InfoCardLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// Where the player finds the entity whose card a case shows.
enum class Hovered
{
    InSpace,     ///< The first entity of the definition on the map.
    BuildButton, ///< The definition on a build button of the local home.
};

struct EntityCardCase
{
    const char16_t* definition;
    Hovered hovered;
    std::vector<std::string> card;
};

/// The cards of one entity of every kind that a player can point at, and of every page of the action grid, with
/// the values that data/ gives them.
class EveryKindInfoCardTest : public HudGame
{
protected:
    EveryKindInfoCardTest() { Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false); }

    Entity* FindInSpace(std::u16string_view definition)
    {
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
            if (entity->GetDefinition().GetName().GetName() == definition)
                return entity;
        return nullptr;
    }

    static std::vector<std::string> ShowCard(const InfoCardSubject& subject)
    {
        DetailedInfoCardWindow::Get().Show(subject);
        return DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    }
};

TEST_F(EveryKindInfoCardTest, EveryKindOfEntityShowsTheValuesOfItsDefinition)
{
    using enum Hovered;
    // Build cards: cost is the definition's basePrice, build time BuildTime, slots slotCount (ships) or
    // planetUpgradeSlotCount and planetUpgradeSlotType (modules), then MaxHullPoints, armor, MaxShieldPoints and
    // MaxAntiMatter where above 0. A weapon's figure is the sum of its DamagePerBank over PreBuffCooldownTime, to the
    // nearest whole number, halves to even.
    const std::vector<EntityCardCase> cases = {
        // FrigateTechLight.entity: autocannon 32 / 3.5 s = 9.1.
        {u"FrigateTechLight",
         BuildButton,
         {"title Picket", "gap", "row IDS_INFOCARD_STRINGINFO_COST [320 50 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [25]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [5]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [620]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [2]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [340]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [9]",
          "gap", "text A cheap escort that hunts support ships.", "gap"}},
        // FrigateTechHeavy.entity: antimatter 200; laser 84 / 5 s = 16.8.
        {u"FrigateTechHeavy",
         BuildButton,
         {"title Tech Heavy Cruiser", "gap", "row IDS_INFOCARD_STRINGINFO_COST [520 110 50]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [40]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [10]",
          "gap", "row IDS_INFOCARD_STRINGINFO_MAXHULL [1500]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [5]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [600]", "row IDS_INFOCARD_STRINGINFO_MAXANTIMATTER [200]", "gap",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Laser] [17]", "gap", "text The Tech heavy cruiser.", "gap"}},
        // FrigateTechLongRange.entity: missile 66 / 6.5 s = 10.2.
        {u"FrigateTechLongRange",
         BuildButton,
         {"title Tech Missile Frigate", "gap", "row IDS_INFOCARD_STRINGINFO_COST [330 60 20]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [28]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [5]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [520]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [260]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Missile] [10]",
          "gap", "text The Tech missile frigate.", "gap"}},
        // FrigateTechAntiFighter.entity: autocannon 56 / 3 s = 18.7.
        {u"FrigateTechAntiFighter",
         BuildButton,
         {"title Tech Flak Frigate", "gap", "row IDS_INFOCARD_STRINGINFO_COST [340 55 15]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [27]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [5]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [700]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [2]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [300]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [19]",
          "gap", "text The Tech flak frigate.", "gap"}},
        // FrigateTechSiege.entity: autocannon 18 / 5 s = 3.6; bombs of baseDamage Level:0 110.
        {u"FrigateTechSiege",
         BuildButton,
         {"title Tech Siege Frigate", "gap", "row IDS_INFOCARD_STRINGINFO_COST [600 120 70]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [45]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [10]",
          "gap", "row IDS_INFOCARD_STRINGINFO_MAXHULL [1300]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [4]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [500]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [4]",
          "gap", "row IDS_INFOCARD_STRINGINFO_BOMBINGDAMAGE [110]", "gap", "text The Tech siege frigate.", "gap"}},
        // FrigateTechSupport.entity: antimatter 300; autocannon 10 / 4 s = 2.5, which goes to the even 2.
        {u"FrigateTechSupport",
         BuildButton,
         {"title Tech Support Cruiser", "gap", "row IDS_INFOCARD_STRINGINFO_COST [400 70 60]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [32]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [7]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [600]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [400]", "row IDS_INFOCARD_STRINGINFO_MAXANTIMATTER [300]", "gap",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [2]", "gap", "text The Tech support cruiser.", "gap"}},
        // FrigateTechCarrier.entity: autocannon 10 / 3 s = 3.3.
        {u"FrigateTechCarrier",
         BuildButton,
         {"title Tech Light Carrier", "gap", "row IDS_INFOCARD_STRINGINFO_COST [450 90 40]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [35]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [8]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [900]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [2]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [450]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [3]",
          "gap", "text The Tech light carrier.", "gap"}},
        // FrigateTechColony.entity: antimatter 150, no weapon.
        {u"FrigateTechColony",
         BuildButton,
         {"title Tech Colony Frigate", "gap", "row IDS_INFOCARD_STRINGINFO_COST [450 80 40]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [30]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [6]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [800]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [300]", "row IDS_INFOCARD_STRINGINFO_MAXANTIMATTER [150]", "gap",
          "text The Tech colony frigate.", "gap"}},
        // FrigateTechConstructor.entity: no weapon.
        {u"FrigateTechConstructor",
         BuildButton,
         {"title Tech Constructor", "gap", "row IDS_INFOCARD_STRINGINFO_COST [260 40 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [20]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [3]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [650]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [200]", "gap", "text The Tech constructor.", "gap"}},
        // FrigateTechScout.entity: armor 0 still has its row; autocannon 12 / 3 s = 4.
        {u"FrigateTechScout",
         BuildButton,
         {"title Tech Scout", "gap", "row IDS_INFOCARD_STRINGINFO_COST [180 20 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [15]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [2]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [300]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [0]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [120]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [4]",
          "gap", "text The Tech scout.", "gap"}},
        // FrigateTechRaider.entity: laser 40 / 3.5 s = 11.4.
        {u"FrigateTechRaider",
         BuildButton,
         {"title Tech Raider", "gap", "row IDS_INFOCARD_STRINGINFO_COST [420 80 40]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [32]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [6]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [800]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [2]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [350]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Laser] [11]",
          "gap", "text The Tech raider.", "gap"}},
        // FrigateTechTradeShip.entity: free, no slots, no weapon; the trade port launches it.
        {u"FrigateTechTradeShip",
         BuildButton,
         {"title Tech Trade Ship", "gap", "row IDS_INFOCARD_STRINGINFO_COST [0 0 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [10]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [500]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [200]", "gap", "text The Tech trade ship.", "gap"}},
        // FrigateTechRefineryShip.entity: as the trade ship, from the refinery.
        {u"FrigateTechRefineryShip",
         BuildButton,
         {"title Tech Refinery Ship", "gap", "row IDS_INFOCARD_STRINGINFO_COST [0 0 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [10]", "gap", "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [500]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [1]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [200]", "gap", "text The Tech refinery ship.", "gap"}},
        // CapitalShipTechBattleship.entity: the StartValue of each level table (hull 4000, armor 4, shields 1600,
        // antimatter 400); the owner's first capital ship is free; laser 180 / 4 s = 45 and autocannon 120 / 3 s = 40;
        // its four abilities in the order of its ability list.
        {u"CapitalShipTechBattleship",
         BuildButton,
         {"title Tech Battleship",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [0 0 0]",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [90]",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS [25]",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [4000]",
          "row IDS_INFOCARD_STRINGINFO_MAXARMOR [4]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [1600]",
          "row IDS_INFOCARD_STRINGINFO_MAXANTIMATTER [400]",
          "gap",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Laser] [45]",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [40]",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_BOMBINGDAMAGE [160]",
          "gap",
          "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYDESCRIPTION [Colonize]",
          "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYDESCRIPTION [Lance Strike]",
          "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYDESCRIPTION [Shield Overcharge]",
          "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYDESCRIPTION [Salvo]",
          "gap",
          "text The Tech battleship.",
          "gap"}},
        // SquadTechCombat.entity: a squadron is described, its fighters carry the values.
        {u"SquadTechCombat",
         BuildButton,
         {"title Tech Combat Squadron", "gap", "text A squadron of Tech combats.", "gap"}},
        // FighterTechCombat.entity: maxHullPoints 60, armorPoints 0, no shields; autocannon 6 / 1.5 s = 4.
        {u"FighterTechCombat",
         BuildButton,
         {"title Tech Combat", "gap", "row IDS_INFOCARD_STRINGINFO_MAXHULL [60]",
          "row IDS_INFOCARD_STRINGINFO_MAXARMOR [0]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [4]",
          "gap"}},
        // Modules: BaseArmorPoints 3 each, which a built module has.
        // PlanetModuleTechHangarDefense.entity: a tactical module of 4 slots that asks for Hangar Bays
        // (ResearchTechFleetHangars) at level 1.
        {u"PlanetModuleTechHangarDefense",
         BuildButton,
         {"title Tech Hangar Defense", "gap",
          "row IDS_INFOCARD_STRINGINFO_PREREQUISITENOTMETONEPOINT [1] [Hangar Bays]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [600 100 60]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [45]", "gap",
          "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [4] [tactical]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [4000]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [800]", "gap", "text The Tech hangar defense.", "gap"}},
        // PlanetModuleTechFrigateFactory.entity: 4 civilian slots, no shields.
        {u"PlanetModuleTechFrigateFactory",
         BuildButton,
         {"title Frigate Yard", "gap", "row IDS_INFOCARD_STRINGINFO_COST [600 90 40]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [45]", "gap",
          "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [4] [civilian]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [3600]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]", "gap",
          "text Builds frigates in orbit.", "gap"}},
        // PlanetModuleTechCombatLab.entity: a standard module of 3 civilian slots.
        {u"PlanetModuleTechCombatLab",
         BuildButton,
         {"title Tech Military Lab", "gap", "row IDS_INFOCARD_STRINGINFO_COST [500 50 80]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [40]", "gap",
          "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [3] [civilian]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [2500]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]", "gap",
          "text The Tech military lab.", "gap"}},
        // PlanetModuleTechTradePort.entity: asks for Trade Logistics at level 1.
        {u"PlanetModuleTechTradePort",
         BuildButton,
         {"title Tech Trade Port", "gap",
          "row IDS_INFOCARD_STRINGINFO_PREREQUISITENOTMETONEPOINT [1] [Trade Logistics]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [800 100 60]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [50]", "gap",
          "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [4] [civilian]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [3000]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]", "gap",
          "text The Tech trade port.", "gap"}},
        // PlanetModuleTechRefinery.entity: asks for Trade Logistics at level 1; no crystal in its price.
        {u"PlanetModuleTechRefinery",
         BuildButton,
         {"title Tech Refinery", "gap", "row IDS_INFOCARD_STRINGINFO_PREREQUISITENOTMETONEPOINT [1] [Trade Logistics]",
          "gap", "row IDS_INFOCARD_STRINGINFO_COST [700 120 0]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [50]",
          "gap", "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [4] [civilian]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [3000]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]", "gap",
          "text The Tech refinery.", "gap"}},
        // PlanetModuleTechWeaponDefense.entity: 3 tactical slots; gauss 240 / 3 s = 80.
        {u"PlanetModuleTechWeaponDefense",
         BuildButton,
         {"title Tech Gauss Platform", "gap", "row IDS_INFOCARD_STRINGINFO_COST [450 80 0]", "gap",
          "row IDS_INFOCARD_STRINGINFO_BUILDTIME [35]", "gap",
          "row IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS [3] [tactical]", "gap",
          "row IDS_INFOCARD_STRINGINFO_MAXHULL [4000]", "row IDS_INFOCARD_STRINGINFO_MAXARMOR [3]",
          "row IDS_INFOCARD_STRINGINFO_MAXSHIELDS [1000]", "gap", "row IDS_INFOCARD_WEAPONNAMEANDDPS [Gauss rail] [80]",
          "gap", "text The Tech gauss platform.", "gap"}},
        // In space, an enemy's entities show what they hold now and what destroying them earns.
        // FrigatePirateHeavy.entity: no shields; experiencePointsForDestroying 20; autocannon 84 / 5 s = 16.8.
        {u"FrigatePirateHeavy",
         InSpace,
         {"title Ironside", "gap", "row IDS_INFOCARD_STRINGINFO_HULL [1750] [1750]", "gap",
          "row IDS_INFOCARD_STRINGINFO_ARMOR [5]", "row IDS_INFOCARD_STRINGINFO_EXPERIENCEFORDESTROYING [20]", "gap",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [17]", "gap"}},
        // Another player's frigate yard, built whole: hull 3600, BaseArmorPoints 3, experience 30.
        {u"PlanetModuleTechFrigateFactory",
         InSpace,
         {"title Frigate Yard", "gap", "row IDS_INFOCARD_STRINGINFO_HULL [3600] [3600]", "gap",
          "row IDS_INFOCARD_STRINGINFO_ARMOR [3]", "row IDS_INFOCARD_STRINGINFO_EXPERIENCEFORDESTROYING [30]", "gap"}},
    };

    for (const EntityCardCase& entry : cases)
    {
        SCOPED_TRACE(ToUtf8(entry.definition));
        if (entry.hovered == Hovered::InSpace)
        {
            Entity* entity = FindInSpace(entry.definition);
            ASSERT_NE(entity, nullptr);
            EXPECT_EQ(ShowCard(InitEntityInfoCardSubject(entity)), entry.card);
            continue;
        }
        Entity* prototype = EntitySystem::Get().ResolveDefName(EntityDefName(entry.definition), 0);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(ShowCard(InitEntityInfoCardSubjectWithOptions(prototype, GetHome(), false, -1, -1)), entry.card);
    }
}

TEST_F(EveryKindInfoCardTest, EveryBodyOfTheMapShowsItsKindAndItsAsteroidsOnceExplored)
{
    struct BodyCase
    {
        const char16_t* definition;
        const char* title; ///< Empty for the name that the map gives the body.
        std::vector<std::string> rows;
    };
    // Every asteroid here lies at another player's planet or at none: its rate is its planet kind's extractionRate
    // of 0.45 times the last planetBaseAllegianceAtDistance of Gameplay.constants, 0.28, which is 0.126. The
    // bodies were explored 500 ticks, 5 seconds, ago.
    const std::string lastSeen = "row IDS_INFOCARD_STRINGINFO_PLANETLASTOBSERVEDTIMEELAPSED [5]";
    const std::string asteroid = "row IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID [] [Resource asteroid] [0.13]";
    const std::vector<BodyCase> cases = {
        {u"StarYellow", "", {"gap", lastSeen}},
        // Two resource asteroids of the seed's draw between each setup's minCount and maxCount.
        {u"PlanetAsteroid",
         "",
         {"gap", "row IDS_INFOCARD_STRINGINFO_PLANETTYPE [Asteroid]", "gap", asteroid, asteroid, "gap", lastSeen}},
        {u"PlanetDesert",
         "",
         {"gap", "row IDS_INFOCARD_STRINGINFO_PLANETTYPE [Desert]", "gap", asteroid, asteroid, asteroid, "gap",
          lastSeen}},
        // The names of IDS_RESOURCEASTEROID_METAL_NAME and IDS_RESOURCEASTEROID_CRYSTAL_NAME.
        {u"ResourceAsteroidMetal",
         "Metal Asteroid",
         {"gap", "row IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE [0.13]", "gap"}},
        {u"ResourceAsteroidCrystal",
         "Crystal Asteroid",
         {"gap", "row IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE [0.13]", "gap"}},
    };
    for (const BodyCase& entry : cases)
    {
        SCOPED_TRACE(ToUtf8(entry.definition));
        Entity* body = FindInSpace(entry.definition);
        ASSERT_NE(body, nullptr);
        if (IOrbitBody* orbitBody = body->GetIOrbitBody())
        {
            PlayerOrbitBodyInfo& record = *orbitBody->GetPlayerInfo(0);
            record.isExplored = true;
            record.sensorSystemLastDetectedFrame = GetGalaxy().GetTick() - 500;
        }
        const IName* name = body->GetIName();
        std::vector<std::string> expected = {
            "title " + (*entry.title || !name ? std::string(entry.title) : ToUtf8(name->GetName()))};
        expected.insert(expected.end(), entry.rows.begin(), entry.rows.end());
        EXPECT_EQ(ShowCard(InitEntityInfoCardSubject(body)), expected);
    }
}

TEST_F(EveryKindInfoCardTest, EveryPageOfTheActionGridTellsWhatItHolds)
{
    struct PageCase
    {
        UserInputID page;
        std::vector<std::string> card;
    };
    // The planet's pages, for the home.
    Selection::Get().SelectOnly(GetHome());
    RunFrame();
    const std::vector<PageCase> planetPages = {
        // The home has a frigate yard and no capital ship factory.
        {UserInputID::OpenCapitalShipManagement,
         {"title Capital Ships", "gap", "text Build a capital ship factory here to build capital ships.", "gap",
          "text Build capital ships at this planet's factories.", "gap"}},
        {UserInputID::OpenFrigateManagement0,
         {"title Combat Frigates", "gap", "text Build frigates that fight at this planet's factories.", "gap"}},
        {UserInputID::OpenFrigateManagement1,
         {"title Utility Frigates", "gap",
          "text Build colony, scout, constructor and support frigates at this planet's factories.", "gap"}},
        // The frigate yard's planetUpgradeSlotCount of 4 in the 18 civilian slots of the home's civilian stage.
        {UserInputID::OpenOrbitManagement0,
         {"title Civilian Modules", "gap", "row IDS_USERINPUTINFOCARD_PLANETMODULEMAXSLOTCOUNT [civilian] [18]", "gap",
          "row IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT [] [Frigate Yard] [1] [4] []", "gap", "gap",
          "text Build factories, labs, trade ports and the other modules of the economy in the planet's civilian "
          "slots.",
          "gap"}},
        {UserInputID::OpenOrbitManagement1,
         {"title Tactical Modules", "gap", "row IDS_USERINPUTINFOCARD_PLANETMODULEMAXSLOTCOUNT [tactical] [6]", "gap",
          "text Build defenses in the planet's tactical slots.", "gap"}},
        // PlanetTerran.entity: the last stage of each path is its stageCount less one (Population 4, CivilianModules
        // 3, TacticalModules 2, Home 2, ArtifactLevel 3, Infrastructure 3); the home starts at the map's stages.
        {UserInputID::PlanetOpenUpgradeManagement,
         {"title Planet Upgrades", "gap", "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Population] [2] [] [3]",
          "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Civilian] [1] [] [2]",
          "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Tactical] [0] [] [1]",
          "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Home world] [1] [] [1]",
          "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Excavation] [0] [] [2]",
          "row IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS [Infrastructure] [2] [] [2]", "gap",
          "text Improve the planet's population, slots, defenses and excavation.", "gap"}},
    };
    for (const PageCase& entry : planetPages)
    {
        SCOPED_TRACE(int(entry.page));
        EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(int(entry.page), -1)), entry.card);
    }

    // The capital ship's pages, for a new carrier.
    Entity* carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                             PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(carrier, nullptr);
    carrier->GetISquadOwner()->RequestSquad(0);
    for (int frame = 0; frame < 400 && carrier->GetISquadOwner()->GetSquads().IsEmpty(); ++frame)
        RunFrame();
    ASSERT_FALSE(carrier->GetISquadOwner()->GetSquads().IsEmpty());
    Selection::Get().SelectOnly(carrier);
    RunFrame();
    // Its one squadron has no fighter built yet: none of the squadron's health is there.
    const std::vector<PageCase> shipPages = {
        {UserInputID::OpenManageSquadrons,
         {"title Strike Craft", "gap",
          "row IDS_INFOCARD_SQUADOWNER_SQUADHEALTHSTATUS [" + ToUtf8(carrier->GetIName()->GetName()) + "] [0%]", "gap",
          "text Build, remove, launch and dock the squadrons of the selection.", "gap"}},
        {UserInputID::OpenManageInternals,
         {"title Abilities", "gap", "text Spend the capital ship's ability points on the levels of its abilities.",
          "gap"}},
        {UserInputID::OpenManageTactics,
         {"title Tactics", "gap",
          "text Choose how far the selection goes to attack on its own, and how close a fleet keeps together.", "gap"}},
    };
    for (const PageCase& entry : shipPages)
    {
        SCOPED_TRACE(int(entry.page));
        EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(int(entry.page), -1)), entry.card);
    }
}

} // namespace
} // namespace Velk
