#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Velk
{

/// The seconds that a WAV or Ogg Vorbis file plays, read from its framing. Nothing for a damaged or any other file.
std::optional<double> MeasureSoundLength(std::span<const std::uint8_t> bytes);

} // namespace Velk
