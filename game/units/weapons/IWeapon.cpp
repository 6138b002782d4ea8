/*
 * Fires a weapon's banks of guns at their targets and works out its range, cooldown and damage
 * from the definition, research, buffs and owner. Guns are filed into banks from mesh points, then
 * sorted and checked, and are kept in the definition. Init binds a weapon to its definition and
 * owner and readies its banks. Update tests each bank and hands those that may shoot to Fire,
 * which applies one hit per gun and launches the effects. The cooldown jitter comes from the
 * simulation stream, so the order of the checks in Update matters to peers staying in step.
 */
#include "game/units/weapons/IWeapon.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/weapons/IWeaponDefinition.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/WeaponEffectLaunch.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum ResearchFloatModifierType;

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

// An entity without the player interface gives -1, for which the callers use a research factor of
// 1 and leave culture out.
int GetPlayerIndexOf(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

CombatPlayers* GetPlayersOf(Entity& entity)
{
    Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? &galaxy->GetCombatPlayers() : nullptr;
}

/// A bank's axis in the owner mesh's own frame.
Vector3 GetMeshBankAxis(WeaponBank bank)
{
    return GetWeaponBankDirection(Matrix33(), bank);
}

/// Nearest the reference point first; the order of guns at one distance is not defined.
bool ComparePointInfoByDistance(const Vector3& reference, const PointInfo& a, const PointInfo& b)
{
    return (a.position - reference).GetLengthSquared() < (b.position - reference).GetLengthSquared();
}

} // namespace

void IWeapon::BankInfo::Describe(Fields& fields)
{
    fields("lastFireTime", lastFireTime, GameClock::timeBounds);
}

void IWeapon::Init(const IWeaponDefinition& newDefinition, Entity& newOwner)
{
    // Binding comes first because GetCooldownTime reads the definition and the owner.
    Bind(newDefinition, newOwner);
    randomTimeOffset = 0.0f;
    // Set back by one cooldown: at time 100 with a cooldown of 8 each bank last fired at 92. The
    // first test in Update then passes as soon as the jitter drawn is 1 or less.
    const float readyTime = float(double(GetNow()) - GetCooldownTime());
    for (BankInfo& bank : banks)
        bank.lastFireTime = readyTime;
}

// The guns.

void IWeapon::AssignMeshPointsToBanks(const Matrix33& rotation, const Vector3& position,
                                      const IWeaponDefinition& definition)
{
    const Vector3 facing = rotation.forward.GetNormalized();
    bool fits = false;
    for (WeaponBank bank : EnumValues<WeaponBank>())
    {
        // The loop does not stop at the first match, so a facing within two arcs is filed under
        // both banks.
        if (!IsWithinBankArc(GetMeshBankAxis(bank), facing))
            continue;
        fits = true;
        // A bank takes ten guns; the rest are dropped without a word.
        definition.weaponPoints[bank].PushBack(PointInfo{rotation, position});
    }
    if (!fits)
        ReportError("IWeapon Mesh Point Data doesn't fit into any WeaponBanks.\n");
}

void IWeapon::CheckBankPoints(const IWeaponDefinition& definition, Entity& owner, int weaponIndex)
{
    const ISpatial* spatial = owner.GetISpatial();
    // The reference lies straight ahead at the owner's radius, or at the origin without a spatial
    // interface. Index 0 thus becomes the gun nearest the bow, and the stagger in Fire runs from
    // there.
    const Vector3 bow{0.0f, 0.0f, spatial ? spatial->GetRadius() : 0.0f};
    const bool meshesLoad = !MeshSystem::Get().IsMockMode();
    for (WeaponBank bank : EnumValues<WeaponBank>())
    {
        IWeaponDefinition::WeaponPoints& points = definition.weaponPoints[bank];
        // The sort is stable, so guns at equal distances keep the order in which they were filed.
        std::stable_sort(points.begin(), points.end(),
                         [&](const PointInfo& a, const PointInfo& b) { return ComparePointInfoByDistance(bow, a, b); });
        // Update passes over a bank without guns, so one that has damage needs at least one; it
        // gets a single gun at the mesh's origin below. In mock mode an empty bank is neither
        // reported nor filled.
        if (!points.IsEmpty() || definition.damagePerBank[bank] <= 0.0f || !meshesLoad)
            continue;
        ReportError("%s has weapon:%d damage in %s bank but no weapon points\n",
                    owner.GetDefinition().GetName().GetName(), weaponIndex, EnumName(bank));
        const Vector3 axis = GetMeshBankAxis(bank);
        // The up vector must not be parallel to the bank's axis, or no rotation could be built
        // from the two. An axis along y therefore takes z as its up.
        const Vector3 up = Abs(axis.y) < 0.5f ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f};
        points.PushBack(PointInfo{Matrix33::FromForwardAndUp(axis, up), Vector3()});
    }
}

