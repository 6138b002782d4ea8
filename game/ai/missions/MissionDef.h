#pragma once

#include "game/entity/EntityDef.h"
#include "game/units/missions/IMissionDefinition.h"

namespace Velk
{

/// The definition of a mission entity. The four types of mission store the same.
struct MissionDef : EntityDef
{
    void Describe(Fields& fields) override;

    IMissionDefinition mission;
};

struct Mission_AttackPlanetDef final : MissionDef
{
};

struct Mission_ColonizeDef final : MissionDef
{
};

struct Mission_ExploreDef final : MissionDef
{
};

struct Mission_RaidDef final : MissionDef
{
};

} // namespace Velk
