/*
 * Gives graphics tests a device to draw on and short ways to fill it. The constructor creates the
 * device before a test body runs, MakeEffect and MakeTexture turn bytes held in memory into
 * resources, and DrawRectangle sends two triangles with such an effect. What was drawn is then
 * read back from the device.
 */
#pragma once

#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MediaFiles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Velk
{

/// A headless device that is ready, with a back buffer of 16 by 16 pixels.
class GraphicsFixture : public EngineTest
{
protected:
    static constexpr Size screenSize = {16, 16};
    static constexpr Rectangle screen = Rectangle::FromPositionAndSize({}, screenSize);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr std::array<VertexIndex, 6> quadIndices = {0, 1, 2, 2, 3, 0};

    static constexpr std::uint32_t black = 0xFF000000;
    static constexpr std::uint32_t white = 0xFFFFFFFF;
    static constexpr std::uint32_t red = 0xFFFF0000;
    static constexpr std::uint32_t green = 0xFF00FF00;
    static constexpr std::uint32_t blue = 0xFF0000FF;

    // EXPECT_TRUE, since the return inside ASSERT_TRUE does not compile in a constructor.
    GraphicsFixture() { EXPECT_TRUE(graphics.Create(MakeHeadlessWindowSettings(screenSize))); }

    std::unique_ptr<DeviceEffect> MakeEffect(StringView fileName, std::string_view source = minimalEffectFile)
    {
        WriteWholeFile(fileName, source);
        return graphics.CreateEffect(fileName, false);
    }

    std::unique_ptr<DeviceTexture> MakeTexture(StringView name, const std::string& file)
    {
        return graphics.CreateTexture(name, DecodeImageFile(name, AsBytes(file)).value());
    }

    void DrawRectangle(const DeviceEffect& effect, const Rectangle& area, std::uint32_t color, float depth = 0.0f)
    {
        // Pixel centres lie at whole coordinates, so the half pixel makes an area from 0 to 2
        // cover pixels 0 and 1, and puts texel centres on pixel centres.
        const auto makeCorner = [&](Point corner, float u, float v) {
            return Vertex2D{corner.x - 0.5f, corner.y - 0.5f, depth, color, u, v};
        };
        const Vertex2D corners[] = {makeCorner(area.GetTopLeft(), 0, 0), makeCorner(area.GetTopRight(), 1, 0),
                                    makeCorner(area.GetBottomRight(), 1, 1), makeCorner(area.GetBottomLeft(), 0, 1)};
        graphics.Draw2D({effect}, PrimitiveKind::Triangles, corners, quadIndices);
    }

    HeadlessGraphicsDevice graphics;
};

} // namespace Velk
