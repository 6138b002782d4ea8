#pragma once

// Random bytes that nobody can predict, for secrets; never for anything that peers must agree on.

#include <cstdint>
#include <span>

namespace Velk::Os
{

/// Fills the bytes from the operating system's generator. False, with the bytes unspecified, only when the system
/// cannot give any, which a caller must not take as a secret.
[[nodiscard]] bool FillWithSecureRandom(std::span<std::uint8_t> bytes);

} // namespace Velk::Os
