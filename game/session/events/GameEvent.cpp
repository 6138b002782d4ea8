/*
 * Builds game events and works out which orbit body one concerns. Both constructors stamp the
 * current game time, so an event should be made at the moment it happens. The named makers start
 * from the first constructor and then set the fields that it leaves alone.
 */
#include "game/session/events/GameEvent.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/rules/GameClock.h"

namespace Velk
{

GameEvent::GameEvent(GameEventType type, StringView contextString, Entity* focusEntity, Entity* focusOrbitBody)
    : id(type), gameTime(float(GameClock::Get().GetGameTime())), contextString(contextString), focusEntity(focusEntity),
      focusOrbitBody(focusOrbitBody)
{}

// The focus here is an action; no focus entity is set, so GetOrbitBody finds none.
GameEvent::GameEvent(GameEventType type, StringView contextString, const GameEventFocusAction& focusAction,
                     StringView detailText)
    : id(type), gameTime(float(GameClock::Get().GetGameTime())), contextString(contextString), detailText(detailText),
      focusAction(focusAction)
{}

GameEvent GameEvent::WithDetails(GameEventType type, StringView contextString, Entity* focusEntity,
                                 StringView detailText)
{
    GameEvent event(type, contextString, focusEntity);
    event.detailText = detailText;
    return event;
}

GameEvent GameEvent::ForAchievement(StringView contextString, StringView detailText, int achievementIndex)
{
    GameEvent event(GameEventType::AchievementCompleted, contextString);
    event.detailText = detailText;
    event.achievementIndex = achievementIndex;
    return event;
}

void GameEvent::Describe(Fields& fields)
{
    fields("id", id);
    fields("gameTime", gameTime);
    fields("contextString", contextString.GetBuffer());
    // Wrapped for the record, with entities of any kind accepted.
    fields("focusEntity", ArchivableEntityPtr(focusEntity, EntityKinds::any));
    fields("focusAction", focusAction);
    fields("instanceId", instanceId);
}

Entity* GameEvent::GetOrbitBody() const
{
    // An orbit body given outright wins over the focus entity's own.
    if (focusOrbitBody)
        return focusOrbitBody;
    // Asked afresh at each call, so the answer follows the focus entity if its orbit body changes.
    const IChild* child = focusEntity ? focusEntity->GetIChild() : nullptr;
    return child ? child->GetOrbitBody() : nullptr;
}

} // namespace Velk
