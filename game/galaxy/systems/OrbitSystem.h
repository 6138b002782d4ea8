#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Galaxy;
struct Vector3;

/// The register of the galaxy's orbit bodies and of the ships between two of them in hyperspace, and the keeper of the
/// planets' slow spin. Each ship in flight is also in the incoming list of the body it jumps to. Only the ships in
/// hyperspace are saved; a load adds the bodies again.
class OrbitSystem final : public Record, public GalaxyPass
{
public:
    explicit OrbitSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// An entity without IOrbitBody is not taken.
    void AddEntity(Entity& entity);

    /// Also for a dead entity that only detaches. A ship destroyed in flight leaves every body's incoming list.
    void RemoveEntity(Entity& entity);

    /// When a jump starts: the ship leaves the body it was at and is on its way to `destination`. Once per jump.
    void EnterHyperspace(Entity& ship, Entity& destination);

    /// When the jump ends at `arrival`, which becomes the ship's parent unless it already is.
    void ExitHyperspace(Entity& ship, Entity& arrival);

    /// Every planet that can be moved turns about its own up axis by one degree per second of `dt`.
    /// New ships of a player brought into the game: in one formation where they can be, at the planet moved by the
    /// offset, facing it, each ordered to jump there.
    static void PlaceSpawnedShipGroup(const EntityList& ships, Entity& planet, const Vector3& offset);

    void Update(float dt);

    void RunPass(GalaxyTickStep, int, float dt) override { Update(dt); }

    /// After relations between players changed: every orbit body files its entities as friends or enemies anew for
    /// each player.
    void RefreshPlayerOrbitBodyInfos();

    /// When the galaxy ends, before every entity leaves: no orbit body's knowledge of the players lists an entity.
    void LetGoOfAllEntities();

    const EntityList& GetShipsInHyperspace() const { return shipsInHyperspace; }
    const EntityList& GetOrbitBodies() const { return orbitBodies; }

    /// The identifiers of the ships in hyperspace.
    std::uint32_t GetCheckSum() const { return CalculateCheckSumOfEntityList(shipsInHyperspace); }

    /// "numShipsInHyperspace", then each ship's "id", in jump order.
    void Describe(Fields& fields) override;

private:
    Galaxy& galaxy;
    EntityList shipsInHyperspace; ///< In the order in which they jumped.
    EntityList orbitBodies;       ///< In order of addition.
};

} // namespace Velk
