/*
 * Pins the text layout of instant buff actions, the figures they report per level, and how their
 * types are classed by target. The fixture fills one action completely and keeps, key by key, the
 * text each field should be stored as. The layout tests then change only the type or the trigger
 * and expect a heading followed by the texts of the keys that belong to it, in the order listed.
 * Because the other fields stay filled, a key stored for the wrong type shows up as extra text.
 * Further tests cover the weapon effect flags, an unknown type name and the attachment index.
 */
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "tests/game/abilities/StoredKeys.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = BuffInstantActionType;

// Holds an action with its fields filled and the matching expected texts. The two must stay in
// step: a field given a new value in a test without a new entry in stored no longer matches its
// recorded text.
class BuffInstantActionTest : public EngineTest
{
protected:
    BuffInstantActionTest()
    {
        // AlwaysPerform adds no keys of its own, so in the type tests whatever follows the two
        // heading lines comes from the type alone.
        action.triggerType = InstantActionTriggerType::AlwaysPerform;
        FillNumbers();
        FillNamesAndFlags();
        FillRecords();
        // Runs last of the four, though only its own entries matter to it: the combined weapon
        // effects text is put together from keys it has just recorded.
        FillWeaponEffects();
    }

    BuffInstantAction action;
    StoredKeys stored;

private:
    // Several keys in one list mean that one field is stored under different names, depending on
    // the type or trigger. The field then has a single value, and the same value is expected under
    // whichever name is used.
    void FillNumbers()
    {
        stored.Fill(action.delayTime, {"delayTime"});
        // The trigger picks the name here: OnChance stores buffApplyChance, while OnWeaponFired
        // stores passiveWeaponEffectChance.
        stored.Fill(action.chance, {"buffApplyChance", "passiveWeaponEffectChance"});
        // One count serves three kinds of spawning. ColonizePlanet stores it as numEntryVehicles,
        // CreateFrigate as numFrigates and SpawnResourceExtractors as numExtractors.
        stored.Fill(action.spawnCount, {"numEntryVehicles", "numFrigates", "numExtractors"});
        stored.Fill(action.damage, {"damage"});
        stored.Fill(action.damageRetaliationPerc, {"damageRetaliationPerc"});
        stored.Fill(action.antiMatterFromDamagePerc, {"antiMatterFromDamagePerc"});
        // The same table is a gain for AddPopulationToPlanet and a loss for DoDamageToPlanet; only
        // the key tells them apart in the text.
        stored.Fill(action.population, {"populationAdded", "populationKilled"});
        stored.Fill(action.antiMatter, {"antiMatter"});
        stored.Fill(action.hull, {"hull"});
        stored.Fill(action.shields, {"shields"});
        // ApplyBuffToTargetsInColumn stores its range as columnRadius, and the other types with a
        // range store it as range.
        stored.Fill(action.range, {"range", "columnRadius"});
        stored.Fill(action.travelTime, {"travelTime"});
        stored.Fill(action.travelSpeed, {"travelSpeed"});
        stored.Fill(action.impulse, {"impulse"});
        stored.Fill(action.force, {"force"});
        // TeleportTowardsMoveTarget reads this as a distance to cover, TeleportTowardsTarget as a
        // stop offset, each under its own key.
        stored.Fill(action.teleportDistance, {"teleportDistance", "teleportStopOffset"});
        stored.Fill(action.expiryTime, {"expiryTime"});
        stored.Fill(action.numFighters, {"numFighters"});
        stored.Fill(action.maxTargetCount, {"maxTargetCount"});
        stored.Fill(action.resourceAmount, {"bountyAmount", "resourceAmount"});
        stored.Fill(action.spawnShipsArrivalDelayTime, {"spawnShipsArrivalDelayTime"});
        // The key follows the way effects are spread out: effectStaggerDelay for travel to targets
        // in a radius, chainDelay for chain travel, delayBetweenEffects for detached effects.
        stored.Fill(action.effectDelay, {"effectStaggerDelay", "chainDelay", "delayBetweenEffects"});
        stored.Fill(action.numEffects, 7, {"numEffects"});
    }

