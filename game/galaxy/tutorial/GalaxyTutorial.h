#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/TutorialEvents.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"

namespace Velk
{

/// What the player and the simulation did since the tutorial last looked: a flag for each kind of event, and the
/// parameter and definition of the last event raised with them, which every raise overwrites.
struct GalaxyTutorialEventRecord
{
    EnumArray<GalaxyTutorialEventKind, bool> eventFlags = {};
    int eventParameter = -1; ///< As a rule a player index.
    EntityDefName eventEntityDefName;
    int lastUserInputId = -1;
};

/// The galaxy's tutorial, which a tutorial game's script reads once a tick: the record of the events raised for it.
/// Only read by the local player's script, so nothing of it is saved or summed.
class GalaxyTutorial final : public TutorialEvents
{
public:
    /// The flag, the definition and the parameter.
    void NotifyEvent(GalaxyTutorialEventKind kind, const EntityDefName& definition, int parameter) override;

    /// An event that names no definition: its flag, and the parameter of a kind that has one.
    void RaiseEvent(GalaxyTutorialEventKind kind);
    void RaiseEvent(GalaxyTutorialEventKind kind, int parameter) override;

    /// After the script has looked, every flag goes down.
    void ClearEvents() { events = GalaxyTutorialEventRecord(); }

    const GalaxyTutorialEventRecord& GetEvents() const { return events; }

private:
    GalaxyTutorialEventRecord events;
};

} // namespace Velk
