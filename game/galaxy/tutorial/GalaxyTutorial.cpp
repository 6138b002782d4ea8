/*
 * Drives a tutorial script as a list of steps with one current index, which runs from noState
 * through the steps to the step count, where the tutorial is finished. Game code and the settings
 * callback raise events into one record; Update hands that record to the running step and moves on
 * when the step reports itself done. Windows open and close through the presentation, which falls
 * back to an inert one. Update does not clear the events, so the caller must call ClearEvents
 * after it, or old flags would satisfy later steps.
 */
#include "game/galaxy/tutorial/GalaxyTutorial.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorialState.h"
#include "game/galaxy/tutorial/TutorialScripts.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <utility>

namespace Velk
{

GalaxyTutorial::GalaxyTutorial(Galaxy& galaxy) : galaxy(galaxy)
{
    ClearStates();
}

// Defined here because destroying the unique_ptr list needs GalaxyTutorialState to be a complete
// type, which the header merely declares.
GalaxyTutorial::~GalaxyTutorial()
{
    StopListening();
}

void GalaxyTutorial::SetPresentation(TutorialPresentation* newPresentation)
{
    // Null becomes the inert presentation, so the pointer is never null and the steps can use it
    // unchecked.
    presentation = newPresentation ? newPresentation : &inertPresentation;
}

void GalaxyTutorial::BuildScripts(int type)
{
    if (type == noTutorial)
        return;
    PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount; ++index)
        if (Entity* player = players.GetNormalPlayer(index))
            player->GetIPlayer()->GetAI().SetPlayerAIControlActive(false);
    for (Entity* body : galaxy.GetOrbitSystem().GetOrbitBodies())
        body->GetIOrbitBody()->SetAvailableHyperspaceNode(false);

    AppendTutorialScript(type, *this, galaxy, players.GetActivePlayerIndex(), states);
    // From noState this opens the first step without updating it: the index goes from -1 to 0. If
    // the script added no step, 0 already equals the count and the tutorial is finished.
    Update();
    // What was raised during the start must not count for the first step.
    ClearEvents();
}

void GalaxyTutorial::Update()
{
    const int count = states.GetCount();
    if (currentStateIndex >= count)
        return;
    if (currentStateIndex != noState)
    {
        GalaxyTutorialState& state = *states[currentStateIndex];
        state.Update({galaxy, *this, *presentation, events, galaxy.GetPlayerSystem().GetActivePlayerIndex()});
        if (!state.isDone)
            return;
    }
    AdvanceState();
}

void GalaxyTutorial::AdvanceState()
{
    // Also called before the first step opens, when the tutorial has not yet opened a window.
    presentation->CloseWindow();
    ++currentStateIndex;
    if (currentStateIndex >= states.GetCount())
    {
        isFinished = true;
        return;
    }
    presentation->OpenWindow(*states[currentStateIndex]);
}

void GalaxyTutorial::StartListening()
{
    Settings* settings = Settings::Find();
    // The settings are tested first, so a call made without them leaves isListening false and a
    // later call can still register. The exchange keeps a second call from registering twice.
    if (!settings || std::exchange(isListening, true))
        return;
    settings->AddCallback(*this);
}

void GalaxyTutorial::StopListening()
{
    // The flag goes down even if the settings are already gone; there is then nothing to
    // unregister from.
    if (std::exchange(isListening, false) && Settings::Find())
        Settings::Get().RemoveCallback(*this);
}

void GalaxyTutorial::ClearStates()
{
    states.Clear();
    currentStateIndex = noState;
    isFinished = false;
}

const GalaxyTutorialState* GalaxyTutorial::GetCurrentState() const
{
    return currentStateIndex >= 0 && currentStateIndex < states.GetCount() ? states[currentStateIndex].get() : nullptr;
}

Entity* GalaxyTutorial::FindScenarioEntity(StringView name) const
{
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
        if (const IPlanet* part = planet->GetIPlanet(); part && part->GetScenarioDesignName() == name)
            return planet;
    return nullptr;
}

void GalaxyTutorial::NotifyEvent(GalaxyTutorialEventKind kind, const EntityDefName& definition, int parameter)
{
    RaiseEvent(kind, parameter);
    events.eventEntityDefName = definition;
}

void GalaxyTutorial::RaiseEvent(GalaxyTutorialEventKind kind)
{
    // This form leaves the parameter and definition of an earlier raise in the record.
    if (IsValid(kind))
        events.eventFlags[kind] = true;
}

void GalaxyTutorial::RaiseEvent(GalaxyTutorialEventKind kind, int parameter)
{
    if (!IsValid(kind))
        return;
    events.eventFlags[kind] = true;
    events.eventParameter = parameter;
}

void GalaxyTutorial::NotifyUserInput(UserInputID inputId)
{
    events.eventFlags[GalaxyTutorialEventKind::UserInputPerformed] = true;
    events.lastUserInputId = inputId;
}

void GalaxyTutorial::OnSettingChanged(SettingKey key)
{
    if (key == SettingKey::IsCameraZoomToCursor && Settings::Get().GetBool(key))
        RaiseEvent(GalaxyTutorialEventKind::ZoomToCursorSwitchedOn);
}

} // namespace Velk
