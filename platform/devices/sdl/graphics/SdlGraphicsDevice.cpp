/*
 * Draws the engine's frames with OpenGL into a back buffer texture, and shows that texture in an
 * SDL window on Present. Create makes the context, then the objects that last until the next
 * Reset, then begins a frame; Reset replaces only the latter, and Release ends both. A draw checks
 * that the device is ready, sets program, style, uniforms and textures through UseEffect, and
 * uploads its vertices or binds a mesh. The shared drawState remembers what is bound so that
 * repeated settings are skipped, so code that changes OpenGL state directly must make drawState
 * forget it.
 */
#include "platform/devices/sdl/graphics/SdlGraphicsDevice.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FilePath.h"
#include "platform/devices/graphics/DeviceMesh.h"
#include "platform/devices/graphics/EffectTechniques.h"
#include "platform/devices/graphics/MeshGeometry.h"
#include "platform/devices/graphics/images/BlockCompression.h"
#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/headless/graphics/BuiltInFont.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"
#include "platform/devices/sdl/SdlLibrary.h"
#include "platform/devices/sdl/graphics/FontFinder.h"
#include "platform/devices/sdl/graphics/GlFont.h"
#include "platform/devices/sdl/graphics/OpenGl.h"
#include "platform/devices/sdl/graphics/SdlAdapters.h"
#include "platform/devices/sdl/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

constexpr int requiredMajorVersion = 3;
constexpr int requiredMinorVersion = 3;

/// The interval that presents a frame at once, without waiting for the display.
constexpr int presentImmediately = int(0x80000000u);

constexpr Color opaqueBlack = {0.0f, 0.0f, 0.0f, 1.0f};

/// The present program draws one triangle that covers the screen, from the numbers of its corners alone.
constexpr GLsizei screenTriangleCorners = 3;

constexpr std::size_t cornersPerFace = std::tuple_size_v<decltype(MeshFace::corners)>;

/// A cursor's pixels are copied from a texture of 32-bit pixels, rows without padding.
constexpr int cursorBitsPerPixel = int(8 * sizeof(Pixel));
constexpr EffectStyle textStyle = {EffectStyle::Blend::Alpha, EffectStyle::Depth::Ignore, EffectStyle::Cull::None,
                                   EffectStyle::Shading::Plain};

// Vertex2D and Vertex3D share one layout: a position, a packed colour and a texture coordinate.
static_assert(sizeof(Vertex2D) == sizeof(Vertex3D) && offsetof(Vertex2D, color) == offsetof(Vertex3D, color) &&
              offsetof(Vertex2D, u) == offsetof(Vertex3D, u));

// These numbers are the attribute locations, 0 to 3, that the vertex arrays feed. The vertex
// shaders must take their inputs at the same ones, so the order matters.
enum VertexAttribute : GLuint
{
    positionAttribute,
    colorAttribute,
    texCoordAttribute,
    normalAttribute
};

// The cast is unchecked: a pass must carry an effect that this kind of device made.
const GlEffect& GetEffect(EffectPass pass)
{
    return static_cast<const GlEffect&>(pass.effect);
}

// While a buffer is bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
void* ToOffset(std::size_t bytes)
{
    return reinterpret_cast<void*>(bytes);
}

// Writes into the vertex array that is bound, and ties each attribute to the buffer that is bound
// to GL_ARRAY_BUFFER at that moment. Both must be bound before the call.
void SetColorVertexLayout()
{
    constexpr GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(positionAttribute);
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, stride, ToOffset(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(colorAttribute);
    // The packed colour lies in memory as blue, green, red, alpha. GL_BGRA puts the channels in
    // order for the shader, and OpenGL accepts it here only with normalised bytes, so that 255
    // arrives as 1.0.
    glVertexAttribPointer(colorAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          ToOffset(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(texCoordAttribute);
    glVertexAttribPointer(texCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride, ToOffset(offsetof(Vertex2D, u)));
}

// The mesh's vertex array and vertex buffer must be bound first, as for the colour layout.
void SetMeshVertexLayout()
{
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(positionAttribute);
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, stride, ToOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(texCoordAttribute);
    glVertexAttribPointer(texCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride, ToOffset(offsetof(MeshVertex, u0)));
    glEnableVertexAttribArray(normalAttribute);
    glVertexAttribPointer(normalAttribute, 3, GL_FLOAT, GL_FALSE, stride, ToOffset(offsetof(MeshVertex, normal)));
    // A mesh has no colours: the attribute keeps its constant white.
    glVertexAttrib4f(colorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
}

GLuint MakeSampler(GLint edges)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    // This filter reads mipmaps, so each texture drawn with the sampler must have every level up
    // to its GL_TEXTURE_MAX_LEVEL. That is why the uploads set that limit: left at OpenGL's
    // default, a texture of one level would be incomplete and sample as black.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edges);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edges);
    return sampler;
}

// A core context has no single string of extensions, so they are asked for one by one.
bool HasExtension(std::string_view name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index))) == name)
            return true;
    }
    return false;
}

/// The compressed format that OpenGL stores a block format in; DXT2 and DXT4 keep their colours multiplied by alpha.
GLenum GetCompressedFormat(SurfaceFormat format)
{
    switch (format)
    {
    case SurfaceFormat::Dxt1:
        return glCompressedRgbaDxt1;
    case SurfaceFormat::Dxt2:
    case SurfaceFormat::Dxt3:
        return glCompressedRgbaDxt3;
    default:
        return glCompressedRgbaDxt5;
    }
}

