#pragma once

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/units/movement/ShipLimitsStamp.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
struct IFormationDefinition;

/// A group of ships and modules that keep fixed slots around a leader. The slots are laid out in four rows by rank,
/// large members and frigates side by side in each row; the movement turns them into positions.
class IFormation
{
public:
    /// Galaxy units between the columns of frigates and of large members, and between the rows.
    static constexpr float smallSpacing = 250.0f;
    static constexpr float largeSpacing = 1000.0f;
    static constexpr float rowSpacing = 1500.0f;

    /// Of the slot counts at the jumping member's orbit body, this share must face the jump.
    static constexpr float readyToJumpShare = 0.9f;

    IFormation(Entity& owner, const IFormationDefinition& definition);
    virtual ~IFormation();

    IFormation(const IFormation&) = delete;
    IFormation& operator=(const IFormation&) = delete;

    Entity& GetEntity() const { return owner; }
    const EntityList& GetShips() const { return ships; }
    Entity* GetLeader() const { return leader; }

    /// The formation takes exactly these ships, each leaving the formation it was in, and lays out their slots. An
    /// empty list empties the formation and takes it out of the galaxy.
    void SetShips(Entity* newLeader, const EntityList& newShips);

    /// The ship joins at the leader's place; its slot is laid out with the others' next time.
    void AddShip(Entity& ship);

    /// The others keep their slots; a leader that leaves hands the formation to the best of the others.
    void RemoveShip(Entity& ship, bool removeEmptyFormation);
    void RemoveAllShips(bool removeEmptyFormation);

    /// Every member's slot from where it stands now relative to the leader, which ends at the origin.
    void LayoutSlots();

    /// Rows right, up and forward, facing `direction`, upright to the leader's orbit body.
    Matrix33 GetFormationBasis(const Vector3& direction) const;

    /// Whether enough of the formation at the ship's orbit body faces the jump for the ship to go: by slot counts,
    /// nine tenths of those that do not follow a target.
    bool IsReadyToJump(Entity& ship) const;

    /// Galaxy units per second; the largest float when no member has ship physics. Kept while no member joins or
    /// leaves, changes its buffs or where it is, and the limits' stamp stays.
    float GetSlowestMaxSpeed() const;

    /// A member's buffs have changed.
    void ForgetSlowestMaxSpeed() { slowest.isKept = false; }

    /// "ships", then "leader".
    void DescribeState(Fields& fields);

private:
    /// The slowest speed as last found, with what it was found from.
    struct KeptSlowest
    {
        ShipLimitsStamp stamp;
        std::uint64_t ancestryChanges = 0; ///< The members' sum: each only grows.
        float speed = 0.0f;
        bool isKept = false;
    };

    bool Contains(const Entity& ship) const { return ships.Contains(&ship); }
    std::uint64_t SumAncestryChanges() const;
    float FindSlowestMaxSpeed() const;

    Entity& owner;
    const IFormationDefinition& definition;
    EntityList ships;
    Entity* leader = nullptr;
    mutable KeptSlowest slowest;
};

/// The member's formation, if it is in one, forgets its slowest speed.
void ForgetFormationSpeedOf(Entity& member);

/// A new formation of the ships under the leader, in the leader's galaxy. A single ship only leaves its formation;
/// then, and for no ships, the answer is null.
Entity* CreateFormation(const EntityList& ships, Entity* leader);

/// A formation of the ships at each of the orbit bodies.
void CreateFormationsAtOrbitBodies(EntityList& out, const EntityList& orbitBodies, const EntityList& ships);

/// The best of the ships by the fleet leader order; null for none.
Entity* ChooseFormationLeader(const EntityList& ships);

} // namespace Velk
