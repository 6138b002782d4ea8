#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// The two names of a star, planet or player of a scenario.
struct GalaxyScenarioNameInfo : Record
{
    using Name = FixedString<64>;

    void Describe(Fields& fields) override;

    StringView GetInGameNameText() const;

    Name designName; ///< Identifies the object inside the scenario.
    Name inGameName; ///< A text or a string identifier. A star or planet without one is named from a pool.
};

} // namespace Velk
