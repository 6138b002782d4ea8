#pragma once

#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

class Fields;

/// An area whose left part, `textOffsetFromLeft` wide, holds an icon and whose rest holds a text.
struct IconAndTextAreas
{
    void Describe(Fields& fields);

    /// Each with the area moved by the offset.
    Rectangle GetIconArea(Point offset) const;
    Rectangle GetTextArea(Point offset) const;

    Rectangle area;
    int textOffsetFromLeft = 0;
};

} // namespace Velk
