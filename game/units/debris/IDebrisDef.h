#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How the wreckage of a destroyed unit flies apart. Each piece draws its own values from these ranges.
struct IDebrisDef : Record
{
    void Describe(Fields& fields) override;

    float averageLifetime = 0.0f;      ///< Seconds.
    float lifetimeVariancePerc = 0.0f; ///< The fraction of the average by which a lifetime may differ from it.

    // Units per second.
    float minLinearSpeed = 0.0f;
    float maxLinearSpeed = 0.0f;

    // Radians per second, in files too.
    float minAngularSpeed = 0.0f;
    float maxAngularSpeed = 0.0f;

    float dragRate = 0.0f; ///< The fraction of its velocity that a piece loses each second.
};

} // namespace Velk
