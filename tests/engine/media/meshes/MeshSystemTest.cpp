/*
 * Runs MeshSystem on real files in a temporary working folder and on headless graphics that record
 * what is drawn. The fixture writes textures and one mesh named Ship; the tests then find meshes
 * by name, load them at once or in a batch, and draw them. Finding, loading and creating render
 * data are separate steps, the last of which needs a device. MeshSystem keeps its own list of
 * meshes, so a mesh can outlive its users there and can also outlive its removal from the list.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/MediaFiles.h"

#include <filesystem>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A triangle of each material: a red hull, and a logo.
MeshData MakeShip(float radius = 10.0f)
{
    MeshData data;
    data.boundingRadius = radius;
    data.vertices.Resize(3);
    // The fourth number is the material, so the first triangle is the logo and the second the
    // hull. Both use the same three vertices.
    data.triangles = {{0, 1, 2, 1}, {0, 1, 2, 0}};
    data.materials.Resize(2);
    data.materials[0].diffuse = NamedColor::Red;
    data.materials[0].glossiness = 50.0f;
    data.materials[0].textureFileNames[MeshTextureKind::Diffuse] = u"Hull.tga";
    data.materials[1].textureFileNames[MeshTextureKind::TeamColor] = u"TeamLogo.tga";
    return data;
}

class MeshSystemTest : public EngineTest
{
protected:
    // The folder must exist before SaveMesh writes into it, and the files before a test looks for
    // them.
    MeshSystemTest()
    {
        for (const std::string name : {"Hull", "TeamLogo", "Emblem"})
            WriteWholeFile(workingFolder / ("Textures/" + name + ".tga"), MakeTgaFile({2, 2}, 0xFFFFFFFF));
        std::filesystem::create_directory(workingFolder / "Mesh");
        SaveMesh(u"Ship", MakeShip());
        meshes.SetMeshFolder(u"Mesh");
    }

    static void SaveMesh(StringView name, const MeshData& data)
    {
        // ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed
        // save.
        ASSERT_TRUE(MeshSystem::SaveMesh(ArchiveType::Binary, Format("Mesh/%s.mesh", name), data));
    }

    // The mesh must be drawn between Begin and End of the effect. The span does not own the draws,
    // which belong to the recorded frame, so look at them before drawing again.
    std::span<const RecordedDraw> Draw(Mesh& mesh)
    {
        devices.graphics.BeginFrame();
        GetEffect().Begin();
        mesh.Draw(GetEffect());
        GetEffect().End();
        return devices.graphics.GetFrame().GetDraws();
    }

    static PipelineEffect& GetEffect() { return PipelineEffectSystem::Get().GetEffect(PipelineEffectId::Ship); }

    HeadlessDevices devices;
    MeshSystem& meshes = MeshSystem::Get();
};

TEST_F(MeshSystemTest, LoadsAFileOnceAndKeepsItWithoutUsers)
{
    MeshRef first = meshes.FindOrLoadMesh(u"Ship");
    // Neither the folder nor the extension given with a name matters: this finds the same mesh.
    MeshRef second = meshes.FindOrLoadMesh(u"Elsewhere\\Ship.mesh");
    ASSERT_EQ(first, second);
    // Only the two references held here are counted, not the system's own hold on the mesh.
    EXPECT_EQ(first->GetReferenceCount(), 2);
    EXPECT_EQ(first->GetBoundingRadius(), 10.0f);
    EXPECT_NE(first->GetCheckSum(), 0u);
    EXPECT_EQ(meshes.GetCheckSum(), first->GetCheckSum());

    // With no users left the mesh stays in the list at a count of 0, ready for the next lookup.
    first = second = nullptr;
    ASSERT_EQ(meshes.GetMeshes().size(), 1u);
    EXPECT_EQ(meshes.GetMeshes()[0]->GetReferenceCount(), 0);
}

TEST_F(MeshSystemTest, FindsANameOnceUntilTheFolderChangesOrTheCacheIsFlushed)
{
    const MeshRef ship = meshes.FindOrLoadMesh(u"Ship");
    std::filesystem::create_directory(workingFolder / "Other");
    std::filesystem::rename(workingFolder / "Mesh/Ship.mesh", workingFolder / "Other/Ship.mesh");
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ship"), ship) << "found without a second search";

    // Flushing also forgets the names, so the next lookup goes to the disk, where the file has
    // moved. That ship is still referenced here does not help.
    meshes.FlushPendingReleases();
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ship"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ship.mesh"), "Could not find Mesh: Ship\n"));

    meshes.SetMeshFolder(u"Other");
    // Fails while the file is missing, so that the lookup after the save shows that failures are
    // not remembered.
    ASSERT_EQ(meshes.FindOrLoadMesh(u"Ghost"), nullptr);
    TakeErrors();
    MeshData larger = MakeShip(20.0f);
    ASSERT_TRUE(MeshSystem::SaveMesh(ArchiveType::Binary, u"Other/Ghost.mesh", larger));
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ghost")->GetBoundingRadius(), 20.0f) << "a name not found is searched again";
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ship")->GetBoundingRadius(), 10.0f);
    // Changing the folder drops the names found in the old one, otherwise Ship would still be
    // found.
    meshes.SetMeshFolder(u"Mesh");
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ship"), nullptr) << "the folder changed";
    TakeErrors();
}

TEST_F(MeshSystemTest, ReportsMissingAndUnreadableFiles)
{
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Ghost"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ghost.mesh"), "Could not find Mesh: Ghost\n"));

    WriteWholeFile(workingFolder / "Mesh/Junk.mesh", "junk\n");
    const MeshRef junk = meshes.FindOrLoadMesh(u"Junk");
    // An unreadable file still gives a mesh that counts as loaded, only without data. It is kept
    // like any other, so the second lookup reads nothing and the error appears once.
    EXPECT_TRUE(junk->IsLoaded());
    EXPECT_TRUE(junk->GetData().vertices.IsEmpty());
    meshes.FindOrLoadMesh(u"Junk");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not detect")));
}

TEST_F(MeshSystemTest, TakesANameAsAPathOnlyWithoutAMeshFolder)
{
    // Lies beside the mesh folder, not in it. Without a folder the name is used as the path just
    // as it stands, extension included.
    ASSERT_TRUE(MakeShip().Save(u"Loose.bin", ArchiveType::Text));
    EXPECT_FALSE(meshes.MeshFileExists(u"Loose.bin", IfMissing::StaySilent));
    meshes.SetMeshFolder({});
    EXPECT_EQ(meshes.FindOrLoadMesh(u"Loose.bin")->GetPath(), u"Loose.bin");
}

TEST_F(MeshSystemTest, LoadsAnyNumberOfPendingMeshesInOnePass)
{
    constexpr int count = 401;
    // From here on, lookups only register a mesh, and LoadPendingMeshes reads the files.
    meshes.SetLoadImmediately(false);
    for (int i = 0; i < count; ++i)
    {
        std::filesystem::copy(workingFolder / "Mesh/Ship.mesh",
                              workingFolder / ("Mesh/" + std::to_string(i) + ".mesh"));
        ASSERT_FALSE(meshes.FindOrLoadMesh(Format("%d", i))->IsLoaded());
    }

    // The second call must find nothing left to do; loading again could count checksums twice.
    meshes.LoadPendingMeshes();
    meshes.LoadPendingMeshes();
    const MeshRef last = meshes.GetMeshes().back();
    EXPECT_EQ(last->GetBoundingRadius(), 10.0f);
    // The files are copies of one another, so the total is 401 times a single checksum.
    EXPECT_EQ(meshes.GetCheckSum(), count * last->GetCheckSum());

    // Empties the list and the total although last is still held; its data stay usable through
    // that reference.
    meshes.FlushPendingReleases();
    EXPECT_THAT(meshes.GetMeshes(), IsEmpty());
    EXPECT_EQ(meshes.GetCheckSum(), 0u);
    EXPECT_EQ(last->GetData().vertices.GetCount(), 3);
}

TEST_F(MeshSystemTest, MockMeshesNeedNoFileAndAreNotShared)
{
    // Each mock mesh gets this radius and one point per name, with a default position and
    // orientation. No file is looked for, so Ghost causes no error.
    meshes.SetMockMode(MeshSystem::Mock{100.0f, {u"Hangar", u"Weapon:0"}});
    const MeshRef mesh = meshes.FindOrLoadMesh(u"Ghost");

    EXPECT_NE(meshes.FindOrLoadMesh(u"Ghost"), mesh);
    EXPECT_THAT(meshes.GetMeshes(), IsEmpty());
    EXPECT_TRUE(mesh->IsMock());
    EXPECT_EQ(mesh->GetBoundingRadius(), 100.0f);
    ASSERT_EQ(mesh->GetPoints().size(), 2u);
    EXPECT_EQ(mesh->GetPoints()[1], (MeshPoint{u"Weapon:0", Vector3(), Matrix33()}));
}

TEST_F(MeshSystemTest, DrawsEachMaterialWithItsOwnValuesAndLeavesTheLogoToTheCaller)
{
    MeshData data = MakeShip();
    // Puts the logo first. The first triangle now uses the hull, yet the logo is drawn first:
    // draws follow the order of the materials, not of the triangles.
    data.materials = {data.materials[1], data.materials[0]};
    SaveMesh(u"Ship", data);
    devices.StartGraphics();
    const TextureRef emblem = TextureSystem::Get().FindOrLoadTexture(u"Emblem");
    // The logo is drawn with whatever team colour texture the caller has set, here Emblem instead
    // of the TeamLogo file. For the hull the material's own empty slot replaces it.
    GetEffect().SetTexture(EffectParameter::TeamColorTexture, emblem.get());

    const std::span<const RecordedDraw> draws = Draw(*meshes.FindOrLoadMesh(u"Ship"));
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].GetTextureName(), u"");
    EXPECT_EQ(draws[0].GetTextureName(EffectParameter::TeamColorTexture), u"Emblem");
    EXPECT_EQ(draws[1].GetTextureName(), u"Hull");
    EXPECT_EQ(draws[1].GetTextureName(EffectParameter::TeamColorTexture), u"");

    const EffectValues& hull = devices.graphics.GetFrame().GetValues(draws[1]);
    EXPECT_EQ(hull.colors[EffectParameter::MaterialDiffuse], Color(NamedColor::Red));
    EXPECT_EQ(hull.floats[EffectParameter::MaterialGlossiness], 50.0f);
}

TEST_F(MeshSystemTest, DrawsNothingOfTrianglesWithWildIndexesOrOfAnEmptyMesh)
{
    MeshData data = MakeShip();
    // In turn: material -1, material 2 of only 0 and 1, vertex 65538, vertex -1, and one sound
    // triangle. Cut to 16 bits, 65538 would become 2 and look valid, so the check must come before
    // any narrowing.
    data.triangles = {{0, 1, 2, -1}, {0, 1, 2, 2}, {0, 1, 65538, 0}, {-1, 1, 2, 0}, {0, 1, 2, 0}};
    SaveMesh(u"Wild", data);
    SaveMesh(u"Empty", MeshData());
    devices.StartGraphics();

    const std::span<const RecordedDraw> draws = Draw(*meshes.FindOrLoadMesh(u"Wild"));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].GetPrimitiveCount(), 1);
    EXPECT_THAT(Draw(*meshes.FindOrLoadMesh(u"Empty")), IsEmpty());
}

TEST_F(MeshSystemTest, RenderDataFollowTheDeviceEvenAfterAFlush)
{
    meshes.FlushPendingReleases();
    const MeshRef mesh = meshes.FindOrLoadMesh(u"Ship");
    // The mesh was loaded without a device, so starting one must create its render data, along
    // with its two textures, Hull and TeamLogo.
    devices.StartGraphics();
    EXPECT_TRUE(mesh->HasRenderData());
    EXPECT_EQ(TextureSystem::Get().GetTextures().size(), 2u);

    // The mesh is still referenced, yet its textures and device resources must go, as they cannot
    // outlive the device.
    D3D9Device::Get().ReleaseDevice();
    EXPECT_THAT(TextureSystem::Get().GetTextures(), IsEmpty());
    EXPECT_EQ(devices.graphics.CountResources(), 0);
}

TEST_F(MeshSystemTest, ReloadingReplacesTheDataAndWhatIsDrawn)
{
    devices.StartGraphics();
    const MeshRef mesh = meshes.FindOrLoadMesh(u"Ship");
    ASSERT_EQ(Draw(*mesh).size(), 2u);

    MeshData changed = MakeShip(20.0f);
    // Removes the logo material, so the triangle that names material 1 is no longer drawn and one
    // draw remains.
    changed.materials.PopBack();
    SaveMesh(u"Ship", changed);
    // Refills the existing object, so the reference taken before the change sees the new data.
    meshes.ReloadMesh(mesh->GetPath());

    EXPECT_EQ(mesh->GetBoundingRadius(), 20.0f);
    EXPECT_EQ(Draw(*mesh).size(), 1u);
}

TEST_F(MeshSystemTest, ABatchTellsOfEachMeshAndItsTexturesCanBeHurried)
{
    struct Progress : MeshSystem::RenderInfoCreatedFunctor
    {
        void OnRenderInfoCreated() override { ++count; }
        int count = 0;
    } progress;

    devices.StartGraphics();
    const MeshRef mesh = meshes.FindOrLoadMesh(u"Ship", {.diffuseQuality = SettingKey::TextureQualityForShipColor});
    // Must come before the render data are created, since that is when the textures are requested
    // and may be left to the background.
    TextureSystem::Get().GetBackgroundLoader().SetAllowNew(true);
    meshes.CreatePendingRenderData(progress);
    // Nothing is pending any more, so the callback is not called a second time.
    meshes.CreatePendingRenderData(progress);
    EXPECT_EQ(progress.count, 1);

    const TextureRef hull = mesh->GetTextures()[0][MeshTextureKind::Diffuse];
    // A width of 0 marks a texture still being loaded. Only the diffuse one waits; the logo
    // already has its size.
    EXPECT_EQ(hull->GetWidth(), 0);
    EXPECT_EQ(mesh->GetTextures()[1][MeshTextureKind::TeamColor]->GetWidth(), 2);
    mesh->CompleteTextureLoads();
    EXPECT_EQ(hull->GetWidth(), 2);
}

TEST_F(MeshSystemTest, PointsAndTrianglesAreDrawnWhereTheMeshStands)
{
    MeshData data = MakeShip();
    data.vertices[1].position = {2, 0, 0};
    data.points = {{u"Exhaust", {1, 0, 0}, Matrix33()}};
    SaveMesh(u"Ship", data);
    devices.StartGraphics();
    const MeshRef mesh = meshes.FindOrLoadMesh(u"Ship");

    // Turns x into y. The point (1, 0, 0) lands at (10, 1, 0), and the end of its first axis, 5
    // long, at (10, 6, 0). Vertex 1 at (2, 0, 0) lands at (10, 2, 0).
    const Matrix33 turned = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    mesh->DrawPoints({10, 0, 0}, turned, 5.0f);
    mesh->DrawTriangle({10, 0, 0}, turned, 0, NamedColor::Red);
    // There are only triangles 0 and 1, so this draws nothing and the frame holds two draws.
    mesh->DrawTriangle({10, 0, 0}, turned, 2, NamedColor::Red);

    const RecordedFrame& frame = devices.graphics.GetFrame();
    ASSERT_EQ(frame.GetDraws().size(), 2u);
    EXPECT_EQ(frame.GetDraws()[0].GetPrimitiveCount(), 3);
    EXPECT_EQ(frame.GetVertices3D(frame.GetDraws()[0])[1].position, (Vector3{10, 6, 0}));
    EXPECT_EQ(frame.GetVertices3D(frame.GetDraws()[1])[1].position, (Vector3{10, 2, 0}));
}

} // namespace
} // namespace Velk
