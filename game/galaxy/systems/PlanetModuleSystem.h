#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
struct GalaxyPosition;

/// The galaxy's planet-module pass: every 50 ticks each working module turns toward what it must face (its attack
/// target, the target of the ability it is using, its planet) or spins, and every module's scuttle advances. It keeps
/// only its list of modules; orientations live in the modules.
class PlanetModuleSystem final : public Record, public GalaxyPass
{
public:
    static constexpr int period = 50;       ///< Ticks.
    static constexpr float timeStep = 0.5f; ///< Seconds.

    /// Every entity with IPlanetModule, from the flush that adds it to the one that destroys it.
    void AddEntity(Entity& entity);

    /// Only when the entity leaves the galaxy altogether: a dead module stays until then.
    void RemoveEntity(Entity& entity, bool full);

    /// When the galaxy ends, before every entity leaves: the list is empty.
    void LetGoOfAllEntities() { modules.Clear(); }

    const EntityList& GetModules() const { return modules; }

    void Update(int tick);
    void RunPass(GalaxyTickStep, int tick, float) override { Update(tick); }

    /// An empty record.
    void Describe(Fields&) override {}

private:
    static void UpdateModule(Entity& module, float dt);

    /// Toward the position, by at most the module's angular speed over the time step; a shield generator turns its
    /// back to it.
    static void TurnToward(Entity& module, const GalaxyPosition& target, float dt);

    EntityList modules;
};

} // namespace Velk
