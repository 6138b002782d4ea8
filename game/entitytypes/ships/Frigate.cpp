/*
 * Builds on Ship a craft whose strength follows one number, weaponLevel: it selects the weapon
 * definition as well as the entry in the hull, shield, armor, mitigation and experience tables. A
 * new frigate gets its level and owner first in SetupNewFrigate and is then filled up to its
 * maxima, while a restored one reads its level near the start of DescribeState. Both ways relink
 * the weapons to the level. Cargo ships run through the same code but pay their killer, stay off
 * the child list and may have their icons hidden.
 */
#include "game/entitytypes/ships/Frigate.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/movement/IShipPhysics.h"

namespace Velk
{

// The weapons start on the definition for level 0 because the level itself arrives later, from
// SetWeaponLevel or from a state that is read.
Frigate::Frigate(const FrigateDef& definition)
    : Ship(definition, definition.GetWeaponOwner(0)), ICargoShip(AsEntity(), definition.cargoShip),
      IFrigate(AsEntity(), definition.frigate), IModuleConstructor(AsEntity()), definition(definition)
{}

void Frigate::SetWeaponLevel(int level)
{
    // The level and the weapon links have to change together. If only the number were set, the
    // hull tables would follow the new level and the weapons the old one.
    weaponLevel = level;
    RelinkWeaponDefinitions(definition.GetWeaponOwner(weaponLevel));
}

void Frigate::SetupNewFrigate(int level, int playerIndex)
{
    // Comes first because the maxima read below depend on the level.
    SetWeaponLevel(level);
    SetPlayerIndex(playerIndex);
    // Fills the hull and leaves the shields as they are; the second call keeps that hull and fills
    // the shields.
    SetHullAndShieldPoints(GetMaxHullPoints(), GetCurrentShieldPoints());
    // A level whose hull maximum is zero or less cannot give a living ship, so the frigate is
    // killed during its own setup.
    if (GetMaxHullPoints() <= 0.0f)
        Kill();
    SetHullAndShieldPoints(GetCurrentHullPoints(), GetMaxShieldPoints());
    CreateAbilities(true);
    AddAntiMatter(GetMaxAntiMatter());
    // A frigate that cannot move is not allowed to leave its place for an attack.
    SetCanMoveToAttack(CanEntityMove(*this));
}

void Frigate::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    // The level is an index, so the last one accepted is one below the count: a count of 3 would
    // allow 0, 1 and 2.
    fields("level", weaponLevel, NotNegativeUpTo(FrigateDef::weaponLevelCount - 1));
    // Has to follow the level and come before the attacker and weapon parts, so that they are read
    // against the weapons of the restored level. When writing or summing, the links already fit.
    if (fields.IsReading())
        RelinkWeaponDefinitions(definition.GetWeaponOwner(weaponLevel));
    IAttacker::DescribeState(fields);
    IAbilityContainer::DescribeState(fields);
    IAntiMatterPool::DescribeState(fields);
    IBombPlanet::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    // Follows the child part, which is described just before it.
    SumParent(fields);
    IDamage::DescribeState(fields);
    DescribeFold(fields);
    IFleetMember::DescribeState(fields);
    IFormationMember::DescribeState(fields);
    IHyperspace::DescribeState(fields);
    IMissionRosterMember::DescribeState(fields);
    IMove::DescribeState(fields);
    IOrbiter::DescribeState(fields);
    IOrder::DescribeState(fields);
    IParent::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IRigidBody::DescribeState(fields);
    IScuttle::DescribeState(fields);
    IShipPhysics::DescribeState(fields);
    // The basis is described at the top already; this adds the spatial part's own checksum to a
    // sum and leaves a written or read state unchanged.
    if (fields.IsSumming())
        fields.SumOnly(ISpatial::GetCheckSum());
    ISquadOwner::DescribeState(fields);
    IStats::DescribeState(fields);
    ICargoShip::DescribeState(fields);
    IModuleConstructor::DescribeState(fields);
    IWeaponOwner::DescribeState(fields);
    explosion.Describe(fields);
}

void Frigate::WriteSyncDump(File& file)
{
    // One number for a part of the ship, so two dumps that differ show where to look. Most are
    // checksums, but PL is the player index itself and WO is the number of weapons. Printf pairs
    // labels and arguments by position only, so a new entry has to go into the same place in both
    // lists.
    file.Printf(
        "Ba=%d , AT=%d , AC=%d , AM=%d, BO=%d , BU=%d , DA=%d , IF=%d , FO=%d , HY=%d , MR=%d , MO=%d , OR=%d , "
        "OD=%d , PL=%d , IR=%d , SC=%d, SPh=%d , SPa=%d , SO=%d, WO=%d\n",
        int(CalculateCheckSumOfGalaxyBasis(basis)), int(IAttacker::GetCheckSum()),
        int(SumPart<IAbilityContainer>(*this)), int(SumPart<IAntiMatterPool>(*this)), int(SumPart<IBombPlanet>(*this)),
        int(IBuffContainer::GetCheckSum()), int(IDamage::GetCheckSum()), int(SumPart<IFleetMember>(*this)),
        int(SumPart<IFormationMember>(*this)), int(IHyperspace::GetCheckSum()),
        int(SumPart<IMissionRosterMember>(*this)), int(IMove::GetCheckSum()),
        int(CalculateCheckSumOfVector3(GetOrbitVelocity())), int(IOrder::GetCheckSum()), GetPlayerIndex(),
        int(SumPart<IRigidBody>(*this)), int(SumPart<IScuttle>(*this)), int(SumPart<IShipPhysics>(*this)),
        int(ISpatial::GetCheckSum()), int(SumPart<ISquadOwner>(*this)), IWeaponOwner::GetWeaponCount(*this));
    IMove::WriteSyncText(file);
    IShipPhysics::WriteSyncText(file);
}