// The formats whose bytes can go to OpenGL as they are, as blue, green, red and a fourth byte.
bool IsUncompressed(SurfaceFormat format)
{
    return format == SurfaceFormat::A8R8G8B8 || format == SurfaceFormat::X8R8G8B8;
}

/// The indices of the lines or triangles whose corners all name a vertex, whole primitives only.
std::span<const VertexIndex> CheckIndices(std::span<const VertexIndex> indices, int cornerCount, int vertexCount,
                                          std::vector<VertexIndex>& checked)
{
    // A primitive cut short at the end is dropped: of 7 indices for triangles, 7 - 7 % 3 = 6
    // remain.
    const std::size_t wholeCount = indices.size() - indices.size() % cornerCount;
    indices = indices.first(wholeCount);
    // The usual case returns the caller's own indices without a copy. The result therefore points
    // either into the caller's memory or into checked, and must be used before either changes.
    if (indices.empty() || std::ranges::max(indices) < vertexCount)
        return indices;

    // One bad corner drops its whole primitive and no other: with 4 vertices, the triangles 0 1 2
    // and 2 3 9 leave just 0 1 2. An index past the end would otherwise make OpenGL read outside
    // the vertex buffer.
    checked.clear();
    for (std::size_t first = 0; first < indices.size(); first += cornerCount)
    {
        const auto corners = indices.subspan(first, cornerCount);
        if (std::ranges::max(corners) < vertexCount)
            checked.insert(checked.end(), corners.begin(), corners.end());
    }
    return checked;
}

// OpenGL counts rows from the first in memory. The targets keep their top row first, so the top
// edge serves as the y coordinate without being turned over.
void SetScissor(const Rectangle& area)
{
    glScissor(area.left, area.top, area.GetWidth(), area.GetHeight());
}

} // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SdlWindow& window)
    : window(window), adapters(ListSdlAdapters()), fonts(std::make_shared<FreeTypeLibrary>())
{}

SdlGraphicsDevice::~SdlGraphicsDevice()
{
    Release();
}

// The status moves when it is asked for, one step a call: Ready becomes Lost while the window is
// minimised, and Lost becomes NeedsReset once it is back. Reset alone leads from there to Ready. A
// window minimised and restored between two calls loses nothing. Code that reads the status field
// directly sees the result of the latest call.
DeviceStatus SdlGraphicsDevice::GetStatus() const
{
    const bool isMinimized = window.GetState() == WindowState::Minimized;
    if (status == DeviceStatus::Ready && isMinimized)
    {
        status = DeviceStatus::Lost;
        // From here IsUsable refuses each render target made so far, while plain textures and
        // meshes stay usable.
        ++life->targetGeneration;
    }
    else if (status == DeviceStatus::Lost && !isMinimized)
    {
        status = DeviceStatus::NeedsReset;
    }
    return status;
}

bool SdlGraphicsDevice::Create(const DeviceSettings& newSettings)
{
    // Creating anew starts from nothing: objects of the earlier context stay with their holders
    // but no longer draw.
    Release();
    if (!OffersSettings(adapters, newSettings) || !CreateContext())
        return false;
    if (!ApplyDisplayMode(newSettings))
    {
        DestroyContext();
        return false;
    }
    // MakeFrameObjects takes the back buffer's size from the settings, so they are stored before
    // it runs.
    settings = newSettings;
    MakeFrameObjects();
    // The status must be Ready before BeginFrame, whose BindTarget does nothing on a device that
    // is not drawing.
    status = DeviceStatus::Ready;
    BeginFrame();
    return true;
}

bool SdlGraphicsDevice::Reset(const DeviceSettings& newSettings)
{
    // GetStatus brings the field up to date, so the second test can read it directly. A window
    // that is still minimised cannot be reset.
    if (GetStatus() == DeviceStatus::Released || status == DeviceStatus::Lost)
        return false;
    // The tests come before anything is dropped, so a refused reset leaves the back buffer and the
    // stored settings as they were.
    if (!settings.CanResetTo(newSettings) || !OffersSettings(adapters, newSettings) || !ApplyDisplayMode(newSettings))
        return false;

    DropFrameObjects();
    // The generation moves on between dropping the old back buffer and making the new one. The new
    // one is thus stamped with the current generation, and render targets that callers still hold
    // are left behind with an older one.
    ++life->targetGeneration;
    settings = newSettings;
    MakeFrameObjects();
    status = DeviceStatus::Ready;
    BeginFrame();
    return true;
}

void SdlGraphicsDevice::Release()
{
    // Makes a second release harmless, which the destructor and Create count on.
    if (status == DeviceStatus::Released)
        return;
    if (cursor)
    {
        // The default cursor is shown first, so that the one being freed is no longer in use.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(std::exchange(cursor, nullptr));
    }
    SDL_SetWindowFullscreen(window.GetSdlWindow(), 0);
    DestroyContext();
    status = DeviceStatus::Released;
}

