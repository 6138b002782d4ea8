#pragma once

#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;

/// The cannon shells in flight, each stepped toward its planet ten times a second. A shell joins when it joins the
/// galaxy; a planet that leaves is forgotten by the shells aimed at it, which then strike nothing.
class CannonShellSystem final : public GalaxyPass
{
public:
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    const EntityList& GetShells() const { return shells; }

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    EntityList shells;
};

} // namespace Velk
