/*
 * Paints the scene's five textures from formulas and writes them as TGA files. WriteTexture calls
 * a painter for each pixel with u and v between 0 and 1. The painters shape their colours with
 * Ramp, for soft edges, and GetClouds, for layered noise that rests on a hash of whole
 * coordinates. Nothing here draws on a random source or keeps state, so the same code paints the
 * same picture each time, which the pixel checks in SceneTest need.
 */
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Scalar.h"
#include "tests/engine/core/scene/SceneData.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// From 0 to 1, rising smoothly as the value goes from one edge to the other.
float Ramp(float value, float from, float to)
{
    // The edges may come in either order but must differ. With from above to the ramp falls:
    // Ramp(x, 0.6, 0) is 0 at 0.6, 0.5 at 0.3 and 1 at 0.
    const float t = Clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// From 0 to 1, and unrelated to its neighbours.
float GetLatticeValue(int x, int y)
{
    // Unsigned arithmetic wraps round by definition, so large and negative coordinates are fine
    // too. The lowest 16 bits of the result become the value, with 0 and 1 both possible.
    std::uint32_t bits = std::uint32_t(x) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0xC2B2AE3Du;
    return float((bits ^ bits >> 13) & 0xFFFF) / 0xFFFF;
}

// Blends the values at the four corners of the cell. On a whole coordinate the weight is 0 and the
// corner's own value comes out, so neighbouring cells meet without a step.
float GetNoise(float x, float y)
{
    const int left = FloorToInt(x);
    const int top = FloorToInt(y);
    const float across = Ramp(x - float(left), 0.0f, 1.0f);
    return Lerp(Lerp(GetLatticeValue(left, top), GetLatticeValue(left + 1, top), across),
                Lerp(GetLatticeValue(left, top + 1), GetLatticeValue(left + 1, top + 1), across),
                Ramp(y - float(top), 0.0f, 1.0f));
}

float GetClouds(float x, float y)
{
    // Each layer is twice as fine and half as strong as the one before. The weights add up to 15,
    // which keeps the result between 0 and 1.
    return (8 * GetNoise(x, y) + 4 * GetNoise(2 * x, 2 * y) + 2 * GetNoise(4 * x, 4 * y) + GetNoise(8 * x, 8 * y)) / 15;
}

/// 1 in the middle of each edge of the texture.
float GetRadius(float u, float v)
{
    return 2.0f * std::hypot(u - 0.5f, v - 0.5f);
}

Color PaintNebula(float u, float v)
{
    // The distance from a slanting line that runs from v = 0.85 at the left edge to v = 0.1 at the
    // right.
    const float offBand = Abs(v - 0.85f + 0.75f * u);
    const float density = Ramp(offBand, 0.6f, 0.0f) * Ramp(GetClouds(5 * u, 3 * v + 7), 0.2f, 0.95f);
    // The shift by 20 reads another part of the noise than the density does, so colour and density
    // vary independently.
    const Color gas = Color::Lerp(Color::FromPacked(0xFF6A2C78), Color::FromPacked(0xFF1B5C8F),
                                  Ramp(GetClouds(3 * u + 20, 2 * v), 0.3f, 0.7f));
    return Color::Lerp(Color::FromPacked(0xFF04060F), gas, density);
}

/// Stormy bands, but for one plain belt at 18 degrees north.
Color PaintPlanet(float u, float v)
{
    const float swirled = v + 0.05f * GetClouds(14 * u, 16 * v);
    // The noise is 13 times finer in v than in u, which draws it out into bands along the
    // parallels. The swirl bends them by at most 0.05.
    const Color band = Color::Lerp3(Color::FromPacked(0xFF9A4A2C), Color::FromPacked(0xFFE0A060),
                                    Color::FromPacked(0xFFFFF0D2), Ramp(GetClouds(u, 13 * swirled), 0.2f, 0.8f));
    // With v = 0 at the north pole, 0.4 lies at 90 - 0.4 x 180 = 18 degrees. The belt is plain
    // within 0.008 of it, about two rows of 256, and gone at 0.035.
    return Color::Lerp(Color::FromPacked(0xFFF0C890), band, Ramp(Abs(v - 0.4f), 0.008f, 0.035f));
}

Color PaintMoon(float u, float v)
{
    return Color::Lerp(Color::FromPacked(0xFF59667C), Color::FromPacked(0xFFE4ECF4),
                       Ramp(GetClouds(12 * u, 7 * v), 0.25f, 0.7f));
}

Color PaintRings(float u, float v)
{
    const float radius = GetRadius(u, v);
    const float extent = Ramp(radius, 0.56f, 0.62f) * Ramp(radius, 0.99f, 0.93f);
    const float gap = Ramp(Abs(radius - 0.83f), 0.008f, 0.022f);
    // Depends on the radius alone, so the streaks close into circles.
    const float density = Ramp(GetClouds(22 * radius, 0.0f), 0.05f, 0.8f);
    return Color::Lerp(Color::FromPacked(0xFF8C7460), Color::FromPacked(0xFFF2E2C4), density)
        .WithAlpha(extent * gap * Lerp(0.4f, 0.9f, density));
}

Color PaintGlow(float u, float v)
{
    // Reaches 0 at the middle of each edge and stays 0 in the corners, so the square's outline
    // does not show. Halfway out the alpha is 0.5 squared, or 0.25.
    return Color().WithAlpha(Square(Ramp(GetRadius(u, v), 1.0f, 0.0f)));
}

void WriteTexture(const std::string& name, Size size, Color (*paint)(float u, float v))
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
            pixels.push_back(paint((x + 0.5f) / size.width, (y + 0.5f) / size.height).ToPacked());
    }
    WriteWholeFile(std::filesystem::current_path() / "Textures" / (name + ".tga"), MakeTgaFile(size, pixels));
}

} // namespace

void WriteSceneTextures()
{
    WriteTexture("Nebula", {240, 135}, PaintNebula);
    WriteTexture("Planet", {256, 256}, PaintPlanet);
    WriteTexture("Moon", {128, 64}, PaintMoon);
    WriteTexture("Rings", {384, 384}, PaintRings);
    WriteTexture("Glow", {64, 64}, PaintGlow);
}

} // namespace Velk
