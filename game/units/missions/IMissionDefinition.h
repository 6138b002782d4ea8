#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/missions/records/MissionType.h"

namespace Velk
{

/// The kind of a mission. The computer players go by this, whatever the type of the mission's entity.
struct IMissionDefinition : Record
{
    void Describe(Fields& fields) override;

    MissionType missionType = MissionType::Invalid;
};

} // namespace Velk
