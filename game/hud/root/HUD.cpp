#include "game/hud/root/HUD.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"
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

void HUD::CreateChildWindows(Galaxy& newGalaxy, const CommandSystem& commands, GameEventSystem& events,
                             const GameStats* stats)
{
    if (AreChildrenCreated())
        return;
    galaxy = &newGalaxy;
    HUDIconDef::Get().Register();
    topBar = std::make_unique<TopWindow>(*galaxy, commands);
    AddChild(*topBar);
    empireWindowInfoCard = std::make_unique<EmpireWindowInfoCard>(*galaxy);
    empireWindow = std::make_unique<EmpireWindow>(*galaxy, *empireWindowInfoCard);
    AddChild(*empireWindow);
    gameEventWindow = std::make_unique<GameEventWindow>(events);
    AddChild(*gameEventWindow);
    bottomBar = std::make_unique<BottomWindow>(*galaxy, events);
    bottomBar->GetPictureWindow().SetGameEventWindow(gameEventWindow.get());
    AddChild(*bottomBar);
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetHud(this);
    EmpireWindowNode::SetThemeIcons(&themeIcons);
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
    {
        card->Connect(newGalaxy, commands, events, stats);
        AddChild(*card);
    }
    RebuildActionGrid();
}

void HUD::DestroyChildWindows()
{
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetHud(nullptr);
    if (AreChildrenCreated())
        EmpireWindowNode::SetThemeIcons(nullptr);
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Disconnect();
    RemoveAllChildren();
    bottomBar.reset();
    empireWindow.reset();
    empireWindowInfoCard.reset();
    gameEventWindow.reset();
    topBar.reset();
    if (galaxy)
        HUDIconDef::Get().Unregister();
    galaxy = nullptr;
}

void HUD::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

void HUD::Describe(Fields& fields)
{
    fields.Nested("empireWindow", [&] {
        if (empireWindow)
            return empireWindow->Describe(fields);
        // The same record with no pins; the identifiers that a file holds are read and dropped.
        if (fields.IsWriting())
        {
            int count = 0;
            fields("pinnedEntities", count);
            return;
        }
        ListReader pins(fields.GetArchive(), "pinnedEntities", ListReader::unlimited, sizeof(int));
        while (pins.Next())
        {
            int id = -1;
            fields("id", id);
        }
    });
}

void HUD::OnSelectionChanged()
{
    if (empireWindow)
        empireWindow->OnSelectionChanged();
    RebuildActionGrid();
}

void HUD::RebuildActionGrid()
{
    if (bottomBar)
        bottomBar->GetGridWindow().UpdateSlots();
}

UserInputID HUD::GetGridSlotAction(int slot, bool isLeftClick) const
{
    if (!bottomBar || slot < 0 || slot >= UserInputGrid::columnCount * UserInputGrid::rowCount)
        return UserInputID::Invalid;
    const UserInputGrid::SlotInfo& info =
        bottomBar->GetGridWindow().GetGrid().GetSlot(UserInputGrid::GetSlotPosition(slot));
    return isLeftClick ? info.leftClickAction : info.rightClickAction;
}

void HUD::OnEntityRemoved(Entity& entity)
{
    if (empireWindow)
        empireWindow->Unpin(entity);
}

void HUD::RestorePinnedEntities()
{
    if (empireWindow)
        empireWindow->RestorePinnedFlags();
}

bool HUD::IsFoldedInEmpireWindow(Entity& entity) const
{
    return empireWindow && empireWindow->IsFolded(entity);
}

void HUD::PinIfAutoPinned(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    if (!empireWindow || !galaxy || !owned ||
        owned->GetPlayerIndex() != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    const SettingKey setting = entity.GetIPlanet()        ? SettingKey::AutoPinPlanets
                               : entity.GetICapitalShip() ? SettingKey::AutoPinCapitalShips
                               : entity.GetIFrigate()     ? SettingKey::AutoPinFrigates
                                                          : SettingKey::Invalid;
    if (setting != SettingKey::Invalid && Settings::Get().GetBool(setting))
        empireWindow->SetIsPinned(entity, true);
}

void HUD::PerformEmpireWindowAction(UserInputID input)
{
    using enum UserInputID;
    if (!empireWindow)
        return;
    if (IsInputIn(input, SelectOwnedColonyShips, SelectPlanetsWithArtifacts))
        return empireWindow->SelectEntitiesOfKind(
            EmpireWindowSelectionKind(GetInputOffset(input, SelectOwnedColonyShips)));
    switch (input)
    {
    case ToggleIsPinned:
        empireWindow->TogglePinnedSelection();
        break;
    case SelectAllPinned:
        empireWindow->SelectAllPinned();
        break;
    case RemoveAllPinned:
        empireWindow->UnpinAll();
        break;
    case CollapseAllEmpireWindowNodes:
        empireWindow->RequestCollapseAll();
        break;
    case ExpandAllEmpireWindowNodes:
        empireWindow->RequestExpandAll();
        break;
    case ExpandSelectedEmpireWindowNode:
        empireWindow->RequestToggleSubSelectedRoot();
        break;
    default:
        break;
    }
}

Entity* HUD::GetHoveredGameEventEntity() const
{
    return bottomBar ? bottomBar->GetHoveredGameEventEntity() : nullptr;
}

void HUD::DoEscapeAction(bool fromButton)
{
    UserInterface* userInterface = UserInterface::Find();
    if (fromButton || !userInterface)
        return;
    if (userInterface->GetMode() != TargetingMode::NoTargeting)
        userInterface->SetMode(TargetingMode::NoTargeting);
    else if (userInterface->GetManagementPanel() != ManagementPanel::None)
        userInterface->SetManagementPanel(ManagementPanel::None);
    else if (empireWindow && empireWindow->IsSelectionWindowOpen())
        empireWindow->CloseSelectionWindow();
}

void HUD::Render(Point /*cursor*/)
{
    UpdateChildVisibility();
    RenderFog();
}

void HUD::UpdateChildVisibility()
{
    ShowWhen(topBar.get(), !DebugSwitches::Get().showTopBar);
    ShowWhen(bottomBar.get(), !DebugSwitches::Get().showBottomBar);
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
