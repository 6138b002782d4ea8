#include "game/hud/root/HUD.h"

#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/rules/DebugSwitches.h"
#include "game/view/camera/NearestStarOrPlanet.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{
namespace
{

/// Tells the window of a change only.
void ShowWhen(Window* window, bool isShown)
{
    if (window && window->IsVisible() != isShown)
        window->SetVisible(isShown);
}

} // namespace

HUD::HUD() : FocusWindow(u"HUD")
{
    // The HUD spans the screen, but what lies between its windows belongs to the galaxy view.
    SetBlocksCursor(false);
}

HUD::~HUD()
{
    DestroyChildWindows();
}

void HUD::CreateChildWindows(Galaxy& newGalaxy, const CommandSystem& commands, const GameEventSystem& events)
{
    if (AreChildrenCreated())
        return;
    galaxy = &newGalaxy;
    topBar = std::make_unique<TopWindow>(galaxy->GetPlayerSystem(), commands);
    AddChild(*topBar);
    gameEventWindow = std::make_unique<GameEventWindow>(events);
    AddChild(*gameEventWindow);
}

void HUD::DestroyChildWindows()
{
    RemoveAllChildren();
    gameEventWindow.reset();
    topBar.reset();
    galaxy = nullptr;
}

void HUD::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

void HUD::Render(Point /*cursor*/)
{
    UpdateChildVisibility();
    RenderFog();
}

void HUD::UpdateChildVisibility()
{
    ShowWhen(topBar.get(), !DebugSwitches::Get().showTopBar);
}

void HUD::RenderFog()
{
    fogFader.Update(fogFadeRate);
    if ((fogFader.IsRising() || fogFader.GetValue() > 0.0f) && galaxy)
    {
        const Brush* fog = HUDBrushes(galaxy->GetPlayerSystem()).GetHUDBrush(HUDBrushId::FogOfWar);
        BrushItem item = MakeBrushItem(fog, GetArea(), BrushDrawMode::StretchBoth);
        item.color.alpha *= fogFader.GetValue();
        WindowPainter::Get().PaintBrushItem(item);
    }

    if (IsCameraNearHiddenPlanet())
    {
        if (!fogFader.IsRising())
            fogFader.FadeIn();
    }
    else if (fogFader.IsRising())
        fogFader.FadeOut();
}

bool HUD::IsCameraNearHiddenPlanet() const
{
    CameraSystem* cameras = CameraSystem::Find();
    if (!galaxy || !cameras)
        return false;

    const CameraInfo& camera = cameras->GetCameraInfo();
    Entity* body = FindNearestStarOrPlanet(*galaxy, camera.GetPosition());
    if (!body || !body->GetIPlanet())
        return false;

    const IRender* render = body->GetIRender();
    const bool isDrawn = render && render->GetVisibility(camera.GetIndex()).meshListFrame == camera.GetFrame();
    const GalaxyPosition& position = body->GetISpatial()->GetBasis().position;
    const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), position).GetLength();
    const float moveAreaRadius = body->GetIOrbitBody()->GetDefinition().moveAreaRadius;
    return isDrawn && distance < fogDistanceInMoveAreas * moveAreaRadius &&
           !galaxy->GetSensorSystem().IsVisibleToActivePlayer(*body);
}

} // namespace Velk
