#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefenseDef.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

/// A defence platform that fires its weapons at what comes within their reach; it never moves to attack.
class PlanetModuleOrbit_WeaponDefense final : public PlanetModuleOrbit, public IAttacker, public IWeaponOwner
{
public:
    using Definition = PlanetModuleOrbit_WeaponDefenseDef;
    using Answers = PlanetModuleOrbit::Answers::With<IAttacker, IWeaponOwner>;

    explicit PlanetModuleOrbit_WeaponDefense(const PlanetModuleOrbit_WeaponDefenseDef& definition);

    /// The module state, then the attacker and the weapons. The sum counts the weapons by number.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    // IAttacker
    void UpdateAITarget(EntityList* candidates) override { ChooseAITarget(candidates); }
    AttackType GetPrimaryAttackType() const override { return definition.weaponOwner.mainAttackType; }
    bool CanUseSecondaryTargets() const override { return false; }

    // IRelease: the weapons leave with the module.
    void Release() override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    const PlanetModuleOrbit_WeaponDefenseDef& definition;
};

} // namespace Velk
