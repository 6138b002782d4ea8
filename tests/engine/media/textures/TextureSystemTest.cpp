/*
 * Checks how textures are named, shared, loaded, reported, reloaded and released, on headless
 * devices in place of a display. The graphics device does not exist until StartGraphics is called,
 * so a test decides whether files are written and textures asked for before or after that moment.
 * BackgroundLoaderTest starts the device at once and lets the loader take new textures, while
 * TextureAnimationTest cuts frames out of a texture that a small text file names. The tests see
 * that a texture is not loaded by its width of 0 or its null device texture.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/textures/RenderTargetTexture.h"
#include "engine/media/textures/TextureAnimation.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/MediaFiles.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Backlog = TextureBackgroundLoader::Backlog;

// Gives the mesh textures of these tests a quality setting, without which the background loader
// does not take them.
constexpr SettingKey qualitySetting = SettingKey::TextureQualityForShipColor;

// Every pixel is four bytes of 0xFF, and pixelCount has to cover all the levels, faces and slices
// that the header declares: 85 for an 8 x 8 image with four levels, 6 for a cube with faces of 1 x
// 1.
std::string MakeDdsFile(const DdsHeader& header, int pixelCount)
{
    return header.ToBytes() + std::string(4 * pixelCount, '\xFF');
}

class TextureSystemTest : public EngineTest
{
protected:
    void WriteTga(const std::string& name, Size size = {2, 2})
    {
        WriteWholeFile(workingFolder / ("Textures/" + name + ".tga"), MakeTgaFile(size, 0xFFFFFFFF));
    }

    // The levels are 8, 4, 2 and 1 pixels wide, a full chain, so the width of the loaded texture
    // tells how many of the largest levels were dropped.
    void WriteHullWithFourLevels()
    {
        WriteWholeFile(workingFolder / "Textures/Hull.dds",
                       MakeDdsFile({.size = {8, 8}, .levelCount = 4}, 64 + 16 + 4 + 1));
    }

    HeadlessDevices devices;
    // Bound once, when the fixture is built; after Restart a test has to call TextureSystem::Get()
    // again to reach the new system.
    TextureSystem& textures = TextureSystem::Get();
    TextureBackgroundLoader& loader = textures.GetBackgroundLoader();
};

// Each result goes through GetTextureName a second time and must come out unchanged. That is why
// Hull.tga.dds loses both extensions at once: if it became Hull.tga, the next pass would cut it
// again. The .v2 of Hull.v2.dds is no image extension and stays, and a dot in a folder's name does
// not count.
TEST(TextureNameTest, LosesFolderAndImageExtensionOnceAndForAll)
{
    const std::pair<StringView, StringView> cases[] = {{u"Art\\Ships/Hull.dds", u"Hull"},
                                                       {u"Hull.TGA", u"Hull"},
                                                       {u"Hull.png", u"Hull"},
                                                       {u"Hull.v2.dds", u"Hull.v2"},
                                                       {u"Hull.tga.dds", u"Hull"},
                                                       {u"v1.0\\Hull", u"Hull"},
                                                       {u"Art\\", u""}};
    for (const auto& [fileName, name] : cases)
    {
        EXPECT_EQ(DynamicString(GetTextureName(fileName)), name);
        EXPECT_EQ(DynamicString(GetTextureName(name)), name);
    }
}

TEST_F(TextureSystemTest, SharesByExactNameUntilTheLastHandleGoes)
{
    TextureRef first = textures.FindOrLoadTexture(u"Art\\Hull.dds");
    TextureRef second = textures.FindOrLoadTexture(u"Hull");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetReferenceCount(), 2);
    // The case of the letters matters, so this is another texture. Its handle dies with the
    // statement, which is why the list below holds one texture and not two.
    EXPECT_NE(textures.FindOrLoadTexture(u"hull"), first);

    first.reset();
    EXPECT_THAT(textures.GetTextures(), ElementsAre(second.get()));
    second.reset();
    EXPECT_THAT(textures.GetTextures(), IsEmpty());
}

TEST_F(TextureSystemTest, HoldsAnyNumberAndHandlesMayOutliveIt)
{
    std::vector<std::shared_ptr<Texture>> handles;
    for (int i = 0; i < 1001; ++i)
    {
        handles.push_back(textures.FindOrLoadTexture(Format("Flat%d", i)));
        handles.push_back(textures.FindOrLoadCubeTexture(Format("Cube%d", i)));
    }
    // There are 2002 handles, but GetTextures lists the flat textures alone.
    EXPECT_EQ(textures.GetTextures().size(), 1001u);
    EXPECT_EQ(textures.FindOrLoadCubeTexture(u"Cube1000"), handles.back());

    // The old handles are still held while the system is replaced. Releasing them afterwards must
    // not take the new Flat0 out of the new system, though one of them has the same name.
    Restart();
    const TextureRef successor = TextureSystem::Get().FindOrLoadTexture(u"Flat0");
    handles.clear();
    EXPECT_EQ(TextureSystem::Get().FindOrLoadTexture(u"Flat0"), successor);
}

TEST_F(TextureSystemTest, LooksForFilesOnlyOnceADeviceExistsAndPrefersDds)
{
    // There is no device yet, so the files can be written after these requests and are still found
    // once StartGraphics brings the device up.
    const TextureRef hull = textures.FindOrLoadTexture(u"Hull.tga");
    const TextureRef dotted = textures.FindOrLoadTexture(u"Hull.v2.tga");
    const TextureRef ghost = textures.FindOrLoadTexture(u"Ghost");
    // Hull is there as a TGA of 2 x 2 and a DDS of 8 x 8, so its size shows which was read,
    // whatever extension was asked for. Hull.v2 has a TGA alone, which is missed if .v2 is cut off
    // as an extension.
    WriteTga("Hull");
    WriteTga("Hull.v2", {4, 2});
    WriteHullWithFourLevels();
    devices.StartGraphics();

    EXPECT_EQ(hull->GetSize(), (Size{8, 8}));
    EXPECT_EQ(dotted->GetSize(), (Size{4, 2}));
    EXPECT_FALSE(ghost->IsFound());
    EXPECT_EQ(ghost->GetDeviceTexture(), nullptr);
}

TEST_F(TextureSystemTest, QualityDropsTheLargestLevelsOnReload)
{
    WriteHullWithFourLevels();
    devices.StartGraphics();
    TextureRef hull = textures.FindOrLoadMeshTexture(true, u"Hull", qualitySetting);

    // Quality 3 keeps all four levels and each step below it drops one more: 2 leaves a width of 4
    // and 0 leaves 1. Values beyond the ends act as the nearest end, so -7 works as 0 and 99 as 3.
    for (const auto& [quality, width] : {std::pair{3, 8}, {2, 4}, {0, 1}, {-7, 1}, {99, 8}})
    {
        Settings::Get().SetInt(qualitySetting, quality);
        textures.ReloadAll();
        EXPECT_EQ(hull->GetWidth(), width) << quality;
    }
    EXPECT_EQ(hull->GetDeviceTexture()->GetDescription().levelCount, 4);

    // With the last handle gone, the request below loads the file afresh with its own arguments
    // instead of finding the texture that was made before.
    hull.reset();
    Settings::Get().SetInt(qualitySetting, 0);
    // Quality 0 would leave a width of 1, but it is not applied while quality settings are off.
    // The first argument, false, gives the device texture a single level, and the level count of
    // the file is still reported as 4.
    textures.SetUseQualitySettings(false);
    hull = textures.FindOrLoadMeshTexture(false, u"Hull", qualitySetting);
    EXPECT_EQ(hull->GetWidth(), 8);
    EXPECT_EQ(hull->GetDeviceTexture()->GetDescription().levelCount, 1);
    EXPECT_EQ(hull->GetFileLevelCount(), 4);
}

TEST_F(TextureSystemTest, ToolsGetTexturesOfTheirOwnByPath)
{
    WriteTga("Hull");
    devices.StartGraphics();
    const StringView path = u"Textures/Hull.tga";

    // Unmanaged textures are neither shared nor listed, and they stay empty until their owner
    // calls Load.
    textures.SetUnmanaged(true);
    const TextureRef unmanaged = textures.FindOrLoadTexture(path);
    EXPECT_NE(textures.FindOrLoadTexture(path), unmanaged);
    EXPECT_THAT(textures.GetTextures(), IsEmpty());
    EXPECT_EQ(unmanaged->GetWidth(), 0);
    unmanaged->Load();
    EXPECT_EQ(unmanaged->GetWidth(), 2);

    textures.SetUnmanaged(false);
    // With full paths the name keeps its folder and extension, and the texture loads at once, yet
    // a second request for the same path still makes another texture.
    textures.SetUseFullPaths(true);
    const TextureRef byPath = textures.FindOrLoadTexture(path);
    EXPECT_EQ(byPath->GetName(), path);
    EXPECT_EQ(byPath->GetWidth(), 2);
    EXPECT_NE(textures.FindOrLoadTexture(path), byPath);
}

TEST_F(TextureSystemTest, ReportsDamagedImagesAndThoseOfTheWrongKind)
{
    // Torn.dds ends right after its first four bytes, before any header. Hull is a sound image but
    // a flat one, so it fails only when a cube is asked for.
    WriteWholeFile(workingFolder / "Textures/Torn.dds", "DDS ");
    WriteTga("Hull");
    devices.StartGraphics();

    EXPECT_EQ(textures.FindOrLoadTexture(u"Torn")->GetDeviceTexture(), nullptr);
    EXPECT_EQ(textures.FindOrLoadCubeTexture(u"Hull")->GetDeviceTexture(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Torn.dds"), HasSubstr("a cube texture is needed")));
}

TEST_F(TextureSystemTest, EveryKindComesBackAfterALossAndGoesWithTheDevice)
{
    WriteTga("Hull");
    WriteWholeFile(workingFolder / "Textures/Sky.dds", MakeDdsFile({.size = {1, 1}, .shape = DdsHeader::cubeShape}, 6));
    WriteWholeFile(workingFolder / "Textures/turbulence.dds",
                   MakeDdsFile({.size = {1, 1}, .depth = 2, .shape = DdsHeader::volumeShape}, 2));
    devices.StartGraphics();
    const TextureRef hull = textures.FindOrLoadTexture(u"Hull");
    const CubeTextureRef sky = textures.FindOrLoadCubeTexture(u"Sky");
    const Texture& noise = textures.GetNoiseTexture();
    RenderTargetTexture target(u"Bloom");
    ASSERT_NE(target.AcquireSurface({16, 16}), nullptr);
    const auto getWidths = [&] {
        return std::vector{hull->GetWidth(), sky->GetWidth(), noise.GetWidth(), target.GetWidth()};
    };

    devices.graphics.LoseDisplay();
    D3D9Device::Get().RenderFrame();
    // The flat and the cube texture keep their sizes through the loss, while the noise texture and
    // the render target fall to 0.
    EXPECT_THAT(getWidths(), ElementsAre(2, 1, 0, 0));

    devices.graphics.RegainDisplay();
    D3D9Device::Get().RenderFrame();
    // The noise texture came back with the frame alone, but the render target is asked for its
    // surface again.
    target.AcquireSurface({16, 16});
    EXPECT_THAT(getWidths(), ElementsAre(2, 1, 1, 16));

    // All the handles are still held here, so a count of 0 shows that the device's resources go
    // even while their textures live on.
    D3D9Device::Get().ReleaseDevice();
    EXPECT_EQ(devices.graphics.CountResources(), 0);
}

TEST_F(TextureSystemTest, TheReportListsTheTwentyFiveLargestOfThoseLoaded)
{
    devices.StartGraphics();
    std::vector<TextureRef> handles = {textures.FindOrLoadTexture(u"Ghost")};
    // Heights from 1 to 26 make every size different and give one texture more than the 25 that
    // are listed, so the smallest gives way to the line of dots.
    for (int height = 1; height <= 26; ++height)
    {
        WriteTga(std::to_string(height), {1024, height});
        handles.push_back(textures.FindOrLoadTexture(Format("%d", height)));
    }
    DebugTextRender page;
    textures.PrintReport(page);

    const std::span<const DebugTextRender::StringInfo> lines = page.GetLines();
    // Two lines at the top, 25 textures, the dots and the line of the loader make 29.
    ASSERT_EQ(lines.size(), 29u);
    // 1024 pixels of 4 bytes, times 1 + 2 + ... + 26 = 351 rows, are 1437696 bytes, or 1.37 MB.
    // Ghost has no file and is not counted.
    EXPECT_EQ(lines[0].text, u"26 textures using 1.37 MB");
    EXPECT_THAT(ToUtf8(lines[2].text), testing::MatchesRegex("26 {39}0.10 {17}1024 x 26 {12}1 {20}A8R8G8B8 {12}"));
    EXPECT_EQ(lines[27].text, u"...");
    EXPECT_EQ(lines[28].text, u"Background loader is empty.");
}

class BackgroundLoaderTest : public TextureSystemTest
{
protected:
    BackgroundLoaderTest()
    {
        devices.StartGraphics();
        loader.SetAllowNew(true);
    }

    // The file is written before the request, because the reader thread may look for it at once.
    TextureRef Request(const std::string& name, SettingKey setting = qualitySetting)
    {
        WriteTga(name);
        return textures.FindOrLoadMeshTexture(true, Format("%s", name), setting);
    }

    // Waits until nothing is queued for the reader. A texture that has been read but not finished
    // no longer counts as queued, so Service still has work to do afterwards.
    void WaitForReader()
    {
        while (loader.GetBacklog().queued > 0)
            std::this_thread::yield();
    }
};

TEST_F(BackgroundLoaderTest, FinishesOneTextureAServiceTheMostMissedFirst)
{
    const TextureRef seldom = Request("Seldom");
    const TextureRef often = Request("Often");
    // Asking for the device texture of one that is still waiting counts as a miss. Often is missed
    // twice and Seldom once, so Often is finished first although it was requested second.
    for (const TextureRef& texture : {often, seldom, often})
        EXPECT_EQ(texture->GetDeviceTexture(), nullptr);
    WaitForReader();

    loader.Service();
    EXPECT_EQ(often->GetWidth(), 2);
    EXPECT_EQ(seldom->GetWidth(), 0);

    // With the setting off, Service leaves Seldom as it is, read but unfinished, which is the 1 in
    // the backlog. CompleteNow finishes it all the same.
    Settings::Get().SetBool(SettingKey::IsTextureBackgroundLoadingOn, false);
    loader.Service();
    EXPECT_EQ(loader.GetBacklog(), (Backlog{0, 1}));
    loader.CompleteNow(*seldom);
    EXPECT_EQ(seldom->GetWidth(), 2);
    EXPECT_EQ(loader.GetBacklog(), Backlog());
}

TEST_F(BackgroundLoaderTest, TakesOnlyTexturesWithAQualitySettingWhileAllowedAndOn)
{
    EXPECT_TRUE(Request("Taken")->IsWaiting());
    WaitForReader();
    EXPECT_FALSE(Request("NoSetting", SettingKey::Invalid)->IsWaiting());
    loader.SetAllowNew(false);
    EXPECT_FALSE(Request("NotAllowed")->IsWaiting());
    // Allowed again, so that the setting alone accounts for the last refusal.
    loader.SetAllowNew(true);
    Settings::Get().SetBool(SettingKey::IsTextureBackgroundLoadingOn, false);
    EXPECT_FALSE(Request("Off")->IsWaiting());
}

TEST_F(BackgroundLoaderTest, ATextureCanBeReleasedOrHurriedAtAnyMoment)
{
    WriteTga("Hull", {64, 64});
    // Even rounds drop the handle while the reader may be before, in or past the file, and odd
    // rounds finish the texture at once. The timing differs from round to round, hence the many
    // rounds; an empty backlog at the end shows that no round left anything behind.
    for (int round = 0; round < 200; ++round)
    {
        const TextureRef hull = textures.FindOrLoadMeshTexture(true, u"Hull", qualitySetting);
        if (IsOdd(round))
        {
            loader.CompleteNow(*hull);
            ASSERT_EQ(hull->GetWidth(), 64);
        }
    }
    EXPECT_EQ(loader.GetBacklog(), Backlog());
}

class TextureAnimationTest : public TextureSystemTest
{
protected:
    // With a side of 256 the expected edges are exact as floats: pixel 16 is 0.0625 and pixel 80
    // is 0.3125.
    TextureAnimationTest() { WriteTga("Flame", {256, 256}); }

    void Load(int frameCount, int framesPerRow,
              const std::string& grid = "startTopLeft [0,0]\nframeSize [128,128]\nframeStride [128,128]\n")
    {
        WriteWholeFile(workingFolder / "TextureAnimations/Flame.texanim",
                       "TXT\ntextureFileName \"Flame.tga\"\nnumFrames " + std::to_string(frameCount) +
                           "\nnumFramesPerRow " + std::to_string(framesPerRow) + "\n" + grid);
        // Only the name of the file counts: the folder in the request is dropped and the file is
        // found in TextureAnimations.
        animation.Load(u"Elsewhere\\Flame.texanim");
    }

    TextureAnimation animation;
};

TEST_F(TextureAnimationTest, CutsFramesRowByRowOnceTheTextureHasASize)
{
    Load(4, 2, "startTopLeft [16,32]\nframeSize [64,32]\nframeStride [128,64]\n");
    // The edges are fractions of the texture's size, so without a device there is nothing to
    // divide by and the frame is empty.
    EXPECT_EQ(animation.GetFrame(1), QuadTexCoords());

    devices.StartGraphics();
    EXPECT_EQ(animation.GetFrame(0), QuadTexCoords::FromEdges(0.0625f, 0.125f, 0.3125f, 0.25f));
    // Frame 1 is one stride to the right, from 16 + 128 = 144 to 208, which is 0.5625 to 0.8125 of
    // 256. Frame 2 opens the second row at 32 + 64 = 96, or 0.375. Frame 4 is past the last index,
    // 3, and is empty.
    EXPECT_EQ(animation.GetFrame(1), QuadTexCoords::FromEdges(0.5625f, 0.125f, 0.8125f, 0.25f));
    EXPECT_EQ(animation.GetFrame(2), QuadTexCoords::FromEdges(0.0625f, 0.375f, 0.3125f, 0.5f));
    EXPECT_EQ(animation.GetFrame(4), QuadTexCoords());

    // A row length of 0 must not be divided by; frame 1 still lands to the right of frame 0, at
    // 128 / 256.
    Load(2, 0);
    EXPECT_EQ(animation.GetFrame(1), QuadTexCoords::FromEdges(0.5f, 0.0f, 1.0f, 0.5f));
}

TEST_F(TextureAnimationTest, KeepsTwentyFrames)
{
    Load(20, 5);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Twenty frames passed without a word, so the limit itself is allowed; the largest int is cut
    // down to it with one report.
    Load(maxInt, 5);
    EXPECT_EQ(animation.GetFrameCount(), 20);
    EXPECT_THAT(TakeErrors(), ElementsAre("Flame.texanim maxNumFrames exceeded 20. Extra frames ignored."));
}

TEST_F(TextureAnimationTest, IsEmptyWithoutAFile)
{
    Load(4, 2);
    // An empty name clears the animation silently, while a name without a file is reported.
    // Afterwards the animation holds no handle to its texture, so the list of textures is empty.
    animation.Load(u"");
    animation.Load(u"Ghost.texanim");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ghost.texanim")));
    EXPECT_EQ(animation.GetFrameCount(), 0);
    EXPECT_THAT(textures.GetTextures(), IsEmpty());
}

} // namespace
} // namespace Velk
