#pragma once

namespace Velk
{

struct ButtonPressAmount;

/// The step of one press of an increase button: the large one while the user holds the interface's modifier key, else
/// the small one.
float GetPressStep(const ButtonPressAmount& amount);

} // namespace Velk
