/*
 * Carries a hit on an entity from the roll to hit through the loss of shields and hull to death
 * and its consequences for the players. ApplyDamage fixes the amount and queues it as a
 * DamageApplier; points are lost only when FastUpdate runs the queue and ApplyDamageNow splits the
 * amount by the mitigation, shields and armor of that moment. Landed damage raises shieldBonus and
 * FastUpdate lets it decay, while SlowUpdate restores points. totalPendingDamage sums what is on
 * its way, for IsDoomed. KillBy sets isDead, after which FastUpdate does nothing more and further
 * damage has no effect.
 */
#include "game/units/combat/IDamage.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/Price.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IStats.h"
#include "game/units/combat/PlayerFleetType.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/ships/IExperience.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The anger of a victim's player at a killer, by what was destroyed. None for other kinds.
constexpr int capitalShipDestroyedAnger = 6;
constexpr int frigateDestroyedAnger = 5;
constexpr int planetModuleDestroyedAnger = 4;

/// The anger of a victim's player at an attacker, for every hit that lands.
constexpr int capitalShipAttackedAnger = 2;
constexpr int frigateAttackedAnger = 1;
// An anger of 0 is not noAnger: NotifyUnderAttack still calls ApplyHappinessPenalty with it.
constexpr int planetModuleAttackedAnger = 0;

// Lies outside the range of real angers, so that callers can tell "apply no penalty" from a
// penalty of 0.
constexpr int noAnger = -1;

/// The taunt that a computer player sends when its ally's planet is attacked.

/// Characters of a notice's text.
constexpr int noticeTextCapacity = 256;

/// Cargo ships trade and do not fight, so the notices pass them over.
bool IsCargoShip(Entity& entity)
{
    return entity.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(entity.GetDefinition()).cargoShip.IsCargoShip();
}

/// The buff modifiers that scale damage of a type, dealt or taken; Invalid for a type that none scales.
BuffEntityModifierType GetDamageTypeModifier(DamageType type, bool dealt)
{
    using enum BuffEntityModifierType;
    // ComputeDamage tests the result with IsValid and skips the scaling when it is Invalid, so a
    // new damage type goes unscaled until it gets a case here.
    switch (type)
    {
    case DamageType::Energy:
        return dealt ? EnergyDamageAsDamageDealer : EnergyDamageAsDamageTarget;
    case DamageType::Physical:
        return dealt ? PhysicalDamageAsDamageDealer : PhysicalDamageAsDamageTarget;
    default:
        return Invalid;
    }
}

/// Damage is shown on shields only while more than this share of them is up.
constexpr float shownShieldPercent = 0.05f;

/// The share of the effective hit points that damage on its way must exceed to doom an entity, inverted.
constexpr double doomedPendingShare = 0.75;

const DamageData& GetDamageData()
{
    return GameplayConstantsSystem::Get().damageData;
}

float GetGameTime()
{
    return float(GameClock::Get().GetGameTime());
}

/// Attack and armor types outside the tables give 0.
float GetDamagePercentBonus(AttackType attack, ArmorType armor)
{
    if (!IsValid(attack) || !IsValid(armor))
        return 0.0f;
    return GetDamageData().damagePercentBonus[attack][armor];
}

// The chance before buffs; GetChanceToHit multiplies the dealer's and the target's modifiers onto
// it.
float GetChanceToHitTable(AttackType attack, ChanceToHitTargetType target)
{
    if (!IsValid(attack) || !IsValid(target))
        return 0.0f;
    return GetDamageData().chanceToHit[attack][target];
}

// An index of -1 stands for "no player" throughout: it turns off research, bounties, anger and
// notices for the entity concerned.
int GetPlayerIndexOf(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

bool IsScoutFrigate(Entity& entity)
{
    return entity.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(entity.GetDefinition()).frigate.roleType == FrigateRoleType::Scout;
}

/// What a notice calls the unit: its name, or a frigate, which has none, by its kind.
StringView GetNoticeName(Entity& unit)
{
    const StringView name = GetEntityName(unit);
    if (!name.empty() || unit.GetEntityType() != EntityType::Frigate)
        return name;
    return StringSystem::Get().GetString(
        static_cast<const FrigateDef&>(unit.GetDefinition()).frigate.nameStringId.View());
}

// Losing a scout frigate causes no anger, although GetAttackedAnger makes no such exception for
// hits on one.
int GetDestroyedAnger(Entity& victim)
{
    if (victim.GetICapitalShip())
        return capitalShipDestroyedAnger;
    if (victim.GetIFrigate())
        return IsScoutFrigate(victim) ? noAnger : frigateDestroyedAnger;
    if (victim.GetIPlanetModule())
        return planetModuleDestroyedAnger;
    return noAnger;
}

int GetAttackedAnger(Entity& victim)
{
    if (victim.GetICapitalShip())
        return capitalShipAttackedAnger;
    if (victim.GetIFrigate())
        return frigateAttackedAnger;
    if (victim.GetIPlanetModule())
        return planetModuleAttackedAnger;
    return noAnger;
}

} // namespace

// The appliers.

IDamage::DamageApplier::DamageApplier()
{
    // The default state only gives the members a start; the other constructor delegates here and
    // then replaces the info. Both timers run from creation, so the delay before the hit counts
    // from the moment it is queued.
    damageInfo.amount = -1.0f;
    timeToDamageTimer.Start();
    damageDurationTimer.Start();
}

IDamage::DamageApplier::DamageApplier(const DamageHit& hit, float amount, bool ignoresShields) : DamageApplier()
{
    // The amount from ComputeDamage and the choice to ignore shields are frozen here, so buffs and
    // research that change while the hit travels do not alter them. The copied info keeps the
    // hit's own amount, before those modifiers; damageDealt is what lands.
    damageDealer = hit.dealer;
    damageDealt = amount;
    this->ignoresShields = ignoresShields;
    damageInfo = hit.info;
    timeToDamage = hit.timeToDamage;
    damageDuration = hit.damageDuration;
    canDamagePropagate = hit.canDamagePropagate;
}

