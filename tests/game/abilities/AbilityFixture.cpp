#include "tests/game/abilities/AbilityFixture.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velk
{

TestCaster::TestCaster(const PlanetConnectionDef& definition)
    : Entity(definition), IAbilityContainer(static_cast<Entity&>(*this), ownSlots),
      IAntiMatterPool(static_cast<Entity&>(*this)), IBuffContainer(static_cast<Entity&>(*this)),
      IPlayerOwned(static_cast<Entity&>(*this)), ownSlots(slots)
{}

void TestCaster::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IAbilityContainer::DescribeState(fields);
    IAntiMatterPool::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
}

IAbility& TestCaster::AbilityAt(int slot)
{
    Entity* ability = GetAbility(slot);
    EXPECT_NE(ability, nullptr) << "slot " << slot;
    return *ability->GetIAbility();
}

std::string Levels(const std::string& label, float level0, float level1, float level2)
{
    return label + "\n\tLevel:0 " + std::to_string(level0) + "\n\tLevel:1 " + std::to_string(level1) + "\n\tLevel:2 " +
           std::to_string(level2) + "\n";
}

std::string AbilityFile(const std::string& action, const std::string& terms)
{
    return "TXT\nentityType \"Ability\"\n" + action +
           "needsToFaceTarget FALSE\ncanCollideWithTarget TRUE\nmoveThruTarget FALSE\nisUltimateAbility FALSE\n"
           "maxNumLevels 3\n" +
           terms +
           "researchPrerequisites\n\tNumResearchPrerequisites 0\nnameStringID \"\"\ndescStringID \"\"\n"
           "hudIcon \"\"\nsmallHudIcon \"\"\ninfoCardIcon \"\"\n";
}

namespace
{

const std::string autoCastOff = "aiUseTime \"Anytime\"\naiUseTargetCondition \"Any\"\nisAutoCastAvailable FALSE\n"
                                "isAutoCastOnByDefault FALSE\npickRandomPlanetToExploreForAutoCastTarget FALSE\n"
                                "ignoreNonCombatShipsForAutoCastTarget TRUE\n"
                                "onlyAutoCastWhenDamageTakenExceedsPerc 0.0\n";

const std::string selfBuff = "buffInstantActionType \"ApplyBuffToSelf\"\ninstantActionTriggerType \"OnAbilityUsed\"\n"
                             "buffType \"BuffPhaseRepair\"\neffectInfo\n\teffectAttachInfo\n\t\tattachType \"Center\"\n"
                             "\tsmallEffectName \"\"\n\tlargeEffectName \"\"\n\tsoundID \"\"\n";

void WriteAbilityFiles()
{
    const std::filesystem::path folder = "GameInfo";
    std::filesystem::create_directories(folder);
    WriteWholeFile(folder / "TestCaster.entity", "TXT\nentityType \"PlanetConnection\"\n");

    // Costs 30, 40 and 50 antimatter; cools down for 10 s, none at all, and 20 s.
    WriteWholeFile(folder / "TestAbilityCharge.entity",
                   AbilityFile(selfBuff, "levelSourceType \"Intrinsic\"\n" +
                                             Levels("minExperienceLevelRequired", 0.0f, 0.0f, 0.0f) + autoCastOff +
                                             "useCostType \"AntiMatter\"\n" +
                                             Levels("antiMatterCost", 30.0f, 40.0f, 50.0f) +
                                             Levels("cooldownTime", 10.0f, 0.0f, 20.0f)));
    WriteWholeFile(
        folder / "TestAbilityFixed.entity",
        AbilityFile(selfBuff, "levelSourceType \"FixedLevel0\"\n" + autoCastOff + "useCostType \"Passive\"\n"));
    EntityPool::Get().Register(EntityType::PlanetConnection,
                               EntityClass::Of<TestCaster>(EntityPoolGroup::PlanetConnection));
}

} // namespace

AbilityFixture::AbilityFixture() : GalaxyTest(WriteAbilityFiles) {}

TestCaster& AbilityFixture::CreateCaster(std::initializer_list<const char16_t*> abilities)
{
    TestCaster::slots = IAbilityContainerDefinition();
    int slot = 0;
    for (const char16_t* name : abilities)
        TestCaster::slots.abilities[slot++] = EntityDefName(StringView(name));
    return static_cast<TestCaster&>(Create("TestCaster"));
}

} // namespace Velk
