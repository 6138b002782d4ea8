#pragma once

#include "game/entitytypes/ships/FrigateDef.h"
#include "game/entitytypes/ships/Ship.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IModuleConstructor.h"

namespace Velk
{

/// A ship that a player builds in numbers: a warship, scout, colony ship, cargo ship or constructor, as its definition
/// says. Its hull, shields and weapons are those of its weapon level.
class Frigate final : public Ship, public ICargoShip, public IFrigate, public IModuleConstructor
{
public:
    using Definition = FrigateDef;
    using Answers = Ship::Answers::With<ICargoShip, IFrigate, IModuleConstructor>;

    explicit Frigate(const FrigateDef& definition);

    const FrigateDef& GetFrigateDef() const { return definition; }
    int GetWeaponLevel() const { return weaponLevel; }
    /// Points the weapons at the definition's weapons of the level.
    void SetWeaponLevel(int level);
    void SetupNewFrigate(int level, int playerIndex) override;

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    float GetBaseMaxAntiMatter() const override;
    float GetBaseAntiMatterRestoreRate() const override;
    float GetBaseMaxHullPoints() const override;
    float GetBaseMaxShieldPoints() const override;
    float GetBaseHullPointRestoreRate() const override;
    float GetBaseShieldPointRestoreRate() const override;
    float GetBaseArmorPoints() const override;
    float GetMaxMitigation() const override;
    float GetExperiencePointsForDestroying() const override;
    void OnDeath(Entity* killer) override;
    AttackType GetPrimaryAttackType() const override;
    bool IsGroupedWith(Entity& other) const override;
    bool IsListedAsChild() const override;
    StringView GetScuttleName() const override;
    bool IsModuleConstructor() const override;
    float GetScuttleTime() const override;
    int GetBombingLevel() const override { return weaponLevel; }
    bool CanHaveSquads() const override { return definition.maxCommandPoints > 0; }
    int GetMaxSquadCount() const override { return definition.maxCommandPoints; }

    float GetMinZoomDistance() const override
    {
        return float(double(definition.userInterface.minZoomDistanceMult) * GetRadius());
    }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
    float GetMeshRadiusMultiplier() const override;
    const ShipDefinition& GetSharedShipDefinition() const override { return definition.frigate; }
    MainViewIconKind GetIconKind() const override { return MainViewIconKind::Frigate; }

    /// A cargo ship's icon shows only while the user wants to see them.
    bool MayShowIcon(const GalaxyViewCamera& camera) const override;

private:
    /// 0.0 at a negative weapon level.
    float GetLevelValue(const BuffLevelFloatTable& table) const;

    const FrigateDef& definition;
    int weaponLevel = 0;
};

} // namespace Velk
