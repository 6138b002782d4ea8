#pragma once

namespace Velk
{

class IOrder;

// The orders that a player gives its ships, whether a person's command or a computer player gives them: both call
// these, so that each order is written once.

/// The ship sets off for the refuge that its order finds, unless it already retreats or finds none.
void RetreatToRefuge(IOrder& order);

} // namespace Velk
