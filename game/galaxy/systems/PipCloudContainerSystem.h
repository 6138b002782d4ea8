#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Galaxy;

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

    /// A spatial entity that leaves the game leaves every cloud; the node itself leaves the system.
    void RemoveEntity(Entity& entity);

    /// When the galaxy ends, before every entity leaves: every cloud of the orbit bodies and of the hyperspace node is
    /// empty.
    void LetGoOfAllEntities();

    /// "hyperspaceNode".
    void Describe(Fields& fields) override;

private:
    void FillFromChildren(Entity& body);
    void FillHyperspaceNode(const EntityList* ships);

    Galaxy& galaxy;
    Entity* hyperspaceNode = nullptr;
};

} // namespace Velk