// Returns true once the hit is spent, which tells UpdateAppliers to remove it. An OverTime hit
// lands one part per call and stays queued until its spread has run out.
bool IDamage::DamageApplier::Update(IDamage& target, float dt)
{
    if (timeToDamageTimer.GetElapsedTime() <= timeToDamage)
    {
        // Restarted on each waiting update, so that the spread is measured from the end of the
        // delay and not from the time the hit was queued.
        damageDurationTimer.Start();
        return false;
    }

    float amount = damageDealt;
    bool finished = true;
    switch (damageInfo.enums.applyType)
    {
    case DamageApplyType::BackLoaded:
        break;
    case DamageApplyType::OverTime:
        // A step longer than the whole spread lands the full amount at once. That also keeps a
        // duration of 0 away from the division below whenever the step is above 0.
        if (dt <= damageDuration)
        {
            const double rate = double(damageDealt) / damageDuration;
            const float spread = damageDurationTimer.GetElapsedTime();
            // The last step pays only for the part of it that lies within the spread. With 100
            // damage over 2 seconds and steps of 0.6, the rate is 50: three steps land 30 each,
            // and at 2.4 seconds the last lands 50 * (0.6 - 0.4) = 10, for 100 in all.
            finished = spread > damageDuration;
            amount =
                finished ? float(rate * Max(0.0, double(dt) - (double(spread) - damageDuration))) : float(rate * dt);
        }
        break;
    default:
        return false;
    }
    // Each part goes through the whole landing, so a spread hit meets the shields, mitigation and
    // armor afresh at every step and can kill at any of them.
    target.ApplyDamageNow(damageDealer, amount, ignoresShields, damageInfo, canDamagePropagate);
    return finished;
}

// The hit stays queued and still lands, but from then on it has no dealer: no anger, bounty or
// experience comes of it.
void IDamage::DamageApplier::ForgetDealer(const Entity& entity)
{
    if (damageDealer == &entity)
        damageDealer = nullptr;
}

void IDamage::DamageApplier::Describe(Fields& fields)
{
    DescribeEntityRef(fields, "DamageDealer", damageDealer, EntityKinds::any);
    fields("damageDealt", damageDealt, amount);
    fields("ignoresShields", ignoresShields);
    fields("DamageInfo", damageInfo);
    fields("TimeToDamage", timeToDamage, GameClock::timeBounds);
    // The record holds the timer itself, while the checksum takes the time that has elapsed on it;
    // the pair must stay together for the timer to count in both.
    fields.Unsummed("TimeToDamageTimer", timeToDamageTimer);
    fields.SumOnly(timeToDamageTimer.GetElapsedTime());
    fields("DamageDuration", damageDuration, GameClock::timeBounds);
    fields.Unsummed("DamageDurationTimer", damageDurationTimer);
    fields.SumOnly(damageDurationTimer.GetElapsedTime());
    fields("canDamagePropagate", canDamagePropagate);
}

// The part.

IDamage::IDamage(Entity& owner, const DamageDefinition& definition)
    : owner(owner), definition(definition), lastFastUpdateTime(GetGameTime()), lastSlowUpdateTime(GetGameTime())
{
    // Both update times start at the current game time, so that the first step covers only the
    // time since creation and not the whole game so far.
    expiryTimer.Start();
}

int IDamage::GetOwnerPlayerIndex() const
{
    return GetPlayerIndexOf(owner);
}

CombatPlayers* IDamage::GetPlayers() const
{
    Galaxy* galaxy = owner.GetGalaxy();
    return galaxy ? &galaxy->GetCombatPlayers() : nullptr;
}

float IDamage::GetResearchValue(ResearchFloatModifierType type) const
{
    // Without a player or a galaxy there is no research to ask for, and 0 leaves the sums that use
    // it unchanged.
    const int player = GetOwnerPlayerIndex();
    CombatPlayers* players = GetPlayers();
    return player != -1 && players ? players->GetResearchFloatModifier(player, type) : 0.0f;
}

float IDamage::GetResearchFactor(ResearchFloatModifierType type) const
{
    return GetOwnerPlayerIndex() == -1 ? 1.0f : PercentModifierFactor(GetResearchValue(type));
}

// Research scales the base and the buffs' sum is added afterwards, unscaled: a base of 1000 with a
// factor of 1.2 and a buff of 100 gives 1300. A base of 0 or less is returned as it is, so no buff
// can give hull to something that has none.
float IDamage::GetMaxHullPoints() const
{
    const float base = GetBaseMaxHullPoints();
    if (base <= 0.0f || !owner.GetGalaxy())
        return base;
    return float(double(base) * GetResearchFactor(ResearchFloatModifierType::HullPointsMaxAdjustment) +
                 GetBuffModifierSum(&owner, BuffEntityModifierType::MaxHullPoints));
}

// Shields have no buff that raises their maximum here; only research scales the base.
float IDamage::GetMaxShieldPoints() const
{
    const float base = GetBaseMaxShieldPoints();
    if (base <= 0.0f || !owner.GetGalaxy())
        return base;
    return float(double(base) * GetResearchFactor(ResearchFloatModifierType::ShieldPointsMaxAdjustment));
}

float IDamage::GetHullPointRestoreRate() const
{
    double rate = double(GetBaseHullPointRestoreRate()) *
                  GetResearchFactor(ResearchFloatModifierType::HullPointsRegenAdjustment) *
                  GetBuffModifierScalar(&owner, BuffEntityModifierType::HullPointRestoreRate);
    // Combat scales the restoring of the hull alone; GetShieldPointRestoreRate has no such term.
    const IAttacker* attacker = owner.GetIAttacker();
    if (attacker && attacker->IsInCombat())
        rate *= GetDamageData().inCombatHullRegenerationPenalty;
    return float(rate);
}

