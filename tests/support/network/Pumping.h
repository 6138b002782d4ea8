#pragma once

// Letting the sockets of the process run, without sleeping.

#include <functional>

namespace Velk
{

/// Pumps until the condition holds. False if it still does not after some seconds, which only a fault can cause.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

/// Pumps until no socket has news: for showing that something does not happen.
void PumpUntilQuiet();

} // namespace Velk