// Firing.

bool IWeapon::Update(const BankTargets& targets, float& dealt, float& firstHit)
{
    const float now = GetNow();
    const IAttacker* attacker = owner->GetIAttacker();
    bool firedAtOrderedTarget = false;
    for (WeaponBank bank : EnumValues<WeaponBank>())
    {
        Entity* target = targets[int(bank)];
        if (!target || definition->weaponPoints[bank].IsEmpty())
            continue;
        if (!definition->canFireAtFighters && target->GetIFighter())
            continue;

        // Drawn for every bank that comes this far: peers must stay in step.
        const double jitter = 0.8 + 0.4 * double(RandomStreams::Get().simulation.GetFloat());
        // With a cooldown of 10, a draw of 0.25 gives a jitter of 0.9 and a wait of 9 seconds. A
        // bank that is still cooling draws afresh at the next update, so its wait is not fixed in
        // advance.
        if (double(now) - banks[bank].lastFireTime < double(GetCooldownTime()) * jitter)
            continue;

        // A bank out of range or arc keeps its old fire time, so it stays cooled down and can
        // shoot soon after the target comes within both.
        const float distance = GetGapBetweenEntities(*owner, *target);
        if (GetRange() < distance || !IsInBankArc(bank, *target))
            continue;

        DamageInfo info;
        info.enums = definition->damageEnums;
        // The bank's damage is shared among its guns: 120 over 4 guns makes 30 a hit. The count
        // cannot be zero here, because empty banks were skipped above.
        info.amount = float(double(GetBankDamage(bank)) / definition->weaponPoints[bank].GetCount());
        Fire(bank, *target, distance, info, randomTimeOffset, dealt, firstHit);
        // Set whether or not a hit landed, so a salvo that strikes nothing still costs a cooldown.
        banks[bank].lastFireTime = now;

        // A shot counts as ordered when the attacker has a user target and this bank's target is
        // its current one. One such bank is enough for a true result.
        if (attacker && attacker->GetUserTarget() && target == attacker->GetCurrentTarget())
            firedAtOrderedTarget = true;
    }
    return firedAtOrderedTarget;
}

// `dealt` and `firstHit` are running values that the caller carries from bank to bank. A target
// without a damage interface, or an owner without a galaxy, leaves both unchanged.
void IWeapon::Fire(WeaponBank bank, Entity& target, float distance, const DamageInfo& info, float startDelay,
                   float& dealt, float& firstHit)
{
    IDamage* damage = target.GetIDamage();
    Galaxy* galaxy = owner->GetGalaxy();
    if (!damage || !galaxy)
        return;
    const IWeaponDefinition::WeaponPoints& points = definition->weaponPoints[bank];
    WeaponImpactChooser impact;
    // Set up once for the whole salvo; each gun that strikes then chooses its own impact point
    // from it.
    impact.InitForSalvo(target, points.GetCount(), *owner, definition->hasSynchronizedTargeting);
    WeaponEffectPlayer& effects = galaxy->GetWeaponEffectPlayer();

    float firstDamageDelay = 0.0f;
    bool struck = false;
    for (int index = 0; index < points.GetCount(); ++index)
    {
        // With a stagger of 0.2 and a start delay of 0.5, the gun at index 2 fires after 0.9
        // seconds. If the shot travels for 2 seconds, its damage is timed at 2.9.
        const float delay = float(double(definition->pointStaggerDelay) * index + startDelay);
        const float timeToDamage = float(double(GetTravelTime(distance)) + delay);

        DamageHit hit;
        hit.dealer = owner;
        hit.info = info;
        hit.timeToDamage = timeToDamage;
        hit.damageDuration = GetBeamDuration();
        hit.canShareDamage = true;
        const HitFlags flags = damage->ApplyDamage(hit);
        // A hit that touched neither hull nor shield adds no damage, shows no effect and does not
        // count as a strike for the buffs.
        if (!flags.hull && !flags.shield)
            continue;

        // Zero or less stands for no hit yet, so later hits leave the first time as it is. It is
        // the time of firing, without the delay until the damage.
        if (firstHit <= 0.0f)
            firstHit = GetNow();
        // This is the amount sent with the hit, not what the target lost, since its answer holds
        // only flags here.
        dealt = float(double(dealt) + info.amount);
        impact.ChooseImpactPoint(flags.shield);
        // Index 0 is handled apart because ShouldPlayMuzzleSound compares a gun with the one
        // before it.
        const bool muzzleSound = index == 0 || ShouldPlayMuzzleSound(index, definition->pointStaggerDelay);

        const PointInfo& point = points[index];
        const WeaponEffectLaunch launch{definition->effects,
                                        *owner,
                                        target,
                                        flags.hull,
                                        flags.shield,
                                        impact,
                                        point.position,
                                        point.rotation,
                                        delay,
                                        definition->travelSpeed,
                                        GetBeamDuration(),
                                        muzzleSound};
        // Only the launch depends on whether the effect is shown; the damage and the choice of
        // impact point are done either way.
        if (IsWeaponEffectShown(definition->weaponType, *owner, target, effects))
            effects.LaunchWeaponEffect(launch);

        // Kept from the first gun that struck, which need not be the one at index 0.
        if (!struck)
            firstDamageDelay = timeToDamage;
        struck = true;
    }

    // Buffs hear of a salvo once, however many of its guns struck, and not at all when none did.
    if (struck)
        if (IBuffContainer* buffs = owner->GetIBuffContainer())
            buffs->OnWeaponFired(definition->damageEnums.weaponClass, firstDamageDelay, &target);
}

