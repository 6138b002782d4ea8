/*
 * Keeps the raised game events for tests to look at, and registers the test module's class. The
 * Raise methods differ only in the focus action that they pass to Record, which adds one entry to
 * each of two lists, so that an index means the same event in both.
 */
#include "tests/support/ResearchTestEntities.h"

#include "engine/foundation/text/Utf.h"
#include "game/entity/EntityPool.h"

namespace Velk
{

void RecordedEvents::RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text)
{
    Record(type, text, GameEventFocusActionType::Invalid);
}

void RecordedEvents::RaisePirateGameEvent(int /*playerIndex*/, GameEventType type, StringView text)
{
    Record(type, text, GameEventFocusActionType::OpenPirateWindow);
}

// Of the two players, the one told is dropped and the one that the event is about is kept in the
// focus action.
void RecordedEvents::RaisePlayerGameEvent(int /*toldIndex*/, GameEventType type, StringView text, int playerIndex)
{
    Record(type, text, GameEventFocusActionType::OpenPlayerWindow, playerIndex);
}

void RecordedEvents::RaiseResearchGameEvent(int /*playerIndex*/, GameEventType type, StringView text,
                                            ResearchField field)
{
    Record(type, text, GameEventFocusActionType::OpenResearchWindow, -1, field);
}

void RecordedEvents::RaiseMarketGameEvent(int /*playerIndex*/, GameEventType type, StringView text)
{
    Record(type, text, GameEventFocusActionType::OpenMarketWindow);
}

void RecordedEvents::Record(GameEventType type, StringView text, GameEventFocusActionType focus, int playerIndex,
                            ResearchField field)
{
    // The text is copied into a string of its own, since a view need not outlive the call.
    events.emplace_back(type, ToUtf8(text));
    GameEventFocusAction& action = focusActions.emplace_back();
    action.type = focus;
    action.playerIndex = playerIndex;
    action.researchField = field;
}

void AddTestModuleClass()
{
    EntityPool::Get().Register(EntityType::PlanetModuleStandard, EntityClass::Of<TestModule>());
}

} // namespace Velk