float IDamage::GetShieldPointRestoreRate() const
{
    return float(double(GetBaseShieldPointRestoreRate()) *
                 GetResearchFactor(ResearchFloatModifierType::ShieldPointsRegenAdjustment) *
                 GetBuffModifierScalar(&owner, BuffEntityModifierType::ShieldPointRestoreRate));
}

// Research and buffs add points to the base, where the restore rates and maximums multiply it by
// research. The sum becomes a reduction in ArmorReduce.
float IDamage::GetArmorPoints() const
{
    return float(double(GetBaseArmorPoints()) + GetResearchValue(ResearchFloatModifierType::ArmorBaseAdjustment) +
                 GetBuffModifierSum(&owner, BuffEntityModifierType::ArmorAsDamageTarget));
}

// The share of incoming damage that is negated, as a plain sum: a bonus of 0.15, a buff of 0.05,
// research of 0.05 and half the culture at 0.1 give 0.3. Nothing caps the sum here, so the callers
// that divide by or multiply with 1 - mitigation test for 1 or more first.
float IDamage::GetShieldMitigation() const
{
    double mitigation = double(shieldBonus) + GetBuffModifierSum(&owner, BuffEntityModifierType::ShieldMitigation);
    const int player = GetOwnerPlayerIndex();
    CombatPlayers* players = GetPlayers();
    // Without an owner there is neither research nor culture, so the grown bonus and the buffs are
    // all that counts.
    if (player == -1 || !players)
        return float(mitigation);
    mitigation += GetResearchValue(ResearchFloatModifierType::ShieldMaxMitigationAdjustment);

    // Shields grow stronger where the owner's culture holds the lanes.
    const float culture = GetResearchValue(ResearchFloatModifierType::CultureShieldMitigationAdjustment);
    // The orbit body is looked up only when the research value is above 0, since the culture share
    // would be multiplied by 0 otherwise.
    const IChild* child = owner.GetIChild();
    Entity* scene = child && culture > 0.0f ? child->GetOrbitBody() : nullptr;
    const IOrbitBody* orbitBody = scene ? scene->GetIOrbitBody() : nullptr;
    const float share = orbitBody ? orbitBody->GetAverageCulturePerc(player, *players) : 0.0f;
    if (share > 0.0f)
        mitigation += double(share) * culture;
    return float(mitigation);
}

// Clamped because the current points can stand above a maximum that has dropped, for instance when
// a hull buff ends. An entity without any maximum reads as 0, the same as one whose points are
// gone.
float IDamage::GetHullPercent() const
{
    const float maximum = GetMaxHullPoints();
    return maximum > 0.0f ? Clamp(float(double(currentHullPoints) / maximum), 0.0f, 1.0f) : 0.0f;
}

float IDamage::GetShieldPercent() const
{
    const float maximum = GetMaxShieldPoints();
    return maximum > 0.0f ? Clamp(float(double(currentShieldPoints) / maximum), 0.0f, 1.0f) : 0.0f;
}

// The raw damage needed to bring the entity down, which is ShieldAbsorb and ArmorReduce run
// backwards. With 1000 hull, armor worth 0.2, 400 shields and a mitigation of 0.2, it is (1200 +
// 400) / 0.8 = 2000.
float IDamage::GetEffectiveHitPointsOf(float hullPoints, float shieldPoints) const
{
    const double mitigation = GetShieldMitigation();
    // Full mitigation lets nothing through, so the entity counts as out of reach of any pending
    // damage; the division below would otherwise be by 0 or turn negative.
    if (mitigation >= 1.0)
        return maxFloat;
    const double armor = double(GetDamageData().hullPointPercentageIncreasePerArmorPoint) * GetArmorPoints();
    return float((double(hullPoints) * (1.0 + armor) + shieldPoints) / (1.0 - mitigation));
}

float IDamage::GetEffectiveHitPoints() const
{
    return GetEffectiveHitPointsOf(currentHullPoints, currentShieldPoints);
}

float IDamage::GetMaxEffectiveHitPoints() const
{
    return GetEffectiveHitPointsOf(GetMaxHullPoints(), GetMaxShieldPoints());
}

// Asks for a margin beyond a bare kill: with 300 effective points left, the pending damage must
// exceed 400, because 0.75 * 400 = 300. Damage that has not landed yet may still be negated or
// meet regrown shields.
bool IDamage::IsDoomed() const
{
    return GetEffectiveHitPoints() < float(doomedPendingShare * totalPendingDamage);
}

// A time of 0 or less counts as never damaged, so the start of the game does not pass for a recent
// hit.
bool IDamage::WasRecentlyDamaged() const
{
    return lastTimeDamaged > 0.0f &&
           float(double(GetGameTime()) - lastTimeDamaged) < GetDamageData().considerBeingDamagedTime;
}

ArmorType IDamage::GetArmorType() const
{
    return definition.armorType;
}

// Stores the points as given, with no check against the maximums, unlike AddHullPoints and
// AddShieldPoints.
void IDamage::SetHullAndShieldPoints(float hullPoints, float shieldPoints)
{
    currentHullPoints = hullPoints;
    currentShieldPoints = shieldPoints;
}

void IDamage::SetExpiry(float seconds)
{
    // A limit of 0 or more counts from this call; a negative one means that the entity does not
    // expire. KillBy reads the same field to decide whether the loss is recorded.
    expiryTimer.Start();
    expiryTime = seconds;
}

// Hits.

