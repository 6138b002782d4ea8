/*
 * Provides the caster entity and the galaxy that the ability tests run in. The fixture hands
 * WriteAbilityFiles to its base, which writes small text definitions of abilities and buffs and
 * registers TestCaster as the class behind its entity type. The constructor then loads constants
 * and strings, creates the players and a planet, and CreateCaster puts casters with chosen
 * abilities in orbit around it. The files are put together from shared pieces of text, so a change
 * to one piece reaches many abilities.
 */
#include "tests/game/abilities/AbilityFixture.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntityPool.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velk
{

// Bases are built before members, so IAbilityContainer is handed ownSlots before slots fills it.
// The static slots is how CreateCaster gets the abilities into this constructor, whose one
// argument is the definition.
TestCaster::TestCaster(const PlanetConnectionDef& definition)
    : Entity(definition), IAbilityContainer(AsEntity(), ownSlots), IAntiMatterPool(AsEntity()),
      IAttacker(AsEntity(), attackerDefinition, true), IBuffContainer(AsEntity()), IChild(AsEntity()),
      IDamage(AsEntity(), damageDefinition), IOrder(AsEntity()), IPlayerOwned(AsEntity()), ownSlots(slots),
      modulePart(AsEntity(), GetCannonDefinition())
{
    // A caster starts with full hull and shields, so a test has to damage it before abilities that
    // look for damage find a target.
    SetHullAndShieldPoints(maxHullPoints, maxShieldPoints);
}

const IPlanetModuleDefinition& TestCaster::GetCannonDefinition()
{
    // Built on the first call and shared by all casters. Being static, it outlives the module
    // parts that are given it.
    static const IPlanetModuleDefinition cannon = [] {
        IPlanetModuleDefinition definition;
        definition.roleType = PlanetModuleRoleType::Cannon;
        return definition;
    }();
    return cannon;
}

void* TestCaster::FindInterface(EntityInterface feature)
{
    // Must come before the general answer below: the module is a separate part, so returning this
    // would give the caller a pointer to the wrong object.
    if (feature == EntityInterface::IPlanetModule && kinds[feature])
        return &modulePart;
    // Invalid and Count are not real features, so they are ruled out before kinds is asked. A
    // feature that kinds does not have is left to FindVarying.
    if (feature != EntityInterface::Invalid && feature != EntityInterface::Count && kinds[feature])
        return this;
    return Answers::FindVarying(*this, feature);
}

void TestCaster::DescribeState(Fields& fields)
{
    // The caster's own field comes first, then the state of its parts in the order of the base
    // classes. modulePart is not described.
    fields("Basis", basis);
    IAbilityContainer::DescribeState(fields);
    IAntiMatterPool::DescribeState(fields);
    IAttacker::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    IDamage::DescribeState(fields);
    IOrder::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
}

void TestCaster::PlaceAt(float x)
{
    // Casters lie on one axis, so the distance between two of them is the difference of their x:
    // casters at 0 and 800 are within a range of 1000, casters at 0 and 1200 are not.
    basis.position = GalaxyPosition().Add(Vector3{x, 0.0f, 0.0f});
}

IAbility& TestCaster::AbilityAt(int slot)
{
    Entity* ability = GetAbility(slot);
    // An ASSERT cannot stand in a function that returns a value, so the check is an EXPECT that
    // names the slot.
    EXPECT_NE(ability, nullptr) << "slot " << slot;
    return *ability->GetIAbility();
}

std::string AbilityLevelTable(const std::string& label, float level0, float level1, float level2)
{
    // The label has a line to itself and each level an indented one: "range" with 1000 gives
    // "Level:0 1000.000000", since to_string writes six decimals. There are three levels to match
    // maxNumLevels in AbilityFile.
    return label + "\n\tLevel:0 " + std::to_string(level0) + "\n\tLevel:1 " + std::to_string(level1) + "\n\tLevel:2 " +
           std::to_string(level2) + "\n";
}

std::string AbilityFile(const std::string& action, const std::string& terms)
{
    // The action and the terms are put in as they are, so both must end with a line break. Some
    // callers afterwards replace a line of this text by its exact wording, so a change here has to
    // be made there too.
    return "TXT\nentityType \"Ability\"\n" + action +
           "needsToFaceTarget FALSE\ncanCollideWithTarget TRUE\nmoveThruTarget FALSE\nisUltimateAbility FALSE\n"
           "maxNumLevels 3\n" +
           terms +
           "researchPrerequisites\n\tNumResearchPrerequisites 0\nnameStringID \"\"\ndescStringID \"\"\n"
           "hudIcon \"\"\nsmallHudIcon \"\"\ninfoCardIcon \"\"\n";
}

namespace
{

// The auto-cast lines of an ability that is never cast by itself. They name the same fields in the
// same order as AutoCastTerms, which writes them for the others.
const std::string autoCastOff = "aiUseTime \"Anytime\"\naiUseTargetCondition \"Any\"\nisAutoCastAvailable FALSE\n"
                                "isAutoCastOnByDefault FALSE\npickRandomPlanetToExploreForAutoCastTarget FALSE\n"
                                "ignoreNonCombatShipsForAutoCastTarget TRUE\n"
                                "onlyAutoCastWhenDamageTakenExceedsPerc 0.0\n";

const std::string selfBuff = "buffInstantActionType \"ApplyBuffToSelf\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                             "buffType \"BuffPhaseRepair\"\neffectInfo\n\teffectAttachInfo\n\t\tattachType \"Center\"\n"
                             "\tsmallEffectName \"\"\n\tlargeEffectName \"\"\n\tsoundID \"\"\n";

/// A buff that never ends and carries the flag.
std::string FlagBuffFile(const std::string& flag, bool isChannelling = false)
{
    // All the counts are zero but that of the bool modifiers, whose single entry is the flag. With
    // no finish condition nothing in the file ends the buff.
    return "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"KeepOldBuff\"\n"
           "buffExclusivityForAIType \"ExclusiveForAllPlayers\"\nisInterruptable TRUE\nisChannelling " +
           std::string(isChannelling ? "TRUE" : "FALSE") +
           "\n"
           "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
           "numEntityBoolModifiers 1\nentityBoolModifier \"" +
           flag + "\"\nnumFinishConditions 0\n";
}

std::string FilterLines(const std::string& ownership, const std::string& constraints)
{
    std::string text = "targetFilter\n\tnumOwnerships 1\n\townership \"" + ownership +
                       "\"\n\tnumObjects 1\n\tobject \"CapitalShip\"\n";
    // The count has to agree with the lines that follow: FilterLines("Enemy", "") writes
    // numConstraints 0 and no constraint, while "HasHullDamage" writes 1 and one constraint line.
    const int count = constraints.empty() ? 0 : 1;
    text += "\tnumConstraints " + std::to_string(count) + "\n";
    if (count)
        text += "\tconstraint \"" + constraints + "\"\n";
    return text;
}

const std::string noEffect = "effectInfo\n\teffectAttachInfo\n\t\tattachType \"Center\"\n"
                             "\tsmallEffectName \"\"\n\tlargeEffectName \"\"\n\tsoundID \"\"\n";

/// Learnt by its owner, on auto-cast from the start, spending 10 antimatter and cooling down 5 s.
std::string AutoCastTerms(const std::string& useTime, const std::string& condition, float damageTakenPerc)
{
    // The table of amounts is written for the one condition that uses it, right after that
    // condition. The share of damage taken is a fraction: 0.25 stands for a quarter.
    return "levelSourceType \"Intrinsic\"\n" + AbilityLevelTable("minExperienceLevelRequired", 0.0f, 0.0f, 0.0f) +
           "aiUseTime \"" + useTime + "\"\naiUseTargetCondition \"" + condition + "\"\n" +
           (condition == "HullDamageExceedsAmount"
                ? AbilityLevelTable("onlyAutoCastWhenTargetHullDamageExceedsAmount", 100.0f, 100.0f, 100.0f)
                : std::string()) +
           "isAutoCastAvailable TRUE\nisAutoCastOnByDefault TRUE\npickRandomPlanetToExploreForAutoCastTarget FALSE\n"
           "ignoreNonCombatShipsForAutoCastTarget TRUE\nonlyAutoCastWhenDamageTakenExceedsPerc " +
           std::to_string(damageTakenPerc) + "\nuseCostType \"AntiMatter\"\n" +
           AbilityLevelTable("antiMatterCost", 10.0f, 10.0f, 10.0f) +
           AbilityLevelTable("cooldownTime", 5.0f, 5.0f, 5.0f);
}

// Each file shows one way of choosing a target or a moment. TestBuffMend, which most of them
// apply, does nothing but carry a flag, so a target that has been mended or hexed keeps its hull
// points and still meets the condition for the next cast.
void WriteAutoCastAbilityFiles(const std::filesystem::path& folder)
{
    // Mends a friendly ship that misses 100 hull points or more, within 1000.
    WriteWholeFile(
        folder / "TestAbilityMend.entity",
        AbilityFile("buffInstantActionType \"ApplyBuffToTarget\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                    "buffType \"TestBuffMend\"\n" +
                        FilterLines("Friendly", "HasHullDamage") +
                        AbilityLevelTable("range", 1000.0f, 1000.0f, 1000.0f) + noEffect,
                    AutoCastTerms("Anytime", "HullDamageExceedsAmount", 0.0f)));
    // Hexes an enemy ship that misses 100 hull points or more, within 1000.
    WriteWholeFile(
        folder / "TestAbilityHex.entity",
        AbilityFile("buffInstantActionType \"ApplyBuffToTarget\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                    "buffType \"TestBuffMend\"\n" +
                        FilterLines("Enemy", "") + AbilityLevelTable("range", 1000.0f, 1000.0f, 1000.0f) + noEffect,
                    AutoCastTerms("Anytime", "HullDamageExceedsAmount", 0.0f)));
    // Sends a hex at 100 a second to an enemy ship within 5000.
    WriteWholeFile(folder / "TestAbilityBolt.entity",
                   AbilityFile("buffInstantActionType \"ApplyBuffToTargetWithTravel\"\n"
                               "instantActionTriggerType \"OnAbilityUsed\"\nbuffType \"TestBuffMend\"\n" +
                                   FilterLines("Enemy", "") + AbilityLevelTable("range", 5000.0f, 5000.0f, 5000.0f) +
                                   "travelSpeed 100.0\nhasWeaponEffects FALSE\n",
                               AutoCastTerms("Anytime", "Any", 0.0f)));
    // Switches a buff on its owner on while the owner is being hit, and off again.
    WriteWholeFile(folder / "TestAbilityToggle.entity",
                   AbilityFile("buffInstantActionType \"ApplyOrRemoveBuffToSelf\"\n"
                               "instantActionTriggerType \"OnAbilityUsed\"\nbuffType \"TestBuffMend\"\n" +
                                   noEffect + "toggleStateOnNameStringID \"\"\ntoggleStateOnDescStringID \"\"\n",
                               AutoCastTerms("OnlyWhenTakingDamage", "Any", 0.0f)));
    // Channels a buff into an enemy ship within 1000.
    WriteWholeFile(
        folder / "TestAbilityChannel.entity",
        AbilityFile("buffInstantActionType \"ApplyBuffToTarget\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                    "buffType \"TestBuffChannel\"\n" +
                        FilterLines("Enemy", "") + AbilityLevelTable("range", 1000.0f, 1000.0f, 1000.0f) + noEffect,
                    AutoCastTerms("Anytime", "Any", 0.0f)));
    // Strikes the enemies within 2000 once they miss 1050 shield points together.
    WriteWholeFile(folder / "TestAbilityNova.entity",
                   AbilityFile("buffInstantActionType \"ApplyBuffToTargetsInRadius\"\n"
                               "instantActionTriggerType \"OnAbilityUsed\"\nbuffType \"BuffPhaseRepair\"\n" +
                                   FilterLines("Enemy", "") + AbilityLevelTable("range", 2000.0f, 2000.0f, 2000.0f) +
                                   AbilityLevelTable("maxTargetCount", 8.0f, 8.0f, 8.0f) + noEffect,
                               AutoCastTerms("OnlyWhenManyTargetsHaveShieldDamage", "Any", 0.0f)));
    // Mends as the first does, but only a person switches it on.
    std::string manualTerms = AutoCastTerms("Anytime", "HullDamageExceedsAmount", 0.0f);
    const std::string onByDefault = "isAutoCastOnByDefault TRUE";
    // The wording must match what AutoCastTerms writes. If it did not, find would return npos and
    // replace would throw std::out_of_range, so a mismatch cannot pass unnoticed.
    manualTerms.replace(manualTerms.find(onByDefault), onByDefault.size(), "isAutoCastOnByDefault FALSE");
    WriteWholeFile(
        folder / "TestAbilityManualMend.entity",
        AbilityFile("buffInstantActionType \"ApplyBuffToTarget\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                    "buffType \"TestBuffMend\"\n" +
                        FilterLines("Friendly", "HasHullDamage") +
                        AbilityLevelTable("range", 1000.0f, 1000.0f, 1000.0f) + noEffect,
                    manualTerms));
    // Strikes an enemy or unowned planet anywhere: what a cannon auto-casts.
    WriteWholeFile(folder / "TestAbilityCannonBolt.entity",
                   AbilityFile("buffInstantActionType \"ApplyBuffToTargetNoRange\"\n"
                               "instantActionTriggerType \"OnAbilityUsed\"\nbuffType \"TestBuffMend\"\n"
                               "targetFilter\n\tnumOwnerships 2\n\townership \"Enemy\"\n\townership \"NoOwner\"\n"
                               "\tnumObjects 1\n\tobject \"Planet\"\n\tnumConstraints 0\n" +
                                   noEffect,
                               AutoCastTerms("Anytime", "Any", 0.0f)));
    // Sends its owner's buff to a planet to explore, one that no other ship of the player sees or makes for.
    std::string scoutTerms = AutoCastTerms("Anytime", "Any", 0.0f);
    const std::string noScouting = "pickRandomPlanetToExploreForAutoCastTarget FALSE";
    // Turns on one line of the shared terms, as for the manual mend above, and relies on the same
    // exact wording.
    scoutTerms.replace(scoutTerms.find(noScouting), noScouting.size(),
                       "pickRandomPlanetToExploreForAutoCastTarget TRUE");
    // The filter is written out by hand because FilterLines only admits capital ships, and this
    // ability looks for a planet without an owner.
    WriteWholeFile(folder / "TestAbilityScout.entity",
                   AbilityFile("buffInstantActionType \"ApplyBuffToTargetNoRange\"\n"
                               "instantActionTriggerType \"OnAbilityUsed\"\nbuffType \"TestBuffMend\"\n"
                               "targetFilter\n\tnumOwnerships 1\n\townership \"NoOwner\"\n"
                               "\tnumObjects 1\n\tobject \"Planet\"\n\tnumConstraints 0\n" +
                                   noEffect,
                               scoutTerms));
    // Shields its owner once it has lost a quarter of its hull and is being hit.
    WriteWholeFile(folder / "TestAbilityBrace.entity",
                   AbilityFile("buffInstantActionType \"ApplyBuffToSelf\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                               "buffType \"BuffPhaseRepair\"\n" +
                                   noEffect,
                               AutoCastTerms("OnlyWhenTakingDamage", "Any", 0.25f)));
}

void WriteAbilityFiles()
{
    AddTestNodeClasses();
    // A relative path, so the files land below the current directory of the test.
    const std::filesystem::path folder = "GameInfo";
    std::filesystem::create_directories(folder);
    // The file says no more than the entity type. What makes it a TestCaster is the class
    // registered for that type at the end of this function.
    WriteWholeFile(folder / "TestCaster.entity", "TXT\nentityType \"PlanetConnection\"\n");

    // Costs 30, 40 and 50 antimatter; cools down for 10 s, none at all, and 20 s.
    WriteWholeFile(folder / "TestAbilityCharge.entity",
                   AbilityFile(selfBuff, "levelSourceType \"Intrinsic\"\n" +
                                             AbilityLevelTable("minExperienceLevelRequired", 0.0f, 0.0f, 0.0f) +
                                             autoCastOff + "useCostType \"AntiMatter\"\n" +
                                             AbilityLevelTable("antiMatterCost", 30.0f, 40.0f, 50.0f) +
                                             AbilityLevelTable("cooldownTime", 10.0f, 0.0f, 20.0f)));
    // Always at its first level. As a passive ability it has no tables for antimatter or cooldown,
    // unlike the one above.
    WriteWholeFile(
        folder / "TestAbilityFixed.entity",
        AbilityFile(selfBuff, "levelSourceType \"FixedLevel0\"\n" + autoCastOff + "useCostType \"Passive\"\n"));
    WriteAutoCastAbilityFiles(folder);

    // Levels from the research of fleet logistics, which needs no labs; and an ability that needs its first level.
    WriteWholeFile(folder / "TestAbilityLearnt.entity",
                   AbilityFile(selfBuff, "levelSourceType \"ResearchWithoutBase\"\n"
                                         "improveSourceResearchSubject \"ResearchPsiFleetLogistics\"\n" +
                                             autoCastOff + "useCostType \"Passive\"\n"));
    WriteWholeFile(folder / "TestAbilityUnlocked.entity",
                   AbilityFile(selfBuff, "levelSourceType \"ResearchWithBase\"\n"
                                         "baseSourceResearchSubject \"ResearchPsiFleetLogistics\"\n"
                                         "improveSourceResearchSubject \"\"\n" +
                                             autoCastOff + "useCostType \"Passive\"\n"));
    // An ability like TestAbilityFixed, except that it asks for research first. It is changed
    // after it is built because AbilityFile writes every ability without prerequisites.
    std::string prerequisite =
        AbilityFile(selfBuff, "levelSourceType \"FixedLevel0\"\n" + autoCastOff + "useCostType \"Passive\"\n");
    const std::string noPrerequisites = "\tNumResearchPrerequisites 0\n";
    // The count and the entry change together: the line with 0 becomes a line with 1, followed by
    // a subject and its level. The search text includes the tab and the line break, so the entry
    // starts on a line of its own.
    prerequisite.replace(prerequisite.find(noPrerequisites), noPrerequisites.size(),
                         "\tNumResearchPrerequisites 1\n\tResearchPrerequisite\n\t\tSubject "
                         "\"ResearchPsiFleetLogistics\"\n\t\tLevel 1\n");
    WriteWholeFile(folder / "TestAbilityTrained.entity", prerequisite);

    // Hexes an enemy ship within 1000 without touching it: its user keeps clear of everything while it is used.
    std::string untouchable =
        AbilityFile("buffInstantActionType \"ApplyBuffToTarget\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                    "buffType \"TestBuffMend\"\n" +
                        FilterLines("Enemy", "") + AbilityLevelTable("range", 1000.0f, 1000.0f, 1000.0f) + noEffect,
                    "levelSourceType \"FixedLevel0\"\n" + autoCastOff + "useCostType \"Passive\"\n");
    const std::string touches = "canCollideWithTarget TRUE";
    // Flips the one line that AbilityFile writes the same way for all abilities. The level is
    // fixed and the ability has no cost, so neither research nor antimatter can hold it back.
    untouchable.replace(untouchable.find(touches), touches.size(), "canCollideWithTarget FALSE");
    WriteWholeFile(folder / "TestAbilityUntouchable.entity", untouchable);
    // The ability files above already refer to this buff and the next by name. The second argument
    // of the next makes it a channelled one.
    WriteWholeFile(folder / "TestBuffMend.entity", FlagBuffFile("ImmuneToNonUltimateDisable"));
    WriteWholeFile(folder / "TestBuffChannel.entity", FlagBuffFile("DisableRegeneration", true));
    // GiveFlag puts its names together in the same way, "TestBuff" and the flag, so a flag that a
    // test wants to give needs an entry here.
    for (const char* flag : {"PhaseOut", "ActivelyBeingConstructed", "CanBeCaptured"})
        WriteWholeFile(folder / ("TestBuff" + std::string(flag) + ".entity"), FlagBuffFile(flag));
    // Applies to all entities of this type, not just to the file TestCaster. CreateCaster relies
    // on it when it casts the new entity to TestCaster.
    EntityPool::Get().Register(EntityType::PlanetConnection,
                               EntityClass::Of<TestCaster>(EntityPoolGroup::PlanetConnection));
}

} // namespace

// The base gets the function that writes the files, and the entities created below come from them
// and from the data of the base.
AbilityFixture::AbilityFixture() : GalaxyTest(WriteAbilityFiles)
{
    LoadGameplayConstants();
    StringSystem::Get().Load();
    // The galaxy is given the address of a member of this fixture, which the destructor has to
    // take back.
    GetGalaxy().SetCombatPlayers(&players);
    PlayerSystem& playerSystem = GetGalaxy().GetPlayerSystem();
    // Each player gets its index before it goes into the slot of that number, so the two agree and
    // a caster can refer to its owner by index alone.
    for (int index = 0; index < playerCount; ++index)
    {
        Entity& player = Create("PlayerPsi");
        player.GetIPlayer()->SetIndex(index);
        playerSystem.SetNormalPlayer(index, &player);
    }
    // Follows the loop so that the list is built with all the players in their slots.
    playerSystem.BuildAllPlayersList();
    // Serves as both planet and orbit body, and is the parent of each caster that CreateCaster
    // makes.
    orbitBody = &CreateTestNode(GetGalaxy(), {EntityInterface::IPlanet, EntityInterface::IOrbitBody});
}

AbilityFixture::~AbilityFixture()
{
    // The galaxy is emptied while the players it was given still exist. The pointer is cleared
    // next, because the member is destroyed before the base class, whose destructor runs last.
    GetGalaxy().Clear();
    GetGalaxy().SetCombatPlayers(nullptr);
}

TestCaster& AbilityFixture::CreateCaster(std::initializer_list<const char16_t*> abilities, int player, float x)
{
    // Starts from empty slots, or a caster with one ability would keep the later ones of the
    // caster created before it.
    TestCaster::slots = IAbilityContainerDefinition();
    int slot = 0;
    // Slots are filled in the order of the list, before Create runs the constructor that reads
    // them. With {u"TestAbilityMend", u"TestAbilityBolt"}, AbilityAt(0) is the mend and
    // AbilityAt(1) the bolt.
    for (const char16_t* name : abilities)
        TestCaster::slots.abilities[slot++] = EntityDefName(StringView(name));
    auto& caster = static_cast<TestCaster&>(Create("TestCaster"));
    // Owner and place are set before the caster joins the orbit body, so it never hangs there
    // without a player or at the wrong spot.
    caster.SetPlayerIndex(player);
    caster.PlaceAt(x);
    orbitBody->AddChild(caster);
    return caster;
}

void AbilityFixture::GiveFlag(TestCaster& carrier, const char* flag)
{
    const std::string name = "TestBuff" + std::string(flag);
    // The carrier appears as its own source, so no second caster is needed. The flag must be one
    // for which WriteAbilityFiles wrote a buff: "PhaseOut" becomes TestBuffPhaseOut.
    carrier.ApplyBuff(EntityDefName(StringView(ToUtf16(name))), &carrier, nullptr, &carrier, nullptr, 0, 0.0f, 0.0f);
}

Entity& AbilityFixture::GetPlayer(int index)
{
    // The index must be that of a player set up in the constructor, from 0 to playerCount - 1,
    // since the result is dereferenced at once.
    return *GetGalaxy().GetPlayerSystem().FindPlayer(index);
}

} // namespace Velk
