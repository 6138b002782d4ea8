#pragma once

#include "engine/core/Core.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/media/meshes/MeshRef.h"
#include "engine/media/textures/TextureRef.h"
#include "game/particles/ParticleSimulationController.h"

#include <functional>
#include <optional>
#include <string>

namespace Velk
{

/// A small application, built as the game is: a ringed planet, its moon and a comet, with a caption, a hum and music.
/// The camera stands at the origin and looks along z, with a focal length of 900 pixels on a screen 540 high.
class SceneApplication final : public Core::Functor
{
public:
    SceneApplication();

    bool Initialize() override;
    void Shutdown() override;
    void Update() override;
    void Render(bool isImmediateFrame) override;

    /// Is told of each update, the first of which is 1.
    std::function<void(int updateNumber)> script;

    /// The caption's second line, which says how the scene is drawn.
    std::u16string subtitle = u"Meshes, particles and text, drawn without a display";

private:
    /// Where something stands, and any particles with it.
    struct Place : ParticleSimulationController
    {
        void Set(const Vector3& position, const Vector3& forward);
        std::optional<GalaxyBasis> GetBasis() override { return basis; }

        GalaxyBasis basis;
    };

    void DrawBackdrop(const Rectangle& screen) const;
    void DrawBodies(const Rectangle& screen) const;

    int updateCount = 0;
    Place camera;
    Place planet;
    Place moon;
    Place comet;
    MeshRef planetMesh;
    MeshRef moonMesh;
    TextureRef nebula;
};

} // namespace Velk
