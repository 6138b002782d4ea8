#pragma once

#include "engine/foundation/records/Label.h"
#include "engine/foundation/records/ValueBounds.h"

#include <numbers>

namespace Velk
{

class Fields;
struct Matrix33;
struct Vector3;

inline constexpr double radiansPerTurn = 2.0 * std::numbers::pi;

/// An angle in radians that the play turns by, or toward, and holds within a turn of none, if at all only once it
/// has passed it: far beyond, a step of a tick is lost in the angle's rounding, and a bank of 1e30 never unwinds.
inline constexpr ValueBounds angleWithinTwoTurns = UpToMagnitude(2.0 * radiansPerTurn);

/// The size of an angle, such as the cone within which a facing counts as reached.
inline constexpr ValueBounds angleSizeWithinTwoTurns = NotNegativeUpTo(2.0 * radiansPerTurn);

/// A direction that the play turns or places by: of length 1, or none where it is yet to be set. In the state of a
/// game a read of another length is reported where it stands; elsewhere it is any vector, as its user checks it.
void DescribeDirection(Fields& fields, Label label, Vector3& direction);

/// A rotation that the play multiplies offsets and velocities by: each of its rows of length 1. In the state of a game
/// a read of another is reported where it stands. A rotation kept over a long game is orthonormalised as it turns, so
/// its rows stray from length 1 by its rounding alone, some 1e-7.
void DescribeRotation(Fields& fields, Label label, Matrix33& rotation);

} // namespace Velk
