#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/Timer.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Entity;
class Galaxy;
class GalaxyTutorial;
class TutorialPresentation;
struct GalaxyTutorialEventRecord;

/// What a step sees in its update: the galaxy, those who show it, what happened since the last tick and whose game
/// it is.
struct GalaxyTutorialUpdate
{
    Galaxy& galaxy;
    const GalaxyTutorial& tutorial;
    TutorialPresentation& presentation;
    const GalaxyTutorialEventRecord& events;
    int localPlayer = -1; ///< -1 when nobody plays here.
};

/// One step of a tutorial's script: the text that the tutorial's window shows while it runs, and an update that
/// either waits for the player or changes the game once. The tutorial moves on once the step is done.
class GalaxyTutorialState
{
public:
    static constexpr int maxShownInputIds = 4;

    virtual ~GalaxyTutorialState() = default;

    virtual void Update(const GalaxyTutorialUpdate& update) = 0;

    StringView text;           ///< A string id; empty for a step that only acts.
    bool blocksClicks = false; ///< The window takes every click but those on the game menu's button.
    bool isDone = false;
    bool showsOKButton = false;
    TutorialHighlightArea highlightArea = TutorialHighlightArea::None; ///< What the window frames.
    FixedVector<UserInputID, maxShownInputIds> shownInputIds;          ///< Inputs whose key bindings the window lists.

protected:
    GalaxyTutorialState() = default;
    explicit GalaxyTutorialState(StringView text) : text(text) {}
};

/// Done once an event of its kind was raised.
class WaitForEventGalaxyTutorialState : public GalaxyTutorialState
{
public:
    void Update(const GalaxyTutorialUpdate& update) override;

protected:
    WaitForEventGalaxyTutorialState(StringView text, GalaxyTutorialEventKind eventKind)
        : GalaxyTutorialState(text), eventKind(eventKind)
    {}

    GalaxyTutorialEventKind eventKind;
};

/// Done once an event of its kind was raised for its player, or for anyone.
class WaitForEventByPlayerGalaxyTutorialState : public GalaxyTutorialState
{
public:
    static constexpr int anyPlayer = -2;

    void Update(const GalaxyTutorialUpdate& update) override;

protected:
    WaitForEventByPlayerGalaxyTutorialState(StringView text, GalaxyTutorialEventKind eventKind, int playerIndex)
        : GalaxyTutorialState(text), eventKind(eventKind), playerIndex(playerIndex)
    {}

    bool IsPlayerMatched(const GalaxyTutorialEventRecord& events) const;

    GalaxyTutorialEventKind eventKind;
    int playerIndex;
};

/// Done once an event of its kind was raised for its player, or for anyone, about an entity of its definition, or of
/// any definition when it names none.
class WaitForEventByPlayerAndEntityDefGalaxyTutorialState : public WaitForEventByPlayerGalaxyTutorialState
{
public:
    void Update(const GalaxyTutorialUpdate& update) override;

protected:
    WaitForEventByPlayerAndEntityDefGalaxyTutorialState(StringView text, GalaxyTutorialEventKind eventKind,
                                                        const EntityDefName& entityDefName, int playerIndex)
        : WaitForEventByPlayerGalaxyTutorialState(text, eventKind, playerIndex), entityDefName(entityDefName)
    {}

    EntityDefName entityDefName;
};

/// A step that waits for some real seconds once something has started it. Real time runs while the game is paused.
class TimerGalaxyTutorialState : public GalaxyTutorialState
{
protected:
    explicit TimerGalaxyTutorialState(StringView text) : GalaxyTutorialState(text), timer(Timer::Started()) {}

    /// Until started, a true condition starts the timer; once started, done exactly when more than the seconds have
    /// passed since.
    void UpdateTimer(bool startCondition, float seconds);

private:
    bool isStarted = false;
    Timer timer;
};

// What the steps look for.

/// Whether the definition name matches; an empty filter matches every entity where `emptyMatchesAll`.
bool MatchesDefinition(const Entity& entity, const EntityDefName& filter, bool emptyMatchesAll);

/// The first of the player's planets; null for none.
Entity* FindFirstOwnedPlanet(const Galaxy& galaxy, int playerIndex);

/// The player's entities at the planet, then the planet itself when the player owns it (-1 for an unowned planet).
EntityList CollectCandidates(Entity& planet, int playerIndex);

/// At least `count` entities, among them one that matches A and one that matches B; an empty A or B counts as met, and
/// one entity may meet both.
bool ListHasCountAndDefs(const EntityList& list, int count, const EntityDefName& a, const EntityDefName& b);

/// The squads that the squad owners of the list hold, of both their types; requested squads do not count.
int CountPlayerSquads(const EntityList& entities);

} // namespace Velk
