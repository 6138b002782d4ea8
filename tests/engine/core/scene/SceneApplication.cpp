/*
 * Draws a planet, its moon and a comet through the engine's mesh, particle, texture and font
 * systems. Initialize loads what Render needs and ties particle simulations to the places set in
 * the constructor; Shutdown lets go of it again. Update only adds time to the particle system and
 * calls the script, while Render brings the particles up to date and then paints in layers:
 * backdrop, bodies, particles, caption. Bodies and particles use the same projection, so they line
 * up on the screen.
 */
#include "tests/engine/core/scene/SceneApplication.h"

#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/input/InputState.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/StringSystem.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/particles/ParticleSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

constexpr float tickTime = 0.01f;
constexpr Vector3 sunPosition = {-80000.0f, 36000.0f, -47000.0f};

/// Takes the camera's space to the device's.
Matrix44 MakeProjection(const Rectangle& screen)
{
    // The focal length over half the screen's height. Across, it is divided by the aspect: at 960
    // by 540 that gives 3.333 / 1.778 = 1.875, which is 900 / 480, so shapes keep their
    // proportions when the mode changes.
    constexpr float zoom = 900.0f / 270.0f;
    constexpr float nearest = 100.0f;
    constexpr float farthest = 5000.0f;
    // Maps a depth of 100 to 0 and one of 5000 to 1 after the division by w, which is the depth
    // itself: (5000 - 100) x (5000 / 4900) / 5000 = 1.
    constexpr float depthScale = farthest / (farthest - nearest);

    const float aspect = float(screen.GetWidth()) / float(screen.GetHeight());
    return {{{{zoom / aspect, 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, depthScale, 1}, {0, 0, -nearest * depthScale, 0}}}};
}

void DrawCaption(const Rectangle& screen, std::u16string_view subtitle)
{
    const Rectangle title = {44, screen.bottom - 92, screen.right, screen.bottom - 56};
    const Rectangle line = {title.left, title.bottom, title.right, title.bottom + 22};

    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D);
    batch.AddRectangle(Color::FromPacked(0xFF4FB8F0), {28, title.top + 4, 32, line.bottom - 2});
    batch.Stop();

    const FontSystem& fonts = FontSystem::Get();
    const TextFormat format = Font::GetLeftCenteredTextFormat();
    fonts.GetFont(FontId::WindowTitle)
        .DrawText(StringSystem::Get().GetString(u"IDS_TITLE"), title, NamedColor::White, format);
    fonts.GetFont(FontId::Label).DrawText(subtitle, line, Color::FromPacked(0xFFA9C4DE), format);
}

} // namespace

void SceneApplication::Place::Set(const Vector3& position, const Vector3& forward)
{
    basis.SetFromPositionAndDirection(GalaxyPosition().Add(position), forward.GetDirection(), Vector3::UnitX());
}

SceneApplication::SceneApplication()
{
    // The camera keeps its default basis. At 960 by 540 the planet's middle lands on x = 480 + 100
    // x 900 / 1000 = 570, y = 270, and the comet on about (95, 81). SceneTest reads those pixels,
    // so a body that moves takes its test with it.
    planet.Set({100.0f, 0.0f, 1000.0f}, {-0.29f, 0.91f, -0.28f});
    moon.Set({-250.0f, -40.0f, 760.0f}, Vector3::UnitY());
    comet.Set({-470.0f, 230.0f, 1100.0f}, {1.0f, 0.2f, 0.0f});
}

bool SceneApplication::Initialize()
{
    planetMesh = MeshSystem::Get().FindOrLoadMesh(u"Planet");
    moonMesh = MeshSystem::Get().FindOrLoadMesh(u"Moon");
    nebula = TextureSystem::Get().FindOrLoadTexture(u"Nebula");

    ParticleSystem& particles = ParticleSystem::Get();
    particles.Initialize();
    particles.CreateSimulation(ParticleSimulationDefinitionRef(u"Sky"), camera);
    particles.CreateSimulation(ParticleSimulationDefinitionRef(u"Rings"), planet);
    particles.CreateSimulation(ParticleSimulationDefinitionRef(u"Comet"), comet);

    MusicSystem::Get().LoadMusicData();
    MusicSystem::Get().SetAllowMusic(true);
    SoundSystem::Get().PlaySound(u"Hum");
    // DrawBodies dereferences both meshes, so they decide the result; the nebula does not.
    return planetMesh && moonMesh;
}

void SceneApplication::Shutdown()
{
    ParticleSystem::Get().Shutdown();
    ParticleSystem::Get().ReleaseAllDefinitions();
    // In SceneTest this object outlives the main loop that runs it, so references left to the
    // destructor would be held past the loop's end.
    nebula.reset();
    moonMesh.reset();
    planetMesh.reset();
}

void SceneApplication::Update()
{
    ParticleSystem::Get().AddPendingTime(tickTime);
    // The script must be set before the first update, as calling an empty std::function throws.
    script(++updateCount);
}

void SceneApplication::Render(bool /*isImmediateFrame*/)
{
    InputListener nobody;
    InputState::Get().Update(nobody);
    ParticleSystem::Get().UpdateAll();

    const D3D9Device& device = D3D9Device::Get();
    const Rectangle screen = Rectangle::FromPositionAndSize({}, device.GetBackBufferSize());
    device.GetGraphics()->Clear(NamedColor::Black);
    DrawBackdrop(screen);
    DrawBodies(screen);

    Prim3D::Get().SetViewProjection(MakeProjection(screen));
    // Comes after the bodies, so that blended particles have something to blend with.
    ParticleSystem::Get().RenderAll(camera.basis);
    DrawCaption(screen, subtitle);
}

void SceneApplication::DrawBackdrop(const Rectangle& screen) const
{
    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D, nebula.get());
    batch.AddRectangle(NamedColor::White, screen);
    batch.Stop();
}

void SceneApplication::DrawBodies(const Rectangle& screen) const
{
    PipelineEffect& effect = PipelineEffectSystem::Get().GetEffect(PipelineEffectId::Planet);
    const auto draw = [&](Mesh& mesh, const Place& place) {
        // Takes out the camera's position but not its rotation. The projection alone can then
        // serve as the view projection, which holds as long as the camera looks along z.
        effect.SetMatrix(EffectParameter::World, place.basis.GetRelativeMatrix(camera.basis.position));
        mesh.Draw(effect);
    };

    effect.Begin();
    effect.SetMatrix(EffectParameter::ViewProjection, MakeProjection(screen));
    effect.SetVector(EffectParameter::LightPosition, sunPosition);
    draw(*planetMesh, planet);
    draw(*moonMesh, moon);
    effect.End();
}

} // namespace Velk
