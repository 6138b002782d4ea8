#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/textures/CellGrid.h"

#include <span>

namespace Velk
{

class Brush;

/// A grid of pictures on one texture, from which a run of brushes is cut.
struct BrushLayout : Record
{
    void Describe(Fields& fields) override { Describe(fields, "rowItemCount"); }

    /// For a file that has its own name for the length of a row.
    void Describe(Fields& fields, Label rowLengthLabel);

    /// Gives every state of each brush the cell of that brush's index. Names and margins stay as they are.
    void SetupBrushes(std::span<Brush> brushes) const;

    FixedString<256> textureName;
    CellGrid grid;
};

} // namespace Velk