    void FillNamesAndFlags()
    {
        // Four roles share this field: the buff applied, the one given after a colonisation, the
        // one put on a new frigate, and the one that RemoveBuffOfType takes away.
        stored.Fill(action.buffType, EntityDefName(u"Slow"),
                    {"buffType", "afterColonizeBuffType", "postSpawnBuff", "buffTypeToRemove"});
        stored.Fill(action.createdEntityType, EntityDefName(u"Drone"),
                    {"entryVehicleType", "frigateType", "squadType", "cannonShellType"});
        stored.Fill(action.spawnSoundID, SoundID(u"Launch"), {"spawnFrigateSoundID", "spawnSquadSoundID"});
        stored.Fill(action.toggleStateOnNameStringID, u"IDS_NAME", {"toggleStateOnNameStringID"});
        stored.Fill(action.toggleStateOnDescStringID, u"IDS_DESC", {"toggleStateOnDescStringID"});
        stored.Fill(action.damageAffectType, DamageAffectType::OnlyShields, {"damageAffectType"});
        stored.Fill(action.damageType, DamageType::Physical, {"damageType"});
        stored.Fill(action.resourceToSteal, ResourceType::Crystal, {"resourceToSteal"});
        stored.Fill(action.spawnShipsHyperspaceSpawnType, HyperspaceSpawnType::Rebellion,
                    {"spawnShipsHyperspaceSpawnType"});
        // This flag is true and isDamageShared below is false, so both spellings of a flag appear
        // in the expected texts.
        stored.Fill(action.matchOwnerDamageState, true, {"matchOwnerDamageState"});
        stored.Fill(action.isDamageShared, false, {"isDamageShared"});
    }

    // Fills the parts that are records or lists. A list is stored as a count line followed by its
    // elements, so the count has to be recorded as plain text beside the element.
    void FillRecords()
    {
        TargetFilter filter;
        filter.ownerships = {TargetOwnershipType::Enemy};
        stored.Fill(action.targetFilter, filter, {"targetFilter"});

        BuffEffectInfo effect;
        effect.soundID = SoundID(u"Hum");
        // The two actions that send entry vehicles, ApplyBuffToTargetWithEntryVehicles and
        // ColonizePlanet, store this record as entryVehicleLaunchInfo; the others that have it use
        // effectInfo.
        stored.Fill(action.effectInfo, effect, {"effectInfo", "entryVehicleLaunchInfo"});

        SpawnShipsWithInternalFleetPoints recipe;
        recipe.maxFleetPoints = 40.0f;
        // The count has no field to fill, as it is the length of spawnShips. It must say 1 because
        // exactly one recipe is added below; a second recipe would need a 2 here and its own text.
        stored.AddText("spawnShipsLevelCount", "spawnShipsLevelCount 1\n");
        stored.Fill(action.spawnShips.EmplaceBack(), recipe, {"spawnShips"});

        // Again a length written by hand, matching the single weapon class added on the next line.
        stored.AddText("numWeaponClasses", "numWeaponClasses 1\n");
        stored.Fill(action.weaponClassesForWeaponPassive.EmplaceBack(), WeaponClassType::Dart,
                    {"weaponClassForWeaponPassive"});
    }

    // Fills the block of weapon effect fields, which is stored as a unit by the types that send
    // out or show a weapon effect.
    void FillWeaponEffects()
    {
        BuffEffectAttachInfo attachment;
        attachment.attachType = BuffEffectAttachType::Aura;
        WeaponEffectsDef effects;
        effects.burstCount = 3;

        stored.Fill(action.hasWeaponEffects, true, {"hasWeaponEffects"});
        stored.Fill(action.weaponEffectAttachInfo, attachment, {"weaponEffectAttachInfo"});
        // RandomMesh is needed beside the hull flag set below. With Center, a set hit flag is
        // reported as an error when the action is read back.
        stored.Fill(action.weaponEffectImpactOffsetType, WeaponEffectImpactOffsetType::RandomMesh,
                    {"weaponEffectImpactOffsetType"});
        // The hull and shield flags get opposite values, so a mix-up of the two would change the
        // stored text.
        stored.Fill(action.canWeaponEffectHitHull, true, {"canWeaponEffectHitHull"});
        stored.Fill(action.canWeaponEffectHitShields, false, {"canWeaponEffectHitShields"});
        stored.Fill(action.weaponEffectsDef, effects, {"weaponEffectsDef"});
        // Gives the six keys one short name for use in the layout lists. The order inside the
        // string is the order in the stored text, with the flag first because it decides whether
        // the other five follow.
        stored.AddText("(weaponEffects)",
                       stored.GetText("hasWeaponEffects weaponEffectAttachInfo weaponEffectImpactOffsetType "
                                      "canWeaponEffectHitHull canWeaponEffectHitShields weaponEffectsDef"));
    }
};

// Builds the two lines that open a stored action. The type comes before the trigger, and the
// trigger's keys come before those of the type.
std::string Heading(std::string_view type, std::string_view trigger)
{
    return NameLine("buffInstantActionType", type) + NameLine("instantActionTriggerType", trigger);
}

