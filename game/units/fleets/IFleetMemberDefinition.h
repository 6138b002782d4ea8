#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How a new ship behaves towards its player's fleets.
struct IFleetMemberDefinition : Record
{
    void Describe(Fields& fields) override;

    bool autoJoinFleetDefault = true; ///< Whether it joins a fleet that it finds where it arrives.
};

} // namespace Velk
