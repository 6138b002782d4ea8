#include "game/session/devtools/SimulationControlDebugMenuItems.h"

#include "engine/foundation/time/Clock.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "game/session/devtools/AllPlayersDebugMenuItem.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

/// How often "Setup Quick Play" gives the active player each resource.
constexpr int quickPlayGifts = 1000;

/// The tick loop takes single steps only while it holds its ticks; one asked for at another time would be left over
/// to run at the next pause.
void QueueSingleStepIfPaused(Game& game)
{
    if (game.GetLockstep().AreTicksHeld())
        game.GetLockstep().QueueSingleStep();
}

} // namespace

void SingleStep(DebugMenuContext& context, bool /*isForward*/)
{
    QueueSingleStepIfPaused(context.GetGame());
}

void AutoSingleStepDebugMenuItem::Activate(bool isForward)
{
    rate = float(double(rate) + (isForward ? rateStep : -rateStep));
}

void AutoSingleStepDebugMenuItem::Update()
{
    const float now = Clock::Get().GetProgramTime();
    if (!(rate > 0.0f) || !(float(double(now) - lastStepTime) > rate))
        return;
    lastStepTime = now;
    QueueSingleStepIfPaused(context.GetGame());
}

DebugMenuItem2::Text AutoSingleStepDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %.2f", nameWidth, "AutoSingleStepRate", rate);
    return text;
}

void SetupQuickPlayDebugMenuItem::Activate(bool isForward)
{
    DebugSwitches& switches = DebugSwitches::Get();
    switches.instantBuildTimes = true;
    switches.infiniteAntiMatter = true;
    switches.instantAbilityCooldowns = true;
    switches.noSlotRestrictions = true;

    if (!context.GetActivePlayer())
        return;
    context.ChangeSimulation([this, isForward](Galaxy& galaxy) {
        Entity* player = galaxy.GetPlayerSystem().GetActivePlayer();
        if (!player)
            return;
        GivePlayerMaxResearchLevels(context, isForward, *player);
        for (int gift = 0; gift < quickPlayGifts; ++gift)
            GivePlayerResources(context, isForward, *player);
        for (int gift = 0; gift < quickPlayGifts; ++gift)
            GivePlayerCredits(context, isForward, *player);
    });
}

} // namespace Velk