bool IWeapon::IsInBankArc(WeaponBank bank, Entity& target) const
{
    const ISpatial* from = owner->GetISpatial();
    const ISpatial* to = target.GetISpatial();
    if (!from || !to)
        return false;
    // The owner's rotation turns the bank's direction into the galaxy's frame, the same frame as
    // this vector, so the two can be compared.
    const Vector3 direction = GalaxyPosition::GetVectorTo(from->GetBasis().position, to->GetBasis().position);
    return IsWithinBankArc(GetWeaponBankDirection(from->GetBasis().rotation, bank), direction.GetNormalized());
}

// Makes the same tests as Update but for the cooldown, and is true when at least one bank with
// guns passes. It draws no random number itself, so asking does not shift the simulation stream.
bool IWeapon::IsTargetInBankArc(Entity& target) const
{
    if (!definition->canFireAtFighters && target.GetIFighter())
        return false;
    if (GetRange() < GetGapBetweenEntities(*owner, target))
        return false;
    for (WeaponBank bank : EnumValues<WeaponBank>())
        if (!definition->weaponPoints[bank].IsEmpty() && IsInBankArc(bank, target))
            return true;
    return false;
}

// Figures.

float IWeapon::GetClassResearchFactor(ResearchFloatModifierType type) const
{
    const int player = GetPlayerIndexOf(*owner);
    CombatPlayers* players = GetPlayersOf(*owner);
    // An owner without a player or a galaxy has no research, and 1 leaves the figure it multiplies
    // or divides unchanged.
    if (player == -1 || !players)
        return 1.0f;
    // The general and the class modifier are added before they become a factor, so 0.1 and 0.2
    // count as a single 0.3 and do not compound.
    const double modifier = double(players->GetResearchFloatModifier(player, type)) +
                            players->GetWeaponClassResearchModifier(player, type, definition->damageEnums.weaponClass);
    return PercentModifierFactor(float(modifier));
}

float IWeapon::GetRange() const
{
    // The factors multiply: a range of 1000 with a research factor of 1.2 and a buff scalar of 1.5
    // gives 1800.
    double range = double(definition->range) * GetClassResearchFactor(WeaponRangeAdjustment);
    if (const IBuffContainer* buffs = owner->GetIBuffContainer())
        range *= buffs->GetModifierScalar(BuffEntityModifierType::WeaponRange);
    return float(range);
}

float IWeapon::GetCooldownTime() const
{
    // Outside a galaxy the definition's plain figure holds, without buffs or the owner's
    // multiplier.
    if (!owner->GetGalaxy())
        return definition->cooldownTime;

    // Research acts on the rate of fire and so divides: a factor of 1.25 turns 10 seconds into 8.
    // The scalars below act on the cooldown itself, so there a value under 1 makes the weapon
    // faster.
    double cooldown = double(definition->cooldownTime) / GetClassResearchFactor(WeaponRateOfFireAdjustment);
    if (const IBuffContainer* buffs = owner->GetIBuffContainer())
    {
        // Energy and physical weapons take their own scalar and then the general one; other damage
        // types take the general one alone.
        if (definition->damageEnums.damageType == DamageType::Energy)
            cooldown *= buffs->GetModifierScalar(BuffEntityModifierType::EnergyWeaponCooldown);
        else if (definition->damageEnums.damageType == DamageType::Physical)
            cooldown *= buffs->GetModifierScalar(BuffEntityModifierType::PhysicalWeaponCooldown);
        cooldown *= buffs->GetModifierScalar(BuffEntityModifierType::WeaponCooldown);
    }
    if (const IWeaponOwner* weaponOwner = owner->GetIWeaponOwner())
        cooldown *= weaponOwner->GetCooldownMultiplier();
    return float(cooldown);
}