HitFlags IDamage::ApplyDamage(const DamageHit& hit)
{
    HitFlags flags;
    // A hit that skips the roll takes no number from the simulation stream. Adding or removing a
    // draw here shifts every later result of that stream.
    if (!hit.skipChanceToHit)
    {
        const float draw = RandomStreams::Get().simulation.GetFloat();
        if (GetChanceToHit(hit) < draw)
            return flags;
    }
    // The flags describe what happens to this entity alone; the part passed on to a sharer reports
    // nothing back.
    const float share = hit.canShareDamage ? GetBuffModifierSum(&owner, BuffEntityModifierType::DamageSharing) : 0.0f;
    if (share <= 0.0f)
    {
        QueueDamage(hit, flags);
        return flags;
    }
    // The hit is divided before any modifiers, so each side applies its own armor type, buffs and
    // shields to its part. A share of 0.3 of 100 keeps 70 here and passes 30.
    DamageHit kept = hit;
    kept.info.amount = float((1.0 - share) * hit.info.amount);
    QueueDamage(kept, flags);
    PassSharedDamage(hit, share);
    return flags;
}

// The sharer is whoever first spawned the sharing buff. The kept hit has already been reduced, so
// when no sharer with a damage part is found, the passed share lands on nobody.
void IDamage::PassSharedDamage(const DamageHit& hit, float share)
{
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    Entity* buff = buffs ? buffs->FindBuffWithEntityModifier(BuffEntityModifierType::DamageSharing) : nullptr;
    Entity* spawner = buff ? buff->GetIBuff()->firstSpawner : nullptr;
    IDamage* sharer = spawner ? spawner->GetIDamage() : nullptr;
    if (!sharer)
        return;
    // Shared damage never misses and is never shared again.
    DamageHit passed = hit;
    passed.info.amount = float(double(share) * hit.info.amount);
    passed.skipChanceToHit = true;
    passed.canShareDamage = false;
    sharer->ApplyDamage(passed);
}

// The product is clamped because buffs can push it past certainty: 0.8 from the table with a
// dealer's scalar of 1.5 comes to 1.2 and counts as 1.
float IDamage::GetChanceToHit(const DamageHit& hit) const
{
    const double chance = double(GetChanceToHitTable(hit.info.enums.attackType, GetTargetType())) *
                          double(GetBuffModifierScalar(hit.dealer, BuffEntityModifierType::ChanceToHitAsDamageDealer)) *
                          GetBuffModifierScalar(&owner, BuffEntityModifierType::ChanceToHitAsDamageTarget);
    return Clamp(float(chance), 0.0f, 1.0f);
}

void IDamage::QueueDamage(const DamageHit& hit, HitFlags& flags)
{
    bool ignoresShields = false;
    const float amount = ComputeDamage(hit, ignoresShields);
    // Counted before the returns below, so an amount that one of them drops is in the total too,
    // until UpdateAppliers clears it with an empty queue.
    totalPendingDamage = float(double(totalPendingDamage) + amount);

    // A forecast by the shields as they stand now; ApplyDamageNow splits the amount again when it
    // lands. One hit can set both flags, and one that is fully absorbed by shields at 5 percent or
    // less sets neither.
    const ShieldSplit preview = ShieldAbsorb(hit.info, amount);
    flags.hull = ignoresShields || preview.rest > 0.0f;
    flags.shield = !ignoresShields && preview.shieldDamage > 0.0f && GetShieldPercent() > shownShieldPercent;

    // Damage that the appliers' own damage raises while they run is dropped.
    if (DebugSwitches::Get().damageDisabled || updatingAppliers)
        return;
    // Abilities of capital ships are exempt from the buff that disarms the dealer's weapons.
    if (HasBuffBoolModifier(hit.dealer, BuffEntityBoolModifierType::WeaponsDealNoDamage) &&
        hit.info.enums.weaponClass != WeaponClassType::CapitalAbility)
        return;
    // DamageApplier::Update finishes only these two types; an applier of another type would stay
    // in the queue for good and keep the pending total from being cleared.
    if (hit.info.enums.applyType != DamageApplyType::BackLoaded &&
        hit.info.enums.applyType != DamageApplyType::OverTime)
        return;
    damageAppliers.EmplaceBack(hit, amount, ignoresShields);
}

// Multiplies the hit's amount by the attack and armor table, the dealer's research and the buffs
// of both sides, and rolls whether the shields are ignored. Mitigation, shields and hull armor
// points are left out on purpose, since they belong to the moment of landing.
float IDamage::ComputeDamage(const DamageHit& hit, bool& ignoresShields) const
{
    const DamageInfoEnums& kind = hit.info.enums;
    // The table's entry is a plain factor: 0.75 turns 100 into 75, and the 0 given for types
    // outside the table leaves no damage at all.
    double amount = double(GetDamagePercentBonus(kind.attackType, definition.armorType)) * hit.info.amount;

    double ignoreChance = 0.0;
    const int dealerPlayer = hit.dealer ? GetPlayerIndexOf(*hit.dealer) : -1;
    CombatPlayers* players = GetPlayers();
    if (dealerPlayer != -1 && players)
    {
        using enum ResearchFloatModifierType;
        // The general modifier and that of the weapon class are added before a single factor is
        // made of them, so they do not multiply each other.
        const double damageModifier =
            double(players->GetResearchFloatModifier(dealerPlayer, WeaponDamageAdjustment)) +
            players->GetWeaponClassResearchModifier(dealerPlayer, WeaponDamageAdjustment, kind.weaponClass);
        amount *= PercentModifierFactor(float(damageModifier));
        ignoreChance =
            double(players->GetResearchFloatModifier(dealerPlayer, WeaponIgnoresShieldsAdjustment)) +
            players->GetWeaponClassResearchModifier(dealerPlayer, WeaponIgnoresShieldsAdjustment, kind.weaponClass);
    }

    if (hit.dealer && hit.dealer->GetIBuffContainer())
    {
        if (const BuffEntityModifierType typed = GetDamageTypeModifier(kind.damageType, true); IsValid(typed))
            amount *= GetBuffModifierScalar(hit.dealer, typed);
        amount *= GetBuffModifierScalar(hit.dealer, BuffEntityModifierType::DamageAsDamageDealer);
    }
    if (owner.GetIBuffContainer())
    {
        if (const BuffEntityModifierType typed = GetDamageTypeModifier(kind.damageType, false); IsValid(typed))
            amount *= GetBuffModifierScalar(&owner, typed);
        amount *= GetBuffModifierScalar(&owner, BuffEntityModifierType::DamageAsDamageTarget);
    }
    // Buffs only scale a chance that research has given. A dealer without a player starts from 0
    // and therefore stays there.
    ignoreChance *= double(GetBuffModifierScalar(&owner, BuffEntityModifierType::ChanceToIgnoreShieldsAsDamageTarget)) *
                    GetBuffModifierScalar(hit.dealer, BuffEntityModifierType::ChanceToIgnoreShieldsAsDamageDealer);

    // Drawn even when the chance is 0: peers must stay in step.
    const float draw = RandomStreams::Get().simulation.GetFloat();
    ignoresShields = draw < float(ignoreChance);
    return float(amount);
}

