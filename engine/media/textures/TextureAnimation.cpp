#include "engine/media/textures/TextureAnimation.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"

#include <algorithm>
#include <optional>

namespace Velk
{
namespace
{

/// The contents of the file.
struct FrameGrid : Record
{
    void Describe(Fields& fields) override
    {
        fields("textureFileName", textureFileName);
        fields("numFrames", numFrames);
        fields("numFramesPerRow", numFramesPerRow);
        fields("startTopLeft", startTopLeft);
        fields("frameSize", frameSize);
        fields("frameStride", frameStride);
    }

    /// Without a positive row length, all frames lie in one row.
    Rectangle GetCell(int frame) const
    {
        Point position = startTopLeft;
        for (int passed = 1; passed <= frame; ++passed)
        {
            if (numFramesPerRow > 0 && passed % numFramesPerRow == 0)
                position = Point{startTopLeft.x, position.y} + Point{0, frameStride.height};
            else
                position += Point{frameStride.width, 0};
        }
        return Rectangle::FromPositionAndSize(position, frameSize);
    }

    FixedString<256> textureFileName;
    int numFrames = 0;
    int numFramesPerRow = 0;
    Point startTopLeft;
    Size frameSize;
    Size frameStride;
};

} // namespace

void TextureAnimation::Load(StringView name)
{
    Clear();
    if (name.empty())
        return;

    const StringView fileName = GetFileNameWithExtension(name);
    const std::optional<DynamicString> path = FindDataFile(Directory::TextureAnimations, fileName);
    FrameGrid grid;
    if (!path || !LoadRecord(*path, grid).wasOpened)
        return;

    texture = TextureSystem::Get().FindOrLoadTexture(grid.textureFileName, {.useMipMaps = true});
    if (grid.numFrames > maxNumFrames)
        ReportError("%s maxNumFrames exceeded %d. Extra frames ignored.", fileName, maxNumFrames);
    for (int frame = 0; frame < std::min(grid.numFrames, maxNumFrames); ++frame)
        cells.PushBack(grid.GetCell(frame));
}

TextureAnimation::Frame TextureAnimation::GetFrame(int index) const
{
    const Size size = cells.IsValidIndex(index) ? texture->GetSize() : Size();
    if (size.width == 0 || size.height == 0)
        return {};

    const Rectangle& cell = cells[index];
    const float width = float(size.width);
    const float height = float(size.height);
    return {float(cell.left) / width, float(cell.top) / height, float(cell.right) / width, float(cell.bottom) / height};
}

} // namespace Velk
