/*
 * Checks the OpenGL device in two ways: against the headless painter, and on its own through what
 * it leaves in the back buffer, in OpenGL's counters and in the desktop's cursor. The Draw
 * functions take any GraphicsDevice, so that DrawOnBoth can run one sequence of calls on both
 * devices and hand back two pictures to compare. Other tests start the device, change the window
 * or its settings, and draw again. Effects are files that WriteEffect puts into the working
 * folder, so it must run before the CreateEffect that names them.
 */
#include "platform/devices/headless/graphics/HeadlessAdapter.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/sdl/graphics/OpenGl.h"
#include "platform/devices/sdl/graphics/SdlGraphicsDevice.h"
#include "tests/platform/devices/sdl/DisplayTest.h"
#include "tests/platform/devices/sdl/ShownCursor.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestFiles.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

// The 4:3 shape is built into MakeBox's projection, and the tests' sample points are fixed pixels,
// so another size needs both changed.
constexpr Size frameSize = {160, 120};

void WriteEffect(const char* fileName)
{
    // The text is the same for every name, so nothing in it sets one effect apart from another.
    // The temporary stream closes at the end of the statement, which has the file written before
    // an effect is made from it.
    std::ofstream(fileName) << "technique Draw { pass P0 {} }\n";
}

/// A quad in pixels, from one corner to the other, of one colour.
std::array<Vertex2D, 6> MakeQuad(float left, float top, float right, float bottom, std::uint32_t color)
{
    // Pixel centres lie on whole coordinates, so corners at halves cover whole pixels: 9.5 to 49.5
    // takes in pixels 10 to 49, forty of them, with no edge running through a centre.
    const Vertex2D a = {left, top, 0.5f, color, 0.0f, 0.0f};
    const Vertex2D b = {right, top, 0.5f, color, 1.0f, 0.0f};
    const Vertex2D c = {right, bottom, 0.5f, color, 1.0f, 1.0f};
    const Vertex2D d = {left, bottom, 0.5f, color, 0.0f, 1.0f};
    // Both triangles share the diagonal from a to c and wind the same way.
    return {a, b, c, a, c, d};
}

