#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// What a ship's engines have to push.
struct IRigidBodyDefinition : Record
{
    void Describe(Fields& fields) override;

    float mass = 0.0f;
};

} // namespace Velk
