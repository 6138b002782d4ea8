#pragma once

// The user's request to stop the process, from its terminal (Ctrl-C) or from the system (as at a shutdown), taken as a
// request rather than as the end.

namespace Velk::Os
{

/// From now on an interrupt or a termination only sets the request; a second one, while the first is not yet taken,
/// ends the process at once, as the signal does by default.
void CatchInterrupts();

/// Whether an interrupt or a termination has come since the catching began.
bool IsInterruptRequested();

/// The exit status of a process that ends because it was asked to: 128 and the number of the signal, as a shell
/// reports a process that the signal ended (130 for an interrupt, 143 for a termination).
int GetInterruptedExitStatus();

} // namespace Velk::Os
