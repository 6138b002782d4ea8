#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;

/// A ship's side of its mission's roster: which mission holds it, and whether that mission could do without it. Only
/// the roster operations of IMission change it, so a ship is in the roster of the mission it names and in no other.
class IMissionRosterMember
{
public:
    virtual ~IMissionRosterMember() = default;

    /// Null while the ship is in no mission.
    Entity* GetMission() const { return mission; }

    /// True whenever the ship is in no mission.
    bool IsNotNeededInCurrentRoster() const { return isNotNeededInCurrentRoster; }
    void SetNotNeededInCurrentRoster(bool notNeeded) { isNotNeededInCurrentRoster = notNeeded; }

    /// For the roster operations alone.
    void SetMissionLink(Entity* newMission, bool notNeeded)
    {
        mission = newMission;
        isNotNeededInCurrentRoster = notNeeded;
    }

    /// "Mission" (a nested "entityID"), then "isNotNeededInCurrentRoster".
    void DescribeState(Fields& fields);

private:
    bool isNotNeededInCurrentRoster = true;
    Entity* mission = nullptr;
};

} // namespace Velk
