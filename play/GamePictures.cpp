#include "play/GamePictures.h"

#include "engine/core/MainLoop.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/units/combat/IAttacker.h"
#include "game/view/space/PostProcess.h"
#include "platform/devices/Devices.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <span>
#include <vector>

namespace Velk
{
namespace
{

/// Icons fade in, and the camera settles, over this much real time before a picture is taken.
constexpr double settleSeconds = 0.6;

/// The camera looks where the next picture will this many ticks before it, so that what it shows has started its
/// effects: weapons and explosions make theirs only near the camera.
constexpr int aimLeadTicks = 300;
constexpr std::chrono::milliseconds frameInterval{15};

/// Ships that fight within this many galaxy units of each other fight one battle.
constexpr float battleRadius = 5000.0f;

/// In a planet's gravity well, where the picture shows the planet beside the battle.
bool IsBesideAPlanet(Entity& ship)
{
    const IChild* child = ship.GetIChild();
    return child && child->GetPlanet();
}

/// Fighting a frigate or a capital ship, rather than a planet's defences or whatever else comes in range.
bool IsFightingAShip(Entity* ship)
{
    const IAttacker* attacker = ship->GetIAttacker();
    const Entity* target = attacker ? attacker->GetCurrentTarget() : nullptr;
    return target && attacker->IsInCombat() &&
           (target->GetEntityType() == EntityType::Frigate || target->GetEntityType() == EntityType::CapitalShip);
}

/// The fighters of the battle that the ship fights in, itself among them.
int CountFightersAround(Entity& ship, std::span<Entity* const> fighters)
{
    const GalaxyPosition& at = ship.GetISpatial()->GetBasis().position;
    return int(std::ranges::count_if(fighters, [&](Entity* fighter) {
        return GalaxyPosition::GetVectorTo(at, fighter->GetISpatial()->GetBasis().position).GetLength() <= battleRadius;
    }));
}

} // namespace

GamePictures::GamePictures(const GameProgramOptions& options, Game& game)
    : options(options), game(game), planned(options.screenshots), isWanted(!planned.empty() || options.isWindowed),
      isHeadless(!options.isWindowed), view(game), orders(game, Selection::Get())
{
    std::ranges::stable_sort(planned, {}, &PlannedScreenshot::tick);
    if (!isWanted || !isHeadless)
        return;

    Devices::Get().Install({.graphics = &graphics, .window = &window});
    // Nobody points at a game without a window: its pictures show nothing hovered where the cursor would rest.
    window.MoveCursorAway();
    InputState::Get().SetCursorInWindow(false);
    MainLoop::UseDataFolders();
}

GamePictures::~GamePictures()
{
    if (!isWanted)
        return;
    game.GetDrawing().SetScene(nullptr);
    game.GetDrawing().SetPostProcess(nullptr);
    game.GetHotReload().SetView(nullptr);
    if (isViewStarted && !isHeadless)
    {
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }
    if (isViewStarted)
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        view.SetIconPieces(nullptr);
        HUD::Get().DestroyChildWindows();
        view.Shutdown();
    }
    if (!isHeadless)
        return;
    D3D9Device::Get().ReleaseDevice();
    Devices::Get().Install({});
}

void GamePictures::StartView()
{
    if (!isWanted)
        return;
    // Without a window the device is made only now that the engine knows the data folders, which its effects are
    // read from. The game's frames and the view hear of the device only from their initialisation on, so a window's
    // is made again for them to load what they draw with.
    D3D9Device& device = D3D9Device::Get();
    if (isHeadless)
    {
        device.SetPendingVideoMode({.windowedSize = {options.pictureSize.width, options.pictureSize.height}});
        device.ApplyPendingVideoMode();
    }
    else
        device.ChangePresentParameters(device.GetSettings(), true);
    view.Initialize(game.GetGalaxy());
    view.SetViewport(device.GetBackBufferSize());
    game.GetDrawing().SetScene(&view);
    game.GetDrawing().SetPostProcess(&PostProcess::Get());
    game.GetHotReload().SetView(&reloads);
    // In a window a player selects and orders through the view; pictures alone are taken with no interface over them.
    if (!isHeadless)
    {
        UserInterface::Get().Start(game, view);
        UserInterface::Get().SetOrders(&orders);
    }
    else
        view.SetOverlayInterface(&pictureOverlays);
    HUD& hud = HUD::Get();
    hud.CreateChildWindows(game);
    view.SetIconPieces(&hud.GetIconPieces());
    MainWindow::Get().AddChild(hud);
    isViewStarted = true;
}

void GamePictures::TakeDuePictures()
{
    if (!hasLookedAtFocus && !isHeadless && game.IsGameRunning() && (options.focusSlot || options.focusOn))
    {
        AimCamera();
        hasLookedAtFocus = true;
    }
    const int tick = GameClock::Get().GetTick();
    if (!planned.empty() && planned.front().tick - tick <= aimLeadTicks)
        FollowFocus(tick);
    while (!planned.empty() && planned.front().tick <= tick && !IsWaitingForAFight(tick))
    {
        if (!TakePicture(planned.front()))
            hasFailed = true;
        planned.erase(planned.begin());
        focusSeenSince.reset();
    }
}