// Splits an amount into what the shields lose and what goes on to the hull, without changing
// anything, so that QueueDamage can use it as a preview. With 100 damage, a mitigation of 0.2 and
// 50 shield points, 80 pass: the shields lose 50 and 30 are left. With 80 points or more, nothing
// is left.
IDamage::ShieldSplit IDamage::ShieldAbsorb(const DamageInfo& info, float amount) const
{
    // Damage to the hull alone bypasses the mitigation as well as the points.
    if (info.enums.affectType == DamageAffectType::OnlyHull)
        return {0.0f, amount};

    // The mitigated part is negated whether or not any shield points remain.
    const double mitigation = GetShieldMitigation();
    if (mitigation >= 1.0)
        return {0.0f, 0.0f};
    const float passing = float((1.0 - mitigation) * amount);
    if (currentShieldPoints >= passing)
        return {passing, 0.0f};
    return {currentShieldPoints, float(double(passing) - currentShieldPoints)};
}

float IDamage::ArmorReduce(float rest) const
{
    const double armor = double(GetDamageData().hullPointPercentageIncreasePerArmorPoint) * GetArmorPoints();
    return float(double(rest) / (1.0 + armor));
}

bool IDamage::CanTakeDamageNow() const
{
    if (isDead || HasBuffBoolModifier(&owner, BuffEntityBoolModifierType::CannotBeDamaged))
        return false;
    // A ship that charges its drive is still in normal space.
    const IHyperspace* hyperspace = owner.GetIHyperspace();
    const HyperspaceState state = hyperspace ? hyperspace->GetState() : HyperspaceState::None;
    return state == HyperspaceState::None || state == HyperspaceState::Charging;
}

// Lands one whole hit or one part of a spread hit. Dealer may be null, once it has been forgotten;
// the damage is then taken as usual but nobody is credited or blamed.
void IDamage::ApplyDamageNow(Entity* dealer, float amount, bool ignoresShields, const DamageInfo& info,
                             bool canDamagePropagate)
{
    // The hit is on its way no longer, whether or not it lands: a jump that saved the ship leaves it doomed no more.
    totalPendingDamage = float(double(totalPendingDamage) - amount);
    if (!CanTakeDamageNow())
        return;

    lastTimeDamaged = GetGameTime();

    // A hit that ignores shields keeps this split: no mitigation applies and the full amount meets
    // the armor.
    ShieldSplit split{0.0f, amount};
    if (!ignoresShields)
        split = ShieldAbsorb(info, amount);
    // For damage that affects only shields, whatever they could not absorb is lost instead of
    // reaching the hull.
    float hullDamage = info.enums.affectType == DamageAffectType::OnlyShields ? 0.0f : ArmorReduce(split.rest);

    currentShieldPoints = float(double(currentShieldPoints) - split.shieldDamage);
    RecordDamage(&owner, dealer, split.shieldDamage, IStats::StatType::ShieldDamageTaken,
                 IStats::StatType::ShieldDamageDone);
    // Comes after the split, so a hit meets the mitigation from before it and only later ones face
    // the higher bonus. The growth uses the amount before mitigation.
    GrowShieldBonus(amount);
    const float mitigation = GetShieldMitigation();
    // The peak and the shields at that time feed GetDamageDebugText only; DescribeState leaves
    // them out.
    if (mitigation > highestMitigation)
    {
        highestMitigation = mitigation;
        shieldsAtHighestMitigation = currentShieldPoints;
    }

    // Capped at what is left, so the hull stops at 0 and the records below count only points
    // really lost: a hit of 100 on the last 40 counts as 40.
    hullDamage = Min(hullDamage, currentHullPoints);
    currentHullPoints = float(double(currentHullPoints) - hullDamage);
    RecordDamage(&owner, dealer, hullDamage, IStats::StatType::HullDamageTaken, IStats::StatType::HullDamageDone);
    if (CombatPlayers* players = GetPlayers())
        players->RecordDamage(owner, dealer, split.shieldDamage, hullDamage);
    // The buffs hear of the hit before the test for death, so they also learn of a fatal one,
    // after the points have gone.
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        buffs->OnDamageTaken(dealer, hullDamage, split.shieldDamage, amount, canDamagePropagate, info);

    if (currentHullPoints <= 0.0f)
    {
        KillBy(dealer);
        if (dealer)
            OnDestroyedBy(*dealer);
    }
    // Reached after a fatal hit too. Losing a capital ship to another player therefore angers the
    // owner twice, by 6 for the loss and by 2 for the hit.
    NotifyUnderAttack(dealer);
}

void IDamage::GrowShieldBonus(float amount)
{
    const int player = GetOwnerPlayerIndex();
    CombatPlayers* players = GetPlayers();
    if (player == -1 || !players || GetMaxShieldPoints() <= 0.0f)
        return;
    // At a growth of 0.0001 per damage, a hit of 500 adds 0.05 to the bonus. The cap holds for the
    // grown bonus alone, since GetShieldMitigation adds buffs, research and culture on top.
    const double growth = double(players->GetShieldData(player).shieldAbsorbGrowthPerDamage) * amount;
    shieldBonus = Min(float(double(shieldBonus) + growth), GetMaxMitigation());
}

