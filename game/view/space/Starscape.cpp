/*
 * Keeps a fixed set of stars whose placing, size, blinking and textures follow values read from a
 * data file. Load fills the stars and the texture list, Update starts blinks and ages them, and
 * Render only reads the result, turning each star's blink state into the alpha of a quad. Load
 * appends to the texture list, so a second load has to release the old textures first, as Reload
 * does.
 */
#include "game/view/space/Starscape.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/space/CameraFacingQuad.h"

namespace Velk
{
void Starscape::Describe(Fields& fields)
{
    fields("starWidth", starWidth);
    fields("starHeight", starHeight);
    fields("starDistance", starDistance);
    fields("starBlinksPerSecond", starBlinksPerSecond);
    fields("starFadeDuration", starFadeDuration);
    fields.Indexed("starTextureName:%d", starTextureNames);
}

void Starscape::Load(RandomStream& random)
{
    // The record is read before the stars are placed, because their distance and size come from
    // its values. Without a file the current values stay.
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);

    for (Star& star : stars)
    {
        star.position = random.GetUnitVector() * starDistance;
        star.width = starWidth;
        star.height = starHeight;
    }
    for (StringView name : starTextureNames)
    {
        // Empty names are skipped, so the texture count, and with it the grouping in Render,
        // depends on the names that are filled in.
        if (!name.empty())
            textures.PushBack(TextureSystem::Get().FindOrLoadTexture(name, {.useMipMaps = true}));
    }
}

void Starscape::ReleaseTextures()
{
    textures.Clear();
}

void Starscape::Reload(RandomStream& random)
{
    ReleaseTextures();
    Load(random);
}

void Starscape::Update(RandomStream& random, float seconds)
{
    // A rate that is not above 0 starts no blink: its interval would be infinite or below 0, and the loop below
    // would never end.
    if (starBlinksPerSecond > 0.0f)
    {
        const float interval = float(1.0 / starBlinksPerSecond);
        blinkAccumulator += seconds;
        // Time left over is carried to the next call. At 4 blinks a second the interval is 0.25,
        // so 0.6 seconds from an empty accumulator start two blinks and leave 0.1.
        while (blinkAccumulator > interval)
        {
            Star& star = stars[GetRandomIndex(starCount, random)];
            // A star drawn in mid-blink carries on undisturbed, yet the interval is still used up.
            if (!star.isBlinking)
            {
                star.isBlinking = true;
                star.blinkTime = 0.0f;
                star.blinkAlpha = 0.0f;
            }
            blinkAccumulator -= interval;
        }
    }
    for (Star& star : stars)
        AdvanceBlink(star, seconds);
}

void Starscape::AdvanceBlink(Star& star, float seconds) const
{
    if (!star.isBlinking)
        return;
    star.blinkTime += seconds;
    const float fade = starFadeDuration;
    // With a fade of 2 seconds, alpha is 0.5 at 1 second, 1 at 2, 0.5 again at 3, and the blink
    // ends at 4. A fade of 0 or less fails both tests and ends the blink without dividing.
    if (star.blinkTime < fade)
        star.blinkAlpha = star.blinkTime / fade;
    else if (star.blinkTime - fade < fade)
        star.blinkAlpha = float(1.0 - (double(star.blinkTime) - fade) / fade);
    else
        star.isBlinking = false;
}

void Starscape::Render(const GalaxyCamera& camera) const
{
    const int textureCount = textures.GetCount();
    // This also keeps the division below from having a zero divisor. Three textures give groups of
    // 16, so 48 of the 50 stars are drawn.
    if (textureCount == 0)
        return;

    // Each texture draws a group of consecutive stars; the stars beyond the last whole group are not drawn.
    const int groupSize = starCount / textureCount;
    Prim3D& batch = Prim3D::Get();
    for (int group = 0; group < textureCount; ++group)
    {
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, textures[group].get());
        for (int index = group * groupSize; index < (group + 1) * groupSize; ++index)
        {
            const Star& star = stars[index];
            const Color color(1.0f, 1.0f, 1.0f, star.isBlinking ? star.blinkAlpha : 1.0f);
            batch.AddQuadAroundPoint(star.position,
                                     GetCameraFacingCorners(camera.GetRotation(), star.width, star.height), color);
        }
        batch.FlushQuads();
        batch.Stop();
    }
}

} // namespace Velk