/// Three faces of a cube of side 2 before a camera at 5 on -z, which sees it in a square frustum, and the effect's
/// matrices that place it there, turned to show them.
std::unique_ptr<DeviceMesh> MakeBox(GraphicsDevice& device, DeviceEffect& solid)
{
    const std::array<Vector3, 8> corners = {
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    // Each face gets four vertices of its own, because a corner shared between faces would need a
    // different normal for each. The two triangles fan out from the first vertex: the second call
    // starts at 4 and adds 4, 5, 6 and 4, 6, 7.
    const auto addFace = [&](int a, int b, int c, int d, Vector3 normal) {
        const auto first = VertexIndex(vertices.size());
        for (const int corner : {a, b, c, d})
            vertices.push_back({.position = corners[corner], .normal = normal});
        faces.push_back({{first, VertexIndex(first + 1), VertexIndex(first + 2)}, 0});
        faces.push_back({{first, VertexIndex(first + 2), VertexIndex(first + 3)}, 0});
    };
    addFace(0, 3, 2, 1, {0, 0, -1});
    addFace(1, 2, 6, 5, {1, 0, 0});
    addFace(3, 7, 6, 2, {0, 1, 0});

    // Vectors are rows here: the left factor turns first, about y and then about x, and the fourth
    // row holds the move.
    Matrix44 world = Matrix44::FromAxisAngle({0, 1, 0}, 0.5f) * Matrix44::FromAxisAngle({1, 0, 0}, 0.4f);
    world[3] = {20.0f, 0.0f, 0.0f, 1.0f};
    solid.SetMatrix(EffectParameter::World, world);
    // The terms are worked out for a box centred at x = 20. There 0.375 * 20 - 7.5 = 0, the middle
    // of the picture, so the move in the world matrix and the one here must change together. At z
    // = 0, w is 1 and a unit spans 0.375 * 80 = 30 pixels across and 0.5 * 60 = 30 down, which
    // keeps the box undistorted. At z = -5, w is 1 - 5 * 0.2 = 0, which is where the camera
    // stands.
    Matrix44 viewProjection;
    viewProjection[0] = {0.375f, 0.0f, 0.0f, 0.0f};
    viewProjection[1] = {0.0f, 0.5f, 0.0f, 0.0f};
    viewProjection[2] = {0.0f, 0.0f, 0.01f, 0.2f};
    viewProjection[3] = {-7.5f, 0.0f, 0.5f, 1.0f};
    solid.SetMatrix(EffectParameter::ViewProjection, viewProjection);
    return device.CreateMesh(u"Box", vertices, faces, false);
}

/// The same calls for either device: overlays, an additive quad, a textured quad and a lit box in perspective.
void DrawScene(GraphicsDevice& device)
{
    WriteEffect("Prim2D.fx");
    WriteEffect("Prim2DAdditive.fx");
    WriteEffect("VQ_Ship.fx");
    const auto overlay = device.CreateEffect(u"Prim2D.fx", false);
    const auto additive = device.CreateEffect(u"Prim2DAdditive.fx", false);
    const auto solid = device.CreateEffect(u"VQ_Ship.fx", false);
    // A failed assertion leaves only this function, so the caller still reads back whatever
    // picture there is.
    ASSERT_TRUE(overlay && additive && solid);

    // Pixel's channels run blue, green, red, alpha, so the squares are white where x + y is odd
    // and red elsewhere, beginning with red at the top left.
    Bitmap checks({4, 4});
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
            checks.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 255, 255};
    }
    const auto texture = device.CreateTexture(u"Checks", Image(checks));
    ASSERT_TRUE(texture);

    device.BeginFrame();
    device.Clear(Color(0.1f, 0.2f, 0.3f));
    device.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(9.5f, 9.5f, 49.5f, 39.5f, 0xFFFF0000), {});
    // Half-transparent green overlaps the opaque red in pixels 30 to 49 across and 20 to 39 down,
    // which brings blending over an earlier quad into the picture as well as blending over the
    // cleared colour.
    device.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(29.5f, 19.5f, 69.5f, 59.5f, 0x8000FF00), {});
    device.Draw2D({*additive}, PrimitiveKind::Triangles, MakeQuad(59.5f, 9.5f, 99.5f, 29.5f, 0xFF404040), {});
    overlay->SetTexture(EffectParameter::DiffuseTexture, texture.get());
    // Forty pixels for four texels make each square of the pattern ten pixels wide. White as the
    // vertex colour leaves the texture's colours as they are.
    device.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(99.5f, 69.5f, 139.5f, 109.5f, 0xFFFFFFFF), {});
    // Locals are destroyed in reverse order, so the texture goes before the effect, which must not
    // be left holding it.
    overlay->SetTexture(EffectParameter::DiffuseTexture, nullptr);

    const auto mesh = MakeBox(device, *solid);
    ASSERT_TRUE(mesh);
    solid->SetColor(EffectParameter::MaterialDiffuse, Color(0.9f, 0.8f, 0.5f));
    device.DrawMesh({*solid}, *mesh, mesh->GetRanges().front());
}

