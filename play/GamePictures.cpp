#include "play/GamePictures.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/Devices.h"
#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/graphics/images/PngFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Velk
{
namespace
{

/// Icons fade in, and the camera settles, over this much real time before a picture is taken.
constexpr double settleSeconds = 0.6;
constexpr std::chrono::milliseconds frameInterval{15};

/// A home is seen from within its gravity well, from this share of the well's radius.
constexpr float homeViewShare = 0.95f;

/// The whole galaxy fills the picture's height with this much room around it.
constexpr double galaxyMargin = 1.15;

Entity* FindHomePlanet(Galaxy& galaxy, int slot)
{
    Entity* player = galaxy.GetPlayerSystem().GetNormalPlayer(slot);
    return player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
}

const GalaxyPosition& GetPosition(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

/// The star nearest the middle of all stars, and the distance from it to the farthest star.
struct GalaxyExtent
{
    Entity* centralStar = nullptr;
    float radius = 0.0f;
};

GalaxyExtent MeasureGalaxy(Galaxy& galaxy)
{
    const EntityList& stars = galaxy.GetEntities(EntityType::Star);
    if (stars.IsEmpty())
        return {};
    const GalaxyPosition& origin = GetPosition(*stars.Front());
    Vector3 sum;
    for (Entity* star : stars)
        sum = sum + GalaxyPosition::GetVectorTo(origin, GetPosition(*star));
    const GalaxyPosition middle = origin.Add(sum * float(1.0 / stars.GetCount()));

    GalaxyExtent extent;
    float nearest = 0.0f;
    for (Entity* star : stars)
    {
        const float distance = GalaxyPosition::GetVectorTo(middle, GetPosition(*star)).GetLength();
        if (!extent.centralStar || distance < nearest)
        {
            extent.centralStar = star;
            nearest = distance;
        }
    }
    for (Entity* star : stars)
        extent.radius =
            std::max(extent.radius,
                     GalaxyPosition::GetVectorTo(GetPosition(*extent.centralStar), GetPosition(*star)).GetLength());
    return extent;
}

} // namespace

GamePictures::GamePictures(const GameProgramOptions& options, Game& game)
    : options(options), game(game), planned(options.screenshots), isWanted(!planned.empty()), view(game)
{
    if (!isWanted)
        return;
    std::ranges::stable_sort(planned, {}, &PlannedScreenshot::tick);

    Devices::Get().Install({.graphics = &graphics, .window = &window});
    const Directories& directories = Directories::Get();
    TextureSystem::Get().SetTextureFolder(directories.GetDirectory(Directory::Textures));
    MeshSystem::Get().SetMeshFolder(directories.GetDirectory(Directory::Mesh));
    D3D9Device& device = D3D9Device::Get();
    device.SetPendingVideoMode({.windowedSize = {options.pictureSize.width, options.pictureSize.height}});
    device.ApplyPendingVideoMode();
}

GamePictures::~GamePictures()
{
    if (!isWanted)
        return;
    game.GetDrawing().SetScene(nullptr);
    if (isViewStarted)
        view.Shutdown();
    D3D9Device::Get().ReleaseDevice();
    Devices::Get().Install({});
}

void GamePictures::StartView()
{
    if (!isWanted)
        return;
    view.Initialize(game.GetGalaxy());
    view.SetViewport(D3D9Device::Get().GetBackBufferSize());
    game.GetDrawing().SetScene(&view);
    isViewStarted = true;
}

void GamePictures::TakeDuePictures()
{
    const int tick = GameClock::Get().GetTick();
    while (!planned.empty() && planned.front().tick <= tick)
    {
        if (!TakePicture(planned.front()))
            hasFailed = true;
        planned.erase(planned.begin());
    }
}

void GamePictures::AimCamera()
{
    Galaxy& galaxy = game.GetGalaxy();
    CameraController& controller = CameraSystem::Get().GetController();
    if (options.focusSlot)
    {
        Entity* home = FindHomePlanet(galaxy, *options.focusSlot);
        const IOrbitBody* body = home ? home->GetIOrbitBody() : nullptr;
        if (body)
            controller.SetZoomFocusEntity(home, false, true, body->GetDefinition().moveAreaRadius * homeViewShare);
        return;
    }
    const GalaxyExtent extent = MeasureGalaxy(galaxy);
    if (!extent.centralStar)
        return;
    const double halfView = CameraSystem::fieldOfView / 2.0;
    const float distance = float(extent.radius * galaxyMargin / std::tan(halfView));
    controller.SetZoomFocusEntity(extent.centralStar, false, true, distance);
}

bool GamePictures::TakePicture(const PlannedScreenshot& picture)
{
    AimCamera();
    CameraSystem::Get().GetCameraInfo().GetOverlayItems().fadeInNewIcons = true;
    FrameDrawing& drawing = game.GetDrawing();
    Timer settling;
    settling.Start();
    do
    {
        graphics.BeginFrame();
        drawing.Render(false);
        Clock::Get().Sleep(frameInterval);
    } while (settling.GetElapsedTime() < settleSeconds);

    graphics.BeginFrame();
    drawing.Render(false);
    const DynamicString path = ToUtf16(picture.file);
    return picture.file.ends_with(".bmp") ? SaveBitmapFile(path, graphics.Paint())
                                          : SavePngFile(path, graphics.Paint());
}

} // namespace Velk
