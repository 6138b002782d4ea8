#pragma once

namespace Velk
{

class PlayerEconomy;
struct Price;

/// The sender's expected spending or refund of a command, one entry in each of the three resource lists; a
/// refused change appends zeros, so that each command later removes its own entries.
void AddPendingSpending(PlayerEconomy& economy, const Price& spent);
void AddPendingRefund(PlayerEconomy& economy, const Price& refunded);
void RemoveOldestPendingSpending(PlayerEconomy& economy);

} // namespace Velk