void IDamage::AddHullPoints(float amount)
{
    currentHullPoints = Min(float(double(currentHullPoints) + amount), GetMaxHullPoints());
}

void IDamage::AddShieldPoints(float amount)
{
    currentShieldPoints = Min(float(double(currentShieldPoints) + amount), GetMaxShieldPoints());
}

// Updates.

void IDamage::FastUpdate()
{
    const float now = GetGameTime();
    const float dt = float(double(now) - lastFastUpdateTime);
    // Moved on before the returns, so that each step covers only the time since the previous call.
    lastFastUpdateTime = now;

    // Expiry is a kill without a killer, and it comes before the appliers: hits still in the queue
    // do not land on an entity whose time is up.
    if (expiryTime >= 0.0f && expiryTimer.GetElapsedTime() >= expiryTime)
        Kill();
    if (isDead)
        return;

    UpdateAppliers(dt);
    // An applier may have killed the entity just now, in which case the bonus and the effects need
    // no further care.
    if (isDead)
        return;

    const int player = GetOwnerPlayerIndex();
    CombatPlayers* players = GetPlayers();
    if (player != -1 && players)
    {
        // The decay stops at the player's minimum, which also lifts a bonus that is below it, so
        // owned entities hold at least that much after their first update.
        const PlayerShieldData& shields = players->GetShieldData(player);
        shieldBonus =
            Max(float(double(shieldBonus) - double(shields.shieldAbsorbDecayRate) * dt), shields.shieldAbsorbBaseMin);
    }
    RemoveSurplusPersistentDamageEffects();
}

void IDamage::AddPersistentDamageEffect(const Vector3& offset, const Matrix33& orientation, float startDelay)
{
    if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && UsesPersistentDamageEffects())
        persistentDamageEffects.Add(galaxy->GetEntityEffects(), owner, GetHullPercent(), offset, orientation,
                                    startDelay);
}

void IDamage::UpdateAppliers(float dt)
{
    // Landing damage can set off buffs that lead back into this object. This guard stops a nested
    // run, and the same flag makes QueueDamage refuse new appliers, so the list does not grow
    // while it is walked.
    if (updatingAppliers)
        return;
    updatingAppliers = true;
    for (int index = 0; index < damageAppliers.GetCount();)
    {
        // The index stays put after a removal, or the applier that takes the freed place would
        // miss its step. The walk goes on after a death, and the remaining hits then only leave
        // the pending total.
        if (damageAppliers[index].Update(*this, dt))
            damageAppliers.RemoveAt(index);
        else
            ++index;
    }
    // With nothing queued, the total must be exactly 0. This clears the rounding left by adding
    // and subtracting floats as well as amounts that were counted but never queued.
    if (damageAppliers.IsEmpty())
        totalPendingDamage = 0.0f;
    updatingAppliers = false;
}

void IDamage::SlowUpdate()
{
    const float now = GetGameTime();
    const float dt = float(double(now) - lastSlowUpdateTime);
    // Moved on even when regeneration is off, so that time spent unable to regenerate is not paid
    // out in one lump later.
    lastSlowUpdateTime = now;
    if (!CanRegenerate())
        return;
    // The test matters as well as the cap in AddHullPoints: points above a maximum that has
    // dropped are left alone, whereas adding would cut them down to it.
    if (currentHullPoints < GetMaxHullPoints())
        AddHullPoints(float(double(GetHullPointRestoreRate()) * dt));
    if (currentShieldPoints < GetMaxShieldPoints())
        AddShieldPoints(float(double(GetShieldPointRestoreRate()) * dt));
}

// Death.

void IDamage::KillBy(Entity* killer)
{
    if (isDead)
        return;
    // Set before anything else is called, so a second kill set off by the steps below returns at
    // once and bounty and experience are paid only once.
    isDead = true;

    Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy)
        galaxy->AddDeadEntity(owner);
    OnDeath(killer);

    CombatPlayers* players = GetPlayers();
    // An entity with a time limit is not recorded as a loss, even when it is shot down before the
    // limit runs out.
    if (players && expiryTime < 0.0f)
        players->RecordEntityDestroyed(owner, killer);

    // A kill by nothing, or by what no player owns, pays nothing.
    const int killerPlayer = killer ? GetPlayerIndexOf(*killer) : -1;
    if (players && killerPlayer != -1)
    {
        players->CollectBounty(killerPlayer, owner);
        ShareExperienceForKill(killerPlayer);
    }
    galaxyDetachFromDeadEntity = true;
}

// Needs a galaxy, because GetPlayers is dereferenced unchecked below; KillBy calls it only when
// there is one.
void IDamage::ShareExperienceForKill(int killerPlayerIndex)
{
    const float experience = GetExperiencePointsForDestroying();
    if (experience <= 0.0f)
        return;
    const IChild* child = owner.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const IParent* scene = orbitBody ? orbitBody->GetIParent() : nullptr;
    if (!scene)
        return;

    const CombatPlayers& players = *GetPlayers();
    // Recipients are gathered first because the count divides the award: 90 points among three
    // give 30 each, before each owner's own research factor. The victim gets none, since KillBy
    // has already marked it dead.
    EntityList recipients;
    for (Entity* entity : scene->GetChildren())
    {
        const int player = GetPlayerIndexOf(*entity);
        if (entity->GetIExperience() && !IsEntityDead(*entity) && player != -1 &&
            players.IsAtPeaceWith(player, killerPlayerIndex))
            recipients.PushBack(entity);
    }
    for (Entity* entity : recipients)
    {
        const float factor = PercentModifierFactor(players.GetResearchFloatModifier(
            GetPlayerIndexOf(*entity), ResearchFloatModifierType::ExperienceAwardedAdjustment));
        entity->GetIExperience()->AddExperience(float(double(experience) / recipients.GetCount() * factor));
    }
}

