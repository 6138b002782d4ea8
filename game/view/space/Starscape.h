#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/textures/TextureRef.h"

namespace Velk
{

class GalaxyCamera;
class RandomStream;

/// Fifty twinkling sprites on a sphere around the camera, which travel with it like a distant sky. Now and then one
/// blinks: it vanishes, fades in over the fade time, out over as long again, and then shows whole once more.
class Starscape : public GlobalSystem<Starscape>, public Record
{
public:
    static constexpr StringView fileName = u"Starscape.starscapedata";
    static constexpr int starCount = 50;
    static constexpr int maxTextureCount = 10;

    struct Star
    {
        Vector3 position; ///< From the camera.
        float width = 0.0f;
        float height = 0.0f;
        bool isBlinking = false;
        float blinkTime = 0.0f; ///< Seconds since the blink began.
        float blinkAlpha = 0.0f;
    };

    /// The file's values.
    void Describe(Fields& fields) override;

    /// Reads the file when there is one, places the stars anew on their sphere and loads the textures, drawing three
    /// values a star from `random`. The blinks go on as they were.
    void Load(RandomStream& random);
    void ReleaseTextures();

    /// Releases the textures, then loads again.
    void Reload(RandomStream& random);

    /// Starts a blink every 1 / starBlinksPerSecond seconds on a star drawn from `random`, and moves the blinks on by
    /// `seconds`. A rate that is not above 0 starts none.
    void Update(RandomStream& random, float seconds);

    /// A batch for each texture, of the consecutive stars that it draws.
    void Render(const GalaxyCamera& camera) const;

    const Star& GetStar(int index) const { return stars[index]; }
    int GetTextureCount() const { return textures.GetCount(); }

private:
    void AdvanceBlink(Star& star, float seconds) const;

    FixedArray<Star, starCount> stars;
    FixedVector<TextureRef, maxTextureCount> textures;
    float blinkAccumulator = 0.0f; ///< Seconds.
    float starWidth = 0.0f;
    float starHeight = 0.0f;
    float starDistance = 0.0f;
    float starBlinksPerSecond = 1.0f;
    float starFadeDuration = 1.0f; ///< Seconds.
    FixedArray<FixedString<256>, maxTextureCount> starTextureNames;
};

} // namespace Velk
