// The first frame of a new game, as the galaxy view draws it where the camera starts.

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/headless/graphics/painter/FramePainter.h"
#include "tests/support/ScriptedGame.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// A new game of the local user against one computer, its first frame painted without the interface over the view.
class FirstViewTest : public ScriptedGame
{
protected:
    static constexpr Size screen{1280, 720};

    FirstViewTest() : ScriptedGame(screen)
    {
        StartGame(3);
        RunFrames(3);
        MainWindow::Get().RemoveChild(HUD::Get());
        RunFrame();
        frame = PaintFrame(devices.graphics.GetFrame(), screen);
    }

    Entity& GetHome() { return *GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetHomePlanet(); }

    /// The pixels of the entity's bounding sphere, as drawn, that stand out from the sky in the ring around it:
    /// brighter in their brightest channel by more than a faint hull can be.
    int CountPixelsStandingOut(Entity& entity) const
    {
        constexpr int margin = 48;
        const GalaxyCamera& camera = CameraSystem::Get().GetCameraInfo().GetCamera();
        const GalaxyPosition& position = entity.GetISpatial()->GetBasis().position;
        Point centre;
        Point edge;
        EXPECT_TRUE(camera.ProjectPositionToScreen(position, centre));
        EXPECT_TRUE(camera.ProjectPositionToScreen(
            position.Add(camera.GetRotation().right * entity.GetISpatial()->GetRadius()), edge));
        const int radius = int(std::hypot(edge.x - centre.x, edge.y - centre.y));
        const auto brightness = [&](int x, int y) {
            const Pixel& pixel = frame.At(centre.x + x, centre.y + y);
            return int(std::max({pixel.red, pixel.green, pixel.blue}));
        };
        // The sky: the ring out to twice the radius.
        int skySum = 0;
        int skyCount = 0;
        for (int y = -2 * radius; y <= 2 * radius; ++y)
            for (int x = -2 * radius; x <= 2 * radius; ++x)
                if (const int square = x * x + y * y; square > radius * radius && square <= 4 * radius * radius)
                {
                    skySum += brightness(x, y);
                    ++skyCount;
                }
        const int sky = skySum / std::max(skyCount, 1);
        int standingOut = 0;
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                standingOut += x * x + y * y <= radius * radius && brightness(x, y) > sky + margin;
        return standingOut;
    }

    Bitmap frame;
};

// The camera starts over the home's yard, beside which its first frigate waits: a player tells the two apart by
// what the star and the hulls' own lamps show of them, the yard's deck many times the frigate's.
TEST_F(FirstViewTest, TheHomesYardAndFrigateStandOutFromTheSkyEachAtItsSize)
{
    Entity& yard = *GetHome().GetIPlanet()->GetModules().GetAllModules().Front();
    Entity* frigate = nullptr;
    for (Entity* child : GetHome().GetIParent()->GetChildren())
        if (!frigate && child->GetIFrigate())
            frigate = child;
    ASSERT_NE(frigate, nullptr);

    const int yardPixels = CountPixelsStandingOut(yard);
    const int frigatePixels = CountPixelsStandingOut(*frigate);
    EXPECT_GT(frigatePixels, 20);
    EXPECT_GT(yardPixels, 5 * frigatePixels);
}

} // namespace
} // namespace Velk
