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

    /// A planet that the local player has not explored is not named.
    StringView GetNoticeEntityName(Entity& entity) override;

private:
    GameEventSystem& events;
};

} // namespace Velk
