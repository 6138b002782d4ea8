/*
 * Stores instant actions, whose members depend on the type of action, and answers what amount of a
 * given kind an action yields. Describe stores the type, the trigger with its own members, and
 * then the keys that a constant table lists for that type. Each key couples a label with a
 * function that stores one member or a small group. Several labels share members, so a member's
 * meaning depends on the action's type, and GetValueOfKind tests the type before it reads one.
 */
#include "game/abilities/buffs/records/BuffInstantAction.h"

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{

using Action = BuffInstantAction;
using enum BuffInstantActionType;

/// A label of the file, and what is stored from there on.
struct Key
{
    // Handed to the function below, so that one function can serve several labels.
    Label label;
    // Null marks an unused slot of a layout, which DescribeLayout skips.
    void (*describe)(Label label, Action& action, Fields& fields) = nullptr;
};

/// Stores one member. Several keys may share a member, as long as no type has two of them.
template<auto Member>
void Store(Label label, Action& action, Fields& fields)
{
    // The member is a template argument, so each instantiation is an ordinary function that fits
    // Key::describe. Two keys of one type on the same member would make the later read overwrite
    // the earlier one.
    fields(label, action.*Member);
}

// The key supplies the label of the count; the label of the items is fixed here.
void StoreSpawnShips(Label countLabel, Action& action, Fields& fields)
{
    fields.List(countLabel, "spawnShips", action.spawnShips);
}

// One key that covers a whole group: the flag under the key's own label, then five members under
// fixed labels if the flag is set.
void StoreWeaponEffects(Label flagLabel, Action& action, Fields& fields)
{
    fields(flagLabel, action.hasWeaponEffects);
    // The flag has just been read or written, so this test holds in both directions. With a false
    // flag the group's other members are left untouched and take no place in the file.
    if (!action.hasWeaponEffects)
        return;

    fields("weaponEffectAttachInfo", action.weaponEffectAttachInfo);
    fields("weaponEffectImpactOffsetType", action.weaponEffectImpactOffsetType);
    fields("canWeaponEffectHitHull", action.canWeaponEffectHitHull);
    fields("canWeaponEffectHitShields", action.canWeaponEffectHitShields);
    fields("weaponEffectsDef", action.weaponEffectsDef);
}

// clang-format off
constexpr Key afterColonizeBuffType  = {"afterColonizeBuffType",         Store<&Action::buffType>};
// Used by the types that restore, remove and steal antimatter. The sign or direction is not
// stored; it follows from the type alone.
constexpr Key antiMatter             = {"antiMatter",                    Store<&Action::antiMatter>};
constexpr Key antiMatterFromDamage   = {"antiMatterFromDamagePerc",      Store<&Action::antiMatterFromDamagePerc>};
constexpr Key arrivalDelayTime       = {"spawnShipsArrivalDelayTime",    Store<&Action::spawnShipsArrivalDelayTime>};
// Shares resourceAmount with the key of that name. RetaliateBounty lists this one and
// StealResources the other, so the two never meet in one layout.
constexpr Key bountyAmount           = {"bountyAmount",                  Store<&Action::resourceAmount>};
constexpr Key buffType               = {"buffType",                      Store<&Action::buffType>};
// Here the shared buffType member names the buff to take away, not one to apply. Code that reads
// buffType must look at the action's type first.
constexpr Key buffTypeToRemove       = {"buffTypeToRemove",              Store<&Action::buffType>};
// Cannon shells, entry vehicles, frigates and squads all keep their type in createdEntityType, so
// a layout can hold one of these four keys at most.
constexpr Key cannonShellType        = {"cannonShellType",               Store<&Action::createdEntityType>};
// Shares effectDelay with delayBetweenEffects and effectStaggerDelay.
constexpr Key chainDelay             = {"chainDelay",                    Store<&Action::effectDelay>};
// Stored in range, so a layout with a column radius cannot also list the range key.
constexpr Key columnRadius           = {"columnRadius",                  Store<&Action::range>};
constexpr Key damage                 = {"damage",                        Store<&Action::damage>};
constexpr Key damageAffectType       = {"damageAffectType",              Store<&Action::damageAffectType>};
constexpr Key damageRetaliationPerc  = {"damageRetaliationPerc",         Store<&Action::damageRetaliationPerc>};
constexpr Key damageType             = {"damageType",                    Store<&Action::damageType>};
constexpr Key delayBetweenEffects    = {"delayBetweenEffects",           Store<&Action::effectDelay>};
constexpr Key effectInfo             = {"effectInfo",                    Store<&Action::effectInfo>};
constexpr Key effectStaggerDelay     = {"effectStaggerDelay",            Store<&Action::effectDelay>};
// Stored in effectInfo, which is why the layouts with entry vehicles do not list the effectInfo
// key as well.
constexpr Key entryVehicleLaunchInfo = {"entryVehicleLaunchInfo",        Store<&Action::effectInfo>};
constexpr Key entryVehicleType       = {"entryVehicleType",              Store<&Action::createdEntityType>};
constexpr Key expiryTime             = {"expiryTime",                    Store<&Action::expiryTime>};
constexpr Key force                  = {"force",                         Store<&Action::force>};
constexpr Key frigateType            = {"frigateType",                   Store<&Action::createdEntityType>};
constexpr Key hull                   = {"hull",                          Store<&Action::hull>};
constexpr Key hyperspaceSpawnType    = {"spawnShipsHyperspaceSpawnType", Store<&Action::spawnShipsHyperspaceSpawnType>};
constexpr Key impulse                = {"impulse",                       Store<&Action::impulse>};
constexpr Key isDamageShared         = {"isDamageShared",                Store<&Action::isDamageShared>};
constexpr Key matchOwnerDamageState  = {"matchOwnerDamageState",         Store<&Action::matchOwnerDamageState>};
constexpr Key maxTargetCount         = {"maxTargetCount",                Store<&Action::maxTargetCount>};
constexpr Key numEffects             = {"numEffects",                    Store<&Action::numEffects>};
// Shares spawnCount with numExtractors and numFrigates, whereas numFighters has a member of its
// own.
constexpr Key numEntryVehicles       = {"numEntryVehicles",              Store<&Action::spawnCount>};
constexpr Key numExtractors          = {"numExtractors",                 Store<&Action::spawnCount>};
constexpr Key numFighters            = {"numFighters",                   Store<&Action::numFighters>};
constexpr Key numFrigates            = {"numFrigates",                   Store<&Action::spawnCount>};
// Added and killed population share one member. Only the type tells a gain from a loss, as
// GetValueOfKind does for PopulationKilled.
constexpr Key populationAdded        = {"populationAdded",               Store<&Action::population>};
constexpr Key populationKilled       = {"populationKilled",              Store<&Action::population>};
constexpr Key postSpawnBuff          = {"postSpawnBuff",                 Store<&Action::buffType>};
constexpr Key range                  = {"range",                         Store<&Action::range>};
constexpr Key resourceAmount         = {"resourceAmount",                Store<&Action::resourceAmount>};
constexpr Key resourceToSteal        = {"resourceToSteal",               Store<&Action::resourceToSteal>};
constexpr Key shields                = {"shields",                       Store<&Action::shields>};
constexpr Key spawnFrigateSoundID    = {"spawnFrigateSoundID",           Store<&Action::spawnSoundID>};
constexpr Key spawnShips             = {"spawnShipsLevelCount",          StoreSpawnShips};
constexpr Key spawnSquadSoundID      = {"spawnSquadSoundID",             Store<&Action::spawnSoundID>};
constexpr Key squadType              = {"squadType",                     Store<&Action::createdEntityType>};
constexpr Key targetFilter           = {"targetFilter",                  Store<&Action::targetFilter>};
constexpr Key teleportDistance       = {"teleportDistance",              Store<&Action::teleportDistance>};
// Shares teleportDistance with the key above, though the label calls it a stop offset; the type
// decides which of the two is meant.
constexpr Key teleportStopOffset     = {"teleportStopOffset",            Store<&Action::teleportDistance>};
constexpr Key toggleOnDescription    = {"toggleStateOnDescStringID",     Store<&Action::toggleStateOnDescStringID>};
constexpr Key toggleOnName           = {"toggleStateOnNameStringID",     Store<&Action::toggleStateOnNameStringID>};
constexpr Key travelSpeed            = {"travelSpeed",                   Store<&Action::travelSpeed>};
constexpr Key travelTime             = {"travelTime",                    Store<&Action::travelTime>};
// Stands for up to six stored values while taking a single slot in a layout.
constexpr Key weaponEffects          = {"hasWeaponEffects",              StoreWeaponEffects};

// One row of the table below: a type and the keys it stores. A type that needs nothing beyond its
// trigger has an empty key list.
struct Layout
{
    // ApplyBuffToTargetsInRadiusWithTravel fills all eight slots, so a ninth key in a row requires
    // raising this number.
    static constexpr int maxKeys = 8;

    // Repeats the row's position in the table, so that the static_assert can compare the rows with
    // the enumeration. Lookup goes by position, and without that check a misplaced row would give
    // one type the keys of another.
    BuffInstantActionType type = Invalid;
    std::array<Key, maxKeys> keys; ///< In the order of the file; those left over are empty.
};

/// What each type of action stores after its trigger.
constexpr EnumArray<BuffInstantActionType, Layout> layouts = {{{
    {ApplyBuffToSelf,                                 {buffType, effectInfo}},
    {ApplyOrRemoveBuffToSelf,                         {buffType, effectInfo, toggleOnName, toggleOnDescription}},
    {ApplyTargettedBuffToSelf,                        {buffType, targetFilter, range, effectInfo}},
    {ApplyTargettedBuffToSelfNoRange,                 {buffType, targetFilter, effectInfo}},
    {ApplyTargettedBuffToSelfNoFilterNoRange,         {buffType, effectInfo}},
    {ApplyBuffToTarget,                               {buffType, targetFilter, range, effectInfo}},
    {ApplyBuffToTargetWithEntryVehicles,              {buffType, targetFilter, range, entryVehicleType,
                                                       numEntryVehicles, travelTime, entryVehicleLaunchInfo}},
    {ApplyBuffToTargetWithTravel,                     {buffType, targetFilter, range, travelSpeed, weaponEffects}},
    {ApplyBuffToTargetWithTravelNoFilterNoRange,      {buffType, travelSpeed, weaponEffects}},
    {ApplyBuffToTargetNoRange,                        {buffType, targetFilter, effectInfo}},
    {ApplyBuffToTargetNoFilterNoRange,                {buffType}},
    {ApplyBuffToTargetOnWeaponFired,                  {buffType, targetFilter}},
    {ApplyBuffToTargetsAtOrbitBody,                   {buffType, targetFilter, maxTargetCount, effectInfo}},
    {ApplyBuffToTargetsInColumn,                      {buffType, targetFilter, columnRadius, maxTargetCount,
                                                       effectInfo}},
    {ApplyBuffToTargetsInRadius,                      {buffType, targetFilter, range, maxTargetCount, effectInfo}},
    {ApplyBuffToTargetsInRadiusWithTravel,            {buffType, targetFilter, range, maxTargetCount, effectInfo,
                                                       travelSpeed, effectStaggerDelay, weaponEffects}},
    {ApplyBuffToTargetsInRadiusWithChainTravel,       {buffType, targetFilter, range, maxTargetCount, chainDelay,
                                                       weaponEffects}},
    {ApplyBuffToTargetsLinked,                        {buffType, targetFilter, effectInfo}},
    {ApplyBuffToLastSpawnerWithTravelNoFilterNoRange, {buffType, travelSpeed, weaponEffects}},
    {ApplyBuffToLocalOrbitBody,                       {buffType, targetFilter, effectInfo}},
    {ApplyBuffToIncomingHyperspacers,                 {buffType, targetFilter, effectInfo}},
    {ApplyImpulseFromSpawner,                         {impulse}},
    {ApplyForceFromSpawner,                           {force}},
    {AddPopulationToPlanet,                           {populationAdded}},
    {ChangePlayerIndexToFirstSpawner,                 {}},
    {ColonizePlanet,                                  {targetFilter, range, entryVehicleType, numEntryVehicles,
                                                       travelTime, entryVehicleLaunchInfo, afterColonizeBuffType}},
    {ConvertDamageToAntiMatter,                       {damageType, antiMatterFromDamage}},
    {CreateClonedFrigate,                             {numFrigates, impulse, expiryTime, spawnFrigateSoundID}},
    {CreateFrigate,                                   {frigateType, numFrigates, matchOwnerDamageState, impulse,
                                                       expiryTime, spawnFrigateSoundID, postSpawnBuff}},
    {CreateFrigateAtTarget,                           {frigateType, numFrigates, impulse, expiryTime,
                                                       spawnFrigateSoundID, targetFilter, range}},
    {CreateSquad,                                     {squadType, expiryTime, spawnSquadSoundID}},
    {CreateIllusionFighters,                          {numFighters, expiryTime, effectInfo}},
    {CreateCannonShell,                               {cannonShellType, effectInfo}},
    {DoDamage,                                        {damage, damageAffectType, damageType, isDamageShared}},
    {DoDamageToPlanet,                                {damage, populationKilled}},
    {DoInterrupt,                                     {}},
    {DoInterruptUltimate,                             {}},
    {ForceAttackFirstSpawner,                         {}},
    {ForceAttackersToRepickAttackTarget,              {}},
    {MakeDead,                                        {}},
    {PropagateWeaponDamageReceivedToTargetsInRadius,  {targetFilter, range, maxTargetCount}},
    {RecordDamage,                                    {}},
    {RemoveBuffOfType,                                {buffTypeToRemove}},
    {RemoveAntiMatter,                                {antiMatter}},
    {MatchTargetVelocity,                             {}},
    {RestoreAntiMatter,                               {antiMatter, effectInfo}},
    {RestoreHullPoints,                               {hull}},
    {RestoreShieldPoints,                             {shields}},
    {RetaliateBounty,                                 {bountyAmount}},
    {RetaliateDamage,                                 {damageRetaliationPerc}},
    {ResurrectCapitalShip,                            {}},
    {SetTauntTargetToLastSpawner,                     {}},
    {StealAntiMatterForFirstSpawner,                  {antiMatter}},
    {StealResources,                                  {resourceToSteal, resourceAmount}},
    {Explore,                                         {}},
    {PlayAttachedEffect,                              {effectInfo}},
    {PlayPersistantAttachedEffect,                    {effectInfo}},
    {PlayPersistantBeamEffect,                        {weaponEffects}},
    {PlayDetachedEffectsInRadius,                     {effectInfo, range, numEffects, delayBetweenEffects}},
    {SpawnShipsAtPlanet,                              {spawnShips, arrivalDelayTime, hyperspaceSpawnType}},
    {SpawnResourceExtractors,                         {numExtractors}},
    {TeleportTowardsMoveTarget,                       {teleportDistance}},
    {TeleportTowardsTarget,                           {teleportStopOffset}},
}}};
// clang-format on

static_assert(std::ranges::equal(layouts, EnumValues<BuffInstantActionType>(), {}, &Layout::type),
              "Each type needs one layout, in the order of the enumeration.");

// Stores the trigger type and then the members that this trigger needs. It does not depend on the
// action's type, so each action can be combined with each trigger as far as storage goes.
void DescribeTrigger(Action& action, Fields& fields)
{
    fields("instantActionTriggerType", action.triggerType);
    switch (action.triggerType)
    {
    case InstantActionTriggerType::OnChance:
        // The chance member has two labels, this one and passiveWeaponEffectChance for weapon
        // triggers. The cases exclude each other, so they cannot collide.
        fields("buffApplyChance", action.chance);
        break;
    case InstantActionTriggerType::OnDelay:
        fields("delayTime", action.delayTime);
        break;
    case InstantActionTriggerType::OnWeaponFired:
        // A weapon trigger stores the list of weapon classes before the chance; this order is part
        // of the file's layout.
        fields.List("numWeaponClasses", "weaponClassForWeaponPassive", action.weaponClassesForWeaponPassive);
        fields("passiveWeaponEffectChance", action.chance);
        break;
    // Other triggers are complete with their type alone.
    default:
        break;
    }
}

// Stores the members listed for the action's type, in the order of its row. The type must be
// valid, because it is the index into the table. Members that the row does not list keep the
// values they had.
void DescribeLayout(Action& action, Fields& fields)
{
    for (const Key& key : layouts[action.type].keys)
    {
        // Rows are padded with empty keys up to maxKeys. RestoreHullPoints, for instance, has one
        // key, so seven slots are passed over.
        if (key.describe)
            key.describe(key.label, action, fields);
    }
}

// Warns about hit flags that have no effect with the chosen impact offset. The action itself is
// left as it was read.
void ReportIgnoredHitFlags(const Action& action)
{
    // One set flag is enough for a report. With both false there is nothing to ignore, so any
    // offset type passes.
    const bool canHit = action.canWeaponEffectHitHull || action.canWeaponEffectHitShields;
    if (canHit && action.weaponEffectImpactOffsetType != WeaponEffectImpactOffsetType::RandomMesh)
    {
        ReportError("'canWeaponEffectHitHull' and 'canWeaponEffectHitShields' only make sense whent then "
                    "ImpactOffsetType is 'RandomMesh'. If the impact isn't on the mesh then these values are ignored.");
    }
}

} // namespace

