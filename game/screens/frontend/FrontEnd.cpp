#include "game/screens/frontend/FrontEnd.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/frontend/MainMenuScreen.h"
#include "game/screens/frontend/MovieScreen.h"
#include "game/screens/options/OptionsScreen.h"
#include "game/view/scene/CameraSystem.h"

#include <iterator>
#include <utility>

namespace Velk
{
namespace
{

/// The background galaxy's particles step as a game's do: every this many ticks, by this much.
constexpr int particleTicks = 5;
constexpr float particleStepSeconds = 0.05f;

/// The camera is made by the view; without one (a game with no window or pictures) nothing looks at the menus.
CameraSystem* FindActiveCamera()
{
    CameraSystem* cameras = CameraSystem::Find();
    return cameras && cameras->IsCameraIndexActive(0) ? cameras : nullptr;
}

} // namespace

FrontEnd::FrontEnd() : Window(u"FrontEnd") {}

FrontEnd::~FrontEnd()
{
    Close();
    if (changeFader)
        DestroyScreens();
}

std::unique_ptr<FrontEndScreen> FrontEnd::MakeScreen(FrontEndScreenId id)
{
    switch (id)
    {
    case FrontEndScreenId::PublisherLogo:
    case FrontEndScreenId::DeveloperLogo:
    case FrontEndScreenId::OpeningCinematic:
        return MovieScreen::Make(*this, id);
    case FrontEndScreenId::MainMenu:
        return std::make_unique<MainMenuScreen>(*this);
    case FrontEndScreenId::Options:
        return std::make_unique<OptionsScreen>(*this);
    default:
        return nullptr;
    }
}

void FrontEnd::CreateScreens(Game& newGame)
{
    game = &newGame;
    changeFader.emplace();
    changeFader->SetValue(1.0f);

    using enum FrontEndScreenId;
    // The options come before the multiplayer lobby, as the screens have always been made.
    for (const FrontEndScreenId id :
         {PublisherLogo, DeveloperLogo, OpeningCinematic, MainMenu, SinglePlayerSetup, SinglePlayerGameLobby,
          MultiPlayerSetup, Options, MultiPlayerGameLobby, NOXLogin, NOXLobby, NOXGameLobby})
    {
        screens[id] = MakeScreen(id);
        if (!screens[id])
            continue;
        screens[id]->SetVisible(false);
        screens[id]->SetVersionGame(game);
        AddChild(*screens[id]);
    }
    for (const std::unique_ptr<FrontEndScreen>& screen : screens)
    {
        if (screen)
            screen->RegisterWindowDefs();
    }
}

void FrontEnd::DestroyScreens()
{
    for (const std::unique_ptr<FrontEndScreen>& screen : screens)
    {
        if (screen)
            screen->UnregisterWindowDefs();
    }
    for (std::unique_ptr<FrontEndScreen>& screen : screens)
    {
        if (!screen)
            continue;
        RemoveChild(*screen);
        screen.reset();
    }
    changeFader.reset();
    game = nullptr;
    currentScreenId = FrontEndScreenId::None;
    screenToOpenId = FrontEndScreenId::None;
}

void FrontEnd::OpenScreen(FrontEndScreenId id)
{
    if (!changeFader || id == screenToOpenId)
        return;
    using enum FrontEndScreenId;
    const bool isFromLogo = currentScreenId == PublisherLogo || currentScreenId == DeveloperLogo;
    const bool isFirstOpening = currentScreenId == None && id == PublisherLogo;
    if (!isFromLogo && !isFirstOpening)
        CreateBackgroundGame();
    if (!IsAnyScreenOpen())
    {
        if (MusicSystem* music = MusicSystem::Find())
            music->SetFrontEndMusic(true);
    }
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->OnScreenChangeStarted();

    screenToOpenId = id;
    changeFader->FadeOut();
    FocusBackgroundCamera(id, currentScreenId != None && id != OpeningCinematic);
}

void FrontEnd::Update()
{
    if (!changeFader)
        return;
    if (changeFader->Update(fadeRate))
    {
        const float alpha = changeFader->GetValue();
        for (const std::unique_ptr<FrontEndScreen>& screen : screens)
        {
            if (!screen)
                continue;
            screen->SetAlpha(alpha);
            for (Window* child : screen->GetChildren())
                child->SetAlphaInTree(alpha);
        }
    }
    if (screenToOpenId == FrontEndScreenId::None)
        return;
    const bool hasFadedOut = !changeFader->IsRising() && changeFader->GetValue() <= 0.0f;
    if (currentScreenId == FrontEndScreenId::None || hasFadedOut)
        ShowPendingScreen();
}

void FrontEnd::ShowPendingScreen()
{
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->Hide();
    currentScreenId = std::exchange(screenToOpenId, FrontEndScreenId::None);
    if (FrontEndScreen* next = GetScreen(currentScreenId))
        next->Show();
    changeFader->FadeIn();
}

void FrontEnd::Close()
{
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->Hide();
    currentScreenId = FrontEndScreenId::None;
    screenToOpenId = FrontEndScreenId::None;
    DestroyBackgroundGame();

    if (MusicSystem* music = MusicSystem::Find())
        music->SetFrontEndMusic(false);
    if (CameraSystem* cameras = FindActiveCamera())
        cameras->GetController().LeaveFrontEnd();
}

bool FrontEnd::IsAnyScreenOpen() const
{
    return currentScreenId != FrontEndScreenId::None || screenToOpenId != FrontEndScreenId::None;
}

FrontEndScreen* FrontEnd::GetScreen(FrontEndScreenId id) const
{
    if (id <= FrontEndScreenId::None || id >= FrontEndScreenId::Count)
        return nullptr;
    return screens[id].get();
}

void FrontEnd::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

bool FrontEnd::IsWindowEnabled(const Window& /*child*/) const
{
    return changeFader && changeFader->IsRising();
}

// The galaxy behind the menus.

void FrontEnd::CreateBackgroundGame()
{
    if (!Settings::Get().GetBool(SettingKey::CreateGalaxyForFrontEnd) || backgroundGalaxy)
        return;
    backgroundGalaxy = std::make_unique<Galaxy>();

    GalaxySetup galaxySetup;
    galaxySetup.scenarioFileName = backgroundScenarioName;
    galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    PlayerSetup playerSetup;
    playerSetup.Reset(PlayerSetupSlotStatus::Available);
    backgroundGalaxy->GetPlayerSystem().SetActivePlayerFromSetup(playerSetup);
    backgroundGalaxy->StartNewGame(galaxySetup);
    backgroundGalaxy->GetSensorSystem().Update();

    if (CameraSystem* cameras = FindActiveCamera())
    {
        cameras->GetController().EnterFrontEnd();
        cameras->UpdateScene(backgroundGalaxy.get(), 0.0f);
        cameras->ClearSceneLists();
    }
}

void FrontEnd::DestroyBackgroundGame()
{
    if (!backgroundGalaxy)
        return;
    backgroundGalaxy->Clear();
    backgroundGalaxy.reset();
}

void FrontEnd::UpdateBackgroundGame()
{
    if (!backgroundGalaxy)
        return;
    backgroundGalaxy->Update();
    GameClock& clock = GameClock::Get();
    if (clock.IsDue(particleTicks))
        ParticleSystem::Get().AddPendingTime(particleStepSeconds);
    clock.AdvanceTick();
}

void FrontEnd::FocusBackgroundCamera(FrontEndScreenId id, bool withTransition)
{
    if (!backgroundGalaxy)
        return;
    const EntityList& stars = backgroundGalaxy->GetEntities(EntityType::Star);
    if (stars.IsEmpty())
        return;
    const IParent* parent = stars.Front()->GetIParent();
    if (!parent || parent->GetChildren().IsEmpty())
        return;
    const EntityList& planets = parent->GetChildren();
    const int position = id == FrontEndScreenId::None ? 0 : int(id) % planets.GetCount();
    Entity& planet = **std::next(planets.begin(), position);

    CameraSystem* cameras = FindActiveCamera();
    const ISpatial* spatial = planet.GetISpatial();
    if (!cameras || !spatial)
        return;
    const float distance = float(double(spatial->GetRadius()) * planetZoomInRadii);
    cameras->GetController().SetZoomFocusEntity(&planet, withTransition, true, distance);
}

void FrontEnd::PrintDebugText(DebugTextRender& page) const
{
    const FrontEndScreen* current = GetScreen(currentScreenId);
    const FrontEndScreen* pending = GetScreen(screenToOpenId);
    page.Print("Screen: %s", current ? current->GetName() : StringView(u"N/A"));
    page.Print("ScreenToOpen: %s", pending ? pending->GetName() : StringView(u"N/A"));
    page.Print("ChangeTime: %.2f", changeFader ? changeFader->GetValue() : 0.0f);
}

bool FrontEnd::GameLink::AcceptsJoins(bool isGameRunning) const
{
    return frontEnd.changeFader ? frontEnd.IsAnyScreenOpen() : GameFrontEnd::AcceptsJoins(isGameRunning);
}

void FrontEnd::GameLink::UpdateBeforeDrawing()
{
    frontEnd.Update();
}

} // namespace Velk