// A factor left empty is one that does not apply, and GetBankDamage skips it. The early returns
// therefore still hand back the owner's multiplier when there is one.
IWeapon::BankDamageFactors IWeapon::GetBankDamageFactors() const
{
    BankDamageFactors factors;
    if (const IWeaponOwner* weaponOwner = owner->GetIWeaponOwner())
        factors.ownerMultiplier = weaponOwner->GetDamageMultiplier();

    const int player = GetPlayerIndexOf(*owner);
    CombatPlayers* players = GetPlayersOf(*owner);
    if (player == -1 || !players)
        return factors;
    const float cultureModifier = players->GetResearchFloatModifier(player, CultureWeaponDamageAdjustment);
    const IChild* child = owner->GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    // Culture adds damage only with a positive research modifier and while the owner is the child
    // of an orbit body, whose culture is what counts.
    if (cultureModifier <= 0.0f || !body)
        return factors;
    const float culture = body->GetAverageCulturePerc(player, *players);
    // A culture of 0.5 with a modifier of 0.2 makes a modifier of 0.1, which is then turned into a
    // factor.
    if (culture > 0.0f)
        factors.culture = PercentModifierFactor(float(double(culture) * cultureModifier));
    return factors;
}

float IWeapon::GetBankDamage(WeaponBank bank, const BankDamageFactors& factors) const
{
    double damage = definition->damagePerBank[bank];
    if (factors.ownerMultiplier)
        damage *= *factors.ownerMultiplier;
    if (factors.culture)
        damage *= *factors.culture;
    return float(damage);
}

float IWeapon::GetBankDamage(WeaponBank bank) const
{
    // The factors are worked out anew at each call; a loop over banks should get them once and use
    // the other overload, as GetTotalBankDamage does.
    return GetBankDamage(bank, GetBankDamageFactors());
}

float IWeapon::GetTotalBankDamage() const
{
    // The factors are the same for every bank.
    const BankDamageFactors factors = GetBankDamageFactors();
    double total = 0.0;
    for (WeaponBank bank : EnumValues<WeaponBank>())
        total += GetBankDamage(bank, factors);
    return float(total);
}

float IWeapon::GetDamagePerSecond() const
{
    // The owner's multiplier counts once in the bank damage and once more here.
    double damage = GetTotalBankDamage();
    if (const IWeaponOwner* weaponOwner = owner->GetIWeaponOwner())
        damage *= weaponOwner->GetDamageMultiplier();
    const int player = GetPlayerIndexOf(*owner);
    CombatPlayers* players = GetPlayersOf(*owner);
    if (players && players->HasPlayer(player))
        damage *= GetClassResearchFactor(WeaponDamageAdjustment);
    // This divides by the cooldown without the jitter that Update applies to each wait.
    return float(damage / GetCooldownTime());
}

float IWeapon::GetTravelTime(float distance) const
{
    // For the other weapon types the damage waits only for the start delay and the stagger.
    if (definition->weaponType != WeaponType::Missile && definition->weaponType != WeaponType::Projectile)
        return 0.0f;
    // A shot that does not travel arrives at once.
    if (definition->travelSpeed <= 0.0f)
        return 0.0f;
    return float(double(distance) / definition->travelSpeed);
}

float IWeapon::GetBeamDuration() const
{
    return definition->weaponType == WeaponType::Beam ? definition->duration : 0.0f;
}

bool IWeapon::ShouldPlayMuzzleSound(int pointIndex, float staggerDelay)
{
    // Without a stagger the guns fire together, and the sound of the gun at index 0 serves for
    // all.
    if (staggerDelay <= 0.0f)
        return false;
    // Guns further apart than one sound slot are each heard.
    if (staggerDelay > muzzleSoundSlot)
        return true;
    const int slot = FloorToInt(float(double(pointIndex) * staggerDelay / muzzleSoundSlot));
    const int previousSlot = FloorToInt(float(double(pointIndex - 1) * staggerDelay / muzzleSoundSlot));
    return slot - 1 != previousSlot;
}

// State.

void IWeapon::DescribeState(Fields& fields)
{
    DescribeEntityRef(fields, "owner", owner, EntityKinds::weaponOwner);
    fields.Array("bankCount", "bank", banks);
    fields("RandomTimeOffset", randomTimeOffset, GameClock::timeBounds);
}

float GetGapBetweenEntities(Entity& a, Entity& b)
{
    // A negative distance counts as touching: -50 becomes 0, so the travel time worked out from
    // the gap is never negative.
    return Max(GetDistanceBetweenEntities(a, b), 0.0f);
}

} // namespace Velk
