/*
 * Puts a flagship's own rules on top of the general ship code by overriding the questions that its
 * bases ask about limits, rates and multipliers. The answers given in place come from the
 * definition that the ship refers to, and the squad limit is looked up there at the current
 * experience level, so a gained level counts from the next question on. Other code reaches a
 * feature of the ship through FindInterface, which searches the Answers list.
 */
#pragma once

#include "game/entity/IName.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/Ship.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IExperience.h"

namespace Velk
{

/// A levelled flagship: a ship that its player names, whose hull, shields and armor grow with its experience level,
/// and whose loss the player hears of.
class CapitalShip final : public Ship, public ICapitalShip, public IExperience, public IName
{
public:
    using Definition = CapitalShipDef;
    using Answers = Ship::Answers::With<ICapitalShip, IExperience, IName>;

    /// The longest name that a player may give a capital ship.
    static constexpr int maxNameLength = 13;

    explicit CapitalShip(const CapitalShipDef& definition);

    const CapitalShipDef& GetCapitalShipDef() const { return definition; }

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
    // The qualified name is needed: a plain AddExperience here would find this same method and
    // call itself without end.
    void AddExperience(float amount) override { ICapitalShip::AddExperience(amount); }
    void OnDeath(Entity* killer) override;
    float GetCooldownMultiplier() const override;
    float GetDamageMultiplier() const override;
    AttackType GetPrimaryAttackType() const override { return definition.weaponOwner.mainAttackType; }
    int GetMaxNameLength() const override { return maxNameLength; }
    StringView GetScuttleName() const override { return GetName(); }
    float GetScuttleTime() const override;
    bool CanHaveSquads() const override { return true; }
    // No count is stored, so callers that keep the result miss a later level. A table value of 2.9
    // still allows 2 squads.
    int GetMaxSquadCount() const override { return definition.GetCommandPoints(GetExperienceLevel()); }

    float GetMinZoomDistance() const override
    {
        // Grows with the mesh: a multiplier of 1.25 and a radius of 100 keep the camera at least
        // 125 away.
        return float(double(definition.userInterface.minZoomDistanceMult) * GetRadius());
    }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
    float GetMeshRadiusMultiplier() const override;
    const ShipDefinition& GetSharedShipDefinition() const override { return definition.capitalShip; }
    MainViewIconKind GetIconKind() const override { return MainViewIconKind::CapitalShip; }

private:
    void TellOfLoss();
    void TellOfLoss(int playerIndex);

    // Held by reference and not owned, so the definition has to outlive the ship.
    const CapitalShipDef& definition;
};

} // namespace Velk
