/*
 * Carries out the tutorial's requests on the HUD and answers its questions about what is on
 * screen. The windows, screens and systems are looked up at the time of each call and not kept, so
 * one that is absent is no error: requests to it do nothing, and queries give nullopt, false, zero
 * or an empty list. The selection is reached directly, without such a check. Areas are those of
 * the moment, so a caller has to ask again when things may have moved.
 */
#include "game/hud/tutorial/HudTutorial.h"

#include "game/entity/EmpireWindowInfo.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/galaxy/tutorial/GalaxyTutorialState.h"
#include "game/hud/actions/UserInputActionState.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/rename/ChangeNameWindow.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/HotKeyGroups.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/tutorial/TutorialWindow.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/planets/records/PipCloudType.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/records/UserInputID.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/view/camera/CameraController.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{
namespace
{

/// The entity's first row in the empire window.
EmpireWindowInfo* FindEmpireRow(Entity& entity)
{
    IEmpireWindow* row = entity.GetIEmpireWindow();
    return row ? &row->GetRecord(0) : nullptr;
}

} // namespace

void HudTutorial::OpenWindow(const GalaxyTutorialState& state)
{
    // The step's blocksClicks becomes the window's modal flag. Show copies the input ids, so the
    // span over the state's list has to last only for the call.
    if (TutorialWindow* window = hud.GetWindow<TutorialWindow>())
        window->Show(std::span(state.shownInputIds.begin(), state.shownInputIds.end()), state.text, state.blocksClicks,
                     state.showsOKButton, state.highlightArea);
}

void HudTutorial::CloseWindow()
{
    if (TutorialWindow* window = hud.GetWindow<TutorialWindow>())
        window->Close();
}

// These replace the areas that Show takes from the empire window, so they have to be set after
// OpenWindow; set before it, they would be cleared.
void HudTutorial::SetHighlightAreas(std::span<const Rectangle> areas)
{
    if (TutorialWindow* window = hud.GetWindow<TutorialWindow>())
        window->SetHighlightAreas(areas);
}

bool HudTutorial::HasHighlightAreas() const
{
    const TutorialWindow* window = hud.GetWindow<TutorialWindow>();
    return window && !window->GetHighlightAreas().empty();
}

std::optional<Rectangle> HudTutorial::FindActionGridSlot(UserInputID input) const
{
    const BottomWindow* bottomBar = hud.GetWindow<BottomWindow>();
    if (!bottomBar)
        return std::nullopt;
    const Rectangle slot = bottomBar->GetGridWindow().GetSlotAreaOfAction(input);
    // The grid's answer for an action without a slot is an empty rectangle. It becomes nullopt, so
    // that a caller cannot take it for a place on screen.
    return slot == Rectangle() ? std::nullopt : std::optional(slot);
}

bool HudTutorial::IsActionAvailable(UserInputID input) const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface && userInterface->IsUserInputActionAvailable(input, false);
}

std::optional<Rectangle> HudTutorial::FindPipCloud(Entity& planet, PipCloudType type) const
{
    IOrbitBody* body = planet.GetIOrbitBody();
    const Entity* cloud = body ? body->GetPipCloudContainer().GetPipCloud(type) : nullptr;
    const CameraSystem* cameras = CameraSystem::Find();
    if (!cloud || !cameras)
        return std::nullopt;
    // Where the main view placed the cloud's icon in its last frame.
    const MainViewOverlayItemList& items = cameras->GetCameraInfo().GetOverlayItems();
    // The icon is matched by the cloud entity itself, and the first match wins. A cloud that has
    // no item in the list gives nullopt, even though it exists.
    for (int k = 0; k < items.GetItemCount(); ++k)
        if (items.GetItem(k).entity == cloud)
            return items.GetItem(k).screenArea;
    return std::nullopt;
}

