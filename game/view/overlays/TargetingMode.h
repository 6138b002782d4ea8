#pragma once

namespace Velk
{

/// What a click of the user interface does next: the order or ping it gives, or a plain selection.
enum class TargetingMode
{
    NoTargeting,
    Attack,
    Move,
    UseAbility,
    PlaceModule,
    SetRallyPoint,
    Ping,
    PingAllyAttack,
    PingAllyDefend,
};

} // namespace Velk
