#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"

namespace Velk
{

/// The shape on which hits to a unit's shields are shown.
struct IShieldDefinition : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> shieldMeshName; ///< Empty for none.
};

} // namespace Velk
