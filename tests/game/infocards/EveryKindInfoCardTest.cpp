#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/records/LevelSourceType.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/BuffValueLines.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/bonuses/PlanetBonuses.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/records/UserInputID.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/HudGame.h"
#include "tests/support/InfoCardLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// What the card of a build button of the local home shows of a ship or module definition, in the card's order.
struct BuildCard
{
    /// The rows that only some definitions have.
    struct Extras
    {
        std::string prerequisite = {}; ///< The research level that a module still lacks: "[1] [Hangar Bays]".
        int bombingDamage = 0;
        std::vector<std::string> abilities = {}; ///< A capital ship's abilities, in the order of its list.
    };

    const char16_t* definition;
    std::string title;
    std::string price; ///< Credits, metal and crystal.
    int buildTime;
    std::string slots; ///< The slot row's values: "[5]" for a ship, "[4] [tactical]" for a module.
    int hull;
    int armor;
    int shields;                      ///< Without a row at 0.
    int antiMatter;                   ///< Without a row at 0.
    std::vector<std::string> weapons; ///< One per weapon: "[Autocannon] [9]", the damage a second.
    std::string description;
    Extras extras = {};

    /// The card, as its sections lay it out.
    std::vector<std::string> Lines() const
    {
        const auto row = [](std::string_view id, std::string_view values) {
            std::string line = "row IDS_INFOCARD_";
            line += id;
            line += ' ';
            line += values;
            return line;
        };
        const auto number = [](int value) { return "[" + std::to_string(value) + "]"; };
        const bool isModule = std::u16string_view(definition).starts_with(u"PlanetModule");

        std::vector<std::string> lines = {"title " + title, "gap"};
        if (!extras.prerequisite.empty())
            lines.insert(lines.end(), {row("STRINGINFO_PREREQUISITENOTMETONEPOINT", extras.prerequisite), "gap"});
        lines.insert(lines.end(),
                     {row("STRINGINFO_COST", "[" + price + "]"), "gap", row("STRINGINFO_BUILDTIME", number(buildTime)),
                      "gap", row(isModule ? "STRINGINFO_PLANETMODULESLOTDETAILS" : "STRINGINFO_SHIPSLOTDETAILS", slots),
                      "gap", row("STRINGINFO_MAXHULL", number(hull)), row("STRINGINFO_MAXARMOR", number(armor))});
        if (shields > 0)
            lines.push_back(row("STRINGINFO_MAXSHIELDS", number(shields)));
        if (antiMatter > 0)
            lines.push_back(row("STRINGINFO_MAXANTIMATTER", number(antiMatter)));
        lines.push_back("gap");
        for (const std::string& weapon : weapons)
            lines.push_back(row("WEAPONNAMEANDDPS", weapon));
        if (!weapons.empty())
            lines.push_back("gap");
        if (extras.bombingDamage > 0)
            lines.insert(lines.end(), {row("STRINGINFO_BOMBINGDAMAGE", number(extras.bombingDamage)), "gap"});
        for (const std::string& ability : extras.abilities)
            lines.push_back(row("STRINGINFO_CAPITALSHIPABILITYDESCRIPTION", "[" + ability + "]"));
        if (!extras.abilities.empty())
            lines.push_back("gap");
        lines.insert(lines.end(), {"text " + description, "gap"});
        return lines;
    }
};

/// The strike craft of a race: a squadron is described, its fighters carry the values.
struct StrikeCraftCards
{
    const char16_t* squad;
    std::string squadTitle;
    std::string squadDescription;
    const char16_t* fighter;
    std::string fighterTitle;
    int fighterHull;
    std::string fighterWeapon;
};

/// The build cards of one race's ships, strike craft and modules, as a player of that race sees them.
struct RaceCards
{
    const char16_t* race;
    std::vector<BuildCard> builds;
    StrikeCraftCards strikeCraft;
};

/// A row of a buff's card in colours: a flag, "+" for a strength and "-" for a weakness.
std::string FlagRow(std::string_view flag, char tone)
{
    std::string line = "row IDS_INFOCARD_BUFFBOOL_";
    line += flag;
    line += tone;
    return line;
}

/// A row of a value at the level shown and at the next one, in colours: "+" good, "-" bad, "!" a figure of the
/// ability's own; the arrow between them has no text.
std::string ValueRow(std::string_view label, std::string_view now, std::string_view next, char tone)
{
    std::string line = "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [";
    line += label;
    line += "] [";
    line += now;
    line += "]";
    line += tone;
    line += " [] [";
    line += next;
    line += "]";
    line += tone;
    return line;
}

/// What a buff does at level 0 and at level 1, as the card of an ability that applies it previews an upgrade. The
/// three races' buffs of a kind hold the same values.
struct BuffCard
{
    std::string kind; ///< "Repair" for BuffTechRepair, BuffPsiRepair and BuffPhaseRepair.
    std::vector<std::string> lines;
    bool isOfEveryRace = true; ///< Else the kind is the whole name after "Buff".
};

