/*
 * Checks how the mesh renderer sorts entities into lists and in which order it draws them, along
 * with two values it computes: a ship's shadow and the alpha of the colonize icon. A test places
 * entities, hands them over in meshes, calls UpdateRenderLists to file them and then Render, which
 * draws from those lists until they are cleared or filed anew. The draws are read back from a
 * headless graphics device by the names of their effects. The star's definition is rewritten on
 * disk through a function given to the base class's constructor.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/IRenderDefinition.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/movement/IHyperspace.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/meshes/EntityMeshRenderer.h"
#include "game/view/space/CoronaSystem.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/StillCamera.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using ListId = EntityMeshRenderer::ListId;

/// The yellow star takes the frigate's mesh, whose size the cases below count on.
void GiveTheStarAMesh()
{
    const std::filesystem::path path = "GameInfo/StarYellow.entity";
    std::string text = ReadWholeFile(path);
    // The leading newline makes the search match only at the start of a line. If there is no such
    // line, the assertion leaves the function and the file stays as it was.
    const std::size_t name = text.find("\nMeshName \"");
    ASSERT_NE(name, std::string::npos);
    // Replaces from that newline up to the next one, which stays, so the lines around it are
    // untouched.
    text.replace(name, text.find('\n', name + 1) - name, "\nMeshName \"Frigate\"");
    WriteWholeFile(path, text);
}

/// A camera at the galaxy's origin, looking along z, that sees what the test hands it.
class EntityMeshRendererTest : public GalaxyTest
{
protected:
    EntityMeshRendererTest() : GalaxyTest(GiveTheStarAMesh)
    {
        devices.StartGraphics({640, 480});
        camera.SetPerspective(0.785398f, 10.0f, 1e7f);
        camera.SetViewport({{0, 0, 640, 480}, 0.0f, 1.0f});
        camera.UpdateProjection();
        controller.SetView(&view);
        // The renderer was already built from this controller, so it gets to the view and galaxy
        // set here through it.
        controller.SetGalaxy(&GetGalaxy());
    }

    Entity& Place(std::string_view definition, const Vector3& position)
    {
        Entity& entity = Create(definition);
        // The position is an offset from a default GalaxyPosition, the origin where the camera
        // stands.
        entity.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        return entity;
    }

    std::vector<Entity*> GetListed(ListId id) const
    {
        // Copies the list, so the result stays as it was when the renderer files or clears its
        // lists later.
        return {renderer.GetList(id).begin(), renderer.GetList(id).end()};
    }

    /// The effects of the frame's draws, each once in the order of its first draw.
    std::vector<std::string> GetDrawnEffects() const
    {
        std::vector<std::string> effects;
        for (const RecordedDraw& draw : devices.graphics.GetFrame().GetDraws())
        {
            const std::string name = ToUtf8(draw.GetEffectName());
            // Only neighbouring repeats are merged: draws of A, A, B, A give A, B, A, so an effect
            // that comes back after another is listed again.
            if (effects.empty() || effects.back() != name)
                effects.push_back(name);
        }
        return effects;
    }

    HeadlessDevices devices;
    GalaxyCamera camera;
    StillCamera view;
    // The renderer is built from the controller and the controller from the camera, so these
    // members keep this order.
    CameraController controller{0, camera};
    EntityMeshRenderer renderer{0, controller};
    EntityList meshes;
    // Stays empty in these tests; UpdateRenderLists just needs a list to be handed in.
    EntityList nearPlanets;
};

TEST_F(EntityMeshRendererTest, ShipsAreFiledAsUnitsOrPhasedOutWhileTheyTravel)
{
    Entity& frigate = Place("FrigatePhaseLight", {0, 0, 2000});
    Entity& jumping = Place("FrigatePhaseLight", {100, 0, 2000});
    jumping.GetIHyperspace()->SetState(HyperspaceState::Hyperspace);
    Entity& charging = Place("FrigatePhaseLight", {-100, 0, 2000});
    charging.GetIHyperspace()->SetState(HyperspaceState::Charging);
    for (Entity* entity : {&frigate, &jumping, &charging})
        meshes.PushBack(entity);

    renderer.UpdateRenderLists(view, meshes, nearPlanets);

    // Charging for a jump still counts as being here; only the Hyperspace state moves a ship to
    // the other list. Within a list the ships keep the order of meshes.
    EXPECT_THAT(GetListed(ListId::UnitMeshes), ElementsAre(&frigate, &charging));
    EXPECT_THAT(GetListed(ListId::PhasedOutMeshes), ElementsAre(&jumping));
    EXPECT_TRUE(GetListed(ListId::StarMeshes).empty());
}

TEST_F(EntityMeshRendererTest, StarsDrawTheirCoronaBeforeTheirMeshAndUnitsFollow)
{
    Entity& star = Place("StarYellow", {0, 0, 50000});
    Entity& frigate = Place("FrigatePhaseLight", {0, 0, 2000});
    // The frigate goes in before the star, so the star being drawn first below comes from the
    // renderer's own order, not from the order of the input.
    meshes.PushBack(&frigate);
    meshes.PushBack(&star);
    renderer.UpdateRenderLists(view, meshes, nearPlanets);
    ASSERT_THAT(GetListed(ListId::StarMeshes), ElementsAre(&star));

    devices.graphics.BeginFrame();
    renderer.Render(false);
    TakeErrors(); // The noise texture may be missing from the data.
    EXPECT_THAT(GetDrawnEffects(), ElementsAre("VQ_StarCorona.fx", "VQ_Star.fx", "VQ_Ship.fx"));

    devices.graphics.BeginFrame();
    // Draws the same lists a second time without filing them again; the star and ship take their
    // bloom effects, while the corona keeps its own.
    renderer.Render(true);
    EXPECT_THAT(GetDrawnEffects(), ElementsAre("VQ_StarCorona.fx", "VQ_StarBloom.fx", "VQ_ShipBloom.fx"));

    renderer.ClearLists();
    devices.graphics.BeginFrame();
    renderer.Render(false);
    EXPECT_TRUE(devices.graphics.GetFrame().GetDraws().empty());
}

TEST_F(EntityMeshRendererTest, TheShadowGrowsWithTheDistanceBeyondTheRadiusOnlyWhileBrighteningIsOn)
{
    Entity& frigate = Place("FrigatePhaseLight", {0, 0, 2000});
    Settings::Get().SetBool(SettingKey::IsShipBrighteningEnabled, false);
    EXPECT_EQ(renderer.GetMeshShadowValue(frigate), 0.0f);

    Settings::Get().SetBool(SettingKey::IsShipBrighteningEnabled, true);
    const float near = renderer.GetMeshShadowValue(frigate);
    // Far enough for the shadow to reach its limit, so the exact value can be expected; at 2000
    // only the range is checked.
    frigate.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({0, 0, 1e6f});
    const float far = renderer.GetMeshShadowValue(frigate);
    const IRenderDefinition& definition = frigate.GetIRender()->GetRenderDefinition();
    EXPECT_EQ(far, definition.maxShadow);
    // Taking min and max keeps the check valid for a definition whose minShadow is the greater of
    // the two.
    EXPECT_GE(near, std::min(definition.minShadow, definition.maxShadow));
    EXPECT_LE(near, std::max(definition.minShadow, definition.maxShadow));
}

TEST_F(EntityMeshRendererTest, TheColonizeIconFadesInStaysAndFadesOut)
{
    WriteWholeFile(workingFolder / "GameInfo" / "Corona.coronadata",
                   "TXT\nstarInfo\n\ttextureName \"\"\n\tradiusMultiplier 1\nplanetInfo\n\ttextureName \"\"\n"
                   "\tradiusMultiplier 1\ncolonizePlanetInfo\n\tsolidDuration 3\n\tfadeInDuration 2\n"
                   "\tfadeOutDuration 4\n\tsize 100\n\tdistanceOffset 10\n");
    // GetColonizeIconAlpha is static and takes its durations from this shared system, so the file
    // has to be written before the load.
    CoronaSystem::Get().Load();
    TakeErrors();
    // With 2 to fade in, 3 solid and 4 to fade out, the icon is whole from 2 to 5 and gone at 9.
    // At 1 it is at 1 / 2 = 0.5, and at 7 at 1 - (7 - 5) / 4 = 0.5.
    EXPECT_FLOAT_EQ(EntityMeshRenderer::GetColonizeIconAlpha(1.0f), 0.5f);
    EXPECT_EQ(EntityMeshRenderer::GetColonizeIconAlpha(2.0f), 1.0f);
    EXPECT_EQ(EntityMeshRenderer::GetColonizeIconAlpha(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(EntityMeshRenderer::GetColonizeIconAlpha(7.0f), 0.5f);
    // The end may give zero or slightly less, so the check takes either.
    EXPECT_LE(EntityMeshRenderer::GetColonizeIconAlpha(9.0f), 0.0f);
}

} // namespace
} // namespace Velk
