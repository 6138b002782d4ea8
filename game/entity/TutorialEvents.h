#pragma once

#include "game/rules/records/GalaxyTutorialEventKind.h"

namespace Velk
{

class EntityDefName;

/// What the features tell a tutorial game's script of what happened: the galaxy's tutorial records each event for the
/// script's next look. Nothing behind it changes the simulation; the default hears nothing.
class TutorialEvents
{
public:
    virtual ~TutorialEvents() = default;

    /// An event about a definition, such as the module placed or the research queued.
    virtual void NotifyEvent(GalaxyTutorialEventKind /*kind*/, const EntityDefName& /*definition*/, int /*parameter*/)
    {}

    /// An event that names nothing.
    virtual void RaiseEvent(GalaxyTutorialEventKind /*kind*/) {}
    virtual void RaiseEvent(GalaxyTutorialEventKind /*kind*/, int /*parameter*/) {}
};

} // namespace Velk
