#pragma once

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Reads a file of sound or music data from "GameInfo". One that is missing or damaged is reported; what could be read
/// of it stays read.
void LoadSoundDataFile(StringView fileName, const DescribeFile& describe);

} // namespace Velk
