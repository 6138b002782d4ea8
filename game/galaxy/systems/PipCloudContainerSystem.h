#pragma once

#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class Galaxy;

/// Refills the pip clouds of every orbit body from what the local player sees: a star's clouds hold the planets of
/// its system, and each body that the local player has detected holds the ships and modules there. The members follow
/// the local player, so they are neither saved nor summed, and no peer's simulation depends on them.
class PipCloudContainerSystem final : public GalaxyPass
{
public:
    explicit PipCloudContainerSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// After the players' view of the orbit bodies has been brought up to date.
    void Update();
    void RunPass(GalaxyTickStep, int, float) override { Update(); }

    /// A spatial entity that leaves the game leaves every body's clouds.
    void RemoveEntity(Entity& entity);

private:
    void FillFromChildren(Entity& body);

    Galaxy& galaxy;
};

} // namespace Velk