bool SdlGraphicsDevice::CreateContext()
{
    // SDL reads the version and profile when it creates the context, so they are set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, requiredMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, requiredMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into a back buffer of our own, which has the depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    context = SDL_GL_CreateContext(window.GetSdlWindow());
    if (!context)
    {
        ReportError("OpenGL %d.%d is not to be had: %s\n", requiredMajorVersion, requiredMinorVersion, GetSdlError());
        return false;
    }
    SDL_GL_MakeCurrent(window.GetSdlWindow(), context);
    // The life is made before the first step that can fail, because DestroyContext marks it as
    // ended. When the programs do not build, the samplers and textures below have no names yet,
    // and deleting the name 0 does nothing.
    life = std::make_shared<GlContextLife>();
    if (!programs.Build())
    {
        DestroyContext();
        return false;
    }

    hasBlockCompression = HasExtension("GL_EXT_texture_compression_s3tc");
    clampSampler = MakeSampler(GL_CLAMP_TO_EDGE);
    wrapSampler = MakeSampler(GL_REPEAT);
    const Pixel white = {Pixel::maxChannel, Pixel::maxChannel, Pixel::maxChannel, Pixel::maxChannel};
    // One white texel, which GetTextureName gives for a missing texture: multiplying by it leaves
    // the vertex colour as it is.
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    // The counterpart for reflections: GetCubeTextureName gives this cube to a lit mesh that has
    // none it can use.
    const Pixel black = {0, 0, 0, Pixel::maxChannel};
    glGenTextures(1, &blackCube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, blackCube);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, 0);
    for (int face = 0; face < TextureDescription::cubeFaceCount; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &black);
    // The scissor test stays on for the context's whole life. glClear obeys it too, so each clear
    // covers the scissor's area and not necessarily the whole target.
    glEnable(GL_SCISSOR_TEST);
    return true;
}

void SdlGraphicsDevice::DestroyContext()
{
    if (!context)
        return;
    // The back buffer and the current target are let go while the context still lives, so that
    // their destructors can delete their names if nobody else holds them.
    DropFrameObjects();
    target.reset();
    programs.Destroy();
    glDeleteSamplers(1, &clampSampler);
    glDeleteSamplers(1, &wrapSampler);
    glDeleteTextures(1, &whiteTexture);
    glDeleteTextures(1, &blackCube);
    clampSampler = wrapSampler = whiteTexture = blackCube = 0;
    // A later context may give out the same numbers again; a remembered name would then pass for
    // one that is already bound.
    drawState = {};

    // What is left of the context's objects goes with it.
    life->isAlive = false;
    // Textures, meshes and effects that callers still hold share the same object, so their
    // destructors see the flag after the device has dropped its own pointer.
    life.reset();
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
}

// Needs a current context, because the swap interval set at the end belongs to it. Create
// therefore calls this after CreateContext.
bool SdlGraphicsDevice::ApplyDisplayMode(const DeviceSettings& newSettings)
{
    SDL_Window* sdlWindow = window.GetSdlWindow();
    if (newSettings.isWindowed)
    {
        SDL_SetWindowFullscreen(sdlWindow, 0);
    }
    else
    {
        const SDL_DisplayMode wanted = {SDL_PIXELFORMAT_RGB888, newSettings.backBufferSize.width,
                                        newSettings.backBufferSize.height, newSettings.refreshRate, nullptr};
        SDL_DisplayMode closest;
        // SDL finds no mode when every mode of the display is smaller than the one wanted; the
        // settings are then refused.
        if (!SDL_GetClosestDisplayMode(newSettings.adapterOrdinal, &wanted, &closest) ||
            SDL_SetWindowDisplayMode(sdlWindow, &closest) != 0)
            return false;
        // Without a window manager nothing makes the window as large as the screen that it fills: place and size it.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(newSettings.adapterOrdinal, &display) == 0)
        {
            SDL_SetWindowPosition(sdlWindow, display.x, display.y);
            SDL_SetWindowSize(sdlWindow, display.w, display.h);
        }
        // A desktop that changes no modes still gives the whole screen, which shows the back buffer scaled.
        if (SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) != 0 &&
            SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            return false;
    }
    // Both the device's own switch and the settings must agree to wait. An interval of 1 holds
    // each swap for the display's next refresh; 0 swaps at once.
    const bool waitsForDisplay = isVerticalSyncOn && newSettings.presentationInterval != presentImmediately;
    SDL_GL_SetSwapInterval(waitsForDisplay ? 1 : 0);
    return true;
}

void SdlGraphicsDevice::MakeFrameObjects()
{
    for (int kind = 0; kind < GlPrograms::kindCount; ++kind)
    {
        StreamBuffers& buffers = streams[kind];
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertexBuffer);
        glGenBuffers(1, &buffers.indexBuffer);
        glBindVertexArray(buffers.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
        // A vertex array remembers its index buffer and its attributes' buffers. Binding the
        // vertex array later brings them all back, which is why Upload never binds an index
        // buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
        SetColorVertexLayout();
    }
    // With no vertex array bound, a later change of index buffer cannot alter the last one made.
    glBindVertexArray(0);

    backBuffer = std::make_shared<GlTextureObjects>(life, TextureDescription{.size = settings.backBufferSize});
    MakeRenderTarget(*backBuffer, settings.backBufferSize);
}

void SdlGraphicsDevice::DropFrameObjects()
{
    for (StreamBuffers& buffers : streams)
    {
        glDeleteVertexArrays(1, &buffers.vertexArray);
        glDeleteBuffers(1, &buffers.vertexBuffer);
        glDeleteBuffers(1, &buffers.indexBuffer);
        // Zeroed names make a second drop harmless, as when DestroyContext runs after the programs
        // failed to build.
        buffers = {};
    }
    backBuffer.reset();
    // OpenGL may give the deleted names to new objects, so what was remembered as bound no longer
    // holds.
    drawState = {};
}

