#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "platform/devices/graphics/Adapter.h"

namespace Velk
{

/// One adapter for each of SDL's displays, with the display modes that it lists in true colour and the choices
/// of a true-colour back buffer. SDL's video must be open.
DynamicVector<Adapter> ListSdlAdapters();

} // namespace Velk
