/*
 * Sums up what a group of units can deal and take, and compares two such sums. AddEntity sends
 * each entity that is not dead either to the combat sums, with its damage per second, hit points
 * and unit count, or to the other hit points. A unit with squads also brings in its fighters,
 * which pass through AddEntity themselves. GetKillTimeRatio then sets the time in which each side
 * would kill the other against each other.
 */
#include "game/player/FleetInfo.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/ships/SquadDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{
namespace
{

/// The damage a second or the points of all the units of a kind at a body: a unit has at most 2^24 of either, and a
/// galaxy holds far fewer than 2^24 units.
constexpr ValueBounds strengthBounds = NotNegativeUpTo(mostWholeAmount * mostWholeAmount);

/// A frigate counts in combat as an attack fleet would take it, siege frigates included and scouts not.
bool IsCombatUnit(Entity& entity)
{
    if (!entity.GetIAttacker())
        return false;
    // Whatever can attack and is not a frigate counts at once; only frigates have to pass the
    // further test.
    return !entity.GetIFrigate() || IsAttackCapableShip(entity, true, false);
}

/// A squad takes its hits on its fighters, which count for themselves.
ArmorType GetArmorTypeOf(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage ? damage->GetArmorType() : ArmorType::Invalid;
}

FleetUnitType GetFrigateUnitType(FrigateRoleType role)
{
    switch (role)
    {
    case FrigateRoleType::Light:
        return FleetUnitType::Light;
    case FrigateRoleType::Lrm:
        return FleetUnitType::Lrm;
    case FrigateRoleType::AntiFighter:
        return FleetUnitType::AntiFighter;
    case FrigateRoleType::Carrier:
        return FleetUnitType::Carrier;
    case FrigateRoleType::Support:
        return FleetUnitType::Support;
    case FrigateRoleType::Heavy:
        return FleetUnitType::Heavy;
    case FrigateRoleType::Siege:
        return FleetUnitType::Siege;
    // A role without a unit type gives Invalid, which keeps the ship out of the unit counts but
    // not out of the damage and hit points.
    default:
        return FleetUnitType::Invalid;
    }
}

FleetUnitType GetUnitType(Entity& entity)
{
    if (const IFrigate* frigate = entity.GetIFrigate())
        return GetFrigateUnitType(frigate->GetRoleType());
    if (entity.GetICapitalShip())
        return FleetUnitType::CapitalShip;
    if (entity.GetISquad())
    {
        const SquadRole role = static_cast<const SquadDef&>(entity.GetDefinition()).squad.role;
        return role == SquadRole::Bomber   ? FleetUnitType::BomberSquad
               : role == SquadRole::Combat ? FleetUnitType::FighterSquad
                                           : FleetUnitType::Invalid;
    }
    if (entity.GetIPlanetModule())
        return FleetUnitType::Defense;
    return FleetUnitType::Invalid;
}

} // namespace

void FleetInfo::Describe(Fields& fields)
{
    fields.Keyed("%s-dps", dps, strengthBounds);
    fields.Keyed("%s-hp", combatHitPoints, strengthBounds);
    fields.Keyed("%s-hp", otherHitPoints, strengthBounds);
    fields.Keyed("%s-tt", unitCounts);
}

std::uint32_t FleetInfo::GetCheckSum() const
{
    // Describe is not a const member, hence the cast.
    return CalculateCheckSumOfRecord(const_cast<FleetInfo&>(*this));
}

void FleetInfo::AddEntity(Entity& entity, bool live)
{
    IDamage* damage = entity.GetIDamage();
    if (damage && damage->IsDead())
        return;

    float hitPoints = 0.0f;
    // `live` counts what the entity can still take now, otherwise what it takes at full strength.
    // Without IDamage it stays 0, and the armor type is Invalid, so no hit points are booked.
    if (damage)
        hitPoints = live ? damage->GetEffectiveHitPoints() : damage->GetMaxEffectiveHitPoints();

    // The two paths exclude each other, so an entity's hit points enter either the combat sums or
    // the other ones.
    if (IsCombatUnit(entity))
    {
        AddCombatUnit(entity, hitPoints, live);
        return;
    }
    const ArmorType armor = GetArmorTypeOf(entity);
    if (IsValid(armor))
        otherHitPoints[armor] = float(double(otherHitPoints[armor]) + hitPoints);
}

void FleetInfo::AddCombatUnit(Entity& entity, float hitPoints, bool live)
{
    // IsCombatUnit has made sure that the attacker exists.
    const AttackType attack = entity.GetIAttacker()->GetPrimaryAttackType();
    if (IsValid(attack))
    {
        const IWeaponOwner* weapons = entity.GetIWeaponOwner();
        // The whole damage is booked under the one primary attack type; a unit without
        // IWeaponOwner adds 0.
        const float entityDps = weapons ? weapons->GetTotalDamagePerSecond() : 0.0f;
        dps[attack] = float(double(dps[attack]) + entityDps);
    }
    const ArmorType armor = GetArmorTypeOf(entity);
    if (IsValid(armor))
        combatHitPoints[armor] = float(double(combatHitPoints[armor]) + hitPoints);
    // Fighters add their own damage and hit points to those of the ship that carries them.
    if (CanEntityHaveSquads(entity))
        AddSquadsOf(entity, live);

    const FleetUnitType unit = GetUnitType(entity);
    if (IsValid(unit))
        ++unitCounts[unit];
}

