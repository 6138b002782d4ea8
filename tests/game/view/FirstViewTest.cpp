// The first frame of a new game, as the galaxy view draws it where the camera starts.

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/text/Utf.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/SinglePlayerStarts.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/headless/graphics/painter/FramePainter.h"
#include "tests/support/ScriptedGame.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

int GetBrightness(const Pixel& pixel)
{
    return int(std::max({pixel.red, pixel.green, pixel.blue}));
}

/// A new game of the local user, its first frame painted without the interface over the view.
class FirstViewTest : public ScriptedGame
{
protected:
    static constexpr Size screen{1280, 720};

    FirstViewTest() : ScriptedGame(screen) {}

    /// As the front end's tutorial buttons start one: without a lobby.
    void StartTutorial(int type)
    {
        const GalaxySetup galaxySetup = GalaxySetup::SetupForTutorial(type);
        PlayerSetup playerSetup;
        playerSetup.SetupTutorial(u"Tester", SinglePlayerStarts::LoadScenario(galaxySetup));
        GetGame().StartSetUpGame(galaxySetup, playerSetup);
        for (int frame = 0; frame < 10 && !GetGame().IsGameRunning(); ++frame)
            RunFrame();
        ASSERT_TRUE(GetGame().IsGameRunning());
    }

    void PaintFirstFrame()
    {
        RunFrames(3);
        MainWindow::Get().RemoveChild(HUD::Get());
        RunFrame();
        frame = PaintFrame(devices.graphics.GetFrame(), screen);
    }

    Entity& GetHome() { return *GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetHomePlanet(); }

    const GalaxyCamera& GetCamera() const { return CameraSystem::Get().GetCameraInfo().GetCamera(); }

