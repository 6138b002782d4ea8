#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"

namespace Velk
{

/// One player of a scenario: a slot of the lobby, or a faction that the computer runs.
struct GalaxyScenarioPlayer : Record
{
    static constexpr int noTeam = -1;

    void Describe(Fields& fields) override;

    /// A player of no kind is militia: an independent faction.
    bool HasNoKind() const { return !isNormalPlayer && !isRaidingPlayer && !isInsurgentPlayer; }

    GalaxyScenarioNameInfo nameInfo;
    FixedString<256> overrideRaceName; ///< A player type of the scenario definition, or empty.
    int teamIndex = noTeam;            ///< As the file gave it: the lobby checks the range.
    int startingCredits = 0;
    int startingMetal = 0;
    int startingCrystal = 0;
    bool isNormalPlayer = false;  ///< A slot of the lobby.
    bool isRaidingPlayer = false; ///< The pirates.
    bool isInsurgentPlayer = false;
    FixedString<256> themeGroup;
    int themeIndex = 0;
    FixedString<256> pictureGroup;
    int pictureIndex = 0;
};

using GalaxyScenarioPlayerVector = DynamicVector<GalaxyScenarioPlayer>;

} // namespace Velk
