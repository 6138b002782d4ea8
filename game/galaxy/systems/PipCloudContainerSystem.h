#pragma once

#include "engine/foundation/containers/PointerMap.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Galaxy;
class PipCloudContainer;

/// Refills the pip clouds of every orbit body, and of the node of the ships between planets, from what the local
/// player sees: a star's clouds hold the planets of its system, each body that the local player has detected holds the
/// ships and modules there, and the node the ships in hyperspace that it has detected. The clouds follow the local
/// player, so they are neither saved nor summed, and no peer's simulation depends on them.
class PipCloudContainerSystem final : public Record
{
public:
    explicit PipCloudContainerSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// After each sensor pass.
    void Update();

    /// Once a game: the empire window's node for the ships in hyperspace, with its clouds. Nothing when it exists.
    void CreateHyperspaceNode();
    Entity* GetHyperspaceNode() const { return hyperspaceNode; }

    /// A spatial entity that leaves the game leaves every cloud, found from the holder that it was filed in; the
    /// node itself leaves the system.
    void RemoveEntity(Entity& entity);

    /// When the galaxy ends, before every entity leaves: every cloud of the orbit bodies and of the hyperspace node is
    /// empty.
    void LetGoOfAllEntities();

    /// "hyperspaceNode".
    void Describe(Fields& fields) override;

private:
    void FillFromChildren(Entity& body);
    void FillHyperspaceNode(const EntityList* ships);
    void File(PipCloudContainer& holder, Entity& entity, bool requireNormalSpace);
    /// The holder leaves: its members are filed in it no longer.
    void ForgetHolder(PipCloudContainer& holder);

    Galaxy& galaxy;
    Entity* hyperspaceNode = nullptr;
    /// The holder whose clouds each member went into at the last refill; null for one in the clouds of several.
    PointerMap<PipCloudContainer*> holders;
};

} // namespace Velk
