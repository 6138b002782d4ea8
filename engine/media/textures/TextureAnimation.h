#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/textures/QuadTexCoords.h"
#include "engine/media/textures/TextureRef.h"

namespace Velk
{

/// Frames cut from a grid on one texture, as a file of the folder "TextureAnimations" describes them.
class TextureAnimation
{
public:
    static constexpr int maxNumFrames = 20;

    /// The name includes the extension. An empty one, or a file that cannot be read, leaves the animation empty.
    void Load(StringView name);

    /// Releases the texture and drops the frames.
    void Clear() { *this = {}; }

    /// Null for an empty animation.
    const TextureRef& GetTexture() const { return texture; }
    int GetFrameCount() const { return cells.GetCount(); }

    /// The whole texture for an index without a frame, and while the texture has no size.
    QuadTexCoords GetFrame(int index) const;

private:
    TextureRef texture;

    /// In pixels, because the size of the texture is known only while a device exists.
    FixedVector<Rectangle, maxNumFrames> cells;
};

} // namespace Velk
