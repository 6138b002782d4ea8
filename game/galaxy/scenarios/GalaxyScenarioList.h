#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"

namespace Velk
{

struct GalaxyScenario;

/// The names of the scenarios that the setup screens offer.
class GalaxyScenarioList : public DynamicVector<FixedString<260>>
{
public:
    /// Replaces the names with those of the location's browsable scenarios, in the order of GalaxyScenarioLess.
    /// A built-in location has only the maps of its size.
    void Scan(GalaxyScenarioFileLocation location);
};

/// By players, then by stored planets, so that random maps lead, and then by name.
bool GalaxyScenarioLess(const GalaxyScenario& a, const GalaxyScenario& b);

} // namespace Velk
