#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/abilities/targeting/records/TargetConstraintType.h"
#include "game/abilities/targeting/records/TargetFilterObjectType.h"
#include "game/abilities/targeting/records/TargetOwnershipType.h"

namespace Velk
{

class AbilityNotices;
enum class CanColonizeStatus;
class Entity;

/// How a target's distance is judged.
enum class TargetRangeMode
{
    None,     ///< Not at all.
    Distance, ///< The gap between the spheres is below the range; a range of -1 accepts any distance.
    Path,     ///< The origin can move to the target.
};

struct TargetRangeInfo
{
    float range = 0.0f;
    TargetRangeMode mode = TargetRangeMode::None;
};

/// Which entities an action may act on. The record belongs to the definitions; its tests are the simulation's, and
/// live in the targeting folder with the collections that use them.
struct TargetFilter : Record
{
    /// A list with room for each value of its enumeration.
    template<class Enum>
    using ListOf = FixedVector<Enum, enumCount<Enum>>;

    void Describe(Fields& fields) override;

    // The one test of every targeting decision: phase, ownership, object type, constraints and range, in that order.
    // `user` is who acts, `player` the acting player entity (null accepts every ownership), `rangeOrigin` what the
    // range counts from. With notices, the first refusal is told.

    bool IsValidTarget(Entity* target, Entity* user, Entity* player, Entity* rangeOrigin, bool useVisibleState,
                       AbilityNotices* notices, const TargetRangeInfo& rangeInfo) const;

    static bool TestPhase(Entity& target, AbilityNotices* notices);
    bool TestOwnership(Entity& player, Entity& target, AbilityNotices* notices) const;
    bool TestObjectType(Entity& target, AbilityNotices* notices) const;
    bool TestConstraints(Entity* user, Entity* player, Entity& target, bool useVisibleState,
                         AbilityNotices* notices) const;
    static bool TestRange(Entity* rangeOrigin, Entity& target, const TargetRangeInfo& rangeInfo,
                          AbilityNotices* notices);

    /// Tells why the player may not colonise the planet.
    static void ReportColonizeRefusal(Entity& planet, Entity* player, CanColonizeStatus status,
                                      AbilityNotices* notices);

    bool isRead = false;                      ///< Whether the definition gave its action a filter at all.
    ListOf<TargetOwnershipType> ownerships;   ///< One must hold.
    ListOf<TargetFilterObjectType> objects;   ///< One must match.
    ListOf<TargetConstraintType> constraints; ///< All must hold.
};

} // namespace Velk
