#pragma once

#include "game/abilities/AbilityNotices.h"

namespace Velk
{

class GameEventSystem;

/// An ability's refusals told to the local player as game events of this peer alone.
class AbilityRefusals final : public AbilityNotices
{
public:
    explicit AbilityRefusals(GameEventSystem& events) : events(events) {}
    void RaiseGameEvent(GameEventType type, StringView text) override;

private:
    GameEventSystem& events;
};

} // namespace Velk
