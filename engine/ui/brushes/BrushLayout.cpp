/*
 * Reads and writes a grid of pictures and cuts brushes from it, one cell per brush in index order.
 */
#include "engine/ui/brushes/BrushLayout.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/Brush.h"

namespace Velk
{

void BrushLayout::Describe(Fields& fields, Label rowLengthLabel)
{
    fields("textureName", textureName);
    fields("startTopLeft", grid.startTopLeft);
    fields("width", grid.cellSize.width);
    fields("height", grid.cellSize.height);
    fields(rowLengthLabel, grid.cellsPerRow);
    fields("horizontalStride", grid.stride.width);
    fields("verticalStride", grid.stride.height);
}

void BrushLayout::SetupBrushes(std::span<Brush> brushes) const
{
    // The brush's place in the span picks its cell, so the order of the span matters; an empty
    // span looks up no texture.
    for (int index = 0; index < std::ssize(brushes); ++index)
        brushes[index].SetAllStates({TextureSystem::Get().FindOrLoadTexture(textureName), grid.GetCell(index)});
}

} // namespace Velk
