#pragma once

#include "game/entity/EntityInterface.h"
#include "game/units/missions/records/MissionAttackType.h"

#include <cstdint>
#include <string_view>

namespace Velk
{

class DebugFigureView;
class Entity;
class Fields;

/// The attack mission's own part: its objective, whether it has gathered the ships it wants, and the planet to
/// colonise once the orbit is clear. The attack mission entity answers its state and scouting.
class IMissionAttackPlanet
{
public:
    virtual ~IMissionAttackPlanet() = default;

    MissionAttackType GetAttackType() const { return attackType; }
    void SetAttackType(MissionAttackType type) { attackType = type; }
    Entity* GetColonizeTarget() const { return colonizeTarget; }
    void SetColonizeTarget(Entity* planet) { colonizeTarget = planet; }
    bool IsRosterCompleteFlagSet() const { return isRosterComplete; }
    void SetRosterComplete(bool complete) { isRosterComplete = complete; }

    /// The names of the mission's state and of why its assembly ended, for the developer's lines.
    virtual std::string_view GetStateName() const = 0;
    virtual std::string_view GetLaunchReasonName() const = 0;

    /// Whether the mission still wants a scout: while it assembles and its player has not seen the target.
    virtual bool NeedsScouting() const = 0;

    /// Whether the target is set and is an enemy of the mission's player.
    virtual bool IsTargetEnemy() const = 0;

    /// The first frigate of the roster that is a scout; null for none.
    virtual Entity* FindScoutInRoster() const = 0;

    /// Whether the fleet is on its way to the target or fighting there.
    virtual bool IsLaunched() const = 0;

    /// For the developer overlay: the lines comparing the roster with the enemy at the target, centred above the
    /// target when the view drew it in this frame.
    virtual void DrawFleetComparison(const DebugFigureView& view) const = 0;

    /// "m_attackType" (a missing value reads as Invalid), "isRosterComplete" and "colonizeTarget", all summed.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    bool isRosterComplete = false;
    MissionAttackType attackType = MissionAttackType::Invalid;
    Entity* colonizeTarget = nullptr;
};

} // namespace Velk