/// The box in a scene's whole light, on either device: the light from its right and behind it, so that its front
/// turns from the light, dark and ambient colours, a team colour, a glossy shine and a sky whose faces differ.
void DrawBoxInSceneLight(GraphicsDevice& device)
{
    WriteEffect("VQ_Ship.fx");
    const auto solid = device.CreateEffect(u"VQ_Ship.fx", false);
    ASSERT_TRUE(solid);
    const auto mesh = MakeBox(device, *solid);
    std::vector<std::uint8_t> skyBytes;
    // The first byte climbs from 0 to 200 and the third falls from 255 to 55 over the six faces,
    // so no two are alike and a reflection taken from the wrong face changes the picture.
    for (int face = 0; face < TextureDescription::cubeFaceCount; ++face)
        skyBytes.insert(skyBytes.end(), {std::uint8_t(40 * face), 200, std::uint8_t(255 - 40 * face), 255});
    const auto sky = device.CreateTexture(u"Sky", Image({.kind = TextureKind::Cube, .size = {1, 1}}, skyBytes));
    ASSERT_TRUE(mesh && sky);

    using enum EffectParameter;
    device.BeginFrame();
    device.Clear(Color(0.0f, 0.0f, 0.0f));
    // Seen from the box at x = 20, the light is 40 to the right, 30 up and 20 behind.
    solid->SetVector(LightPosition, {60.0f, 30.0f, 20.0f});
    solid->SetVector(CameraPosition, {0.0f, 0.0f, -5.0f});
    solid->SetColor(MaterialDiffuse, Color(0.9f, 0.8f, 0.5f));
    solid->SetColor(MaterialEmissive, Color(0.1f, 0.05f, 0.0f));
    solid->SetColor(MaterialSpecular, Color(0.8f, 0.8f, 0.8f));
    solid->SetFloat(MaterialGlossiness, 8.0f);
    solid->SetColor(LightDiffuseLite, Color(0.9f, 0.85f, 0.7f));
    solid->SetColor(LightDiffuseDark, Color(0.1f, 0.2f, 0.4f));
    solid->SetColor(LightAmbientLite, Color(0.3f, 0.3f, 0.35f));
    solid->SetColor(LightAmbientDark, Color(0.05f, 0.1f, 0.2f));
    solid->SetColor(LightSpecular, Color(1.0f, 0.9f, 0.8f));
    solid->SetColor(TeamColor, Color(0.2f, 0.5f, 1.0f, 1.0f));
    solid->SetTexture(ReflectionTexture, sky.get());
    device.DrawMesh({*solid}, *mesh, mesh->GetRanges().front());
    solid->SetTexture(ReflectionTexture, nullptr);
}

/// A texture of each kind that the painter samples in its own way, drawn on either device: a DXT1 block whose left
/// half is red and right half blue, a cube whose first face alone is green, a volume whose first slice alone is white.
void DrawTextureKinds(GraphicsDevice& device)
{
    WriteEffect("Prim2D.fx");
    const auto overlay = device.CreateEffect(u"Prim2D.fx", false);
    constexpr std::uint16_t red565 = 0xF800;
    constexpr std::uint16_t blue565 = 0x001F;
    constexpr std::uint8_t leftFirstRightSecond = 0x50;
    // A DXT1 block is two 16-bit colours, low byte first, and then a byte of 2-bit indices for
    // each row, the leftmost pixel in the lowest bits. 0x50 is 01 01 00 00 in binary, so pixels 0
    // and 1 take the first colour and pixels 2 and 3 the second. The first colour is the larger
    // number, which selects the opaque mode of the format.
    const Image block({.format = SurfaceFormat::Dxt1, .size = {4, 4}},
                      {red565 & 0xFF, red565 >> 8, blue565 & 0xFF, blue565 >> 8, leftFirstRightSecond,
                       leftFirstRightSecond, leftFirstRightSecond, leftFirstRightSecond});
    std::vector<std::uint8_t> cubeBytes;
    for (int face = 0; face < TextureDescription::cubeFaceCount; ++face)
        cubeBytes.insert(cubeBytes.end(),
                         {0, std::uint8_t(face == 0 ? 255 : 0), std::uint8_t(face == 0 ? 0 : 255), 255});
    const Image cube({.kind = TextureKind::Cube, .size = {1, 1}}, cubeBytes);
    const Image volume({.kind = TextureKind::Volume, .size = {1, 1}, .depth = 2}, {255, 255, 255, 255, 0, 0, 0, 255});
    std::vector<std::unique_ptr<DeviceTexture>> textures;
    for (const Image* image : {&block, &cube, &volume})
        textures.push_back(device.CreateTexture(u"Kind", *image));
    ASSERT_TRUE(overlay && textures[0] && textures[1] && textures[2]);

    device.BeginFrame();
    device.Clear(Color(0.0f, 0.0f, 0.0f));
    for (std::size_t index = 0; index < textures.size(); ++index)
    {
        // The quads cover pixels 10 to 49, 60 to 99 and 110 to 149 across, with ten black pixels
        // between neighbours.
        const float left = 9.5f + 50.0f * float(index);
        overlay->SetTexture(EffectParameter::DiffuseTexture, textures[index].get());
        device.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(left, 9.5f, left + 40.0f, 49.5f, 0xFFFFFFFF), {});
    }
    overlay->SetTexture(EffectParameter::DiffuseTexture, nullptr);
}

