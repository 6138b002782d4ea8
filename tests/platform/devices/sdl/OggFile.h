#pragma once

#include <string>

namespace Velk
{

/// An Ogg Vorbis file of a sine tone, mono at 44,100 frames a second.
std::string MakeOggToneFile(double seconds);

} // namespace Velk
