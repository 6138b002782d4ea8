#pragma once

#include "engine/media/fonts/FontId.h"

namespace Velk
{

/// Gives the working folder the least that the engine starts from without a report. Its sounds are the music of the
/// menus, and "Hum", which loops and takes a second to fade in; its one brush is "Marker".
void WriteEngineData();

void WriteFont(FontId id, int height);

} // namespace Velk