/// Expects the pixel of both pictures within the tolerance of each other in every channel.
void ExpectSamePixel(const Bitmap& drawn, const Bitmap& painted, Point pixel, int tolerance)
{
    EXPECT_LE(GetChannelDifference(drawn.At(pixel.x, pixel.y), painted.At(pixel.x, pixel.y)), tolerance)
        << "at " << pixel.x << ", " << pixel.y << ": " << std::hex << drawn.At(pixel.x, pixel.y).ToPacked()
        << " drawn, " << painted.At(pixel.x, pixel.y).ToPacked() << " painted";
}

// Every test starts with open devices but no graphics device, so each calls StartGraphics,
// directly or through DrawOnBoth, before it draws.
class SdlGraphicsDeviceTest : public DisplayTest
{
protected:
    /// The same calls drawn by this device, read back from OpenGL, and painted by the headless one.
    template<class Draw>
    std::pair<Bitmap, Bitmap> DrawOnBoth(Draw draw)
    {
        StartGraphics(frameSize);
        // The drawing runs twice in one working folder, and the second run writes its effect files
        // over those of the first.
        draw(devices->graphics);
        Bitmap drawn = devices->graphics.ReadBackBuffer();
        HeadlessGraphicsDevice headless;
        EXPECT_TRUE(headless.Create(MakeHeadlessWindowSettings(frameSize)));
        draw(headless);
        EXPECT_EQ(drawn.GetSize(), frameSize);
        return {std::move(drawn), headless.Paint()};
    }

    /// A change of the window as the desktop would announce it, taken in by the devices' pump.
    void ChangeWindow(SDL_WindowEventID change)
    {
        // Only the announcement is made up; the window itself is not minimised or restored. The
        // event carries the real window's number, and pumping at once means that the devices have
        // seen the change when this returns.
        SDL_Event event = {};
        event.window = {.type = SDL_WINDOWEVENT,
                        .windowID = SDL_GetWindowID(devices->window.GetSdlWindow()),
                        .event = std::uint8_t(change)};
        SDL_PushEvent(&event);
        devices->pump.Pump();
    }
};

/// The fragments that OpenGL writes while `draw` runs.
template<class Draw>
GLuint CountSamplesWritten(Draw draw)
{
    // Needs a current OpenGL context, and `draw` must not count samples itself, since two such
    // queries cannot be active at once. Clearing does not count, only fragments that pass the
    // depth and stencil tests do.
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    draw();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    // Asking for the result waits until OpenGL has finished the counted drawing.
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    return samples;
}

TEST_F(SdlGraphicsDeviceTest, DrawsThePictureOfTheHeadlessPainter)
{
    const auto [drawn, painted] = DrawOnBoth(DrawScene);
    // GetMeanDifference walks both pictures by the first one's pixel count, so differing sizes
    // must end the test here.
    ASSERT_EQ(drawn.GetSize(), painted.GetSize());
    // The mean catches faults away from the sampled points. Over 160 * 120 pixels, about 75 that
    // turned from black to white would reach the limit: 75 * 765 / 57600 is roughly 1.
    EXPECT_LT(GetMeanDifference(drawn, painted), 1.0);
    for (const Point pixel : {Point{5, 5}, Point{20, 15}, Point{40, 30}, Point{60, 50}, Point{80, 20}, Point{100, 70},
                              Point{101, 70}, Point{120, 90}})
        ExpectSamePixel(drawn, painted, pixel, 3);
}

TEST_F(SdlGraphicsDeviceTest, ALitMeshTakesTheScenesWholeLightAsThePainterGivesIt)
{
    const auto [drawn, painted] = DrawOnBoth(DrawBoxInSceneLight);
    ASSERT_EQ(drawn.GetSize(), painted.GetSize());
    EXPECT_LT(GetMeanDifference(drawn, painted), 1.0);
    // The front, which turns from the light, and the right side, which faces it.
    for (const Point pixel : {Point{60, 50}, Point{102, 50}})
        ExpectSamePixel(drawn, painted, pixel, 3);
}

