/*
 * Routes each part of a saved game's presentation to the singleton that describes it, and asks the
 * empire window to rebuild ahead of an autosave; no state is kept here.
 */
#include "game/hud/PresentationSaves.h"

#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{

void PresentationSaves::DescribePart(Part part, Fields& fields)
{
    switch (part)
    {
    case Part::CameraSystem:
        CameraSystem::Get().Describe(fields);
        break;
    case Part::Selection:
        Selection::Get().Describe(fields);
        break;
    case Part::HUD:
        HUD::Get().Describe(fields);
        break;
    case Part::UserInterface:
        UserInterface::Get().Describe(fields);
        break;
    }
}

void PresentationSaves::RefreshBeforeAutoSave()
{
    // Find comes before Get, so that without a HUD, or without that window in it, the rebuild is
    // simply passed over.
    if (EmpireWindow* empire = HUD::Find() ? HUD::Get().GetWindow<EmpireWindow>() : nullptr)
        empire->RequestRebuild();
}

} // namespace Velk