// Fills the texture name that the constructor made and adds a depth buffer of the same size. Once
// frameBuffer is set, IsRenderTarget answers true and the generation begins to count in IsUsable.
// False means that the driver refuses the combination; whoever holds the objects frees them.
bool SdlGraphicsDevice::MakeRenderTarget(GlTextureObjects& objects, Size size)
{
    glBindTexture(GL_TEXTURE_2D, objects.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &objects.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, objects.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glGenFramebuffers(1, &objects.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, objects.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, objects.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, objects.depthBuffer);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The texture was bound here without drawState knowing, and the frame buffer took the place of
    // the current target's. Both are put right before returning. On a device that is not ready
    // BindTarget does nothing, and the BeginFrame that follows binds instead.
    ForgetTextureBindings();
    BindTarget();
    return isComplete;
}

std::unique_ptr<DeviceTexture> SdlGraphicsDevice::CreateTexture(StringView, Image image)
{
    // A lost device still has its context, so plain textures can be made at any time between
    // Create and Release.
    if (status == DeviceStatus::Released)
        return nullptr;
    auto objects = std::make_shared<GlTextureObjects>(life, image.GetDescription());
    UploadImage(*objects, image);
    return std::make_unique<GlTexture>(std::move(objects));
}

/// The effect styles sample every texture as a flat image, as the headless painter does: a cube by its first face and
/// a volume by its first slice. Those are what is uploaded, and a cube's largest faces besides, which lit meshes
/// reflect.
void SdlGraphicsDevice::UploadImage(GlTextureObjects& objects, const Image& image)
{
    const TextureDescription& description = image.GetDescription();
    if (description.kind == TextureKind::Cube)
        UploadCube(objects, image);
    glBindTexture(GL_TEXTURE_2D, objects.texture);
    // The limit is the number of the last level: an image of 8 levels has levels 0 to 7.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, description.levelCount - 1);
    // The fourth byte of this format carries no alpha and may hold anything, so sampling is told
    // to read 1 instead.
    if (description.format == SurfaceFormat::X8R8G8B8)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    for (int level = 0; level < description.levelCount; ++level)
        UploadLevel(image, level);
    ForgetTextureBindings();
}

// Each face is decoded to 32-bit pixels, whatever the image's format, and only its largest level
// is kept. The face targets are consecutive numbers in the order +X, -X, +Y, -Y, +Z, -Z, so the
// image's faces must come in that order.
void SdlGraphicsDevice::UploadCube(GlTextureObjects& objects, const Image& image)
{
    const Size size = image.GetDescription().size;
    glGenTextures(1, &objects.cubeTexture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, objects.cubeTexture);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, 0);
    for (int face = 0; face < TextureDescription::cubeFaceCount; ++face)
    {
        const Bitmap bitmap = image.Decode(0, face);
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    }
}

void SdlGraphicsDevice::UploadLevel(const Image& image, int level)
{
    const TextureDescription& description = image.GetDescription();
    const Size size = description.GetLevelSize(level);
    // Compressed blocks go up as they are when the driver can read them. Without the extension
    // they fall through to the last branch, which decodes them and takes four bytes a pixel
    // instead.
    if (IsBlockCompressed(description.format) && hasBlockCompression)
    {
        const auto bytes = image.GetLayerBytes(level, 0);
        glCompressedTexImage2D(GL_TEXTURE_2D, level, GetCompressedFormat(description.format), size.width, size.height,
                               0, GLsizei(bytes.size()), bytes.data());
    }
    else if (IsUncompressed(description.format))
    {
        // Rows of four-byte pixels meet OpenGL's default row alignment of 4 at any width, so no
        // unpack setting is needed.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     image.GetLayerBytes(level, 0).data());
    }
    else
    {
        const Bitmap bitmap = image.Decode(level, 0);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     bitmap.GetPixels().data());
    }
}

std::unique_ptr<DeviceTexture> SdlGraphicsDevice::CreateRenderTarget(StringView, Size size)
{
    // Stricter than CreateTexture: a render target made while the device is lost would be dropped
    // by the reset that must follow.
    if (status != DeviceStatus::Ready || !IsSurfaceSize(size))
        return nullptr;
    auto objects = std::make_shared<GlTextureObjects>(life, TextureDescription{.size = size});
    if (!MakeRenderTarget(*objects, size))
        return nullptr;
    return std::make_unique<GlTexture>(std::move(objects));
}

std::unique_ptr<DeviceFont> SdlGraphicsDevice::CreateFont(StringView typeface, int height)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    // A height of zero or less asks for the default height, and a larger one than the maximum is
    // cut down to it.
    const int fontHeight = height > 0 ? std::min(height, BuiltInFont::maxHeight) : BuiltInFont::defaultHeight;
    const std::string path = FindTypefaceFile(typeface);
    std::unique_ptr<GlFont> font = path.empty() ? nullptr : GlFont::Open(fonts, life, path, fontHeight);
    // The set of typefaces remembers each failure, and emplace tells whether the name is new. A
    // typeface asked for again returns null again but is reported once.
    if (!font && unreadTypefaces.emplace(typeface).second)
        ReportError("The typeface '%s' is not to be had, nor a font to stand in for it; its text is not drawn.\n",
                    typeface);
    return font;
}

std::unique_ptr<DeviceEffect> SdlGraphicsDevice::CreateEffect(StringView path, bool)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    auto techniqueNames = ReadTechniqueNames(path);
    if (!techniqueNames)
        return nullptr;
    // The file name alone, without its folder, chooses the effect's style.
    return std::make_unique<GlEffect>(life, GetFileNameWithExtension(path), std::move(*techniqueNames));
}

