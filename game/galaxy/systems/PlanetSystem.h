#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/planets/PlanetNotices.h"

#include <vector>

namespace Velk
{

class Entity;
class Galaxy;
class IPlanet;
class IPlanetConnection;
class LeavingEntities;
class PlayerRelations;

/// The galaxy's planet pass: every planet's own update and scuttle, the spread of culture along the phase lanes and
/// the lanes' culture, and the hyperspace detection that owned planets give their owners. It keeps no state of its
/// own: what it computes lives on the planets, the lanes and the buff containers, and is saved with them.
class PlanetSystem final : public Record, public GalaxyPass
{
public:
    explicit PlanetSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// Borrowed; null for none. The game events that planets raise for the local player.
    void SetNotices(PlanetNotices* newNotices) { notices = newNotices ? newNotices : &inertNotices; }
    PlanetNotices& GetNotices() const { return *notices; }

    void Update(float dt);
    void RunPass(GalaxyTickStep, int, float dt) override { Update(dt); }

    /// Every planet forgets a spatial entity that leaves the game.
    void OnEntityRemoved(Entity& entity);

    /// Every planet forgets the spatial entities of a wave that leaves together, in one walk of what it refers to.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    /// When the galaxy ends, before every entity leaves: no planet names another entity, so that none need forget.
    void LetGoOfAllEntities();

    /// An empty record.
    void Describe(Fields&) override {}

private:
    /// The parts of the galaxy's lanes and planets, which the culture pass walks several times.
    void CollectParts();
    void UpdateCulture(float dt);
    void SpreadCulture(Entity& body, int playerIndex, float amount, EntityList& visited);
    void UpdateHyperspaceDetection();
    const PlayerRelations& GetPlayers() const;

    Galaxy& galaxy;
    PlanetNotices inertNotices;
    PlanetNotices* notices = &inertNotices;
    std::vector<IPlanetConnection*> lanes; ///< Scratch, in the galaxy's order; its room is kept between passes.
    std::vector<IPlanet*> planets;
};

} // namespace Velk
