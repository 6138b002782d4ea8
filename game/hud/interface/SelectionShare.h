#pragma once

namespace Velk
{

/// How many of the selection a state query counts: none of it, some, or all. The grid's icons and the cards' texts
/// are listed in this order.
enum class SelectionShare
{
    None,
    Some,
    All
};

} // namespace Velk