std::unique_ptr<DeviceMesh> SdlGraphicsDevice::CreateMesh(StringView, std::span<const MeshVertex> vertices,
                                                          std::span<const MeshFace> faces, bool hasValidTangents)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    const MeshGeometry geometry = MeshGeometry::Build(vertices, faces, hasValidTangents);
    std::vector<VertexIndex> indices;
    indices.reserve(geometry.faces.size() * cornersPerFace);
    // The corners are laid out face after face, so face n begins at index 3n. DrawMesh finds the
    // start of a range by that rule.
    for (const MeshFace& face : geometry.faces)
        indices.insert(indices.end(), face.corners.begin(), face.corners.end());

    auto mesh = std::make_unique<GlMesh>(life, geometry.ranges, int(geometry.faces.size()));
    // The vertex array is bound before the index buffer and the layout are set, since it is what
    // records them; DrawMesh then binds nothing else.
    glBindVertexArray(mesh->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(geometry.vertices.size() * sizeof(MeshVertex)), geometry.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(VertexIndex)), indices.data(),
                 GL_STATIC_DRAW);
    SetMeshVertexLayout();
    glBindVertexArray(0);
    return mesh;
}

bool SdlGraphicsDevice::AddTypeface(StringView path)
{
    return AddTypefaceFile(path);
}

// The frame number rises before the target is set, so that BindTarget finds the back buffer last
// cleared in an older frame and clears it. Other render targets are cleared when they are first
// bound or sampled in the frame.
void SdlGraphicsDevice::BeginFrame()
{
    counts = {};
    ++frameNumber;
    SetRenderTarget(nullptr);
}

void SdlGraphicsDevice::Finish()
{
    if (GetStatus() == DeviceStatus::Ready)
        glFinish();
}

void SdlGraphicsDevice::Present()
{
    if (GetStatus() != DeviceStatus::Ready)
        return;

    Size drawableSize;
    SDL_GL_GetDrawableSize(window.GetSdlWindow(), &drawableSize.width, &drawableSize.height);
    // Frame buffer 0 is the window itself. Its size may differ from the back buffer's, which is
    // then stretched over it by the sampler's linear filter.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.width, drawableSize.height);
    SetScissor(Rectangle::FromPositionAndSize({}, drawableSize));
    UseStyle({EffectStyle::Blend::Opaque, EffectStyle::Depth::Ignore, EffectStyle::Cull::None});
    UseProgram(programs.GetPresent());
    // A gamma of zero or less is replaced by 1, so the shader never receives one.
    glUniform1f(programs.GetPresent().uniforms.gamma, gamma > 0.0f ? gamma : 1.0f);
    UseTexture(0, backBuffer->texture, clampSampler);
    // The triangle reads nothing from the buffers, but a core context does not draw without a
    // vertex array bound.
    glBindVertexArray(streams[0].vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, screenTriangleCorners);
    SDL_GL_SwapWindow(window.GetSdlWindow());

    // The copy is taken after the drawing above, so the state changes of presenting count in the
    // frame that they show.
    presentedCounts = counts;
    // Returns from the window to the current target, with its viewport and scissor, so that
    // drawing may go on after a Present.
    BindTarget();
}

bool SdlGraphicsDevice::SaveScreenshot(StringView path)
{
    if (status == DeviceStatus::Ready)
        return SaveScreenshotFile(path, ReadBackBuffer());
    ReportError("Failed to save the screenshot '%s': the graphics device is not ready.\n", path);
    return false;
}

Bitmap SdlGraphicsDevice::ReadBackBuffer()
{
    Bitmap bitmap(settings.backBufferSize);
    if (status != DeviceStatus::Ready)
        return bitmap;
    // The back buffer keeps its top row first, so its rows land in the bitmap in the right order.
    // On a device that is not ready the bitmap is returned without being read into.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer->frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, bitmap.GetSize().width, bitmap.GetSize().height, GL_BGRA, GL_UNSIGNED_BYTE,
                 bitmap.GetPixels().data());
    BindTarget();
    return bitmap;
}

// Null stands for the back buffer. The viewport goes back to the whole target, so a viewport must
// be set after the target and not before. Sharing the objects keeps a target alive when its
// texture is destroyed while still set.
void SdlGraphicsDevice::SetRenderTarget(const DeviceTexture* texture)
{
    target = GlTexture::Share(texture);
    assert(!(target && !target->IsRenderTarget()) && "Only a render target can be drawn into.");
    const Size size = texture ? texture->GetDescription().size : settings.backBufferSize;
    viewport = {.area = Rectangle::FromPositionAndSize({}, size)};
    BindTarget();
}

void SdlGraphicsDevice::SetViewport(const Viewport& newViewport)
{
    viewport = newViewport;
    BindTarget();
}

bool SdlGraphicsDevice::IsDrawing() const
{
    // A window minimised since the last frame began draws nothing more.
    if (GetStatus() != DeviceStatus::Ready || viewport.area.GetWidth() <= 0 || viewport.area.GetHeight() <= 0)
        return false;
    // A target that a reset or a lost device dropped stops drawing altogether; its draws do not
    // land in the back buffer instead.
    return target ? target->IsRenderTarget() && target->IsUsable(life.get()) : backBuffer != nullptr;
}

/// Binds the target with the viewport, and the scissor that keeps drawing inside it.
void SdlGraphicsDevice::BindTarget()
{
    if (!IsDrawing())
        return;
    const GlTextureObjects& objects = target ? *target : *backBuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, objects.frameBuffer);
    // Clearing waits until a target is first bound in a frame. It comes before the viewport and
    // scissor are set because it widens the scissor to the whole target.
    if (objects.clearedFrame != frameNumber)
        ClearTargetForFrame(objects);
    const Rectangle& area = viewport.area;
    glViewport(area.left, area.top, area.GetWidth(), area.GetHeight());
    glDepthRange(viewport.minDepth, viewport.maxDepth);
    SetScissor(area);
}