// Adds the fighters and not the squads themselves, so this does not raise the squad unit counts.
// The caller has tested that the owner can have squads.
void FleetInfo::AddSquadsOf(Entity& owner, bool live)
{
    const ISquadOwner& squadOwner = *owner.GetISquadOwner();
    if (live)
    {
        for (Entity* squad : squadOwner.GetSquads())
            if (const ISquad* part = squad->GetISquad())
                for (Entity* fighter : part->GetFighters())
                    AddEntity(*fighter, true);
        return;
    }

    // A carrier still to be built fills every squad it can carry, taking its two kinds of squad in turn.
    const EntitySystem& entities = EntitySystem::Get();
    const auto& squadTypes = squadOwner.GetSquadOwnerDefinition().squadTypes;
    const int squadCount = squadOwner.GetMaxSquadCount();
    for (int squadIndex = 0; squadIndex < squadCount; ++squadIndex)
    {
        // With two kinds and five squads, indices 0, 2 and 4 take the first kind and 1 and 3 the
        // second. A kind that does not resolve to a squad loses its turn; the other kind does not
        // fill in.
        Entity* squad = entities.ResolveDefName(squadTypes[squadIndex % int(squadTypes.size())].squad);
        const ISquad* part = squad ? squad->GetISquad() : nullptr;
        if (!part)
            continue;
        const ISquadDefinition& definition = part->GetSquadDefinition();
        Entity* fighter = entities.ResolveDefName(definition.fighterType);
        // The same resolved entity is added once for each fighter, so a squad of 7 adds its values
        // seven times, at full hit points.
        for (int count = 0; fighter && count < definition.baseMaxFighterCount; ++count)
            AddEntity(*fighter, false);
    }
}

void FleetInfo::AddEntitiesOfList(const EntityList& list)
{
    for (Entity* entity : list)
        AddEntity(*entity, true);
}

void FleetInfo::Accumulate(const FleetInfo& other)
{
    for (AttackType attack : EnumValues<AttackType>())
        dps[attack] = float(double(dps[attack]) + other.dps[attack]);
    for (ArmorType armor : EnumValues<ArmorType>())
    {
        combatHitPoints[armor] = float(double(combatHitPoints[armor]) + other.combatHitPoints[armor]);
        otherHitPoints[armor] = float(double(otherHitPoints[armor]) + other.otherHitPoints[armor]);
    }
}

bool FleetInfo::HasAnyDps() const
{
    for (const float value : dps)
        if (value > 0.0f)
            return true;
    return false;
}

float FleetInfo::GetTotalDps() const
{
    float total = 0.0f;
    for (const float value : dps)
        total = float(double(total) + value);
    return total;
}

// Armor types are worn down one after another, each by the attacker's whole damage, and the times
// add up: 1000 points at a rate of 50 and 600 at a rate of 20 take 20 + 30 = 50 seconds. Without
// hit points the result is 0.
float FleetInfo::GetTimeToKill(const HitPoints& hitPoints, const FleetInfo& attacker)
{
    const DamageData& damage = GameplayConstantsSystem::Get().damageData;
    float total = 0.0f;
    for (ArmorType armor : EnumValues<ArmorType>())
    {
        if (!(hitPoints[armor] > 0.0f))
            continue;
        float rate = 0.0f;
        // The table's value is a plain factor on the damage: 0.5 on 40 and 1.0 on 30 give a rate
        // of 20 + 30 = 50.
        for (AttackType attack : EnumValues<AttackType>())
            rate = float(double(rate) + double(damage.damagePercentBonus[attack][armor]) * attacker.dps[attack]);
        // A single armor type that the attacker cannot hurt makes the whole time endless, however
        // few its points.
        if (!(rate > 0.0f))
            return maxFloat;
        total = float(double(total) + double(hitPoints[armor]) / rate);
    }
    return total;
}

// The time this fleet needs to kill the other, divided by the time the other needs to kill this
// one, so a higher ratio is worse for this fleet: 50 seconds against 20 give 2.5. Only combat hit
// points count.
float FleetInfo::GetKillTimeRatio(const FleetInfo& other) const
{
    const float toKillThis = GetTimeToKill(combatHitPoints, other);
    // A fleet without combat hit points dies at once and gets the worst ratio; this also avoids
    // dividing by 0.
    if (!(toKillThis > 0.0f))
        return maxFloat;
    return float(double(GetTimeToKill(other.combatHitPoints, *this)) / toKillThis);
}

bool FleetInfo::IsKillTimeRatioAbove(const FleetInfo& other, float threshold) const
{
    // A ratio equal to the threshold is not above it.
    return threshold < GetKillTimeRatio(other);
}

} // namespace Velk
