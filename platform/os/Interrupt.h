#pragma once

// The user's request to stop the process from its terminal (Ctrl-C), taken as a request rather than as the end.

namespace Velk::Os
{

/// From now on an interrupt only sets the request; a second one, while the first is not yet taken, ends the process
/// at once, as an interrupt does by default.
void CatchInterrupts();

/// Whether an interrupt has come since the catching began.
bool IsInterruptRequested();

/// The exit status of a process that ends because it was interrupted.
constexpr int interruptedExitStatus = 130;

} // namespace Velk::Os