void GamePictures::FollowFocus(int tick)
{
    if (!AimCamera())
    {
        focusSeenSince.reset();
        return;
    }
    if (!focusSeenSince)
        focusSeenSince = tick;
    if (isHeadless && isViewStarted)
        DrawFrame();
}

bool GamePictures::IsWaitingForAFight(int tick) const
{
    return options.focusOn && options.focusOn->kind == FocusKind::Battle &&
           (!focusSeenSince || tick - *focusSeenSince < aimLeadTicks);
}

void GamePictures::ReportPicturesNotTaken()
{
    const int tick = GameClock::Get().GetTick();
    for (const PlannedScreenshot& picture : planned)
    {
        const std::string why = picture.tick <= tick ? DescribeMissingFocus() + " for " + std::to_string(aimLeadTicks) +
                                                           " ticks between tick " + std::to_string(picture.tick) +
                                                           " and tick " + std::to_string(tick)
                                                     : "the game ended at tick " + std::to_string(tick) + ", before it";
        ReportError("Failed to take the picture '%s': %s.\n", picture.file, why);
        hasFailed = true;
    }
    planned.clear();
}

bool GamePictures::DrawFrame()
{
    GraphicsDevice* device = D3D9Device::Get().GetGraphics();
    if (!device)
        return false;
    device->BeginFrame();
    game.GetDrawing().Render(false);
    return true;
}

bool GamePictures::AimCamera()
{
    // A window's pictures show what its player sees, unless the options say where to look.
    if (!isHeadless && !options.focusSlot && !options.focusOn)
        return true;
    if (!options.focusOn)
    {
        if (options.focusSlot)
            view.LookAcrossHome(*options.focusSlot);
        else
            view.LookAtWholeGalaxy();
        return true;
    }
    Entity* entity = FindFocusEntity();
    const std::optional<float> distance =
        options.focusDistance ? std::optional(float(*options.focusDistance)) : std::nullopt;
    return entity && view.LookAcross(*entity, distance);
}

Entity* GamePictures::FindFocusEntity()
{
    Galaxy& galaxy = game.GetGalaxy();
    switch (options.focusOn->kind)
    {
    case FocusKind::Entity:
        return galaxy.FindEntityById(options.focusOn->entityId);
    case FocusKind::Home:
    {
        Entity* player = galaxy.GetPlayerSystem().GetNormalPlayer(*options.focusSlot);
        return player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
    }
    case FocusKind::Battle:
        return FindFrigateInBattle();
    }
    return nullptr;
}

Entity* GamePictures::FindFrigateInBattle()
{
    Galaxy& galaxy = game.GetGalaxy();
    if (Entity* followed = galaxy.FindEntityById(followedFrigateId); followed && IsFightingAShip(followed))
        return followed;
    std::vector<Entity*> fighters;
    for (const EntityType type : {EntityType::Frigate, EntityType::CapitalShip})
        std::ranges::copy_if(galaxy.GetEntities(type), std::back_inserter(fighters), IsFightingAShip);

    Entity* player = options.focusSlot ? galaxy.GetPlayerSystem().GetNormalPlayer(*options.focusSlot) : nullptr;
    const int ownerIndex = player ? player->GetIPlayer()->GetIndex() : -1;
    Entity* chosen = nullptr;
    int chosenBattleSize = 0;
    for (Entity* frigate : fighters)
    {
        const IPlayerOwned* owned = frigate->GetIPlayerOwned();
        const bool isOwnersOwn = !player || (owned && owned->GetPlayerIndex() == ownerIndex);
        if (frigate->GetEntityType() != EntityType::Frigate || !isOwnersOwn || !IsBesideAPlanet(*frigate))
            continue;
        const int battleSize = CountFightersAround(*frigate, fighters);
        if (battleSize > chosenBattleSize)
        {
            chosen = frigate;
            chosenBattleSize = battleSize;
        }
    }
    followedFrigateId = chosen ? chosen->GetID() : -1;
    return chosen;
}

std::string GamePictures::DescribeMissingFocus() const
{
    switch (options.focusOn->kind)
    {
    case FocusKind::Entity:
        return "there is no entity " + std::to_string(options.focusOn->entityId) + " in space";
    case FocusKind::Home:
        return "the player of slot " + std::to_string(*options.focusSlot) + " has no home";
    case FocusKind::Battle:
        return options.focusSlot ? "no frigate of slot " + std::to_string(*options.focusSlot) +
                                       "'s player fights a ship beside a planet"
                                 : "no frigate fights a ship beside a planet";
    }
    return {};
}

bool GamePictures::TakePicture(const PlannedScreenshot& picture)
{
    if (!AimCamera())
    {
        ReportError("Failed to take the picture '%s': %s.\n", picture.file, DescribeMissingFocus());
        return false;
    }
    Timer settling;
    settling.Start();
    do
    {
        if (!DrawFrame())
        {
            ReportError("Failed to take the picture '%s': the graphics device is not ready.\n", picture.file);
            return false;
        }
        Clock::Get().Sleep(frameInterval);
    } while (settling.GetElapsedTime() < settleSeconds);

    DrawFrame();
    return D3D9Device::Get().GetGraphics()->SaveScreenshot(ToUtf16(picture.file));
}

} // namespace Velk