// Each row names one or more types that share a layout, then their keys in stored order.
// DoDamageToPlanet, for example, must give the two heading lines, then damage, then
// populationKilled, and nothing else. A new type needs its name in a row here.
TEST_F(BuffInstantActionTest, EachTypeStoresItsKeys)
{
    const std::initializer_list<LayoutCase> cases = {
        {"ApplyBuffToSelf ApplyTargettedBuffToSelfNoFilterNoRange", "buffType effectInfo"},
        {"ApplyOrRemoveBuffToSelf", "buffType effectInfo toggleStateOnNameStringID toggleStateOnDescStringID"},
        {"ApplyTargettedBuffToSelf ApplyBuffToTarget", "buffType targetFilter range effectInfo"},
        {"ApplyTargettedBuffToSelfNoRange ApplyBuffToTargetNoRange ApplyBuffToTargetsLinked "
         "ApplyBuffToLocalOrbitBody ApplyBuffToIncomingHyperspacers",
         "buffType targetFilter effectInfo"},
        {"ApplyBuffToTargetWithEntryVehicles",
         "buffType targetFilter range entryVehicleType numEntryVehicles travelTime entryVehicleLaunchInfo"},
        {"ApplyBuffToTargetWithTravel", "buffType targetFilter range travelSpeed (weaponEffects)"},
        {"ApplyBuffToTargetWithTravelNoFilterNoRange ApplyBuffToLastSpawnerWithTravelNoFilterNoRange",
         "buffType travelSpeed (weaponEffects)"},
        {"ApplyBuffToTargetNoFilterNoRange", "buffType"},
        {"ApplyBuffToTargetOnWeaponFired", "buffType targetFilter"},
        {"ApplyBuffToTargetsAtOrbitBody", "buffType targetFilter maxTargetCount effectInfo"},
        {"ApplyBuffToTargetsInColumn", "buffType targetFilter columnRadius maxTargetCount effectInfo"},
        {"ApplyBuffToTargetsInRadius", "buffType targetFilter range maxTargetCount effectInfo"},
        {"ApplyBuffToTargetsInRadiusWithTravel",
         "buffType targetFilter range maxTargetCount effectInfo travelSpeed effectStaggerDelay (weaponEffects)"},
        {"ApplyBuffToTargetsInRadiusWithChainTravel",
         "buffType targetFilter range maxTargetCount chainDelay (weaponEffects)"},
        {"ApplyImpulseFromSpawner", "impulse"},
        {"ApplyForceFromSpawner", "force"},
        {"AddPopulationToPlanet", "populationAdded"},
        {"ColonizePlanet", "targetFilter range entryVehicleType numEntryVehicles travelTime entryVehicleLaunchInfo "
                           "afterColonizeBuffType"},
        {"ConvertDamageToAntiMatter", "damageType antiMatterFromDamagePerc"},
        {"CreateClonedFrigate", "numFrigates impulse expiryTime spawnFrigateSoundID"},
        {"CreateFrigate",
         "frigateType numFrigates matchOwnerDamageState impulse expiryTime spawnFrigateSoundID postSpawnBuff"},
        {"CreateFrigateAtTarget", "frigateType numFrigates impulse expiryTime spawnFrigateSoundID targetFilter range"},
        {"CreateSquad", "squadType expiryTime spawnSquadSoundID"},
        {"CreateIllusionFighters", "numFighters expiryTime effectInfo"},
        {"CreateCannonShell", "cannonShellType effectInfo"},
        {"DoDamage", "damage damageAffectType damageType isDamageShared"},
        {"DoDamageToPlanet", "damage populationKilled"},
        {"PropagateWeaponDamageReceivedToTargetsInRadius", "targetFilter range maxTargetCount"},
        {"RemoveBuffOfType", "buffTypeToRemove"},
        {"RemoveAntiMatter StealAntiMatterForFirstSpawner", "antiMatter"},
        {"RestoreAntiMatter", "antiMatter effectInfo"},
        {"RestoreHullPoints", "hull"},
        {"RestoreShieldPoints", "shields"},
        {"RetaliateBounty", "bountyAmount"},
        {"RetaliateDamage", "damageRetaliationPerc"},
        {"StealResources", "resourceToSteal resourceAmount"},
        {"PlayAttachedEffect PlayPersistantAttachedEffect", "effectInfo"},
        {"PlayPersistantBeamEffect", "(weaponEffects)"},
        {"PlayDetachedEffectsInRadius", "effectInfo range numEffects delayBetweenEffects"},
        {"SpawnShipsAtPlanet",
         "spawnShipsLevelCount spawnShips spawnShipsArrivalDelayTime spawnShipsHyperspaceSpawnType"},
        {"SpawnResourceExtractors", "numExtractors"},
        {"TeleportTowardsMoveTarget", "teleportDistance"},
        {"TeleportTowardsTarget", "teleportStopOffset"},
        {"ChangePlayerIndexToFirstSpawner DoInterrupt DoInterruptUltimate ForceAttackFirstSpawner "
         "ForceAttackersToRepickAttackTarget MakeDead RecordDamage MatchTargetVelocity ResurrectCapitalShip "
         "SetTauntTargetToLastSpawner Explore Invalid",
         ""},
    };
    // The same action is reused for every type and only its type changes, so leftover values from
    // other types are present on purpose and must not be stored.
    ForEachLayout<Type>(cases, [&](Type type, std::string_view name, std::string_view keys) {
        action.type = type;
        ExpectStoredAs(action, Heading(name, "AlwaysPerform") + stored.GetText(keys));
    });
}

