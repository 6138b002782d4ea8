#pragma once

#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class Galaxy;

/// The cannon shells in flight, each stepped toward its planet ten times a second. A shell joins when it joins the
/// galaxy; a planet that leaves is forgotten by the shells aimed at it, which then strike nothing.
class CannonShellSystem final : public GalaxyPass
{
public:
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    /// When the galaxy ends, before every entity leaves: the list is empty.
    void LetGoOfAllEntities() { shells.Clear(); }

    const EntityList& GetShells() const { return shells; }

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    EntityList shells;
};

/// The entry vehicles on their way down, each stepped in the order in which it joined. A planet that leaves is
/// forgotten by the vehicles bound for it, which then only move.
class EntryVehicleSystem final : public GalaxyPass
{
public:
    explicit EntryVehicleSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    void RemoveEntity(Entity& entity);

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    Galaxy& galaxy;
};

} // namespace Velk
