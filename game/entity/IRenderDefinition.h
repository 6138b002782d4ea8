#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How an entity's mesh is shaded.
struct IRenderDefinition : Record
{
    void Describe(Fields& fields) override;

    float minShadow = 0.0f;
    float maxShadow = 0.0f;
};

} // namespace Velk