std::optional<Rectangle> HudTutorial::FindEmpireWindowEntry(Entity& planet) const
{
    const EmpireWindow* empireWindow = hud.GetWindow<EmpireWindow>();
    const EmpireWindowInfo* row = FindEmpireRow(planet);
    // The order matters: the row is tested for null before its index is read, and a negative index
    // is turned away before the window is asked about the row.
    if (!empireWindow || !empireWindow->IsVisibleInTree() || !row || row->rowIndex < 0 ||
        !empireWindow->IsRowVisible(*row))
        return std::nullopt;
    return row->rects[0];
}

bool HudTutorial::AreEmpireWindowChildrenVisible(Entity& planet) const
{
    // The flag lives in the planet's own record, so the answer does not depend on the empire
    // window existing or being open.
    const EmpireWindowInfo* row = FindEmpireRow(planet);
    return row && row->areChildrenVisible;
}

void HudTutorial::SetEmpireWindowChildrenVisible(Entity& planet, bool visible)
{
    // The flag is written before the rebuild is requested, so that the rebuild finds the new
    // value. Without an empire window it still stays in the record.
    if (EmpireWindowInfo* row = FindEmpireRow(planet))
        row->areChildrenVisible = visible;
    if (EmpireWindow* empireWindow = hud.GetWindow<EmpireWindow>())
        empireWindow->RequestRebuild();
}

void HudTutorial::SetActionGridPage(int page)
{
    // The page is cast straight to the enum, so callers have to pass the number of a
    // ManagementPanel value.
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetManagementPanel(ManagementPanel(page));
}

void HudTutorial::OpenResearchScreen(int fieldTab)
{
    // Before the HUD has created its children, the request is dropped and not kept for later. The
    // tab is the number of a ResearchField value.
    if (hud.AreChildrenCreated())
        hud.OpenScreen(InGameScreenId::Research, ResearchField(fieldTab));
}

void HudTutorial::CloseResearchScreen()
{
    ResearchScreen* research = hud.GetScreen<ResearchScreen>();
    if (research && research->IsVisible())
        research->Hide();
}

EntityList HudTutorial::GetSelectedEntities() const
{
    return Selection::Get().GetSelectedEntities();
}

Entity* HudTutorial::GetSubSelectedEntity() const
{
    return Selection::Get().GetSubSelectedEntity();
}

EntityList HudTutorial::GetHotKeyGroup(int index) const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface ? userInterface->GetHotKeyGroups().GetGroup(index) : EntityList();
}

void HudTutorial::ReplaceSelection(Entity& entity)
{
    // The selection changes first, so that the interface and the action grid work from the new
    // entity when they are called below.
    Selection::Get().SelectOnly(&entity);
    ChangeNameWindow* renameWindow = hud.GetWindow<ChangeNameWindow>();
    // The interface is told and the grid rebuilt from here only if a rename window was open; the
    // empire window is asked to rebuild in either case.
    if (renameWindow && renameWindow->IsVisible())
    {
        renameWindow->Close();
        if (UserInterface* userInterface = UserInterface::Find())
            userInterface->OnSelectionChanged();
        hud.RebuildActionGrid();
    }
    if (EmpireWindow* empireWindow = hud.GetWindow<EmpireWindow>())
        empireWindow->RequestRebuild();
}

void HudTutorial::ClearSelection()
{
    // Null leaves nothing selected. Unlike ReplaceSelection, this does not touch the rename window
    // or the empire window.
    Selection::Get().SelectOnly(nullptr);
}

float HudTutorial::GetCameraDistance() const
{
    CameraSystem* cameras = CameraSystem::Find();
    return cameras ? cameras->GetController().GetDistanceToTarget() : 0.0f;
}

void HudTutorial::PlaceCamera(Entity* entity, float distance)
{
    UserInterface* userInterface = UserInterface::Find();
    // A null entity skips the move, and only the distance changes.
    if (entity && userInterface)
        userInterface->ZoomCameraToEntity(entity);
    // Set after the zoom, so that the distance asked for has the last word over one the zoom may
    // set.
    if (CameraSystem* cameras = CameraSystem::Find())
        cameras->GetController().SetDistanceToTarget(distance);
}

} // namespace Velk