TEST_F(SdlGraphicsDeviceTest, CompressedCubeAndVolumeTexturesAreSampledAsThePainterSamplesThem)
{
    const auto [drawn, painted] = DrawOnBoth(DrawTextureKinds);
    ASSERT_EQ(drawn.GetSize(), painted.GetSize());
    // The block's two halves, the cube's first face, the volume's first slice.
    constexpr Pixel red = {.red = 255};
    constexpr Pixel blue = {.blue = 255};
    constexpr Pixel green = {.green = 255};
    constexpr Pixel white = {255, 255, 255, 255};
    // The points keep clear of colour edges. Pixel 19 falls at (19 - 9.5) / 40 * 4 = 0.95 texels,
    // between two red ones, and pixel 40 at 3.05, between two blue ones, so filtering cannot mix
    // the halves.
    const std::pair<Point, Pixel> expected[] = {
        {{19, 29}, red}, {{40, 29}, blue}, {{80, 29}, green}, {{130, 29}, white}};
    for (const auto& [pixel, color] : expected)
    {
        // The painter is held to the known colour first, as otherwise both devices could agree on
        // the same wrong one.
        EXPECT_LE(GetChannelDifference(painted.At(pixel.x, pixel.y), color), 8)
            << "at " << pixel.x << ", " << pixel.y << ": " << std::hex << painted.At(pixel.x, pixel.y).ToPacked();
        ExpectSamePixel(drawn, painted, pixel, 3);
    }
}

TEST_F(SdlGraphicsDeviceTest, EachFrameAndEachTargetBeginsBlackWhereNothingClearsThem)
{
    StartGraphics(frameSize);
    SdlGraphicsDevice& graphics = devices->graphics;
    WriteEffect("Prim2D.fx");
    const auto overlay = graphics.CreateEffect(u"Prim2D.fx", false);
    const auto target = graphics.CreateRenderTarget(u"Target", {8, 8});
    ASSERT_TRUE(overlay && target);

    // One frame could not tell a fresh target from a kept one. If the old picture stayed, half of
    // white would pile up from 128 to about 192 in the second frame and 224 in the third.
    for (int frame = 0; frame < 3; ++frame)
    {
        graphics.BeginFrame();
        graphics.SetRenderTarget(target.get());
        graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(-0.5f, -0.5f, 7.5f, 7.5f, 0x80FFFFFF), {});
        // The target must stop being drawn into before the quad below samples it.
        graphics.SetRenderTarget(nullptr);
        graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(9.5f, 9.5f, 19.5f, 19.5f, 0x80FFFFFF), {});
        overlay->SetTexture(EffectParameter::DiffuseTexture, target.get());
        graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(29.5f, 9.5f, 39.5f, 19.5f, 0xFFFFFFFF), {});
        // The next frame draws into the target with this same effect, which must not be sampling
        // it then.
        overlay->SetTexture(EffectParameter::DiffuseTexture, nullptr);
        graphics.Present();
    }

    // Half of white over black, however many frames have drawn it.
    const Bitmap drawn = graphics.ReadBackBuffer();
    EXPECT_LE(GetChannelDifference(drawn.At(15, 15), {128, 128, 128, 255}), 1);
    EXPECT_LE(GetChannelDifference(drawn.At(35, 15), {128, 128, 128, 255}), 1);
    EXPECT_EQ(drawn.At(5, 5).ToPacked(), 0xFF000000);
}

TEST_F(SdlGraphicsDeviceTest, FramesWaitForTheDisplayOnlyWhileVerticalSyncIsOn)
{
    SdlGraphicsDevice& graphics = devices->graphics;
    StartGraphics(frameSize);
    // Besides finding out whether the driver supports an interval, this sets it to 1, the known
    // value that the first check below relies on.
    if (SDL_GL_SetSwapInterval(1) != 0)
        GTEST_SKIP() << "The display's driver has no swap interval: " << SDL_GetError();

    graphics.SetVerticalSync(false);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 1) << "applied before the next reset";
    // SetVerticalSync alone leaves the interval as it was; the reset applies it.
    ASSERT_TRUE(graphics.Reset(graphics.GetSettings()));
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);

    graphics.SetVerticalSync(true);
    ASSERT_TRUE(graphics.Reset(graphics.GetSettings()));
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 1);
}