// The order is type, trigger, then the type's own members, and it must stay so: the trigger
// precedes the layout in the file, and the layout cannot be looked up before the type is known.
void BuffInstantAction::Describe(Fields& fields)
{
    fields("buffInstantActionType", type);
    DescribeTrigger(*this, fields);
    // Invalid has no row in the table, so looking it up would index outside the rows. Such an
    // action still stores its type and trigger.
    if (IsValid(type))
        DescribeLayout(*this, fields);
    // Comes last, since the flags and the offset type are read as part of the layout.
    if (fields.IsReading())
        ReportIgnoredHitFlags(*this);
}

// Returns the amount of the given kind at this level, or 0 if the action's type does not yield
// that kind. The type test comes before the table lookup, so level matters only when the two
// match. Asking a RestoreHullPoints action for HullPointsRestored reads hull, while asking it for
// Damage gives 0. This lets a caller query an action without knowing its type.
float BuffInstantAction::GetValueOfKind(int level, ValueKind kind) const
{
    switch (kind)
    {
    case ValueKind::Damage:
        // Two types deal damage. DoDamageToPlanet also answers to PopulationKilled, so one action
        // can yield amounts of two kinds.
        return type == DoDamage || type == DoDamageToPlanet ? damage.GetValue(level) : 0.0f;
    case ValueKind::DamageRetaliationPerc:
        return type == RetaliateDamage ? damageRetaliationPerc.GetValue(level) : 0.0f;
    case ValueKind::PopulationKilled:
        // AddPopulationToPlanet fills the same member, so without the type test its gain would be
        // returned as a loss.
        return type == DoDamageToPlanet ? population.GetValue(level) : 0.0f;
    case ValueKind::AntiMatterRestored:
        // This kind and the next two read the same antiMatter table; the type keeps them apart, so
        // an action answers to one of the three at most.
        return type == RestoreAntiMatter ? antiMatter.GetValue(level) : 0.0f;
    case ValueKind::AntiMatterRemoved:
        return type == RemoveAntiMatter ? antiMatter.GetValue(level) : 0.0f;
    case ValueKind::AntiMatterStolen:
        return type == StealAntiMatterForFirstSpawner ? antiMatter.GetValue(level) : 0.0f;
    case ValueKind::AntiMatterRestoredPercFromDamage:
        // A share of damage rather than a number of points, held in a table separate from
        // antiMatter.
        return type == ConvertDamageToAntiMatter ? antiMatterFromDamagePerc.GetValue(level) : 0.0f;
    case ValueKind::HullPointsRestored:
        return type == RestoreHullPoints ? hull.GetValue(level) : 0.0f;
    case ValueKind::ShieldPointsRestored:
        return type == RestoreShieldPoints ? shields.GetValue(level) : 0.0f;
    case ValueKind::BountyApplied:
        // The bountyAmount key stores into resourceAmount. StealResources fills it too, and yields
        // 0 here.
        return type == RetaliateBounty ? resourceAmount.GetValue(level) : 0.0f;
    case ValueKind::ResourceExtractorsSpawned:
        // Frigates and entry vehicles are also counted in spawnCount, but they are not reported
        // under this kind.
        return type == SpawnResourceExtractors ? spawnCount.GetValue(level) : 0.0f;
    }
    // Reached only by a kind that has no case above.
    return 0.0f;
}

} // namespace Velk
