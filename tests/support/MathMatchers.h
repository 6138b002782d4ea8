/*
 * Builds gMock matchers that compare component by component, the matrix matcher being three vector
 * matchers, one for each axis.
 */
#pragma once

// Matchers for results that rounding keeps from being exact: `EXPECT_THAT(turned, IsNearVector({0, 1, 0}))`.

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace Velk
{

// An absolute bound: above 128 neighbouring floats lie at least 1.5e-5 apart, so larger numbers
// need a wider tolerance or must match exactly.
constexpr float roundingTolerance = 1e-5f;

inline testing::Matcher<Vector3> IsNearVector(const Vector3& expected, float tolerance = roundingTolerance)
{
    // FieldsAre goes by the order of declaration, so x, y and z must stay in step with Vector3.
    return testing::FieldsAre(testing::FloatNear(expected.x, tolerance), testing::FloatNear(expected.y, tolerance),
                              testing::FloatNear(expected.z, tolerance));
}

inline testing::Matcher<Matrix33> IsNearMatrix(const Matrix33& expected, float tolerance = roundingTolerance)
{
    return testing::FieldsAre(IsNearVector(expected.right, tolerance), IsNearVector(expected.up, tolerance),
                              IsNearVector(expected.forward, tolerance));
}

} // namespace Velk