TEST_F(SdlGraphicsDeviceTest, AMinimisedWindowDropsItsTargetsAndDrawsNothingAndTheResetDrawsTheSamePictureAgain)
{
    StartGraphics(frameSize);
    SdlGraphicsDevice& graphics = devices->graphics;
    const auto targetBeforeLoss = graphics.CreateRenderTarget(u"Target", {8, 8});
    ASSERT_TRUE(targetBeforeLoss);
    // A count above zero here shows that the query sees this scene, without which the zero below
    // would prove nothing.
    EXPECT_GT(CountSamplesWritten([&] { DrawScene(graphics); }), 0u);
    const Bitmap before = graphics.ReadBackBuffer();
    graphics.Present();

    ChangeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(graphics.GetStatus(), DeviceStatus::Lost);
    // The device stays lost for as long as the window is minimised, and a reset is refused.
    EXPECT_FALSE(graphics.Reset(graphics.GetSettings()));
    // DrawScene asserts that its effects, texture and mesh are made, so creating them has to
    // succeed on a lost device too. Present is counted as well, since it must not draw either.
    EXPECT_EQ(CountSamplesWritten([&] {
                  DrawScene(graphics);
                  graphics.Present();
              }),
              0u);

    ChangeWindow(SDL_WINDOWEVENT_RESTORED);
    // Restoring the window is not enough to draw again: the device asks for a reset first.
    ASSERT_EQ(graphics.GetStatus(), DeviceStatus::NeedsReset);
    ASSERT_TRUE(graphics.Reset(graphics.GetSettings()));
    DrawScene(graphics);
    const Bitmap after = graphics.ReadBackBuffer();
    // No tolerance is allowed, because the same device draws the same calls both times.
    EXPECT_TRUE(std::ranges::equal(after.GetPixels(), before.GetPixels()));

    // The loss dropped the target made before it; one made after the reset is drawn into.
    WriteEffect("Prim2D.fx");
    const auto overlay = graphics.CreateEffect(u"Prim2D.fx", false);
    const auto remadeTarget = graphics.CreateRenderTarget(u"Target", {8, 8});
    ASSERT_TRUE(overlay && remadeTarget);
    // The target is set outside the count, so that only the quad's fragments are in it. The quad
    // covers the whole target, 8 * 8 = 64 pixels with one sample each.
    const auto fillTarget = [&](const DeviceTexture& target) {
        graphics.SetRenderTarget(&target);
        return CountSamplesWritten([&] {
            graphics.Draw2D({*overlay}, PrimitiveKind::Triangles, MakeQuad(-0.5f, -0.5f, 7.5f, 7.5f, 0xFFFFFFFF), {});
        });
    };
    EXPECT_EQ(fillTarget(*targetBeforeLoss), 0u);
    EXPECT_EQ(fillTarget(*remadeTarget), 64u);
    // Both targets are destroyed when the test ends, so neither is left set.
    graphics.SetRenderTarget(nullptr);
}