// Pays every player but the victim's owner who has a living capital ship or frigate at the same
// orbit body, whether or not that player took part in the kill. The shares are not divided among
// them.
void IDamage::AwardSalvage(float factor, const Price& price)
{
    const IChild* child = owner.GetIChild();
    Entity* scene = child ? child->GetOrbitBody() : nullptr;
    IOrbitBody* orbitBody = scene ? scene->GetIOrbitBody() : nullptr;
    CombatPlayers* players = GetPlayers();
    if (!orbitBody || !players)
        return;

    const int victimPlayer = GetOwnerPlayerIndex();
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        const PlayerOrbitBodyInfo* info = orbitBody->GetPlayerInfo(player);
        if (player == victimPlayer || !info)
            continue;
        const auto living = [](Entity* ship) { return !IsEntityDead(*ship); };
        if (std::none_of(info->ownedCapitalShipsAndFrigates.begin(), info->ownedCapitalShipsAndFrigates.end(), living))
            continue;
        // Research sets how much of the wreck a player recovers: a factor of 0.5 and a research
        // value of 0.2 yield a tenth of the price, so 400 credits pay 40. Without the research the
        // payment is 0.
        const double share = double(factor) * players->GetResearchFloatModifier(
                                                  player, ResearchFloatModifierType::SalvageWreckagePercent);
        players->PaySalvage(
            player, Price(float(share * price.credits), float(share * price.metal), float(share * price.crystal)));
    }
}

// Destroying one's own entity or one that nobody owns causes no anger, but the notice of the
// destruction still goes out with the dealer's player.
void IDamage::OnDestroyedBy(Entity& dealer)
{
    const int dealerPlayer = GetPlayerIndexOf(dealer);
    CombatPlayers* players = GetPlayers();
    if (dealerPlayer == -1 || !players)
        return;

    const int victimPlayer = GetOwnerPlayerIndex();
    const int anger = GetDestroyedAnger(owner);
    if (anger != noAnger && victimPlayer != -1 && victimPlayer != dealerPlayer)
        players->ApplyHappinessPenalty(victimPlayer, dealerPlayer, anger);
    players->NotifyEntityDestroyed(owner, dealerPlayer);
}

void IDamage::NotifyUnderAttack(Entity* dealer)
{
    // Notices depend on the victim having an owner and not on the dealer, so damage without a
    // dealer is told of too. Anger further down needs two different players.
    if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && GetOwnerPlayerIndex() != -1)
        galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) { TellOfAttack(playerIndex); });
    const int victimPlayer = GetOwnerPlayerIndex();
    const int dealerPlayer = dealer ? GetPlayerIndexOf(*dealer) : -1;
    CombatPlayers* players = GetPlayers();
    if (!players || dealerPlayer == -1 || victimPlayer == -1 || dealerPlayer == victimPlayer)
        return;
    const int anger = GetAttackedAnger(owner);
    if (anger != noAnger)
        players->ApplyHappinessPenalty(victimPlayer, dealerPlayer, anger);
}

// Expects an owner that belongs to a player and is in a galaxy, as NotifyUnderAttack has checked;
// the galaxy is used here without a test.
void IDamage::TellOfAttack(int playerIndex)
{
    const int victimPlayer = GetOwnerPlayerIndex();
    Galaxy* galaxy = owner.GetGalaxy();
    const bool isViewer = galaxy->GetViewer().IsPlayer(playerIndex);
    const bool mine = victimPlayer == playerIndex;
    const bool ally = IsEntityOfPeacefulPlayerDetected(owner, playerIndex);
    const EntityType kind = owner.GetEntityType();
    ShipNotices& notices = galaxy->GetShipNotices();
    StringSystem& strings = StringSystem::Get();
    FixedString<noticeTextCapacity> text;
    // The localized string is the format and the name its one argument. All notices share the one
    // text buffer, so each must be raised before the next is written.
    const auto raise = [&](GameEventType type, const char16_t* id, StringView name) {
        text.GetBuffer().Format(strings.GetString(id), name);
        notices.RaiseGameEvent(playerIndex, type, text.View(), &owner);
    };

    // A module under attack is told of as its planet.
    if (kind != EntityType::CapitalShip && kind != EntityType::Frigate)
    {
        const IPlanetModule* module = owner.GetIPlanetModule();
        Entity* planet = module ? module->GetPlanet() : nullptr;
        if (!planet)
            return;
        const StringView planetName = GetEntityName(*planet);
        if (mine)
            raise(GameEventType::PlayerPlanetUnderAttack, u"IDS_GAMEMESSAGE_PLAYERPLANETUNDERATTACK", planetName);
        else if (ally)
        {
            raise(GameEventType::AllyPlanetUnderAttack, u"IDS_GAMEMESSAGE_ALLYPLANETUNDERATTACK", planetName);
            // Sent only for the viewer's own player, not for the others this is called for.
            if (isViewer)
                SendTauntFromPlayer(*galaxy, victimPlayer, TauntKind::AllyPlanetUnderAttack, planetName);
        }
        return;
    }

    const StringView name = GetNoticeName(owner);

    const IChild* child = owner.GetIChild();
    if (Entity* orbitBody = child ? child->GetOrbitBody() : nullptr)
    {
        const PlayerFleetType fleet = GetPlayerFleetTypeAtOrbitBody(*orbitBody, victimPlayer, playerIndex);
        // Fleets that are mere scouts and cargo ships raise no notice for their owner. The test
        // for an ally below compares with ScoutingParty by order, so it relies on the sequence of
        // the PlayerFleetType values.
        if (mine && fleet != PlayerFleetType::Scout && !IsCargoShip(owner))
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERFLEETUNDERATTACK"),
                                    strings.GetString(GetPlayerFleetTypeTextId(fleet)), name);
            notices.RaiseGameEvent(playerIndex, GameEventType::PlayerUnitUnderAttack, text.View(), &owner);
        }
        else if (ally && fleet > PlayerFleetType::ScoutingParty)
            raise(GameEventType::AllyUnitUnderAttack, u"IDS_GAMEMESSAGE_ALLYUNITUNDERATTACK", name);
    }

    // These come on top of the fleet's notice and do not need an orbit body. They are raised on
    // each landing while the condition holds, not just when the threshold is crossed.
    if (kind == EntityType::CapitalShip && mine)
    {
        if (GetShieldPercent() <= 0.0f)
            raise(GameEventType::PlayerCapitalShipShieldsDown, u"IDS_GAMEMESSAGE_PLAYERCAPITALSHIPSHIELDSDOWN", name);
        if (GetHullPercent() <= 0.5f)
            raise(GameEventType::PlayerCapitalShipHullSeverelyDamaged,
                  u"IDS_GAMEMESSAGE_PLAYERCAPITALSHIPHULLSEVERELYDAMAGED", name);
    }
}

