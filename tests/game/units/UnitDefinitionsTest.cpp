/*
 * Reads unit definition blocks from literal text and checks the fields they fill, the text they
 * write back and the errors they report. The round trips go through ReadExactly, which needs its
 * input spelled just as the writer spells it. Input that would not come back unchanged, such as
 * surplus entries or plain whole numbers for angles, is read with ReadFromText and judged by its
 * fields. TakeErrors is matched as a whole list, so an additional report fails a test as surely as
 * one that is absent.
 */
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundSystem.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/fleets/IFormationMemberDefinition.h"
#include "game/units/interface/IUnitSoundDefinition.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/orders/OrderType.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/ships/records/ExperienceLevelFloatTable.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SoundFiles.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using UnitDefinitionsTest = EngineTest;

/// Also checks that the block is written back as it was, from either encoding.
template<class Block>
Block ReadExactly(const std::string& text)
{
    // The text has to be in the writer's own form: fields in writing order, floats with six
    // decimals, nested lines indented by a tab and a newline at the end. Any other spelling fails
    // the comparison below, even if it reads to the same values.
    Block block;
    ReadFromText(text, block);

    EXPECT_EQ(WriteToText(block), text);
    // The binary copy is compared as text too, so a field lost or changed only in that encoding
    // shows up here. These are EXPECTs because an ASSERT cannot return from a function that yields
    // a value; the caller's own checks still run after a mismatch.
    EXPECT_EQ(WriteToText(CopyThrough(ArchiveType::Binary, block)), text);
    return block;
}

// The level fields are spliced in between BuildTime and Prerequisites, so they have to be whole
// lines and end with a newline, or the last one would run into the Prerequisites label.
std::string MakeFrigateText(const std::string& levelFields)
{
    // The indents inside the raw string are real tabs and belong to the compared text. Turning
    // them into spaces would break the round trip.
    return R"(frigateRoleType "Lrm"
statCountType "FrigateHeavy"
mainViewIcon "Icon"
picture "Picture"
NameStringID "IDS_NAME"
DescriptionStringID "IDS_DESCRIPTION"
counterDescriptionStringID "IDS_COUNTER"
basePrice
	credits 300.000000
	metal 40.000000
	crystal 25.000000
slotCount 4.000000
BuildTime 20.000000
)" + levelFields +
           "Prerequisites\n\tNumResearchPrerequisites 0\n";
}

TEST_F(UnitDefinitionsTest, AFrigateWithoutLevelsStoresOneNumberForAllOfThem)
{
    // Without levels each value stands on the line of its label. Reading spreads it over the
    // entries of the table, and writing has to fold them back into one number.
    const auto frigate = ReadExactly<IFrigateDefinition>(MakeFrigateText(R"(hasLevels FALSE
ExperiencePointsForDestroying 10.000000
MaxHullPoints 500.000000
MaxShieldPoints 300.000000
HullPointRestoreRate 1.000000
ShieldPointRestoreRate 2.000000
BaseArmorPoints 3.000000
maxMitigation 0.500000
)"));

    EXPECT_THAT(frigate.maxHullPoints.values, Each(500.0f));
    EXPECT_THAT(frigate.maxMitigation.values, Each(0.5f));
}

TEST_F(UnitDefinitionsTest, AFrigateWithLevelsStoresATableForEachValue)
{
    // With levels the label stands alone and three indented lines follow it. The labels are listed
    // in the order in which the definition writes them; another order would fail the comparison in
    // ReadExactly.
    std::string levelFields = "hasLevels TRUE\n";
    for (std::string label : {"ExperiencePointsForDestroying", "MaxHullPoints", "MaxShieldPoints",
                              "HullPointRestoreRate", "ShieldPointRestoreRate", "BaseArmorPoints", "maxMitigation"})
        levelFields += label + "\n\tLevel:0 1.000000\n\tLevel:1 2.000000\n\tLevel:2 4.000000\n";

    const auto frigate = ReadExactly<IFrigateDefinition>(MakeFrigateText(levelFields));

    // The field armorPoints is stored under the label BaseArmorPoints. The steps 1, 2, 4 are
    // uneven, so a repeated or swapped level would be noticed.
    EXPECT_THAT(frigate.armorPoints.values, ElementsAre(1.0f, 2.0f, 4.0f));
}

// Everything that follows the two damage values, the same with levels and without. It starts at a
// label, so the text put before it has to end with a newline.
const std::string bombingTail = R"(bombingFreqTime 8.000000
baseRange 2000.000000
bombTransitTime 3.000000
bombEffectCount 4
bombEffectAngleVariance 30.000000
bombEffectsDef
	weaponType "Invalid"
	burstCount 1
	burstDelay 0.000000
	muzzleEffectName ""
	muzzleSoundMinRespawnTime 0.000000
	muzzleSounds
		soundCount 0
	hitEffectName "Blast"
	hitHullEffectSounds
		soundCount 0
	hitShieldsEffectSounds
		soundCount 0
)";

