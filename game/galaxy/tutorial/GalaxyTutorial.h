#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/services/Settings.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/tutorial/TutorialPresentation.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/rules/records/UserInputID.h"

#include <memory>

namespace Velk
{

class Entity;
class Galaxy;
class GalaxyTutorialState;

/// What the player and the simulation did since the tutorial last looked: a flag for each kind of event, and the
/// parameter and definition of the last event raised with them, which every raise overwrites.
struct GalaxyTutorialEventRecord
{
    EnumArray<GalaxyTutorialEventKind, bool> eventFlags = {};
    int eventParameter = -1; ///< As a rule a player index.
    EntityDefName eventEntityDefName;
    UserInputID lastUserInputId = UserInputID::Invalid;
};

/// The galaxy's tutorial: the script of a tutorial game, one step at a time, each examined once a tick with what
/// happened since the last one, and the window that shows the running step. Its steps change the game on the local
/// user's real time and clicks, so a tutorial is a game of one peer that is neither saved in its progress nor
/// recorded. Once the last step is done, the tutorial is finished and the game that runs it leaves for the front end
/// after the tick.
class GalaxyTutorial final : public TutorialEvents, private SettingsCallback
{
public:
    static constexpr int noState = -1;
    static constexpr int noTutorial = -1; ///< The type of a game that is no tutorial.

    explicit GalaxyTutorial(Galaxy& galaxy);
    ~GalaxyTutorial() override;

    /// Borrowed; null for the inert one, which shows nothing.
    void SetPresentation(TutorialPresentation* newPresentation);
    TutorialPresentation& GetPresentation() const { return *presentation; }

    /// When the game of a tutorial of the type (0 to 3) has started for a local player: every player's computer
    /// control goes off, no body may be jumped to, the type's script follows whatever is held, and its first step
    /// opens at once. Nothing for type -1; another type finishes at once.
    void BuildScripts(int type);

    /// Once a tick, before the galaxy's own: the running step looks at the events; at most one step is done a tick,
    /// and the next one opens.
    void Update();

    /// While the galaxy runs, the tutorial hears the settings.
    void StartListening();
    void StopListening();

    /// The steps go, and the tutorial is idle again.
    void ClearStates();

    /// Every step has been done: the game is to be left.
    bool IsFinished() const { return isFinished; }

    int GetCurrentStateIndex() const { return currentStateIndex; }
    int GetStateCount() const { return states.GetCount(); }
    const GalaxyTutorialState* GetCurrentState() const;

    /// The first planet, in the galaxy's order, that the scenario names so; null for none.
    Entity* FindScenarioEntity(StringView name) const;

    /// The flag, the definition and the parameter.
    void NotifyEvent(GalaxyTutorialEventKind kind, const EntityDefName& definition, int parameter) override;

    /// An event that names no definition: its flag, and the parameter of a kind that has one.
    void RaiseEvent(GalaxyTutorialEventKind kind) override;
    void RaiseEvent(GalaxyTutorialEventKind kind, int parameter) override;

    /// Every action that the user performs.
    void NotifyUserInput(UserInputID inputId);

    /// After the script has looked, every flag goes down.
    void ClearEvents() { events = GalaxyTutorialEventRecord(); }

    const GalaxyTutorialEventRecord& GetEvents() const { return events; }

private:
    void OnSettingChanged(SettingKey key) override;
    void AdvanceState();

    Galaxy& galaxy;
    int currentStateIndex = noState;
    DynamicVector<std::unique_ptr<GalaxyTutorialState>> states;
    GalaxyTutorialEventRecord events;
    bool isFinished = false;
    bool isListening = false;
    TutorialPresentation inertPresentation;
    TutorialPresentation* presentation = &inertPresentation;
};

} // namespace Velk
