/*
 * Checks the skybox: its table of backdrop properties, the override that replaces the current
 * backdrop, and the draws of stars and backdrop. The first fixture writes a table of three entries
 * with empty meshes, and its controller sees no galaxy, so lighting can come only from the
 * override or the defaults. The second uses the game's own data and looks at recorded draws and
 * painted pixels. Both work on the same singleton, which has to be initialized before its table or
 * meshes are used.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/space/SkyboxRenderer.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Writes as many texture names as it announces, so a count of 4 tests the limit of three with
// well-formed text. The diffuse light colour is the same in each entry; the dust colour tells them
// apart.
std::string MakeEntry(std::string_view meshName, std::string_view dustColor, int textureCount)
{
    std::string text = "properties\n\tmeshName \"" + std::string(meshName) +
                       "\"\n\tdiffuseLiteColor ff102030\n\tdiffuseDarkColor ffffffff\n\tambientLiteColor ffffffff\n"
                       "\tambientDarkColor ffffffff\n\tspecularColor ffffffff\n\tdustCloudColor " +
                       std::string(dustColor) + "\n\tnumFarStarIconCloudTextureNames " + std::to_string(textureCount) +
                       "\n";
    for (int index = 0; index < textureCount; ++index)
        text += "\ttextureName \"Cloud" + std::to_string(index) + "\"\n";
    return text + "\tenvironmentMapName \"\"\n";
}

/// Three backdrops, A, B and C, each with an entry of the table, and a controller that sees no galaxy.
class SkyboxTest : public DrawingTest
{
protected:
    // The counts of texture names are chosen around the limit of three: A has just three, B one
    // too many and C one too few. "Stars" gets a mesh but no entry in the table, which makes it a
    // name that loads yet is not listed.
    SkyboxTest()
    {
        devices.StartGraphics(screenSize);
        for (const std::string name : {"Cloud0", "Cloud1", "Cloud2", "Cloud3"})
            WriteTexture(name, {2, 2});
        std::filesystem::create_directories(workingFolder / "Mesh" / "Skies");
        for (const StringView name : {u"A_SkyboxBackdrop", u"B_SkyboxBackdrop", u"C_SkyboxBackdrop", u"Stars"})
            EXPECT_TRUE(MeshSystem::SaveMesh(ArchiveType::Text, Format("Mesh/Skies/%s.mesh", name), MeshData()));
        WriteWholeFile(workingFolder / "GameInfo" / "SkyBoxProperties.skyboxstarsdata", "TXT\nstarsMesh \"Stars\"\n");
        WriteWholeFile(workingFolder / "GameInfo" / "SkyBoxProperties.skyboxbackdropdata",
                       "TXT\nnumProperties 3\n" + MakeEntry("A_SkyboxBackdrop", "ff0000ff", 3) +
                           MakeEntry("B_SkyboxBackdrop", "ff00ff00", 4) + MakeEntry("C_SkyboxBackdrop", "ffff0000", 2));
    }

    SkyboxRenderer& skybox = SkyboxRenderer::Get();
    GalaxyCamera camera;
    CameraController controller{0, camera};
};

TEST_F(SkyboxTest, TheTableCountsItsEntriesFromZeroAndKeepsThreeTextureNames)
{
    skybox.Initialize();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("numFarStarIconCloudTextureNames exceeds the maximum")));
    ASSERT_EQ(skybox.GetSkyboxCount(), 3);
    EXPECT_EQ(skybox.FindProperties(u"B_SkyboxBackdrop")->index, 1);
    // The fourth name of B is reported and dropped, and reading goes on in step: C, which follows
    // it, is still found with its own values.
    EXPECT_EQ(skybox.FindProperties(u"B_SkyboxBackdrop")->farStarIconCloudTextureNames[2], u"Cloud2");
    EXPECT_EQ(skybox.FindProperties(u"C_SkyboxBackdrop")->farStarIconCloudTextureNames[2], u"");
    // Names are matched with regard to case.
    EXPECT_EQ(skybox.FindProperties(u"b_skyboxbackdrop"), nullptr);
    EXPECT_TRUE(skybox.GetStarsMesh());
    EXPECT_THAT(skybox.GetBackdropMeshNames(),
                ElementsAre(u"A_SkyboxBackdrop", u"B_SkyboxBackdrop", u"C_SkyboxBackdrop"));

    // An entry always writes three names.
    SkyboxProperties entry = *skybox.FindProperties(u"C_SkyboxBackdrop");
    const std::string written = WriteToText(entry);
    EXPECT_THAT(written, HasSubstr("numFarStarIconCloudTextureNames 3\n"));

    // The index of C is still 2 after this, not 5, so entries are neither added twice nor counted
    // on from the last number. The errors taken next are not part of the check.
    skybox.OnSkyboxChanged(nullptr);
    TakeErrors();
    EXPECT_EQ(skybox.FindProperties(u"C_SkyboxBackdrop")->index, 2);
}

TEST_F(SkyboxTest, TheOverrideReplacesTheLightingUntilItIsCleared)
{
    skybox.Initialize();
    TakeErrors();
    // With neither an override nor a star there is no entry: the index is -1 and the dust colour
    // falls back to opaque white.
    EXPECT_EQ(skybox.GetPropertiesIndex(controller), -1);
    EXPECT_EQ(skybox.GetDustCloudColor(controller).ToPacked(), 0xFFFFFFFFu);

    skybox.SetSkybox(u"B_SkyboxBackdrop");
    EXPECT_TRUE(skybox.GetOverrideMesh());
    EXPECT_EQ(skybox.GetPropertiesIndex(controller), 1);
    EXPECT_EQ(skybox.GetDustCloudColor(controller).ToPacked(), 0xFF00FF00u);
    EXPECT_EQ(skybox.GetDiffuseLiteColor(controller).ToPacked(), 0xFF102030u);

    // A game's end leaves no override and no name for the next game to save.
    skybox.Clear();
    // Mesh, name and entry have to go together; a name left behind would be written into the next
    // saved game.
    EXPECT_FALSE(skybox.GetOverrideMesh());
    EXPECT_EQ(skybox.GetMeshName(), u"");
    EXPECT_EQ(skybox.GetPropertiesIndex(controller), -1);
}

// A current name that is not in the table counts as the first entry, so the next one is B, not A.
// From C, at index 2, the step wraps to index 0.
TEST_F(SkyboxTest, TheNextSkyboxFollowsTheOverrideAndWrapsAround)
{
    skybox.Initialize();
    TakeErrors();
    struct Case
    {
        StringView overrideName;
        StringView expected;
    };
    const Case cases[] = {
        {u"", u"B_SkyboxBackdrop"},                 // no override and no star: after the first
        {u"A_SkyboxBackdrop", u"B_SkyboxBackdrop"}, //
        {u"C_SkyboxBackdrop", u"A_SkyboxBackdrop"}, // the third wraps to the first
        {u"Stars", u"B_SkyboxBackdrop"},            // not listed: as the first
    };
    for (const Case& test : cases)
    {
        // An empty name takes the override away, so the first case starts with none.
        skybox.SetSkybox(test.overrideName);
        EXPECT_EQ(skybox.GetNextSkyboxName(controller), test.expected) << ToUtf8(test.overrideName);
    }

    std::vector<std::string> announced;
    skybox.SetSkybox(u"A_SkyboxBackdrop");
    // The message goes to the caller's callback, and the new skybox is already the override when
    // the call returns.
    skybox.SelectNextSkybox(controller, [&](StringView message) { announced.push_back(ToUtf8(message)); });
    EXPECT_EQ(skybox.GetMeshName(), u"B_SkyboxBackdrop");
    EXPECT_THAT(announced, ElementsAre("Skybox changed to 'B_SkyboxBackdrop'"));
}

TEST_F(SkyboxTest, ASavedNameLoadsItsMeshAndEntry)
{
    skybox.Initialize();
    TakeErrors();
    skybox.SetSkybox(u"C_SkyboxBackdrop");
    // The cast picks the base that is saved, so only the override is written and not the table.
    // Clearing before the read proves that mesh and entry are restored from the saved name.
    const std::string saved = WriteToText(static_cast<SkyboxOverride&>(skybox));
    skybox.Clear();

    ReadFromText(saved, static_cast<SkyboxOverride&>(skybox));
    EXPECT_EQ(skybox.GetMeshName(), u"C_SkyboxBackdrop");
    EXPECT_TRUE(skybox.GetOverrideMesh());
    EXPECT_EQ(skybox.GetPropertiesIndex(controller), 2);
}

/// The game's own sky, seen by a camera that looks along z.
class GameSkyTest : public DrawingTest
{
protected:
    // The data has to be in the working folder before the effects are created from it, and the
    // device has to exist by then. The viewport is set before the projection is updated from it.
    GameSkyTest()
    {
        CopyData("data");
        devices.StartGraphics(screenSize);
        PipelineEffectSystem::Get().CreateEffects();
        camera.SetPerspective(0.785398f, 10.0f, 1e7f);
        camera.SetViewport({{0, 0, screenSize.width, screenSize.height}, 0.0f, 1.0f});
        camera.UpdateProjection();
    }

    SkyboxRenderer& skybox = SkyboxRenderer::Get();

    /// Each draw's effect.
    std::vector<std::string> Render(bool isBloomPass)
    {
        // Starts a new recording, so the names returned are those of this call alone. The frame
        // stays readable afterwards for checks of its textures.
        BeginFrame();
        skybox.Render(controller, isBloomPass);
        std::vector<std::string> draws;
        for (const RecordedDraw& draw : GetFrame().GetDraws())
            draws.push_back(ToUtf8(draw.GetEffectName()));
        return draws;
    }

    // Declared before the controller, which is bound to it: members are constructed in the order
    // of their declaration.
    GalaxyCamera camera;
    CameraController controller{0, camera};
};

TEST_F(GameSkyTest, TheFarStarsAreDrawnThroughTheCamerasViewAndProjectionAndShowAroundIt)
{
    skybox.Initialize();
    ASSERT_TRUE(skybox.GetStarsMesh());
    BeginFrame();
    skybox.Render(controller, false);
    const RecordedFrame& frame = GetFrame();
    ASSERT_FALSE(frame.GetDraws().empty());
    // The sky has to use the very matrix of the camera; one of its own would let the stars drift
    // against the scene.
    for (const RecordedDraw& draw : frame.GetDraws())
        EXPECT_EQ(frame.GetValues(draw).matrices[EffectParameter::ViewProjection], camera.GetViewProjection());

    // Counts the pixels that are not opaque black. Matching matrices alone would not show that any
    // star reaches the screen.
    int lit = 0;
    const auto picture = devices.graphics.Paint();
    for (int y = 0; y < screenSize.height; ++y)
        for (int x = 0; x < screenSize.width; ++x)
            lit += picture.At(x, y).ToPacked() != 0xFF000000u ? 1 : 0;
    EXPECT_GT(lit, 20) << "some stars lie ahead";
    skybox.Shutdown();
}

TEST_F(GameSkyTest, TheStarsAndTheOverrideAreDrawnAroundTheEyeWithTheEffectOfThePass)
{
    skybox.Initialize();
    // Without an override only the stars are drawn, as no galaxy gives a backdrop.
    EXPECT_THAT(Render(false), ElementsAre("VQ_Skybox.fx"));

    // The stars, then the override's backdrop.
    skybox.SetSkybox(u"SkyboxBackdrop-Ember");
    EXPECT_THAT(Render(true), ElementsAre("VQ_SkyboxBloom.fx", "VQ_SkyboxBloom.fx"));
    EXPECT_EQ(GetFrame().GetDraws()[1].GetTextureName(), u"SkyboxBackdrop-Ember");

    // Each switch hides its own part: first the backdrop is left alone, and with the second
    // switch, which also covers an override, nothing is drawn.
    DebugMenu::Get().SetBool(DeveloperOption::HideStars, true);
    EXPECT_THAT(Render(false), ElementsAre("VQ_Skybox.fx"));
    EXPECT_EQ(GetFrame().GetDraws()[0].GetTextureName(), u"SkyboxBackdrop-Ember");
    DebugMenu::Get().SetBool(DeveloperOption::HideSkybox, true);
    EXPECT_TRUE(Render(false).empty());
}

} // namespace
} // namespace Velk