/// Every buff of the data, by kind.
const std::vector<BuffCard>& GetBuffCards()
{
    const std::string gap = "gap";
    const auto rise = [](std::string_view label) { return ValueRow(label, "10%", "15%", '+'); };
    const auto fall = [](std::string_view label) { return ValueRow(label, "10%", "15%", '-'); };
    // From each buff's file at Level:0 and Level:1, in the card's order: flags, the flags that are strengths only,
    // then rates a second, amounts of its instant actions (not of its periodic ones), amounts of modifiers and
    // modifiers as percent. Modifiers of 0.1 and 0.15 read 10% and 15%, in the good colour where a larger one helps
    // (damage dealt) and in the bad one where it hurts (cooldowns, build times, damage taken). An armor or fighter
    // modifier of 0.1 is a whole number, 0, and still shown. Growth of culture, bombing absorption, module
    // construction, the upkeep of a build and flags such as ActivelyBeingConstructed have no line.
    // clang-format off
    static const std::vector<BuffCard> buffs = {
        {"AntiMatterRecharge", {ValueRow("Antimatter restored per second", "3.0", "3.0", '+'), gap}},
        {"Barrage",
         {FlagRow("DISABLEWEAPONS", '-'), FlagRow("HASTAUNTTARGET", '-'), gap,
          ValueRow("Damage per second", "20.0", "20.0", '-'), ValueRow("Armor", "0", "0", '+'), fall("Damage taken"),
          fall("Shots slipping past shields"), fall("Chance to be hit"), gap}},
        {"CannonImpact", {ValueRow("Damage", "2500", "2500", '-'), ValueRow("Population killed", "20", "20", '-'), gap}},
        {"Colonized", {ValueRow("Population growth", "25%", "25%", '+'), gap}},
        {"Culture", {}},
        // Its ultimate flags read as the plain ones.
        {"Dominion",
         {FlagRow("DISABLEABILITIES", '-'), FlagRow("DISABLEABILITIES", '-'), FlagRow("DISABLEMODULEFUNCTIONALITY", '-'),
          FlagRow("DISABLEWEAPONS", '-'), gap, ValueRow("Antimatter drained per second", "4.0", "4.0", '-'),
          fall("Weapon cooldown"), fall("Energy weapon cooldown"), rise("Weapon range"), gap}},
        {"Jammed", {ValueRow("Weapon cooldown", "25%", "25%", '-'), gap}},
        {"JumpBlocked", {FlagRow("DISABLEPHASEJUMP", '-'), gap}},
        {"ModuleConstruction", {}},
        {"ModuleConstructionLink", {}},
        {"ModuleUnderConstruction", {}},
        {"Overcharge",
         {FlagRow("CANNOTBESCUTTLED", '+'), gap, ValueRow("Antimatter restored per second", "2.0", "2.0", '+'),
          ValueRow("Shields restored per second", "10.0", "10.0", '+'),
          ValueRow("Hull repaired per second", "5.0", "5.0", '+'), rise("Ability recovery"),
          fall("Ability antimatter cost"), rise("Hull repair rate"), rise("Shield recharge rate"), gap}},
        {"PhaseGateEnd", {FlagRow("ISPHASEGATEENDPOINT", '+'), gap}},
        {"PlanetaryShield", {}},
        // Damage of 0.01 of the planet's health and population a second.
        {"Plunder",
         {FlagRow("CANNOTBEDAMAGED", '+'), FlagRow("CANBECAPTURED", '+'), FlagRow("ISPHASEGATEENDPOINT", '+'), gap,
          ValueRow("Credits per second", "2.0", "2.0", '+'), ValueRow("Resources per second", "1.0", "1.0", '+'),
          ValueRow("Planet damage per second", "10.0", "10.0", '-'),
          ValueRow("Planet health lost per second", "1%", "1%", '-'),
          ValueRow("Population lost per second", "1%", "1%", '-'), ValueRow("Extractors built", "2", "2", '+'),
          fall("Bombing cooldown"), rise("Resource output"), rise("Population growth"), fall("Planet upgrade cost"),
          gap}},
        {"RapidLaunch", {FlagRow("INSTANTBUILDFIGHTERS", '+'), gap}},
        {"Reinforce",
         {FlagRow("INSTANTBUILDFIGHTERS", '+'), FlagRow("DISABLEFIGHTERLAUNCH", '-'), gap,
          ValueRow("Fighters per squadron", "0", "0", '+'), rise("Damage shared"), fall("Ship build time"),
          fall("Structure build time"), gap}},
        {"Repair", {ValueRow("Hull repaired per second", "20.0", "30.0", '+'), gap}},
        // Phasing out of reach is a weakness in the first group and a strength in the second.
        {"Reprisal",
         {FlagRow("DISABLECONSTRUCTION", '-'), FlagRow("DISABLEREGENERATION", '-'), FlagRow("PHASEDODGE", '-'), gap,
          FlagRow("PHASEDODGE", '+'), gap, ValueRow("Damage per second", "12.0", "12.0", '-'),
          ValueRow("Shields restored", "100", "150", '+'), ValueRow("Damage returned", "10%", "20%", '-'),
          rise("Damage turned to antimatter"), rise("Chance to draw fire away"), rise("Shield mitigation"),
          fall("Damage passed on"), gap}},
        {"Requiem", {FlagRow("PHASEOUT", '-'), gap, rise("Hyperspace charge rate"), gap}},
        {"ShieldBoost", {rise("Shield mitigation"), gap}},
        {"Shockwave",
         {FlagRow("JUMPBLOCKERIMMUNE", '+'), FlagRow("DISABLEPHASEJUMP", '-'), FlagRow("DISABLELINEARENGINES", '-'),
          FlagRow("DISABLEANGULARENGINES", '-'), gap, rise("Top speed"), rise("Acceleration"), rise("Turn rate"),
          rise("Hyperspace speed"), fall("Distance to jump"), rise("Hyperspace charge rate"), gap}},
        {"Strike", {ValueRow("Damage", "300", "450", '-'), gap}},
        {"Volley",
         {FlagRow("APPLYPROXYSENSOR", '+'), gap, FlagRow("DETECTINCOMINGHYPERSPACINGENTITIES", '+'), gap,
          ValueRow("Damage to the target per second", "15.0", "15.0", '-'), rise("Damage dealt"),
          rise("Physical damage dealt"), rise("Energy damage dealt"), rise("Chance to pierce shields"),
          rise("Chance to hit"), gap}},
        {"NeutralCapturableEntity", {FlagRow("CANBECAPTURED", '+'), gap}, false},
        {"RecentlyColonized", {ValueRow("Population growth", "50%", "50%", '+'), gap}, false},
    };
    // clang-format on
    return buffs;
}

const BuffCard& FindBuffCard(std::string_view kind)
{
    const std::vector<BuffCard>& buffs = GetBuffCards();
    const auto found = std::ranges::find(buffs, kind, &BuffCard::kind);
    EXPECT_NE(found, buffs.end()) << kind;
    return found != buffs.end() ? *found : buffs.front();
}

/// A buff's row as a card shows it where the ability has no next level: the value now alone.
std::string WithoutNextLevel(const std::string& line)
{
    if (!line.starts_with("row IDS_INFOCARD_STRINGINFO_BUFFVALUES "))
        return line;
    std::string cut = line.substr(0, line.rfind(" ["));
    cut += " []";
    return cut;
}

/// A figure of an ability's own at its level and, where it has one, at the next.
struct AbilityValue
{
    std::string label;
    std::string now;
    std::string next;
};

/// The card of an ability of the data at level 0, as the button that buys its next level shows it. The three races'
/// abilities of a kind hold the same values and names.
struct AbilityCard
{
    std::string kind; ///< "Repair" for AbilityTechRepair, AbilityPsiRepair and AbilityPhaseRepair.
    std::string title;
    std::string target; ///< The sentence of its target filter; empty without one.
    std::string price;  ///< The resources it costs, if any: "50 0 0".
    std::vector<AbilityValue> values;
    std::vector<std::string> buffs; ///< The kinds of the buffs that it applies, in the order of its card.
    std::string description;
    bool hasNextLevel = false; ///< Its level tables have a level after 0.

    /// The card in colours, the buffs' rows from their own table.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines = {"title " + title, "gap"};
        // The sentence is in the colour of whom it targets; colors.color gives the player's own that of highlights.
        if (!target.empty())
            lines.insert(lines.end(), {(target.starts_with("Targets your own") ? "text! " : "text ") + target, "gap"});
        if (!price.empty())
            lines.push_back("row IDS_INFOCARD_STRINGINFO_COST [" + price + "]");
        for (const AbilityValue& value : values)
            lines.push_back(hasNextLevel ? ValueRow(value.label, value.now, value.next, '!')
                                         : WithoutNextLevel(ValueRow(value.label, value.now, "", '!')));
        if (!values.empty())
            lines.push_back("gap");
        for (const std::string& buff : buffs)
            for (const std::string& line : FindBuffCard(buff).lines)
                lines.push_back(hasNextLevel ? line : WithoutNextLevel(line));
        lines.insert(lines.end(), {"text! " + description, "gap"});
        return lines;
    }
};

/// The cards of one entity of every kind that a player can point at, and of every page of the action grid, with
/// the values that data/ gives them.
class EveryKindInfoCardTest : public HudGame
{
protected:
    EveryKindInfoCardTest()
    {
        Settings::Get().SetBool(SettingKey::ShowUserInputOnInfoCards, false);
        UserInterface::Get().SetOrders(&orders);
    }

    ~EveryKindInfoCardTest() override { UserInterface::Get().SetOrders(nullptr); }

    /// The game begins anew on the map, the local player of the race.
    void PlayAnew(const char16_t* race, const char16_t* map = u"Crossing")
    {
        GameStart start = MakeGameStart(1);
        start.galaxySetup.scenarioFileName = map;
        start.playerSetup.slots[0].actualRace = EntityDefName(race);
        GetGame().EndGame(false);
        StartGame(start);
        RunFrames(3);
        EXPECT_EQ(GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetDefinition().GetName().GetName(),
                  std::u16string_view(race));
    }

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

    /// The card of the definition on a build button of the local home.
    std::vector<std::string> ShowBuildCard(const char16_t* definition)
    {
        Entity* prototype = EntitySystem::Get().ResolveDefName(EntityDefName(definition), 0);
        EXPECT_NE(prototype, nullptr);
        if (!prototype)
            return {};
        return ShowCard(InitEntityInfoCardSubjectWithOptions(prototype, GetHome(), false, UserInputID::Invalid,
                                                             UserInputID::Invalid));
    }

