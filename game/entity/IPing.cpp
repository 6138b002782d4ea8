#include "game/entity/IPing.h"

#include "engine/foundation/time/Clock.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

void IPing::Ping(Entity* pinger, bool notify)
{
    lastPingTime = Clock::Get().GetProgramTime();

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    GalaxyListener& listener = galaxy->GetListener();
    if (notify)
        listener.TellOfPing(owner, pinger);
    if (!galaxy->IsEntityPendingRemoval(owner))
        listener.ShowPingEffect(owner);
}

bool IPing::IsPingActive() const
{
    if (lastPingTime <= 0.0f)
        return false;
    const float age = float(double(Clock::Get().GetProgramTime()) - lastPingTime);
    return age < GameplayConstantsSystem::Get().pingTime;
}

} // namespace Velk