// Appliers keep a plain pointer to their dealer, so it has to be cleared before that entity goes
// away or the landing would use a dead pointer.
void IDamage::ForgetDealer(const Entity& entity)
{
    for (DamageApplier& applier : damageAppliers)
        applier.ForgetDealer(entity);
}

void IDamage::ForgetDealers()
{
    // Detaches every queued hit from its dealer while leaving the damage itself to land.
    for (DamageApplier& applier : damageAppliers)
        if (applier.damageDealer)
            applier.ForgetDealer(*applier.damageDealer);
}

// State.

void IDamage::DescribeState(Fields& fields)
{
    // One list serves both the record and the checksum, through GetCheckSum. A new field that
    // affects the simulation belongs here, or a difference in it would go unnoticed.
    fields("CurrentHullPoints", currentHullPoints, amount);
    fields("CurrentShieldPoints", currentShieldPoints, amount);
    fields.List("NumDamageAppliers", "DamageApplier", damageAppliers);
    fields("IsDead", isDead);
    fields("GalaxyDetachFromDeadEntity", galaxyDetachFromDeadEntity);
    fields("shieldBonus", shieldBonus, proportion);
    fields.Unsummed("ExpiryTimer", expiryTimer);
    fields.SumOnly(expiryTimer.GetElapsedTime());
    fields("ExpiryTime", expiryTime, GameClock::timeBounds);
    fields("lastTimeDamaged", lastTimeDamaged, GameClock::timeBounds);
    // The rest of the appliers' amounts, which the parts of a spread hit may round a little below none.
    fields("totalPendingDamage", totalPendingDamage, UpToMagnitude(mostWholeAmount));
    fields("lastFastUpdateTime", lastFastUpdateTime, GameClock::timeBounds);
    fields("lastSlowUpdateTime", lastSlowUpdateTime, GameClock::timeBounds);
}

std::uint32_t IDamage::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

// Writes the hull and each applier as a separate checksum, so that comparing two such texts shows
// which of them differs. Large sums print as negative numbers because of the cast to int.
void IDamage::WriteSyncText(File& file)
{
    file.Printf("CurrentHullPoints:%d\n", int(CalculateCheckSumOfFloat(currentHullPoints)));
    for (DamageApplier& applier : damageAppliers)
    {
        CheckSumArchive sums;
        Fields fields = Fields::Summing(sums);
        applier.Describe(fields);
        file.Printf("DamageApply:%d\n", int(sums.GetSum()));
    }
}

FixedString<256> IDamage::GetDamageDebugText() const
{
    FixedString<256> text;
    const float maxShields = GetMaxShieldPoints();
    const float shieldsShare =
        maxShields > 0.0f ? float(double(shieldsAtHighestMitigation) / maxShields * 100.0) : 0.0f;
    FixedString<16> percent;
    percent.GetBuffer().Format("%.0f%%", double(shieldsShare));
    text.GetBuffer().Format("HP:%.2f ShP:%.2f ShBonus:%.4f PendingDmg:%.1f", double(currentHullPoints),
                            double(currentShieldPoints), double(GetShieldMitigation()), double(totalPendingDamage));
    text.GetBuffer().AppendFormat("\nMaxShBonus:%.2f ShP@Max:%.2f(%s%%)", double(highestMitigation),
                                  double(shieldsAtHighestMitigation), percent.GetBuffer().View());
    return text;
}

// An entity without a damage part counts as neither dead here nor doomed in IsEntityDoomed.
bool IsEntityDead(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage && damage->IsDead();
}

bool IsEntityDoomed(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage && damage->IsDoomed();
}

ChanceToHitTargetType GetChanceToHitTargetType(Entity& entity)
{
    if (entity.GetIPlanetModule() || entity.GetICapitalShip() || entity.GetIFrigate())
        return ChanceToHitTargetType::CapitalShip;
    // A squad is hit as its craft are, as its player's prototype of them has them.
    Entity* craft = entity.GetISquad() ? GetSquadFighterPrototype(entity) : &entity;
    // Anything but a fighter, as well as a squad for which no prototype is found, gives Invalid,
    // and the hit table answers that with a chance of 0.
    const IDamage* damage = craft && craft->GetIFighter() ? craft->GetIDamage() : nullptr;
    return damage ? damage->GetTargetType() : ChanceToHitTargetType::Invalid;
}

ArmorType GetEntityArmorType(Entity& entity)
{
    // A squad is armored as its craft are.
    Entity* craft = entity.GetISquad() ? GetSquadFighterPrototype(entity) : &entity;
    // A squad without a prototype has no armor type, and ComputeDamage's table gives 0 for
    // Invalid.
    const IDamage* damage = craft ? craft->GetIDamage() : nullptr;
    return damage ? damage->GetArmorType() : ArmorType::Invalid;
}

} // namespace Velk