    /// The interface's orders are sent as commands, as in the game, so that a fleet or a launch takes effect.
    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(EveryKindInfoCardTest, EveryKindOfEntityShowsTheValuesOfItsDefinition)
{
    // Build cards: the price is the definition's basePrice, the build time BuildTime, the slots slotCount (ships) or
    // planetUpgradeSlotCount and planetUpgradeSlotType (modules), then MaxHullPoints, armor, MaxShieldPoints and
    // MaxAntiMatter. A capital ship's values are the StartValue of its level tables, and the owner's first capital
    // ship is free. A weapon's figure is the sum of its DamagePerBank over PreBuffCooldownTime, to the nearest whole
    // number, halves to even: 32 / 3.5 s = 9.1, 84 / 5 s = 16.8, 66 / 6.5 s = 10.2, 56 / 3 s = 18.7, 18 / 5 s = 3.6,
    // 10 / 4 s = 2.5 (to 2), 10 / 3 s = 3.3, 12 / 3 s = 4, 40 / 3.5 s = 11.4, 180 / 4 s = 45, 120 / 3 s = 40,
    // 72 / 3 s = 24, 240 / 3 s = 80, 6 / 1.5 s = 4. Bombs are baseDamage. Modules' BaseArmorPoints are 3 each.
    const std::vector<std::string> capitalShipAbilities = {"Colonize", "Lance Strike", "Shield Overcharge", "Salvo"};
    const std::vector<std::string> carrierAbilities = {"Rapid Launch", "Repair Drones", "Disrupt", "Dominion"};
    // clang-format off
    const std::vector<RaceCards> races = {
        {u"PlayerTech",
         {
             {u"FrigateTechLight", "Picket", "320 50 0", 25, "[5]", 620, 2, 340, 0, {"[Autocannon] [9]"},
              "A cheap escort that hunts support ships."},
             {u"FrigateTechHeavy", "Tech Heavy Cruiser", "520 110 50", 40, "[10]", 1500, 5, 600, 200, {"[Laser] [17]"},
              "The Tech heavy cruiser."},
             {u"FrigateTechLongRange", "Tech Missile Frigate", "330 60 20", 28, "[5]", 520, 1, 260, 0,
              {"[Missile] [10]"}, "The Tech missile frigate."},
             {u"FrigateTechAntiFighter", "Tech Flak Frigate", "340 55 15", 27, "[5]", 700, 2, 300, 0,
              {"[Autocannon] [19]"}, "The Tech flak frigate."},
             {u"FrigateTechSiege", "Tech Siege Frigate", "600 120 70", 45, "[10]", 1300, 4, 500, 0,
              {"[Autocannon] [4]"}, "The Tech siege frigate.", {.bombingDamage = 110}},
             {u"FrigateTechSupport", "Tech Support Cruiser", "400 70 60", 32, "[7]", 600, 1, 400, 300,
              {"[Autocannon] [2]"}, "The Tech support cruiser."},
             {u"FrigateTechCarrier", "Tech Light Carrier", "450 90 40", 35, "[8]", 900, 2, 450, 0,
              {"[Autocannon] [3]"}, "The Tech light carrier."},
             {u"FrigateTechColony", "Tech Colony Frigate", "450 80 40", 30, "[6]", 800, 1, 300, 150, {},
              "The Tech colony frigate."},
             {u"FrigateTechConstructor", "Tech Constructor", "260 40 0", 20, "[3]", 650, 1, 200, 0, {},
              "The Tech constructor."},
             // Its armor of 0 still has its row.
             {u"FrigateTechScout", "Tech Scout", "180 20 0", 15, "[2]", 300, 0, 120, 0, {"[Autocannon] [4]"},
              "The Tech scout."},
             {u"FrigateTechRaider", "Tech Raider", "420 80 40", 32, "[6]", 800, 2, 350, 0, {"[Laser] [11]"},
              "The Tech raider."},
             // Free and without slots: the trade port and the refinery launch them.
             {u"FrigateTechTradeShip", "Tech Trade Ship", "0 0 0", 10, "[0]", 500, 1, 200, 0, {},
              "The Tech trade ship."},
             {u"FrigateTechRefineryShip", "Tech Refinery Ship", "0 0 0", 10, "[0]", 500, 1, 200, 0, {},
              "The Tech refinery ship."},
             {u"CapitalShipTechBattleship", "Tech Battleship", "0 0 0", 90, "[25]", 4000, 4, 1600, 400,
              {"[Laser] [45]", "[Autocannon] [40]"}, "The Tech battleship.",
              {.bombingDamage = 160, .abilities = capitalShipAbilities}},
             {u"CapitalShipTechCarrier", "Tech Carrier", "0 0 0", 100, "[25]", 3400, 4, 1400, 400,
              {"[Autocannon] [24]"}, "The Tech carrier.", {.abilities = carrierAbilities}},
             {u"PlanetModuleTechHangarDefense", "Tech Hangar Defense", "600 100 60", 45, "[4] [tactical]", 4000, 3,
              800, 0, {}, "The Tech hangar defense.", {.prerequisite = "[1] [Hangar Bays]"}},
             {u"PlanetModuleTechFrigateFactory", "Frigate Yard", "600 90 40", 45, "[4] [civilian]", 3600, 3, 0, 0, {},
              "Builds frigates in orbit."},
             {u"PlanetModuleTechCombatLab", "Tech Military Lab", "500 50 80", 40, "[3] [civilian]", 2500, 3, 0, 0, {},
              "The Tech military lab."},
             {u"PlanetModuleTechTradePort", "Tech Trade Port", "800 100 60", 50, "[4] [civilian]", 3000, 3, 0, 0, {},
              "The Tech trade port.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModuleTechRefinery", "Tech Refinery", "700 120 0", 50, "[4] [civilian]", 3000, 3, 0, 0, {},
              "The Tech refinery.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModuleTechWeaponDefense", "Tech Gauss Platform", "450 80 0", 35, "[3] [tactical]", 4000, 3,
              1000, 0, {"[Gauss rail] [80]"}, "The Tech gauss platform."},
         },
         {u"SquadTechCombat", "Tech Combat Squadron", "A squadron of Tech combats.", u"FighterTechCombat",
          "Tech Combat", 60, "[Autocannon] [4]"}},
        {u"PlayerPsi",
         {
             {u"FrigatePsiLight", "Psi Light Frigate", "335 50 0", 25, "[5]", 525, 2, 475, 0,
              {"[Psionic laser] [9]"}, "The Psi light frigate."},
             {u"FrigatePsiHeavy", "Psi Heavy Cruiser", "545 115 50", 40, "[10]", 1275, 5, 840, 200,
              {"[Wave emitter] [17]"}, "The Psi heavy cruiser."},
             {u"FrigatePsiLongRange", "Psi Missile Frigate", "345 65 20", 28, "[5]", 440, 1, 365, 0,
              {"[Plasma cannon] [10]"}, "The Psi missile frigate."},
             {u"FrigatePsiAntiFighter", "Psi Flak Frigate", "355 60 15", 27, "[5]", 595, 2, 420, 0,
              {"[Psionic laser] [19]"}, "The Psi flak frigate."},
             {u"FrigatePsiSiege", "Psi Siege Frigate", "630 125 75", 45, "[10]", 1105, 4, 700, 0,
              {"[Psionic laser] [4]"}, "The Psi siege frigate.", {.bombingDamage = 110}},
             {u"FrigatePsiSupport", "Psi Support Cruiser", "420 75 65", 32, "[7]", 510, 1, 560, 300,
              {"[Psionic laser] [2]"}, "The Psi support cruiser."},
             {u"FrigatePsiCarrier", "Psi Light Carrier", "470 95 40", 35, "[8]", 765, 2, 630, 0,
              {"[Psionic laser] [3]"}, "The Psi light carrier."},
             {u"FrigatePsiColony", "Psi Colony Frigate", "470 85 40", 30, "[6]", 680, 1, 420, 150, {},
              "The Psi colony frigate."},
             {u"FrigatePsiConstructor", "Psi Constructor", "275 40 0", 20, "[3]", 550, 1, 280, 0, {},
              "The Psi constructor."},
             {u"FrigatePsiScout", "Psi Scout", "190 20 0", 15, "[2]", 255, 0, 170, 0, {"[Psionic laser] [4]"},
              "The Psi scout."},
             {u"FrigatePsiRaider", "Psi Raider", "440 85 40", 32, "[6]", 680, 2, 490, 0, {"[Wave emitter] [11]"},
              "The Psi raider."},
             {u"FrigatePsiTradeShip", "Psi Trade Ship", "0 0 0", 10, "[0]", 425, 1, 280, 0, {}, "The Psi trade ship."},
             {u"FrigatePsiRefineryShip", "Psi Refinery Ship", "0 0 0", 10, "[0]", 425, 1, 280, 0, {},
              "The Psi refinery ship."},
             {u"CapitalShipPsiBattleship", "Psi Battleship", "0 0 0", 90, "[25]", 3400, 4, 2240, 400,
              {"[Wave emitter] [45]", "[Psionic laser] [40]"}, "The Psi battleship.",
              {.bombingDamage = 160, .abilities = capitalShipAbilities}},
             {u"CapitalShipPsiCarrier", "Psi Carrier", "0 0 0", 100, "[25]", 2890, 4, 1960, 400,
              {"[Psionic laser] [24]"}, "The Psi carrier.", {.abilities = carrierAbilities}},
             {u"PlanetModulePsiHangarDefense", "Psi Hangar Defense", "630 105 65", 45, "[4] [tactical]", 3400, 3, 1120,
              0, {}, "The Psi hangar defense.", {.prerequisite = "[1] [Hangar Bays]"}},
             {u"PlanetModulePsiFrigateFactory", "Psi Frigate Factory", "630 95 40", 45, "[4] [civilian]", 3060, 3, 0,
              0, {}, "The Psi frigate factory."},
             {u"PlanetModulePsiCombatLab", "Psi Military Lab", "525 50 85", 40, "[3] [civilian]", 2125, 3, 0, 0, {},
              "The Psi military lab."},
             {u"PlanetModulePsiTradePort", "Psi Trade Port", "840 105 65", 50, "[4] [civilian]", 2550, 3, 0, 0, {},
              "The Psi trade port.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModulePsiRefinery", "Psi Refinery", "735 125 0", 50, "[4] [civilian]", 2550, 3, 0, 0, {},
              "The Psi refinery.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModulePsiWeaponDefense", "Psi Gauss Platform", "470 85 0", 35, "[3] [tactical]", 3400, 3, 1400,
              0, {"[Gauss rail] [80]"}, "The Psi gauss platform."},
         },
         {u"SquadPsiCombat", "Psi Combat Squadron", "A squadron of Psi combats.", u"FighterPsiCombat", "Psi Combat", 60,
          "[Psionic laser] [4]"}},
        {u"PlayerPhase",
         {
             {u"FrigatePhaseLight", "Phase Light Frigate", "320 50 0", 25, "[5]", 560, 2, 390, 0, {"[Pulse gun] [9]"},
              "The Phase light frigate."},
             {u"FrigatePhaseHeavy", "Phase Heavy Cruiser", "520 110 50", 40, "[10]", 1350, 5, 690, 200,
              {"[Ion cannon] [17]"}, "The Phase heavy cruiser."},
             {u"FrigatePhaseLongRange", "Phase Missile Frigate", "330 60 20", 28, "[5]", 470, 1, 300, 0,
              {"[Phase missile] [10]"}, "The Phase missile frigate."},
             {u"FrigatePhaseAntiFighter", "Phase Flak Frigate", "340 55 15", 27, "[5]", 630, 2, 345, 0,
              {"[Pulse gun] [19]"}, "The Phase flak frigate."},
             {u"FrigatePhaseSiege", "Phase Siege Frigate", "600 120 70", 45, "[10]", 1170, 4, 575, 0,
              {"[Pulse gun] [4]"}, "The Phase siege frigate.", {.bombingDamage = 110}},
             {u"FrigatePhaseSupport", "Phase Support Cruiser", "400 70 60", 32, "[7]", 540, 1, 460, 300,
              {"[Pulse gun] [2]"}, "The Phase support cruiser."},
             {u"FrigatePhaseCarrier", "Phase Light Carrier", "450 90 40", 35, "[8]", 810, 2, 520, 0,
              {"[Pulse gun] [3]"}, "The Phase light carrier."},
             {u"FrigatePhaseColony", "Phase Colony Frigate", "450 80 40", 30, "[6]", 720, 1, 345, 150, {},
              "The Phase colony frigate."},
             {u"FrigatePhaseConstructor", "Phase Constructor", "260 40 0", 20, "[3]", 585, 1, 230, 0, {},
              "The Phase constructor."},
             {u"FrigatePhaseScout", "Phase Scout", "180 20 0", 15, "[2]", 270, 0, 140, 0, {"[Pulse gun] [4]"},
              "The Phase scout."},
             {u"FrigatePhaseRaider", "Phase Raider", "420 80 40", 32, "[6]", 720, 2, 400, 0, {"[Ion cannon] [11]"},
              "The Phase raider."},
             {u"FrigatePhaseTradeShip", "Phase Trade Ship", "0 0 0", 10, "[0]", 450, 1, 230, 0, {},
              "The Phase trade ship."},
             {u"FrigatePhaseRefineryShip", "Phase Refinery Ship", "0 0 0", 10, "[0]", 450, 1, 230, 0, {},
              "The Phase refinery ship."},
             {u"CapitalShipPhaseBattleship", "Phase Battleship", "0 0 0", 90, "[25]", 3600, 4, 1840, 400,
              {"[Ion cannon] [45]", "[Pulse gun] [40]"}, "The Phase battleship.",
              {.bombingDamage = 160, .abilities = capitalShipAbilities}},
             {u"CapitalShipPhaseCarrier", "Phase Carrier", "0 0 0", 100, "[25]", 3060, 4, 1610, 400,
              {"[Pulse gun] [24]"}, "The Phase carrier.", {.abilities = carrierAbilities}},
             {u"PlanetModulePhaseHangarDefense", "Phase Hangar Defense", "600 100 60", 45, "[4] [tactical]", 3600, 3,
              920, 0, {}, "The Phase hangar defense.", {.prerequisite = "[1] [Hangar Bays]"}},
             {u"PlanetModulePhaseFrigateFactory", "Phase Frigate Factory", "600 90 40", 45, "[4] [civilian]", 3240, 3,
              0, 0, {}, "The Phase frigate factory."},
             {u"PlanetModulePhaseCombatLab", "Phase Military Lab", "500 50 80", 40, "[3] [civilian]", 2250, 3, 0, 0,
              {}, "The Phase military lab."},
             {u"PlanetModulePhaseTradePort", "Phase Trade Port", "800 100 60", 50, "[4] [civilian]", 2700, 3, 0, 0, {},
              "The Phase trade port.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModulePhaseRefinery", "Phase Refinery", "700 120 0", 50, "[4] [civilian]", 2700, 3, 0, 0, {},
              "The Phase refinery.", {.prerequisite = "[1] [Trade Logistics]"}},
             {u"PlanetModulePhaseWeaponDefense", "Phase Gauss Platform", "450 80 0", 35, "[3] [tactical]", 3600, 3,
              1150, 0, {"[Gauss rail] [80]"}, "The Phase gauss platform."},
         },
         {u"SquadPhaseCombat", "Phase Combat Squadron", "A squadron of Phase combats.", u"FighterPhaseCombat",
          "Phase Combat", 60, "[Pulse gun] [4]"}},
    };
    // clang-format on

    for (const RaceCards& race : races)
    {
        SCOPED_TRACE(ToUtf8(race.race));
        if (race.race != std::u16string_view(u"PlayerTech"))
            PlayAnew(race.race);
        for (const BuildCard& build : race.builds)
        {
            SCOPED_TRACE(ToUtf8(build.definition));
            EXPECT_EQ(ShowBuildCard(build.definition), build.Lines());
        }
        const StrikeCraftCards& craft = race.strikeCraft;
        EXPECT_EQ(ShowBuildCard(craft.squad), (std::vector<std::string>{"title " + craft.squadTitle, "gap",
                                                                        "text " + craft.squadDescription, "gap"}));
        // Fighters have no shields and no armor.
        EXPECT_EQ(
            ShowBuildCard(craft.fighter),
            (std::vector<std::string>{"title " + craft.fighterTitle, "gap",
                                      "row IDS_INFOCARD_STRINGINFO_MAXHULL [" + std::to_string(craft.fighterHull) + "]",
                                      "row IDS_INFOCARD_STRINGINFO_MAXARMOR [0]", "gap",
                                      "row IDS_INFOCARD_WEAPONNAMEANDDPS " + craft.fighterWeapon, "gap"}));
    }
}

TEST_F(EveryKindInfoCardTest, EveryBuffShowsItsEffectsAtALevelAndTheNext)
{

    int checked = 0;
    for (const BuffCard& buff : GetBuffCards())
        for (const char* race : {"Tech", "Psi", "Phase"})
        {
            const std::string name = "Buff" + (buff.isOfEveryRace ? race : std::string()) + buff.kind;
            SCOPED_TRACE(name);
            Entity* prototype = EntitySystem::Get().ResolveDefName(EntityDefName(ToUtf16(name)));
            ASSERT_NE(prototype, nullptr);
            ASSERT_NE(prototype->GetIBuff(), nullptr);
            TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
            AddBuffEffectLines({.card = built.layout,
                                .buffDefinition = &prototype->GetIBuff()->GetDefinition(),
                                .level = 0,
                                .nextLevel = 1});
            EXPECT_EQ(DescribeInfoCardInColours(built.transcript), buff.lines);
            ++checked;
            if (!buff.isOfEveryRace)
                break;
        }
    const auto isBuff = [](const EntityManifest& entry) { return entry.prototype && entry.prototype->GetIBuff(); };
    EXPECT_EQ(checked, std::ranges::count_if(EntitySystem::Get().GetManifest(), isBuff)) << "every buff of the data";
}

TEST_F(EveryKindInfoCardTest, EveryAbilityShowsWhomItTargetsItsCostsItsTimesAndItsBuffsEffects)
{
    // From each ability's file: its target filter, antiMatterCost (or resourceCost), cooldownTime and, at Level:0
    // and on abilities of three levels at Level:1, what its buffs say. The range is that of the first action that
    // aims at a target or a radius, its own or of a buff it applies (a colonization, a frigate made at a target); the
    // targets at most its maxTargetCount, or the first of its buffs'; the time it lasts the last TimeElapsed of the
    // deepest buff first reached that lasts; the repeats the actionCount of the first finite periodic action. The
    // capital ships' own abilities have learned their first level; Repair has it from its research. A buff is applied
    // under "buffType", and also under "afterColonizeBuffType" to a colonized planet and "postSpawnBuff" to a frigate
    // made.
    const std::string enemyShips = "Targets enemy capital ships and frigates.";
    const std::string colonizable = "Targets unowned planets. Only those that can be colonized and are explored.";
    // clang-format off
    const std::vector<AbilityCard> abilities = {
        {"AntiMatterRecharge", "Antimatter Recharge",
         "Targets friendly capital ships and frigates. Only those that lack antimatter.", "",
         {{"Cooldown in seconds", "10", ""}, {"Range", "4000", ""}, {"Targets at most", "8", ""},
          {"Lasts seconds", "10", ""}},
         {"AntiMatterRecharge"}, "Antimatter Recharge."},
        {"Cannon", "Planetary Cannon", "", "", {}, {}, "Planetary Cannon."},
        {"CapitalShipColonize", "Colonize", colonizable, "",
         {{"Antimatter cost", "150", ""}, {"Cooldown in seconds", "20", ""}, {"Range", "6000", ""},
          {"Lasts seconds", "30", ""}},
         {"Colonized"}, "Colonize."},
        {"Culture", "Broadcast Culture", "", "", {}, {"Culture"}, "Broadcast Culture."},
        // The barrage's first buff, the repair, lasts 10 s.
        {"Disrupt", "Disrupt", "Targets enemy capital ships and frigates. Only those that can have shields.", "",
         {{"Antimatter cost", "50", "50"}, {"Cooldown in seconds", "20", "20"}, {"Range", "4500", "4500"},
          {"Targets at most", "4", "6"}, {"Lasts seconds", "10", "10"}, {"Repeats", "3", "4"}},
         {"Barrage", "Repair", "Jammed", "PlanetaryShield"},
         "Strikes an enemy whose shields are failing, once many shields around it have fallen.", true},
        // The jamming that it ends at random is none of its effects.
        {"Dominion", "Dominion", enemyShips, "",
         {{"Antimatter cost", "80", "80"}, {"Cooldown in seconds", "40", "40"}, {"Range", "3500", "3500"},
          {"Lasts seconds", "20", "25"}, {"Repeats", "3", "4"}},
         {"Dominion"}, "Overpowers an enemy ship in orbit of an enemy planet.", true},
        {"FrigateColonize", "Colonize", colonizable, "",
         {{"Antimatter cost", "100", ""}, {"Cooldown in seconds", "20", ""}, {"Range", "4000", ""},
          {"Lasts seconds", "30", ""}},
         {"Colonized"}, "Colonize."},
        {"JumpBlocker", "Jump Inhibitor", "Targets your own planets.", "", {}, {"JumpBlocked"}, "Jump Inhibitor."},
        {"LaunchFighters", "Rapid Launch", "", "",
         {{"Antimatter cost", "50", "50"}, {"Cooldown in seconds", "60", "60"}, {"Lasts seconds", "20", "20"}},
         {"RapidLaunch"}, "Rapid Launch.", true},
        // A placeholder module has no word of its own; nothing costs or lasts.
        {"ModuleConstruction", "Construct Module",
         "Targets your own structures. Only those that are under construction and are not being built now.", "",
         {{"Range", "1500", ""}}, {"ModuleConstructionLink", "ModuleConstruction", "ModuleUnderConstruction"},
         "Builds a module of the planet that is under construction."},
        {"NanoJammer", "Nanite Jammer", enemyShips, "",
         {{"Cooldown in seconds", "20", ""}, {"Range", "5000", ""}, {"Targets at most", "10", ""},
          {"Lasts seconds", "8", ""}},
         {"Jammed"}, "Nanite Jammer."},
        {"Overcharge", "Overcharge", "Targets friendly frigates. Only those that are not the caster.", "",
         {{"Antimatter cost", "30", ""}, {"Cooldown in seconds", "15", ""}, {"Range", "3000", ""},
          {"Lasts seconds", "15", ""}, {"Repeats", "3", ""}},
         {"Overcharge", "ShieldBoost"}, "Lends an idle frigate of another role a surge of power."},
        {"PhaseGate", "Phase Gate", "", "", {}, {"PhaseGateEnd"}, "Phase Gate."},
        // Its buff colonizes within 4000, and the colonized planet's buff lasts 30 s.
        {"Plunder", "Plunder", "", "50 0 0",
         {{"Cooldown in seconds", "20", ""}, {"Range", "4000", ""}, {"Lasts seconds", "30", ""}, {"Repeats", "3", ""}},
         {"Plunder", "Colonized"}, "Seizes spoils while the frigate bombs a planet, at a price in credits."},
        // Its buff makes a scout at a planet within 5000, and frigates that get a shield boost of 15 s.
        {"Reinforce", "Reinforce", "", "",
         {{"Antimatter cost", "25", ""}, {"Cooldown in seconds", "30", ""}, {"Range", "5000", ""},
          {"Lasts seconds", "15", ""}, {"Repeats", "3", ""}},
         {"Reinforce", "ShieldBoost"}, "Braces a damaged frigate for a long journey."},
        {"Repair", "Repair Drones",
         "Targets friendly capital ships, frigates and structures. Only those that have hull damage.", "",
         {{"Antimatter cost", "40", "40"}, {"Cooldown in seconds", "15", "15"}, {"Range", "3000", "3500"},
          {"Lasts seconds", "10", "10"}},
         {"Repair"}, "Repair Drones.", true},
        {"RepairBay", "Repair Bay", "Targets friendly capital ships and frigates. Only those that have hull damage.", "",
         {{"Antimatter cost", "20", ""}, {"Cooldown in seconds", "10", ""}, {"Range", "4000", ""},
          {"Targets at most", "6", ""}, {"Lasts seconds", "10", ""}},
         {"Repair"}, "Repair Bay."},
        {"Requiem", "Requiem", enemyShips, "",
         {{"Antimatter cost", "40", ""}, {"Cooldown in seconds", "30", ""}, {"Range", "3000", ""},
          {"Lasts seconds", "20", ""}, {"Repeats", "3", ""}},
         {"Requiem"}, "Dooms an enemy ship once many ships around it are badly damaged."},
        // The volley's first buff, the jamming, lasts 8 s; a buff met again is not shown again.
        {"Salvo", "Salvo", enemyShips, "",
         {{"Antimatter cost", "60", "60"}, {"Cooldown in seconds", "25", "25"}, {"Range", "4000", "4000"},
          {"Lasts seconds", "8", "8"}, {"Repeats", "3", "4"}},
         {"Volley", "Jammed", "Colonized", "Repair"},
         "Strikes a damaged enemy ship that the guns already have in their sights.", true},
        {"ShieldBoost", "Shield Overcharge", "", "",
         {{"Antimatter cost", "60", "60"}, {"Cooldown in seconds", "40", "40"}, {"Lasts seconds", "15", "15"}},
         {"ShieldBoost"}, "Shield Overcharge.", true},
        {"ShieldGenerator", "Planetary Shield", "Targets your own planets.", "", {}, {"PlanetaryShield"},
         "Planetary Shield."},
        {"Shockwave", "Shockwave", enemyShips, "",
         {{"Antimatter cost", "50", ""}, {"Cooldown in seconds", "30", ""}, {"Range", "2500", ""},
          {"Targets at most", "6", ""}, {"Lasts seconds", "8", ""}, {"Repeats", "3", ""}},
         {"Shockwave", "Jammed"}, "Strikes every enemy nearby as ships jump in toward the gravity well."},
        {"Strike", "Lance Strike", "Targets enemy capital ships, frigates and structures.", "",
         {{"Antimatter cost", "75", "75"}, {"Cooldown in seconds", "30", "30"}, {"Range", "5000", "5000"}},
         {"Strike"}, "Lance Strike.", true},
    };
    // clang-format on

    int checked = 0;
    for (const char* race : {"Tech", "Psi", "Phase"})
    {
        SCOPED_TRACE(race);
        const std::u16string playerRace = u"Player" + ToUtf16(race);
        if (playerRace != u"PlayerTech")
            PlayAnew(playerRace.c_str());
        for (const AbilityCard& ability : abilities)
        {
            const std::string name = "Ability" + std::string(race) + ability.kind;
            SCOPED_TRACE(name);
            Entity* prototype = EntitySystem::Get().ResolveDefName(EntityDefName(ToUtf16(name)), 0);
            ASSERT_NE(prototype, nullptr);
            IAbility& part = *prototype->GetIAbility();
            if (part.GetDefinition().levelSourceType == LevelSourceType::Intrinsic && part.GetLevel(true) == -1)
                part.RaiseLevel();
            ASSERT_EQ(part.GetLevel(true), 0);
            TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
            EntityInfoCardContext context(built.layout, *prototype, nullptr, true, -1, -1);
            BuildEntityInfoCard(context);
            EXPECT_EQ(DescribeInfoCardInColours(built.transcript), ability.Lines());
            ++checked;
        }
    }
    const auto isAbility = [](const EntityManifest& entry) {
        return entry.prototype && entry.prototype->GetIAbility();
    };
    EXPECT_EQ(checked, std::ranges::count_if(EntitySystem::Get().GetManifest(), isAbility))
        << "every ability of the data";
}

TEST_F(EveryKindInfoCardTest, AnEnemysEntitiesInSpaceShowWhatTheyHoldNowAndWhatDestroyingThemEarns)
{
    const std::vector<std::pair<const char16_t*, std::vector<std::string>>> cases = {
        // FrigatePirateHeavy.entity: no shields; experiencePointsForDestroying 20; autocannon 84 / 5 s = 16.8.
        {u"FrigatePirateHeavy",
         {"title Ironside", "gap", "row IDS_INFOCARD_STRINGINFO_HULL [1750] [1750]", "gap",
          "row IDS_INFOCARD_STRINGINFO_ARMOR [5]", "row IDS_INFOCARD_STRINGINFO_EXPERIENCEFORDESTROYING [20]", "gap",
          "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [17]", "gap"}},
        // Another player's frigate yard, built whole: hull 3600, BaseArmorPoints 3, experience 30.
        {u"PlanetModuleTechFrigateFactory",
         {"title Frigate Yard", "gap", "row IDS_INFOCARD_STRINGINFO_HULL [3600] [3600]", "gap",
          "row IDS_INFOCARD_STRINGINFO_ARMOR [3]", "row IDS_INFOCARD_STRINGINFO_EXPERIENCEFORDESTROYING [30]", "gap"}},
    };
    for (const auto& [definition, card] : cases)
    {
        SCOPED_TRACE(ToUtf8(definition));
        Entity* entity = FindInSpace(definition);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(ShowCard(InitEntityInfoCardSubject(entity)), card);
    }
}

TEST_F(EveryKindInfoCardTest, EveryKindOfBodyShowsItsKindAndItsAsteroidsOnceExplored)
{
    struct BodyCase
    {
        const char16_t* definition;
        const char* title; ///< Empty for the name that the map gives the body.
        std::vector<std::string> rows;
    };
    struct MapCases
    {
        const char16_t* map;
        std::vector<BodyCase> bodies;
    };
    // Every asteroid here lies at another player's planet or at none: its rate is its planet kind's extractionRate
    // of 0.45 times the last planetBaseAllegianceAtDistance of Gameplay.constants, 0.28, which is 0.126. The
    // bodies were explored 500 ticks, 5 seconds, ago. A planet has as many asteroids as the seed draws between each
    // setup's minCount and maxCount.
    const std::string lastSeen = "row IDS_INFOCARD_STRINGINFO_PLANETLASTOBSERVEDTIMEELAPSED [5]";
    const std::string asteroid = "row IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID [] [Resource asteroid] [0.13]";
    const std::string gap = "gap";
    const auto planetType = [](const char* type) {
        return std::string("row IDS_INFOCARD_STRINGINFO_PLANETTYPE [") + type + "]";
    };
    const std::vector<MapCases> maps = {
        {u"Crossing",
         {
             {u"StarYellow", "", {gap, lastSeen}},
             {u"PlanetAsteroid", "", {gap, planetType("Asteroid"), gap, asteroid, asteroid, gap, lastSeen}},
             {u"PlanetDesert", "", {gap, planetType("Desert"), gap, asteroid, asteroid, asteroid, gap, lastSeen}},
             // The names of IDS_RESOURCEASTEROID_METAL_NAME and IDS_RESOURCEASTEROID_CRYSTAL_NAME.
             {u"ResourceAsteroidMetal",
              "Metal Asteroid",
              {gap, "row IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE [0.13]", gap}},
             {u"ResourceAsteroidCrystal",
              "Crystal Asteroid",
              {gap, "row IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE [0.13]", gap}},
         }},
        {u"Crucible",
         {
             {u"StarBlue", "", {gap, lastSeen}},
             // Ice: no research needed; from 0 to 1 metal and 2 to 3 crystal asteroids.
             {u"PlanetIce", "", {gap, planetType("Ice"), gap, asteroid, asteroid, asteroid, gap, lastSeen}},
             // Volcanic: colonizable once Hostile Colonization (ResearchTechNonCombatColonization) makes it so.
             {u"PlanetVolcanic",
              "",
              {gap, planetType("Volcanic"), gap, "text Colonizing this planet needs the research Hostile Colonization.",
               gap, asteroid, asteroid, gap, lastSeen}},
             // Wormhole: not colonizable, and no asteroids.
             {u"PlanetWormhole",
              "",
              {gap, planetType("Wormhole"), gap, "text Wormhole planets cannot be colonized.", gap, lastSeen}},
         }},
    };
    for (const MapCases& map : maps)
    {
        SCOPED_TRACE(ToUtf8(map.map));
        if (map.map != std::u16string_view(u"Crossing"))
            PlayAnew(u"PlayerTech", map.map);
        for (const BodyCase& entry : map.bodies)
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
}

TEST_F(EveryKindInfoCardTest, EveryPageAndActionOfTheGridAndTheBarTellsWhatItHoldsOrDoes)
{
    struct PageCase
    {
        UserInputID page;
        std::vector<std::string> card;
    };
    const auto expectCards = [](const std::vector<PageCase>& pages) {
        for (const PageCase& entry : pages)
        {
            SCOPED_TRACE(int(entry.page));
            EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(entry.page, UserInputID::Invalid)), entry.card);
        }
    };
    // The planet's pages, for the home.
    Selection::Get().SelectOnly(GetHome());
    RunFrame();
    ASSERT_TRUE(GetHome()->GetIPlanet()->GetBonuses().GetBonuses().IsEmpty());
    std::vector<PageCase> planetPages = {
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
        // The home has no rally point yet.
        {UserInputID::SetRallyPoint,
         {"title Rally Point", "gap", "text Click a place or a planet where the ships built here go.", "gap",
          "row IDS_INFOCARD_NORALLYPOINT", "gap"}},
        // PlanetTerran.entity's stages, from the home's: civilian 1 of 0-2, tactical 0 of 0-1, home 1 of 0-1 and
        // infrastructure 2 of 0-2. The player's 3000 credits, 800 metal and 300 crystal pay for any next stage.
        // Population 2 of 0-3: no research yet scales its maximum, and the home has no bonus to add to it. The
        // growth rate of 0.25 is written with one decimal, its half rounded to even.
        {UserInputID::PlanetUpgradePopulation,
         {"title Population", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The next stage can be queued]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [950 275 160]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [70]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Maximum population] [200] [] [270]",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Population growth] [0.2] [] [0.3]", "gap",
          "text Raises the most people the planet holds, and so its taxes.", "gap"}},
        {UserInputID::PlanetUpgradeCivilianModules,
         {"title Civilian", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The next stage can be queued]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [700 200 110]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [55]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Civilian slots] [18] [] [26]",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Constructors] [1] [] [2]", "gap",
          "text Adds civilian slots, and constructors to build in them.", "gap"}},
        {UserInputID::PlanetUpgradeTacticalModules,
         {"title Tactical", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The next stage can be queued]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [450 125 60]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [40]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Tactical slots] [6] [] [16]",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Constructors] [1] [] [1]", "gap",
          "text Adds tactical slots, and constructors to build in them.", "gap"}},
        // Excavation 0 of 0-2: none of its two stages dug, half of them at the next.
        {UserInputID::PlanetUpgradeArtifactLevel,
         {"title Excavation", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The next stage can be queued]", "gap",
          "row IDS_INFOCARD_STRINGINFO_COST [450 125 60]", "gap", "row IDS_INFOCARD_STRINGINFO_BUILDTIME [40]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE [Excavation] [0%] [] [50%]", "gap",
          "text Digs deeper for the artifact and the bonuses buried in the planet.", "gap"}},
        {UserInputID::PlanetUpgradeHome,
         {"title Home World", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The last stage is already reached]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_MAXSTAGE [Home world tax bonus] [5.0]", "gap",
          "text Makes the planet your capital, which taxes better.", "gap"}},
        {UserInputID::PlanetUpgradeInfrastructure,
         {"title Infrastructure", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS [The last stage is already reached]", "gap",
          "row IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_MAXSTAGE [Maximum health] [4400]", "gap",
          "text Raises the planet's health.", "gap"}},
        // The bottom bar's buttons beside the grid; placing modules automatically is off at first.
        {UserInputID::OpenRenameWindow,
         {"title Rename", "gap", "text Give the selected ship or planet a name of your own.", "gap"}},
        {UserInputID::Ping, {"title Ping", "gap", "text Marks a place for your allies to see.", "gap"}},
        {UserInputID::ToggleIsAutoPlaceModuleActive,
         {"title Place Modules Automatically", "gap", "row IDS_INFOCARD_STRINGINFO_SETTINGVALUE [off]", "gap",
          "text A module bought from the panel finds its own place around the planet.", "gap"}},
        {UserInputID::BuildResourceAsteroidExtractor,
         {"title Build Extractor", "gap", "text Builds an extractor on the asteroid, which mines its metal or crystal.",
          "gap"}},
    };
    // Every page's close button leads back to the planet's own orders.
    for (const UserInputID close : {UserInputID::CloseCapitalShipManagement, UserInputID::CloseFrigateManagement0,
                                    UserInputID::CloseFrigateManagement1, UserInputID::CloseOrbitManagement0,
                                    UserInputID::CloseOrbitManagement1, UserInputID::PlanetCloseUpgradeManagement})
        planetPages.push_back({close, {"title Close", "gap", "text Go back to the planet's orders.", "gap"}});
    expectCards(planetPages);

    // The capital ship's pages, for a new carrier.
    Entity* carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                             PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(carrier, nullptr);
    Selection::Get().SelectOnly(carrier);
    RunFrame();
    const std::string squadronsText = "text Build, remove, launch and dock the squadrons of the selection.";
    EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(UserInputID::OpenManageSquadrons, UserInputID::Invalid)),
              (std::vector<std::string>{"title Strike Craft", "gap", "gap", squadronsText, "gap"}))
        << "without a squadron there is nothing to list, but the list's gap stays";
    EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(UserInputID::SquadOwnerLaunchAll0, UserInputID::Invalid)),
              (std::vector<std::string>{"gap", "text Every squadron of this kind leaves its hangar.", "gap"}))
        << "a carrier without squadrons is no owner to launch from: no title, and the list's gap alone";

    carrier->GetISquadOwner()->RequestSquad(0);
    for (int frame = 0; frame < 400 && carrier->GetISquadOwner()->GetSquads().IsEmpty(); ++frame)
        RunFrame();
    ASSERT_FALSE(carrier->GetISquadOwner()->GetSquads().IsEmpty());
    // Its one squadron has no fighter built yet: none of the squadron's health is there.
    const std::vector<PageCase> shipPages = {
        {UserInputID::OpenManageSquadrons,
         {"title Strike Craft", "gap",
          "row IDS_INFOCARD_SQUADOWNER_SQUADHEALTHSTATUS [" + ToUtf8(carrier->GetIName()->GetName()) + "] [0%]", "gap",
          squadronsText, "gap"}},
        {UserInputID::OpenManageInternals,
         {"title Abilities", "gap", "text Spend the capital ship's ability points on the levels of its abilities.",
          "gap"}},
        {UserInputID::OpenManageTactics,
         {"title Tactics", "gap",
          "text Choose how far the selection goes to attack on its own, and how close a fleet keeps together.", "gap"}},
        // CapitalShipTechCarrier.entity: defaultAutoAttackOn TRUE, defaultAutoAttackRange GravityWell.
        {UserInputID::Attack,
         {"title Attack", "gap", "row IDS_INFOCARD_CAPITALSHIPATTACK_AUTOATTACK [all of the selection]", "gap",
          "text Click a target to attack it. The selection also attacks on its own while its auto-attack is on.",
          "gap"}},
        {UserInputID::ChangeAutoAttackRange,
         {"title Auto-Attack Range", "gap",
          "row IDS_INFOCARD_CAPITALSHIPATTACK_AUTOATTACKRANGE [Auto-attack range: gravity well]", "gap",
          "text Choose how far the selection goes to attack on its own: not at all, nearby, or the whole gravity "
          "well.",
          "gap"}},
        {UserInputID::Stop, {"title Stop", "gap", "text The selection stops what it is doing.", "gap"}},
        {UserInputID::CreateFleet,
         {"title Create Fleet", "gap", "text Joins the selected ships into one fleet that moves and fights together.",
          "gap"}},
        {UserInputID::Retreat,
         {"title Retreat", "gap", "text The selection jumps back to the nearest planet of yours.", "gap"}},
        // A new ship is at level 1; Gameplay.constants: the first UpgradePriceForNextLevel is 800 credits and
        // PurchaseNextLevelTime 35 s.
        {UserInputID::PurchaseNextLevel,
         {"title Train", "gap", "row IDS_INFOCARD_CAPITALSHIPCURRENTLEVEL [1]", "gap",
          "row IDS_INFOCARD_UPGRADECOST [800]", "row IDS_INFOCARD_UPGRADETIME [35]", "gap",
          "text Buys the capital ship's next level of experience.", "gap"}},
        {UserInputID::CloseManageSquadrons,
         {"title Close Strike Craft", "gap", "text Go back to the selection's orders.", "gap"}},
        // Closing the tactics tells what closing the abilities does.
        {UserInputID::CloseManageInternals, {"title Close", "gap", "text Go back to the ship's orders.", "gap"}},
        {UserInputID::CloseManageTactics, {"title Close", "gap", "text Go back to the ship's orders.", "gap"}},
    };
    expectCards(shipPages);

    // The fleet's actions, once the fleet of the carrier and the player's first frigate that its command asks for has
    // formed. Fleet.entity: defaultCohesionRange Near. A ship does not jump as a group until told to, and joining a
    // fleet takes its leader's choice.
    Entity* frigate = nullptr;
    for (Entity* entity : GetGalaxy().GetSpatialEntities())
        if (entity->GetIFrigate() && entity->GetIPlayerOwned()->GetPlayerIndex() == 0)
            frigate = entity;
    ASSERT_NE(frigate, nullptr);
    Selection::Get().Add(*frigate);
    UserInterface& userInterface = UserInterface::Get();
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::CreateFleet, true));
    for (int frame = 0; frame < 100 && !carrier->GetIFleetMember()->GetFleet(); ++frame)
        RunFrame();
    ASSERT_NE(carrier->GetIFleetMember()->GetFleet(), nullptr);
    const auto moveCard = [](std::string_view grouped) {
        std::string row = "row IDS_INFOCARD_CAPITALSHIPMOVE_GROUPHYPERSPACESTATUS [";
        row += grouped;
        row += ']';
        return std::vector<std::string>{
            "title Move",
            "gap",
            row,
            "gap",
            "text Click a place or a planet to move there. Ships that jump as a group wait for one another.",
            "gap"};
    };
    const std::vector<PageCase> fleetActions = {
        {UserInputID::Move, moveCard("none of the selection")},
        {UserInputID::ChangeCohesionRange,
         {"title Fleet Cohesion", "gap", "row IDS_INFOCARD_CAPITALSHIPATTACK_COHESIONRANGE [Fleet cohesion: near]",
          "gap", "text Choose how far a fleet's ships may stray from their leader while they fight.", "gap"}},
        {UserInputID::DisbandFleet,
         {"title Disband Fleet", "gap", "text Breaks the fleet up; its ships stay where they are.", "gap"}},
    };
    expectCards(fleetActions);
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::ToggleGroupHyperspaceShortCut, true));
    RunFrames(3);
    EXPECT_EQ(ShowCard(InitUserInputActionInfoCardSubject(UserInputID::Move, UserInputID::Invalid)),
              moveCard("all of the selection"))
        << "the fleet's ships jump as a group once its command has executed";

    // The squadrons' commands, for the carrier's combat squadron and a bomber squadron that its command asks for.
    // SquadTechCombat.entity and SquadTechBomber.entity have an empty launchIcon and dockIcon: without an icon the card
    // of a squadron command has no title.
    Selection::Get().SelectOnly(carrier);
    userInterface.SetManagementPanel(ManagementPanel::ManageSquadrons);
    ISquadOwner& hangar = *carrier->GetISquadOwner();
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::SquadOwnerBuild1, true));
    for (int frame = 0; frame < 100 && hangar.GetSquadTypeInfo(1).squads.IsEmpty(); ++frame)
        RunFrame();
    ASSERT_EQ(hangar.GetSquadTypeInfo(1).squads.GetCount(), 1);
    Entity* squad = hangar.GetSquadTypeInfo(0).squads.Front();
    Entity* bombers = hangar.GetSquadTypeInfo(1).squads.Front();
    const std::string ownerName = ToUtf8(carrier->GetIName()->GetName());
    const auto squadOwnerCards = [&](int slot, std::string_view state) {
        std::string row = "row IDS_INFOCARD_SQUADOWNER_SQUADISDOCKEDSTATUS [" + ownerName + "] [";
        row += state;
        row += ']';
        return std::vector<PageCase>{
            {slot == 0 ? UserInputID::SquadOwnerLaunchAll0 : UserInputID::SquadOwnerLaunchAll1,
             {row, "gap", "text Every squadron of this kind leaves its hangar.", "gap"}},
            {slot == 0 ? UserInputID::SquadOwnerDockAll0 : UserInputID::SquadOwnerDockAll1,
             {row, "gap", "text Every squadron of this kind returns to its hangar.", "gap"}},
        };
    };
    const auto isDocked = [](Entity* group) { return group->GetIOrder()->GetCurrentOrderType() == OrderType::Dock; };
    // Only a docked squadron is launched: both are docked first, then the combat squadron alone is launched.
    // The interface sends one squadron command a frame.
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::SquadOwnerDockAll0, true));
    RunFrame();
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::SquadOwnerDockAll1, true));
    for (int frame = 0; frame < 100 && !(isDocked(squad) && isDocked(bombers)); ++frame)
        RunFrame();
    ASSERT_TRUE(isDocked(squad) && isDocked(bombers));
    expectCards(squadOwnerCards(0, "docked"));
    expectCards(squadOwnerCards(1, "docked"));
    ASSERT_TRUE(userInterface.PerformUserInputAction(UserInputID::SquadOwnerLaunchAll0, true));
    for (int frame = 0; frame < 100 && isDocked(squad); ++frame)
        RunFrame();
    ASSERT_FALSE(isDocked(squad));
    expectCards(squadOwnerCards(0, "launched"));
    expectCards(squadOwnerCards(1, "docked"));

    // A squadron is selected while one of its fighters is out: the first is built fighterConstructionTime 12 s after
    // the squadron, paid with squadAntiMatterCost 25 over its six fighters, and leaves the hangar of a launched
    // squadron.
    for (int frame = 0; frame < 3000 && !squad->GetISquad()->GetFirstUndockedFighter(); ++frame)
        RunFrame();
    ASSERT_NE(squad->GetISquad()->GetFirstUndockedFighter(), nullptr);
    userInterface.SetManagementPanel(ManagementPanel::None);
    Selection::Get().SelectOnly(squad);
    RunFrame();
    ASSERT_EQ(Selection::Get().GetSubSelectedEntity(), squad);
    const std::vector<PageCase> squadActions = {
        {UserInputID::SquadLaunch, {"text The squadron leaves its hangar.", "gap"}},
        {UserInputID::SquadDock, {"text The squadron returns to its hangar.", "gap"}},
    };
    expectCards(squadActions);
}

} // namespace
} // namespace Velk