float Frigate::GetLevelValue(const BuffLevelFloatTable& table) const
{
    // A negative level has no entry in the table and gives 0 instead of a lookup. Level 2 reads
    // the table at 2.
    return weaponLevel < 0 ? 0.0f : table.GetValue(weaponLevel);
}

float Frigate::GetBaseMaxAntiMatter() const
{
    // Unlike the hull and shields, the antimatter maximum and its restore rate do not depend on
    // the level.
    return definition.maxAntiMatter;
}

float Frigate::GetBaseAntiMatterRestoreRate() const
{
    return definition.antiMatterRestoreRate;
}

float Frigate::GetBaseMaxHullPoints() const
{
    // Zero for a negative level, which SetupNewFrigate answers by killing the ship.
    return GetLevelValue(definition.frigate.maxHullPoints);
}

float Frigate::GetBaseMaxShieldPoints() const
{
    return GetLevelValue(definition.frigate.maxShieldPoints);
}

float Frigate::GetBaseHullPointRestoreRate() const
{
    return GetLevelValue(definition.frigate.hullPointRestoreRate);
}

float Frigate::GetBaseShieldPointRestoreRate() const
{
    return GetLevelValue(definition.frigate.shieldPointRestoreRate);
}

float Frigate::GetBaseArmorPoints() const
{
    return GetLevelValue(definition.frigate.armorPoints);
}

float Frigate::GetMaxMitigation() const
{
    return GetLevelValue(definition.frigate.maxMitigation);
}

float Frigate::GetExperiencePointsForDestroying() const
{
    return GetLevelValue(definition.frigate.experiencePointsForDestroying);
}

void Frigate::OnDeath(Entity* killer)
{
    // Without a killer no kill is recorded, but the death still goes ahead below.
    if (killer)
        IStats::RecordKill(*killer, IStats::StatType::NumFrigatesKilled);
    BeginDeath(killer, definition.frigate.basePrice);
    // Only cargo ships carry something to pay out; for other frigates the death ends with
    // BeginDeath.
    if (definition.cargoShip.IsCargoShip())
        PayCargoToKiller(killer);
}

AttackType Frigate::GetPrimaryAttackType() const
{
    // Read at the current level, so a change of level may change the main attack type.
    return definition.GetWeaponOwner(weaponLevel).mainAttackType;
}

bool Frigate::IsGroupedWith(Entity& other) const
{
    // Compares type, definition name and owner but not the level, so two frigates of one kind stay
    // in one group at levels 0 and 2. The Velk:: prefix reaches the free function, which takes an
    // entity.
    return other.GetEntityType() == EntityType::Frigate &&
           other.GetDefinition().GetName() == Entity::GetDefinition().GetName() &&
           Velk::GetOwnerPlayerIndex(&other) == GetPlayerIndex();
}

bool Frigate::IsListedAsChild() const
{
    // A dead frigate drops out of the list at once, even while its wreck remains.
    return !IsDead() && !definition.cargoShip.IsCargoShip();
}

StringView Frigate::GetScuttleName() const
{
    // Frigates carry no name of their own, so the text of their kind is looked up by its string
    // ID.
    return StringSystem::Get().GetString(definition.frigate.nameStringId.View());
}

bool Frigate::IsModuleConstructor() const
{
    return definition.frigate.roleType == FrigateRoleType::ModuleConstructor;
}

float Frigate::GetScuttleTime() const
{
    const double share = GameplayConstantsSystem::Get().economyData.percOfBuildTimeForScuttleTime;
    // A build time of 40 and a share of 0.25 give 10.
    return float(double(definition.frigate.buildTime) * share);
}

bool Frigate::MayShowIcon(const GalaxyViewCamera& camera) const
{
    // The camera's setting matters to cargo ships alone; for another frigate the answer is yes.
    return !definition.cargoShip.IsCargoShip() || camera.ShowsCargoShipIcons();
}

float Frigate::GetMeshRadiusMultiplier() const
{
    return GameplayConstantsSystem::Get().visibilityDistanceData.frigateRadiusMultiplier;
}

} // namespace Velk
