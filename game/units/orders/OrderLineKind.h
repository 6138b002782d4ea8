#pragma once

namespace Velk
{

/// How the galaxy view draws a queued order.
enum class OrderLineKind
{
    None = 0,              ///< The order is none.
    InGravityWell = 1,     ///< A move inside the gravity well.
    LeavesGravityWell = 2, ///< A move that jumps.
    Attack = 3,            ///< An attack or a bombing without a jump.
};

} // namespace Velk