TEST_F(UnitDefinitionsTest, AShipThatCannotBombStoresNothingElse)
{
    // The one line is the whole block: the reader may not ask for more fields after FALSE, and the
    // writer has to stop there as well.
    EXPECT_FALSE(ReadExactly<IBombPlanetDefinition>("canBomb FALSE\n").canBomb);
}

TEST_F(UnitDefinitionsTest, BombingWithoutLevelsIsTheSameAtEachAndKeepsItsAngleInDegrees)
{
    const auto bombing = ReadExactly<IBombPlanetDefinition>(R"(canBomb TRUE
hasBombingLevels FALSE
baseDamage 40.000000
basePopulationKilled 2.000000
)" + bombingTail);

    EXPECT_THAT(bombing.baseDamage.values, Each(40.0f));
    EXPECT_THAT(bombing.basePopulationKilled.values, Each(2.0f));
    // The 30 of the text is held as 30, unlike the turning limits of IShipPhysicsDefinition, which
    // are converted on reading.
    EXPECT_EQ(bombing.bombEffectAngleVariance, 30.0f);
}

TEST_F(UnitDefinitionsTest, BombingWithLevelsStoresTables)
{
    const auto bombing = ReadExactly<IBombPlanetDefinition>(R"(canBomb TRUE
hasBombingLevels TRUE
baseDamage
	Level:0 40.000000
	Level:1 50.000000
	Level:2 60.000000
basePopulationKilled
	Level:0 2.000000
	Level:1 3.000000
	Level:2 4.000000
)" + bombingTail);

    // The two tables hold different numbers, so reading one into the other would fail.
    EXPECT_THAT(bombing.baseDamage.values, ElementsAre(40.0f, 50.0f, 60.0f));
    EXPECT_THAT(bombing.basePopulationKilled.values, ElementsAre(2.0f, 3.0f, 4.0f));
}

TEST_F(UnitDefinitionsTest, TurningLimitsAreHeldInRadians)
{
    IShipPhysicsDefinition physics;
    ReadFromText(R"(maxAccelerationLinear 40
maxAccelerationStrafe 0
maxDecelerationLinear 600
maxAccelerationAngular 90
maxDecelerationAngular 180
maxSpeedLinear 500
)",
                 physics);

    // Compared without tolerance: 90 degrees has to give exactly the float halfPi and 180 exactly
    // pi, so a conversion that rounds differently in the last bit fails.
    EXPECT_EQ(physics.maxAccelerationAngular, halfPi);
    EXPECT_EQ(physics.maxDecelerationAngular, pi);
}

TEST_F(UnitDefinitionsTest, TurningLimitsAreWrittenWithTheLowerFactor)
{
    IShipPhysicsDefinition physics;
    // The float nearest to 180/pi prints as 57.295780. The factor expected here is the next float
    // below it, 57.295776, and 2 radians give its double, 114.591553. Using the nearest float for
    // writing would change the text.
    physics.maxAccelerationAngular = 1.0f;
    physics.maxDecelerationAngular = 2.0f;

    EXPECT_THAT(WriteToText(physics),
                HasSubstr("maxAccelerationAngular 57.295776\nmaxDecelerationAngular 114.591553\n"));
}

TEST_F(UnitDefinitionsTest, AShipNeedsThrustToMove)
{
    IShipPhysicsDefinition physics;
    physics.maxSpeedLinear = 500.0f;
    EXPECT_FALSE(physics.CanMove());

    // A top speed of 500 alone was not enough. Sideways thrust is, even with the forward
    // acceleration left at its default.
    physics.maxAccelerationStrafe = 1.0f;
    EXPECT_TRUE(physics.CanMove());
}

TEST_F(UnitDefinitionsTest, SurplusSoundsAreReportedAndTheNextEventsStillRead)
{
    using UnitSoundEvent = IUnitSoundDefinition::UnitSoundEvent;

    // Eight sounds for an event that holds six. The reader has to consume all eight SoundID lines,
    // or it would meet a leftover one where the next NumSoundsFor label is due.
    std::string text = "NumSoundsFor:ONATTACKORDERISSUED 0\nNumSoundsFor:ONCREATION 8\n";
    for (int i = 0; i < 8; ++i)
        text += "SoundID \"Ready" + std::to_string(i) + "\"\n";
    text += R"(NumSoundsFor:ONGENERALORDERISSUED 0
NumSoundsFor:ONSELECTED 1
SoundID "Listening"
NumSoundsFor:ONSTARTPHASEJUMP 0
)";
    IUnitSoundDefinition unit;
    ReadFromText(text, unit);

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("NumSoundsFor:ONCREATION exceeds the maximum allowed. 8 requested but only 6")));
    // Ready0 to Ready5 fill the six places, so the last one kept is Ready5, and Ready6 and Ready7
    // are dropped.
    EXPECT_EQ(unit.sounds[UnitSoundEvent::OnCreation].Back().GetName(), u"Ready5");
    EXPECT_EQ(unit.sounds[UnitSoundEvent::OnSelected].Front().GetName(), u"Listening");
}