TEST_F(SdlGraphicsDeviceTest, TextIsDrawnWithinItsWidthLineAndClipAndAMissingTypefaceFallsBack)
{
    StartGraphics(frameSize);
    SdlGraphicsDevice& graphics = devices->graphics;
    const auto font = graphics.CreateFont(u"No Such Typeface Anywhere", 16);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetLineHeight(), 16);
    const int width = font->GetTextWidth(u"Kelvort");
    EXPECT_GT(width, font->GetTextWidth(u"Kel"));
    EXPECT_GT(font->GetTextWidth(u"Kel"), 0);

    // The box that the text may cover, and the one that the clip leaves of it.
    constexpr Point topLeft = {10, 20};
    const Rectangle line = {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + font->GetLineHeight()};
    // The clip ends halfway through the measured width, so it cuts the word itself and not just
    // the space after it.
    const Rectangle clip = {0, 0, topLeft.x + width / 2, frameSize.height};
    // Red stands for all channels, as the text is white on black, and pixels at 0x40 or below
    // count as unlit. The whole frame is searched, so an equal count for a smaller area means that
    // nothing is lit outside it.
    const auto countLit = [](const Bitmap& frame, const Rectangle& area) {
        int lit = 0;
        for (int y = 0; y < frame.GetSize().height; ++y)
        {
            for (int x = 0; x < frame.GetSize().width; ++x)
                lit += frame.At(x, y).red > 0x40 && area.Contains({x, y}) ? 1 : 0;
        }
        return lit;
    };
    const Rectangle everywhere = {0, 0, frameSize.width, frameSize.height};

    graphics.BeginFrame();
    graphics.Clear(Color(0.0f, 0.0f, 0.0f));
    graphics.DrawText(*font, u"Kelvort", topLeft, Color(1.0f, 1.0f, 1.0f), std::nullopt);
    const Bitmap whole = graphics.ReadBackBuffer();
    graphics.Present();
    EXPECT_GT(countLit(whole, line), 20);
    EXPECT_EQ(countLit(whole, everywhere), countLit(whole, line)) << "no ink outside the text's line";

    graphics.BeginFrame();
    graphics.Clear(Color(0.0f, 0.0f, 0.0f));
    graphics.DrawText(*font, u"Kelvort", topLeft, Color(1.0f, 1.0f, 1.0f), clip);
    const Bitmap clipped = graphics.ReadBackBuffer();
    graphics.Present();
    EXPECT_GT(countLit(clipped, clip), 10);
    EXPECT_EQ(countLit(clipped, everywhere), countLit(clipped, clip)) << "no ink beyond the clip";
    // Without this, a clip that was ignored could go unnoticed if the ink happened to lie within
    // it.
    EXPECT_LT(countLit(clipped, everywhere), countLit(whole, everywhere));
}

TEST_F(SdlGraphicsDeviceTest, WithoutAFontToStandInATypefaceIsReportedOnceAndHasNoFont)
{
    // A font configuration that knows no fonts, read when the first typeface is looked for.
    WriteWholeFile("NoFonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const ScopedVariable noFonts("FONTCONFIG_FILE", std::filesystem::absolute("NoFonts.conf").c_str());
    StartGraphics(frameSize);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(devices->graphics.CreateFont(u"Captions", 16), nullptr);
    // Both attempts return null, yet the list must hold exactly one error, so a second report
    // would fail here.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'Captions' is not to be had")));
}

TEST_F(SdlGraphicsDeviceTest, TheCursorShowsItsImageWithItsHotSpotAndTheDesktopsWithoutOne)
{
    StartGraphics(frameSize);
    // The pointer has to be over the window for the window's cursor to be the one on show.
    SDL_WarpMouseInWindow(devices->window.GetSdlWindow(), 20, 20);
    const std::optional<ShownCursor> desktops = ReadShownCursor(devices->window.GetSdlWindow());
    ASSERT_TRUE(desktops);

    // Red grows by 30 a column up to 210 and green by 40 a row up to 200, so each pixel is unique
    // and a flipped, shifted or recoloured image cannot pass. The unequal sides and hot spot
    // likewise reveal swapped axes.
    Bitmap arrow({8, 6});
    for (int y = 0; y < 6; ++y)
    {
        for (int x = 0; x < 8; ++x)
            arrow.At(x, y) = {.blue = 200, .green = std::uint8_t(40 * y), .red = std::uint8_t(30 * x), .alpha = 255};
    }
    const auto image = devices->graphics.CreateTexture(u"Arrow", Image(arrow));
    ASSERT_TRUE(image);
    devices->graphics.SetCursorImage(image.get(), {3, 2});
    const std::optional<ShownCursor> shown = ReadShownCursor(devices->window.GetSdlWindow());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size, (Size{8, 6}));
    EXPECT_EQ(shown->hotSpot, (Point{3, 2}));
    std::vector<std::uint32_t> expected;
    for (const Pixel& pixel : arrow.GetPixels())
        expected.push_back(pixel.ToPacked());
    EXPECT_EQ(shown->pixels, expected);

    // No image brings back the desktop's cursor, which was read before the first change to have
    // something to compare with.
    devices->graphics.SetCursorImage(nullptr, {});
    const std::optional<ShownCursor> restored = ReadShownCursor(devices->window.GetSdlWindow());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->pixels, desktops->pixels);
}

} // namespace
} // namespace Velk