/// What was drawn into a target in an earlier frame does not show in this one.
void SdlGraphicsDevice::ClearTargetForFrame(const GlTextureObjects& objects)
{
    objects.clearedFrame = frameNumber;
    // Without this the clear would stop at the scissor of an earlier viewport and leave old pixels
    // outside it. The target must already be bound, and the caller sets the scissor again
    // afterwards.
    SetScissor(Rectangle::FromPositionAndSize({}, objects.description.size));
    ClearBuffers(opaqueBlack);
}

/// The depth to its farthest, and the colour when one is given.
void SdlGraphicsDevice::ClearBuffers(std::optional<Color> color)
{
    GLbitfield buffers = GL_DEPTH_BUFFER_BIT;
    if (color)
    {
        glClearColor(color->red, color->green, color->blue, color->alpha);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // Writing depth is part of the effects' state, which the next draw sets anew.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(buffers);
    // Forgetting the depth state makes the next UseStyle set it again. Otherwise a style that
    // tests depth without writing it could pass for already set, and would draw with the writing
    // turned on above.
    drawState.depth.reset();
}

void SdlGraphicsDevice::Clear(std::optional<Color> color)
{
    // The scissor limits this to the viewport: with a viewport of the left half, the right half
    // keeps its picture and depth.
    if (IsDrawing())
        ClearBuffers(color);
}

bool SdlGraphicsDevice::CanDraw(EffectPass pass) const
{
    // An effect has one pass or none, so index 0 is the highest that can draw. An effect made
    // before the context was created anew has another life and is refused.
    return IsDrawing() && pass.index < GetEffect(pass).GetPassCount() && GetEffect(pass).GetLife() == life;
}

// glUniform calls write to the program in use, so this comes before any uniform is set. A program
// already in use is neither set nor counted again.
void SdlGraphicsDevice::UseProgram(const GlProgram& program)
{
    if (drawState.program == program.name)
        return;
    glUseProgram(program.name);
    drawState.program = program.name;
    ++counts.stateChanges;
}

// Blend, depth and cull are compared one by one, so a style that differs in one part costs one
// state change.
void SdlGraphicsDevice::UseStyle(const EffectStyle& style)
{
    using Blend = EffectStyle::Blend;
    using Depth = EffectStyle::Depth;
    if (drawState.blend != style.blend)
    {
        drawState.blend = style.blend;
        ++counts.stateChanges;
        if (style.blend == Blend::Opaque)
        {
            glDisable(GL_BLEND);
        }
        else
        {
            // Colour 0.8 with alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5 when blended by alpha, and
            // 0.2 + 0.4 = 0.6 when added. Alpha has factors of its own: two layers of 0.5 by alpha
            // leave 0.5 + 0.5 * 0.5 = 0.75 in the target.
            glEnable(GL_BLEND);
            // The alpha of the target gathers coverage as the headless painter's does.
            if (style.blend == Blend::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
        }
    }
    if (drawState.depth != style.depth)
    {
        drawState.depth = style.depth;
        ++counts.stateChanges;
        if (style.depth == Depth::Ignore)
        {
            // With the test off OpenGL writes no depth either, so the depth mask need not be
            // touched.
            glDisable(GL_DEPTH_TEST);
        }
        else
        {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so geometry drawn a second time at the same place still shows.
            glDepthFunc(GL_LEQUAL);
            glDepthMask(style.depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
        }
    }
    if (drawState.cull != style.cull)
    {
        drawState.cull = style.cull;
        ++counts.stateChanges;
        if (style.cull == EffectStyle::Cull::None)
        {
            glDisable(GL_CULL_FACE);
        }
        else
        {
            // Fronts run clockwise on the screen; the targets keep their top row first, which turns that over.
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CCW);
            glCullFace(GL_BACK);
        }
    }
}

// Texture and sampler are remembered as a pair for each unit, since the same texture may be wanted
// clamped in one draw and repeated in the next. Sampler 0 leaves the texture to its own filter and
// edges.
void SdlGraphicsDevice::UseTexture(int unit, std::uint32_t texture, std::uint32_t sampler)
{
    if (drawState.textures[unit] == texture && drawState.samplers[unit] == sampler)
        return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, sampler);
    // Unit 0 is made active again because uploads bind to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    drawState.textures[unit] = texture;
    drawState.samplers[unit] = sampler;
    ++counts.stateChanges;
}

// UseTexture does the same for flat images. The cube has a unit to itself, so the name remembered
// there belongs to a cube and is not mistaken for a flat texture.
void SdlGraphicsDevice::UseReflectionCube(std::uint32_t cube)
{
    if (drawState.textures[GlPrograms::reflectionUnit] == cube &&
        drawState.samplers[GlPrograms::reflectionUnit] == clampSampler)
        return;
    glActiveTexture(GL_TEXTURE0 + GlPrograms::reflectionUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
    glBindSampler(GlPrograms::reflectionUnit, clampSampler);
    glActiveTexture(GL_TEXTURE0);
    drawState.textures[GlPrograms::reflectionUnit] = cube;
    drawState.samplers[GlPrograms::reflectionUnit] = clampSampler;
    ++counts.stateChanges;
}

std::uint32_t SdlGraphicsDevice::GetCubeTextureName(const SharedTextureObjects& texture) const
{
    // An ordinary texture set as the reflection has no cube and also gives the black one.
    if (!texture || !texture->IsUsable(life.get()) || !texture->cubeTexture)
        return blackCube;
    return texture->cubeTexture;
}

// To be called after any code that binds a texture without UseTexture or UseReflectionCube;
// otherwise a later draw could skip a binding that it needs.
void SdlGraphicsDevice::ForgetTextureBindings()
{
    drawState.textures = DrawState().textures;
    drawState.samplers = DrawState().samplers;
}

/// White for none, and for a texture of another context or a render target that a reset dropped. A render target that
/// nothing has drawn into in this frame is black.
std::uint32_t SdlGraphicsDevice::GetTextureName(const SharedTextureObjects& texture)
{
    if (!texture || !texture->IsUsable(life.get()))
        return whiteTexture;
    if (texture->IsRenderTarget() && texture->clearedFrame != frameNumber)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, texture->frameBuffer);
        ClearTargetForFrame(*texture);
        BindTarget();
    }
    return texture->texture;
}

