#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/entity/EntityInterface.h"
#include "game/units/weapons/IWeapon.h"
#include "game/units/weapons/records/WeaponBank.h"

#include <memory>
#include <string_view>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;
class Mesh;
struct IWeaponOwnerDefinition;
struct MeshPoint;

/// The weapons of a ship, a fighter or a defence: one weapon entity per weapon of its definition, which fire when its
/// attacker has targets, and the answers to what they can reach and deal together.
class IWeaponOwner
{
public:
    static constexpr int maxWeapons = 3;

    /// The prefix of the names of a mesh's guns, which the weapon's index follows.
    static constexpr std::string_view weaponPointPrefix = "Weapon-";

    IWeaponOwner(Entity& owner, const IWeaponOwnerDefinition& definition);
    virtual ~IWeaponOwner();

    // What each entity kind answers: capital ships by their level.

    virtual float GetCooldownMultiplier() const { return 1.0f; }
    virtual float GetDamageMultiplier() const { return 1.0f; }

    const IWeaponOwnerDefinition& GetWeaponOwnerDefinition() const { return *definition; }
    const FixedVector<Entity*, maxWeapons>& GetWeapons() const { return weapons; }
    bool IsSetup() const { return isSetup; }

    // Setting up.

    /// Once: a weapon for each of the definition's, made in the owner's galaxy when `inGalaxy`, else as prototypes
    /// that the owner keeps; then the guns of the mesh.
    void SetupWeapons(bool inGalaxy);

    /// Files the guns of the owner's mesh in its definition's banks, once for every unit of the definition: by the
    /// first whose mesh is loaded.
    void SetupWeaponMeshPoints();

    /// The weapon's index from a gun's name: false for a name that names no gun, and, with a report, for one that
    /// names no index or a negative one.
    static bool ParseWeaponMeshPointName(int& index, StringView name);

    void AddWeaponMeshPoint(int index, const MeshPoint& point, const Mesh& mesh) const;

    /// The weapons leave the galaxy with their owner.
    void DestroyWeapons();

    /// The weapons follow a new definition of the owner, and the weapon definitions that a load left unbound.
    void RelinkWeaponDefinitions(const IWeaponOwnerDefinition& newDefinition);
    void RelinkWeaponDefinitions() { RelinkWeaponDefinitions(*definition); }

    // Firing.

    /// Unless buffs keep the weapons quiet, each fires at the banks' targets, in order; once one has fired at the
    /// ordered target, the rest wait for the next pass. A shot at the ordered target may make the attacker drop it.
    void Update(const IWeapon::BankTargets& targets);

    // Queries.

    bool HasFiredRecently() const;
    bool CanAnyWeaponHitTarget(Entity* target) const;
    bool IsTargetInRange(Entity* target) const;

    /// The range of the weapon that stands for the owner's; 0 when the definition names none.
    float GetRange() const;

    float GetTotalDamagePerSecond() const;

    /// Some weapon has guns in the bank.
    bool HasPointsInBank(WeaponBank bank) const;

    /// Some weapon deals damage from the bank.
    bool IsBankUsed(WeaponBank bank) const;

    /// 0 for an entity without weapons.
    static int GetWeaponCount(Entity& entity);

    /// The damage per second that the weapons should deal and that they dealt, their guns and, for an attacker, its
    /// bank targets.
    void GetDebugText(DebugTextRender& text) const;

    /// "Weapons" and "IsSetup", summed as the number of weapons. The loaded weapons are bound to their definitions, and
    /// the guns filed, on first use.
    void DescribeState(Fields& fields);

private:
    /// A loaded weapon is bound to its definition when it is first asked for, once the load's references are fixed.
    /// Null for one that the definition does not have.
    IWeapon* FindWeapon(int index) const;
    void FileMeshPoints() const;

    Entity& owner;
    const IWeaponOwnerDefinition* definition;
    FixedVector<Entity*, maxWeapons> weapons;
    FixedVector<std::unique_ptr<Entity>, maxWeapons> prototypeWeapons; ///< The weapons of a prototype, which it owns.
    bool isSetup = false;
    float damageDealt = 0.0f;  ///< Only shown.
    float firstHitTime = 0.0f; ///< Only shown; game time.
};

} // namespace Velk
