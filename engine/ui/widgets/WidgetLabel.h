#pragma once

// The caption that stands at the left of a slider or a text entry.

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/fonts/FontId.h"

namespace Velk
{

class Window;

/// The part of a labelled widget that is left for the control itself.
Rectangle GetAreaBesideLabel(const Window& widget, int labelWidth);

void RenderWidgetLabel(const Window& widget, int labelWidth, StringView text, FontId font);

} // namespace Velk