// Triggers are checked in front of a type that has a single key of its own. With OnDelay the text
// is the heading, delayTime, then hull, which shows both the trigger's keys and their place.
TEST_F(BuffInstantActionTest, EachTriggerStoresItsKeysBeforeThoseOfTheType)
{
    const std::initializer_list<LayoutCase> cases = {
        {"OnChance", "buffApplyChance"},
        {"OnDelay", "delayTime"},
        {"OnWeaponFired", "numWeaponClasses weaponClassForWeaponPassive passiveWeaponEffectChance"},
        {"OnAbilityUsed OnDamageTaken OnOwnerDeath OnBuffFinish AlwaysPerform Invalid", ""},
    };
    // RestoreHullPoints suits this because hull is its one key and no trigger uses it.
    action.type = Type::RestoreHullPoints;
    ForEachLayout<InstantActionTriggerType>(cases, [&](auto trigger, std::string_view name, std::string_view keys) {
        action.triggerType = trigger;
        ExpectStoredAs(action, Heading("RestoreHullPoints", name) + stored.GetText(keys) + stored.GetText("hull"));
    });
}

// The flag governs the rest of the block: once it is false, the other five weapon effect keys are
// left out although their fields are still filled.
TEST_F(BuffInstantActionTest, WithoutWeaponEffectsOnlyTheFlagIsStored)
{
    action.type = Type::PlayPersistantBeamEffect;
    action.hasWeaponEffects = false;
    ExpectStoredAs(action, Heading("PlayPersistantBeamEffect", "AlwaysPerform") + "hasWeaponEffects FALSE\n");
}

// A hit flag set without RandomMesh is an error in the data but not a reason to change it: the
// copy read back must carry the flags as they were written.
TEST_F(BuffInstantActionTest, HitFlagsOffTheMeshAreReportedOnReadingAndKept)
{
    action.type = Type::PlayPersistantBeamEffect;
    action.weaponEffectImpactOffsetType = WeaponEffectImpactOffsetType::Center;
    // Sets one flag at a time, so either of them alone must cause the report, and exactly one
    // report each time.
    for (bool hitsHull : {true, false})
    {
        action.canWeaponEffectHitHull = hitsHull;
        action.canWeaponEffectHitShields = !hitsHull;
        const BuffInstantAction copy = CopyThrough(ArchiveType::Text, action);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("only make sense whent then ImpactOffsetType is 'RandomMesh'")));
        EXPECT_EQ(copy.canWeaponEffectHitHull, hitsHull);
        EXPECT_EQ(copy.canWeaponEffectHitShields, !hitsHull);
    }

    // The last pass left the hull flag false and the shield flag true. Clearing the shield flag
    // makes both false, and then Center is accepted without a report.
    action.canWeaponEffectHitShields = false;
    CopyThrough(ArchiveType::Text, action);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The name has one t in Targeted, whereas the enum spells it ApplyTargettedBuffToSelf, so the
// conversion fails. The type becomes Invalid, but the trigger line and its delayTime are still
// read.
TEST_F(BuffInstantActionTest, AnUnknownTypeReadsItsTriggerAndNoMore)
{
    ReadFromText(Heading("ApplyTargetedBuffToSelf", "OnDelay") + "delayTime 2.5\n", action);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to convert 'ApplyTargetedBuffToSelf' to an enum value.\n"));
    // Invalid has no keys of its own, so writing gives the heading and the trigger's key alone.
    // The 2.5 that was read comes back with six decimals.
    EXPECT_EQ(WriteToText(action), Heading("Invalid", "OnDelay") + "delayTime 2.500000\n");
}

