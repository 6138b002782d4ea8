#include "game/galaxy/tutorial/GalaxyTutorial.h"

namespace Velk
{

void GalaxyTutorial::NotifyEvent(GalaxyTutorialEventKind kind, const EntityDefName& definition, int parameter)
{
    RaiseEvent(kind, parameter);
    events.eventEntityDefName = definition;
}

void GalaxyTutorial::RaiseEvent(GalaxyTutorialEventKind kind)
{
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

} // namespace Velk