// Many effects share one program, and their values stay in the effect, so all of them are sent
// again at each draw. One list serves each program: a uniform that a program lacks has the
// location -1, which OpenGL ignores.
void SdlGraphicsDevice::UseEffect(const GlEffect& effect, GlVertexKind kind)
{
    const EffectStyle& style = effect.GetStyle();
    const GlProgram& program = programs.Get(kind, style.shading);
    UseProgram(program);
    UseStyle(style);

    const EffectValues& values = effect.GetValues();
    const GlUniforms& uniforms = program.uniforms;
    const auto setMatrix = [](int location, const Matrix44& matrix) {
        glUniformMatrix4fv(location, 1, GL_FALSE, matrix[0].data());
    };
    const auto setColor = [](int location, const Color& color) {
        glUniform4f(location, color.red, color.green, color.blue, color.alpha);
    };
    setMatrix(uniforms.viewProjection, values.matrices[EffectParameter::ViewProjection]);
    setMatrix(uniforms.world, values.matrices[EffectParameter::World]);
    setColor(uniforms.tint, values.colors[EffectParameter::Tint]);
    const auto setVector = [](int location, const Vector3& vector) {
        glUniform3f(location, vector.x, vector.y, vector.z);
    };
    setColor(uniforms.materialDiffuse, values.colors[EffectParameter::MaterialDiffuse]);
    setColor(uniforms.materialEmissive, values.colors[EffectParameter::MaterialEmissive]);
    setColor(uniforms.materialSpecular, values.colors[EffectParameter::MaterialSpecular]);
    glUniform1f(uniforms.glossiness, values.floats[EffectParameter::MaterialGlossiness]);
    setColor(uniforms.lightDiffuseLite, values.colors[EffectParameter::LightDiffuseLite]);
    setColor(uniforms.lightDiffuseDark, values.colors[EffectParameter::LightDiffuseDark]);
    setColor(uniforms.lightAmbientLite, values.colors[EffectParameter::LightAmbientLite]);
    setColor(uniforms.lightAmbientDark, values.colors[EffectParameter::LightAmbientDark]);
    setColor(uniforms.lightSpecular, values.colors[EffectParameter::LightSpecular]);
    setColor(uniforms.teamColor, values.colors[EffectParameter::TeamColor]);
    setVector(uniforms.lightPosition, values.vectors[EffectParameter::LightPosition]);
    setVector(uniforms.cameraPosition, values.vectors[EffectParameter::CameraPosition]);
    glUniform1f(uniforms.shadow, values.floats[EffectParameter::Shadow]);
    glUniform1i(uniforms.isOpaque, style.blend == EffectStyle::Blend::Opaque);
    SetViewportUniform(uniforms.viewportArea);

    // Flat draws read a texture up to its edges; the world repeats it.
    const std::uint32_t sampler = kind == GlVertexKind::Pixels ? clampSampler : wrapSampler;
    const GlEffect::Textures& textures = effect.GetTextures();
    // Finding the name may clear a render target that nothing has touched in this frame, which
    // binds another frame buffer for a moment. It therefore happens before the caller uploads and
    // draws.
    UseTexture(0, GetTextureName(textures[EffectParameter::DiffuseTexture]), sampler);
    if (style.shading == EffectStyle::Shading::TwoTextures)
        UseTexture(1, GetTextureName(textures[EffectParameter::SecondTexture]), sampler);
    if (style.shading == EffectStyle::Shading::Lit)
        UseReflectionCube(GetCubeTextureName(textures[EffectParameter::ReflectionTexture]));
}

/// The programs that draw in pixels place them in the viewport's area.
void SdlGraphicsDevice::SetViewportUniform(int location) const
{
    const Rectangle& area = viewport.area;
    glUniform4f(location, float(area.left), float(area.top), float(area.GetWidth()), float(area.GetHeight()));
}

void SdlGraphicsDevice::Upload(const StreamBuffers& buffers, const void* vertices, std::size_t vertexBytes,
                               std::span<const VertexIndex> indices)
{
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    // A new store each time: the draw before may still be reading the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STREAM_DRAW);
    // The indices go to the index buffer that the vertex array above remembers. A draw without
    // indices leaves the old ones there, as it does not read them.
    if (!indices.empty())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

template<class Vertex>
void SdlGraphicsDevice::DrawVertices(EffectPass pass, GlVertexKind kind, PrimitiveKind primitiveKind,
                                     std::span<const Vertex> vertices, std::span<const VertexIndex> allIndices)
{
    if (!CanDraw(pass) || vertices.empty())
        return;
    const int cornerCount = GetCornerCount(primitiveKind);
    const auto indices = CheckIndices(allIndices, cornerCount, int(vertices.size()), checkedIndices);
    // The caller's list, not the checked one, decides how to draw; otherwise a list whose
    // primitives were all rejected would turn into a draw of the plain vertices. Without indices,
    // 8 vertices make two triangles, 8 - 8 % 3 = 6, and the last two are not drawn.
    const GLsizei count =
        allIndices.empty() ? GLsizei(vertices.size() - vertices.size() % cornerCount) : GLsizei(indices.size());
    if (count == 0)
        return;

    UseEffect(GetEffect(pass), kind);
    Upload(streams[int(kind)], vertices.data(), vertices.size_bytes(), indices);
    const GLenum mode = primitiveKind == PrimitiveKind::Lines ? GL_LINES : GL_TRIANGLES;
    if (allIndices.empty())
        glDrawArrays(mode, 0, count);
    else
        glDrawElements(mode, count, GL_UNSIGNED_SHORT, nullptr);
    ++counts.draws;
}

void SdlGraphicsDevice::Draw2D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex2D> vertices,
                               std::span<const VertexIndex> indices)
{
    DrawVertices(pass, GlVertexKind::Pixels, kind, vertices, indices);
}