// The index has meaning only for an attachment of type Ability, and is stored directly after the
// type.
TEST_F(BuffInstantActionTest, OnlyAnAbilityAttachmentStoresAnIndex)
{
    BuffEffectInfo effect;
    effect.effectAttachInfo.attachType = BuffEffectAttachType::Ability;
    effect.effectAttachInfo.abilityIndex = 2;
    effect.smallEffectName = ParticleSimulationDefinitionRef(u"Spark");
    effect.largeEffectName = ParticleSimulationDefinitionRef(u"Flare");
    const std::string names = "smallEffectName \"Spark\"\nlargeEffectName \"Flare\"\nsoundID \"\"\n";
    ExpectStoredAs(effect, "effectAttachInfo\n\tattachType \"Ability\"\n\tabilityIndex 2\n" + names);

    // The index is still 2 at this point. Its line must vanish because of the attachment type, not
    // because the value was cleared.
    effect.effectAttachInfo.attachType = BuffEffectAttachType::Above;
    ExpectStoredAs(effect, "effectAttachInfo\n\tattachType \"Above\"\n" + names);
}

// Several types share a table, so a figure must depend on the type and not on whether the table is
// filled. With RestoreAntiMatter, AntiMatterRemoved has to be 0 although the antiMatter table
// holds values.
TEST_F(BuffInstantActionTest, AFigureComesOnlyFromTheTypesThatHaveIt)
{
    using enum BuffInstantAction::ValueKind;
    const struct
    {
        BuffInstantAction::ValueKind kind;
        // Refers to the fixture's own table, so the expected number is read from the same data
        // that the action answers from.
        const BuffLevelFloatTable& table;
        // The capacity of two is the largest number of types listed for one kind; a third type in
        // a row needs a larger capacity.
        FixedVector<Type, 2> types;
    } cases[] = {
        {Damage, action.damage, {Type::DoDamage, Type::DoDamageToPlanet}},
        {DamageRetaliationPerc, action.damageRetaliationPerc, {Type::RetaliateDamage}},
        {PopulationKilled, action.population, {Type::DoDamageToPlanet}},
        {AntiMatterRestored, action.antiMatter, {Type::RestoreAntiMatter}},
        {AntiMatterRemoved, action.antiMatter, {Type::RemoveAntiMatter}},
        {AntiMatterStolen, action.antiMatter, {Type::StealAntiMatterForFirstSpawner}},
        {AntiMatterRestoredPercFromDamage, action.antiMatterFromDamagePerc, {Type::ConvertDamageToAntiMatter}},
        {HullPointsRestored, action.hull, {Type::RestoreHullPoints}},
        {ShieldPointsRestored, action.shields, {Type::RestoreShieldPoints}},
        {BountyApplied, action.resourceAmount, {Type::RetaliateBounty}},
        {ResourceExtractorsSpawned, action.spawnCount, {Type::SpawnResourceExtractors}},
    };
    // Tries every type against every kind at level 1. DoDamageToPlanet is the type that answers to
    // two kinds, Damage and PopulationKilled; a type named in no row must give 0 for all of them.
    for (Type type : EnumValues<Type>())
    {
        action.type = type;
        for (const auto& [kind, table, types] : cases)
            EXPECT_EQ(action.GetValueOfKind(1, kind), types.Contains(type) ? table.values[1] : 0.0f) << type;
    }
}

// Compares enum numbers instead of names, so it also fails when a type is inserted or moved and
// the numbers after it shift.
TEST(BuffInstantActionTypeTest, ClassifiesTargets)
{
    using enum BuffInstantActionTargetType;
    std::map<BuffInstantActionTargetType, std::vector<int>> numbersOfClass;
    std::vector<int> rangedNumbers;
    for (Type type : EnumValues<Type>())
    {
        numbersOfClass[GetBuffInstantActionTargetType(type)].push_back(int(type));
        if (IsRangedTargetActionType(type))
            rangedNumbers.push_back(int(type));
    }

    // The lists must match exactly, in ascending order. The ranged numbers below are all found in
    // this list, so no area type counts as ranged.
    EXPECT_THAT(numbersOfClass[SingleTarget], ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 25, 29, 57, 62));
    EXPECT_THAT(numbersOfClass[AreaTarget], ElementsAre(14, 15, 16));
    EXPECT_THAT(rangedNumbers, ElementsAre(2, 5, 6, 7, 25, 29));
    EXPECT_EQ(GetBuffInstantActionTargetType(Type::Invalid), Untargeted);
}

} // namespace
} // namespace Velk
