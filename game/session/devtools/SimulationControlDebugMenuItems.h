#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;

/// One tick more while the game is paused.
void SingleStep(DebugMenuContext& context, bool isForward);

/// While its page is open and the game paused, a single step each time that the rate's real seconds have passed.
class AutoSingleStepDebugMenuItem final : public DebugMenuItem2
{
public:
    /// What each choice adds to the rate, or takes off it, without bounds.
    static constexpr float rateStep = 0.01f;

    explicit AutoSingleStepDebugMenuItem(DebugMenuContext& context) : context(context) {}

    void Activate(bool isForward) override;
    void Update() override;

protected:
    Text GetText() const override;

private:
    DebugMenuContext& context;
    float rate = 0.0f;         ///< Real seconds; 0 or less for none.
    float lastStepTime = 0.0f; ///< Real seconds since the program started.
};

/// The cheats of a quick game: instant builds and cooldowns, endless antimatter and no slot limits, then all research
/// and a million of each resource for the active player.
class SetupQuickPlayDebugMenuItem final : public DebugMenuItem2
{
public:
    /// Borrowed.
    explicit SetupQuickPlayDebugMenuItem(DebugMenuContext& context)
        : DebugMenuItem2(u"Setup Quick Play"), context(context)
    {}

    void Activate(bool isForward) override;

private:
    DebugMenuContext& context;
};

} // namespace Velk
