/*
 * Reads an animation from its file and gives the texture coordinates of its frames. Load fills an
 * AnimationFile, takes the shared texture from TextureSystem and stores one pixel rectangle per
 * frame; GetFrame divides such a rectangle by the size the texture has at that moment.
 */
#include "engine/media/textures/TextureAnimation.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/textures/CellGrid.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"

#include <algorithm>
#include <optional>

namespace Velk
{
namespace
{

/// The contents of the file.
struct AnimationFile : Record
{
    // The quoted names tie the members to the fields of the file, so they must match what the
    // files contain.
    void Describe(Fields& fields) override
    {
        fields("textureFileName", textureFileName);
        fields("numFrames", numFrames);
        fields("numFramesPerRow", grid.cellsPerRow);
        fields("startTopLeft", grid.startTopLeft);
        fields("frameSize", grid.cellSize);
        fields("frameStride", grid.stride);
    }

    FixedString<256> textureFileName;
    int numFrames = 0;
    CellGrid grid;
};

} // namespace

void TextureAnimation::Load(StringView name)
{
    // Clearing first means that each early return below leaves an empty animation, not the former
    // one.
    Clear();
    if (name.empty())
        return;

    // A folder in the name is dropped, and the file is sought in the animation folder.
    const StringView fileName = GetFileNameWithExtension(name);
    const std::optional<DynamicString> path = FindDataFile(Directory::TextureAnimations, fileName);
    AnimationFile file;
    if (!path || !LoadRecord(*path, file).wasOpened)
        return;

    texture = TextureSystem::Get().FindOrLoadTexture(file.textureFileName, {.useMipMaps = true});
    if (file.numFrames > maxNumFrames)
        ReportError("%s maxNumFrames exceeded %d. Extra frames ignored.", fileName, maxNumFrames);
    // A file with 24 frames is reported and gives cells 0 to 19; a count of 0 or less gives none.
    for (int frame = 0; frame < std::min(file.numFrames, maxNumFrames); ++frame)
        cells.PushBack(file.grid.GetCell(frame));
}

QuadTexCoords TextureAnimation::GetFrame(int index) const
{
    // The index is tested first because the texture is null in an empty animation.
    return cells.IsValidIndex(index) ? QuadTexCoords::FromPixels(cells[index], texture->GetSize()) : QuadTexCoords();
}

} // namespace Velk
