#include "game/screens/PressStep.h"

#include "engine/media/input/InputState.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "game/hud/interface/UserInterface.h"

namespace Velk
{

float GetPressStep(const ButtonPressAmount& amount)
{
    // Without a running interface, the modifier is the one it binds by default.
    const UserInterface* userInterface = UserInterface::Find();
    const bool isModifierDown = userInterface ? userInterface->IsModifierKeyDown() : InputState::Get().IsShiftDown();
    return isModifierDown ? amount.largeAmount : amount.smallAmount;
}

} // namespace Velk