    /// The pixels of the entity's bounding sphere, as drawn, that stand out from the sky in the ring around it:
    /// brighter in their brightest channel by more than a faint hull can be.
    int CountPixelsStandingOut(Entity& entity) const
    {
        constexpr int margin = 48;
        const GalaxyCamera& camera = GetCamera();
        const GalaxyPosition& position = entity.GetISpatial()->GetBasis().position;
        Point centre;
        Point edge;
        EXPECT_TRUE(camera.ProjectPositionToScreen(position, centre));
        EXPECT_TRUE(camera.ProjectPositionToScreen(
            position.Add(camera.GetRotation().right * entity.GetISpatial()->GetRadius()), edge));
        const int radius = int(std::hypot(edge.x - centre.x, edge.y - centre.y));
        const auto brightness = [&](int x, int y) { return GetBrightness(frame.At(centre.x + x, centre.y + y)); };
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

    /// The planet's globe as the frame shows it: the pixels whose ray meets the sphere of its mesh, and how many of
    /// them are lit, brighter than the empty sky of the frame by more than its nebulae and grid lines vary.
    struct Disc
    {
        int pixels = 0;
        int lit = 0;
    };

    Disc MeasureDisc(Entity& planet) const
    {
        constexpr int litMargin = 16;
        const GalaxyCamera& camera = GetCamera();
        const Vector3 toCentre =
            GalaxyPosition::GetVectorToAbsolute(camera.GetPosition(), planet.GetISpatial()->GetBasis().position);
        const double radius = planet.GetIMesh()->GetMeshRadius();
        // The distance of the ray's nearest approach to the centre, in radii, for each pixel.
        const auto missInRadii = [&](int x, int y) {
            const Vector3 ray = camera.GetScreenRayDirection(float(x), float(y)).GetNormalized();
            const double along = Vector3::DotUnrounded(ray, toCentre);
            if (along <= 0.0)
                return 1e9;
            return std::sqrt(std::max(0.0, toCentre.GetLengthSquared() - along * along)) / radius;
        };
        std::vector<int> globe;
        std::vector<int> sky;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
            {
                const double miss = missInRadii(x, y);
                // The limb and the glow around it belong to neither.
                if (miss < 0.95)
                    globe.push_back(GetBrightness(frame.At(x, y)));
                else if (miss > 1.5)
                    sky.push_back(GetBrightness(frame.At(x, y)));
            }
        if (sky.empty())
            return {int(globe.size()), 0};
        // The darkest quarter of the sky is empty space; the rest may be a planet's rings, the grid or a nebula.
        std::ranges::nth_element(sky, sky.begin() + std::ptrdiff_t(sky.size() / 4));
        const int emptySky = sky[sky.size() / 4];
        const auto isLit = [&](int brightness) { return brightness > emptySky + litMargin; };
        return {int(globe.size()), int(std::ranges::count_if(globe, isLit))};
    }

    Bitmap frame;
};

// The camera starts over the home's yard, beside which its first frigate waits: a player who zooms in on them tells
// the two apart by what the star and the hulls' own lamps show of them, the yard's deck many times the frigate's.
TEST_F(FirstViewTest, TheHomesYardAndFrigateStandOutFromTheSkyEachAtItsSize)
{
    // Nearer than the 12,500 within which a frigate's hull is drawn.
    constexpr float closeUp = 10000.0f;
    StartGame(3);
    Entity& yard = *GetHome().GetIPlanet()->GetModules().GetAllModules().Front();
    Entity* frigate = nullptr;
    for (Entity* child : GetHome().GetIParent()->GetChildren())
        if (!frigate && child->GetIFrigate())
            frigate = child;
    ASSERT_NE(frigate, nullptr);
    RunFrame();
    CameraSystem::Get().GetController().SetZoomFocusEntity(&yard, false, true, closeUp);
    PaintFirstFrame();

    const int yardPixels = CountPixelsStandingOut(yard);
    const int frigatePixels = CountPixelsStandingOut(*frigate);
    EXPECT_GT(frigatePixels, 20);
    EXPECT_GT(yardPixels, 5 * frigatePixels);
}

/// A new game: a map with its seed and its number of players, or a tutorial.
struct NewGame
{
    std::u16string_view map;
    int seed = 0;
    int players = 0;
    int tutorial = -1;
};

void PrintTo(const NewGame& game, std::ostream* out)
{
    *out << ToUtf8(game.map) << " " << game.seed;
}

class FirstViewOfAGameTest : public FirstViewTest, public ::testing::WithParamInterface<NewGame>
{
};

// The camera looks from the home's first module along its star's forward axis; that module stands on the star's
// side of the planet, close in, so that the home's lit face lies in the frame and the eye in the home's gravity well,
// where a right click into space orders the ships.
TEST_P(FirstViewOfAGameTest, ShowsTheHomesLitGlobeFromInsideItsGravityWell)
{
    constexpr double leastShareOfFrame = 0.05;
    constexpr double leastLitShare = 0.25;
    const NewGame& game = GetParam();
    if (game.tutorial >= 0)
        StartTutorial(game.tutorial);
    else
    {
        GameStart start = MakeGameStart(game.seed);
        start.galaxySetup.scenarioFileName = game.map;
        for (int slot = 2; slot < game.players; ++slot)
        {
            start.playerSetup.slots[slot].status = PlayerSetupSlotStatus::AI;
            start.playerSetup.slots[slot].teamIndex = slot;
        }
        StartGame(start);
    }
    PaintFirstFrame();

    EXPECT_TRUE(IsCameraInsideOrbitBody(GetHome()));
    const Disc disc = MeasureDisc(GetHome());
    EXPECT_GT(disc.pixels, leastShareOfFrame * screen.width * screen.height);
    EXPECT_GT(disc.lit, leastLitShare * disc.pixels);
}

INSTANTIATE_TEST_SUITE_P(MapsAndTutorials, FirstViewOfAGameTest,
                         ::testing::Values(NewGame{u"Crossing", 1, 2}, NewGame{u"Crossing", 2, 2},
                                           NewGame{u"Crucible", 1, 3}, NewGame{u"Random-Small", 1, 2},
                                           NewGame{u"Random-Small", 2, 4}, NewGame{u"Random-Medium", 1, 4},
                                           NewGame{u"Random-Medium", 2, 6}, NewGame{u"Random-Large", 1, 6},
                                           NewGame{u"Random-Large", 2, 10}, NewGame{u"Tutorial-BasicGameplay", 0, 0, 0},
                                           NewGame{u"Tutorial-Resourcing", 0, 0, 1},
                                           NewGame{u"Tutorial-AdvancedResourcing", 0, 0, 2},
                                           NewGame{u"Tutorial-AdvancedInterface", 0, 0, 3}));

} // namespace
} // namespace Velk