TEST_F(UnitDefinitionsTest, OnceSoundDataAreLoadedAnUnknownSoundIsReportedAndKept)
{
    // Only Listening is a known sound. The files have to be written before LoadSoundData, and that
    // has to run before the definition is read, because names are checked only once sound data are
    // loaded.
    WriteSoundFiles({.dialogue = {"Listening"}});
    SoundSystem::Get().LoadSoundData();

    IUnitSoundDefinition unit;
    ReadFromText(R"(NumSoundsFor:ONATTACKORDERISSUED 0
NumSoundsFor:ONCREATION 0
NumSoundsFor:ONGENERALORDERISSUED 0
NumSoundsFor:ONSELECTED 2
SoundID "Mumbling"
SoundID "Listening"
NumSoundsFor:ONSTARTPHASEJUMP 0
)",
                 unit);

    EXPECT_THAT(WriteToText(unit), HasSubstr("Mumbling"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundData does not exists for: Mumbling\n"));
}

TEST_F(UnitDefinitionsTest, SurplusDebrisIsReportedAndTheArmorStillRead)
{
    DamageDefinition damage;
    // Two names fit. Keel is the surplus one and still has to be read past, or armorType would not
    // be found.
    ReadFromText(R"(numRandomDebrisLarge 1
numRandomDebrisSmall 6
numSpecificDebris 3
specificDebrisMeshName "Bow"
specificDebrisMeshName "Stern"
specificDebrisMeshName "Keel"
armorType "Heavy"
)",
                 damage);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("numSpecificDebris exceeds the maximum allowed. 3 requested")));
    EXPECT_THAT(damage.specificDebrisMeshNames, ElementsAre(u"Bow", u"Stern"));
    EXPECT_EQ(damage.armorType, ArmorType::Heavy);
}

TEST_F(UnitDefinitionsTest, AMissingDebrisMeshIsReportedOnlyWhereThereIsAMeshFolder)
{
    DamageDefinition damage;
    damage.specificDebrisMeshNames.PushBack(u"Bow");
    damage.specificDebrisMeshNames.PushBack(u"Stern");
    // An empty file is enough, since only the existence of the mesh is checked. Stern gets no
    // file.
    WriteWholeFile(workingFolder / "Mesh/Bow.mesh", "");

    CopyThrough(ArchiveType::Text, damage);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The same copy is made again with the folder set: now Stern is reported, yet both names are
    // kept. The errors were taken before, so the list holds only this second pass.
    MeshSystem::Get().SetMeshFolder(u"Mesh");
    EXPECT_EQ(CopyThrough(ArchiveType::Text, damage).specificDebrisMeshNames.GetCount(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("IDamage debris mesh does not exist: Stern"));
}

TEST_F(UnitDefinitionsTest, ARankOutsideTheFormationIsKeptButStandsInTheNearestRow)
{
    // The row is the rank clamped to 0 to 3: -1 gives 0, 2 stays 2 and 4 gives 3. ReadExactly
    // shows that the stored rank itself is not clamped.
    EXPECT_EQ(ReadExactly<IFormationMemberDefinition>("formationRank -1\n").GetRow(), 0);
    EXPECT_EQ(ReadExactly<IFormationMemberDefinition>("formationRank 2\n").GetRow(), 2);
    EXPECT_EQ(ReadExactly<IFormationMemberDefinition>("formationRank 4\n").GetRow(), 3);
}

TEST_F(UnitDefinitionsTest, LaunchingCountsAmongTheAutomaticOrders)
{
    // Names are gathered in the order of the enumeration and matched as a full list, so adding or
    // moving an automatic order means changing the expectation.
    std::vector<std::string_view> names;
    for (OrderType order : EnumValues<OrderType>())
    {
        if (IsAutoOrderType(order))
            names.push_back(EnumName(order));
    }
    EXPECT_THAT(names, ElementsAre("ATTACKAUTO", "BOMBAUTO", "MOVEARBITRARYAUTO", "USETARGETABILITYAUTO", "AUTODOCK",
                                   "LAUNCH"));
}

TEST_F(UnitDefinitionsTest, AnExperienceTableGrowsFromLevelZero)
{
    const auto table =
        ReadExactly<ExperienceLevelFloatTable>("StartValue 100.000000\nValueIncreasePerLevel 25.000000\n");

    EXPECT_EQ(table.GetValue(0), 100.0f);
    // Level 0 has the start value without an increase, and level 9 has nine increases: 100 + 9 x
    // 25 = 325.
    EXPECT_EQ(table.GetValue(9), 325.0f);
}

} // namespace
} // namespace Velk
