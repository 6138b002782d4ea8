#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/rules/events/GameEventFocusAction.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;

/// One notification for the local player, copied by value into the lists of the game event system. Raisers build it
/// on their stack at the game time of the moment and hand it over.
struct GameEvent : Record
{
    static constexpr int textCapacity = 256;

    /// No type, and never added; the lists' spare room holds these.
    GameEvent() = default;
    GameEvent(GameEventType type, StringView contextString, Entity* focusEntity = nullptr,
              Entity* focusOrbitBody = nullptr);
    GameEvent(GameEventType type, StringView contextString, const GameEventFocusAction& focusAction,
              StringView detailText = {});

    /// A text shown under the selected event.
    static GameEvent WithDetails(GameEventType type, StringView contextString, Entity* focusEntity,
                                 StringView detailText);

    /// The news of an achievement of the local user.
    static GameEvent ForAchievement(StringView contextString, StringView detailText, int achievementIndex);

    /// "id", "gameTime", "contextString", "focusEntity", "focusAction", "instanceId". A read event has no orbit body,
    /// no details and no achievement.
    void Describe(Fields& fields) override;

    /// The orbit body named by the raiser, else that of the focus entity, visibility ignored; null for none.
    Entity* GetOrbitBody() const;

    GameEventType id = GameEventType::Invalid;
    float gameTime = 0.0f; ///< Game seconds when the event was built.
    FixedString<textCapacity> contextString;
    FixedString<textCapacity> detailText; ///< Not saved.
    Entity* focusEntity = nullptr;
    Entity* focusOrbitBody = nullptr; ///< Not saved.
    int achievementIndex = -1;        ///< Of an AchievementCompleted event; not saved.
    GameEventFocusAction focusAction;
    int instanceId = -1; ///< -1 until the event enters a list, then unique within the game.
};

/// One category's list, the oldest event first.
using GameEvents = FixedVector<GameEvent, 10>;

} // namespace Velk
