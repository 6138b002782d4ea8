#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/entitytypes/ships/ShipEntityDef.h"
#include "game/units/cargo/ICargoShipDef.h"
#include "game/units/interface/IUserInterfaceDef.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

namespace Velk
{

/// A kind of frigate: any ship that a player builds in numbers, from warships to scouts and cargo ships.
class FrigateDef final : public ShipEntityDef
{
public:
    static constexpr int weaponLevelCount = BuffLevelFloatTable::levelCount;

    void Describe(Fields& fields) override;

    /// The weapons that a frigate fires at a weapon level. A level that does not exist counts as the nearest.
    const IWeaponOwnerDefinition& GetWeaponOwner(int level) const;

    IFrigateDefinition frigate;
    ICargoShipDef cargoShip;
    IUserInterfaceDef userInterface = IUserInterfaceDef(1.5f);

    bool hasWeaponLevels = false; ///< Without them the weapons are the same at every level.
    int maxCommandPoints = 0;     ///< A frigate with any can keep squads.
    float maxAntiMatter = -1.0f;
    float antiMatterRestoreRate = -1.0f; ///< Per second.

private:
    void DescribeWeapons(Fields& fields);
    IWeaponOwnerDefinition MakeWeaponOwner(int level) const;

    // What the file holds. Even level 0 is scaled, so no level could be written in its place.
    IWeaponOwnerDefinition unscaledWeaponOwner;
    BuffLevelFloatTable weaponDamageMult;
    BuffLevelFloatTable weaponCooldownMult;

    FixedArray<IWeaponOwnerDefinition, weaponLevelCount> weaponOwnerByLevel;
};

} // namespace Velk
