#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetUpgradePathType.h"

#include <cstdint>

namespace Velk
{

/// The computer player's planner of planet upgrades: the upgrade paths that it climbs first, and those it climbs in a
/// random order when none of the first is due.
class BuildPlanetUpgradesAI final : public Record
{
public:
    /// At most one entry per path type.
    using PathTypeList = FixedVector<PlanetUpgradePathType, 6>;

    bool IsStateSkipped() const { return stateSkipped; }
    const PathTypeList& GetPriorityList() const { return priorityList; }
    const PathTypeList& GetOptionalList() const { return optionalList; }

    /// "stateSkipped", then each list as "NumPlanetUpgradePathTypes" and its "PlanetUpgradePathType" names.
    void Describe(Fields& fields) override;

    /// The flag, and the path types of both lists by number.
    std::uint32_t GetCheckSum() const;

    /// The count, then each path type by name. A read drops the entries that name no path type.
    static void DescribePathTypeList(Fields& fields, PathTypeList& list);

private:
    bool stateSkipped = false;
    PathTypeList priorityList;
    PathTypeList optionalList;
};

} // namespace Velk