void SdlGraphicsDevice::Draw3D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex3D> vertices,
                               std::span<const VertexIndex> indices)
{
    DrawVertices(pass, GlVertexKind::World, kind, vertices, indices);
}

void SdlGraphicsDevice::DrawMesh(EffectPass pass, const DeviceMesh& deviceMesh, const MeshRange& range)
{
    const auto& mesh = static_cast<const GlMesh&>(deviceMesh);
    // A range that reaches past the mesh is refused as a whole rather than shortened. With 12
    // faces, first face 10 and a count of 3 draws nothing, as 10 + 3 > 12.
    if (!CanDraw(pass) || !mesh.IsUsable(life.get()) || range.firstFace < 0 || range.faceCount <= 0 ||
        range.firstFace + range.faceCount > mesh.GetFaceCount())
        return;

    UseEffect(GetEffect(pass), GlVertexKind::MeshSpace);
    glBindVertexArray(mesh.vertexArray);
    constexpr std::size_t faceBytes = cornersPerFace * sizeof(VertexIndex);
    // Counts are in indices and the start is in bytes. A range of 4 faces from face 10 draws 12
    // indices from byte 10 * 3 * 2 = 60.
    glDrawElements(GL_TRIANGLES, GLsizei(range.faceCount * cornersPerFace), GL_UNSIGNED_SHORT,
                   ToOffset(range.firstFace * faceBytes));
    ++counts.draws;
}

void SdlGraphicsDevice::DrawText(const DeviceFont& deviceFont, StringView text, Point topLeft, const Color& color,
                                 std::optional<Rectangle> clipArea)
{
    if (!IsDrawing() || text.empty())
        return;
    // Laying out text and uploading the atlas both need a font that may change, though the
    // interface passes it as const.
    auto& font = const_cast<GlFont&>(static_cast<const GlFont&>(deviceFont));
    glyphVertices.clear();
    font.AppendGlyphs(text, topLeft, color.ToPacked(), glyphVertices);
    const std::uint32_t atlas = font.UploadAtlas(life.get());
    // UploadAtlas has no access to drawState, so whatever it binds must be taken as unknown.
    ForgetTextureBindings();
    // A clip area can narrow the viewport but not reach beyond it: a viewport from 0 to 800 and a
    // clip from 700 to 900 leave 700 to 800.
    const Rectangle area = GetOverlap(viewport.area, clipArea.value_or(viewport.area));
    if (glyphVertices.empty() || !atlas || area.GetWidth() <= 0 || area.GetHeight() <= 0)
        return;

    const GlProgram& program = programs.Get(GlVertexKind::Pixels, EffectStyle::Shading::Plain);
    UseProgram(program);
    UseStyle(textStyle);
    // Glyphs are placed by the viewport's area, not the clipped one, so clipping cuts the text
    // without moving it.
    SetViewportUniform(program.uniforms.viewportArea);
    // Effects share this program and leave their tint in it. White lets the colour packed into the
    // glyphs' vertices through unchanged.
    glUniform4f(program.uniforms.tint, 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1i(program.uniforms.isOpaque, GL_FALSE);
    // The atlas samples itself texel for texel, by its own filter rather than a sampler's.
    UseTexture(0, atlas, 0);

    SetScissor(area);
    Upload(streams[int(GlVertexKind::Pixels)], glyphVertices.data(), glyphVertices.size() * sizeof(Vertex2D), {});
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(glyphVertices.size()));
    // Other draws do not set the scissor and expect it to match the viewport.
    SetScissor(viewport.area);
    ++counts.draws;
}

void SdlGraphicsDevice::SetCursorImage(const DeviceTexture* image, Point hotSpot)
{
    SDL_Cursor* previous = std::exchange(cursor, nullptr);
    const SharedTextureObjects objects = GlTexture::Share(image);
    // After a release life is null, which matches no texture, so the default cursor is chosen
    // without touching OpenGL.
    if (objects && objects->IsUsable(life.get()))
    {
        const Size size = objects->description.size;
        Bitmap pixels(size);
        glBindTexture(GL_TEXTURE_2D, objects->texture);
        // The pixels are read back from OpenGL, which also unpacks a compressed texture.
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.GetPixels().data());
        ForgetTextureBindings();
        // The surface borrows the bitmap's memory, so the bitmap must outlive it. Its rows are
        // width * 4 bytes, 128 for a width of 32. The cursor keeps its own copy, so both may go
        // once it is made.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.GetPixels().data(), size.width, size.height, cursorBitsPerPixel,
                                               size.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888);
        if (surface)
        {
            cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
            SDL_FreeSurface(surface);
        }
    }
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    // The old cursor is freed after another has taken its place, so the one on the screen is never
    // the one being freed.
    if (previous)
        SDL_FreeCursor(previous);
}

void SdlGraphicsDevice::SetCursorVisible(bool isVisible)
{
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace Velk
