#pragma once

#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

namespace Velk
{

/// An entity of the empire window that stands for a group in its tree.
class IEmpireWindowNode
{
public:
    virtual ~IEmpireWindowNode() = default;

    /// The node of the ships between planets, which the galaxy makes once a game.
    virtual void SetIsHyperspaceNode(bool hyperspace) = 0;

    EntityList& GetGroupedEntities() { return groupedEntities; }
    const EntityList& GetGroupedEntities() const { return groupedEntities; }

private:
    EntityList groupedEntities;
};

} // namespace Velk
