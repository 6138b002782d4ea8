#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Fields;
struct IPipCloudDef;
struct PipCloudEmpireWindowRenderDef;

/// The entities of one kind that belong with a holder, an orbit body or a fleet, shown as pips. The members are
/// rebuilt after every sensor pass and are not saved.
class IPipCloud
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IPipCloud;

    IPipCloud(Entity& owner, const IPipCloudDef& definition) : owner(owner), definition(definition) {}
    virtual ~IPipCloud() = default;

    Entity& GetEntity() const { return owner; }
    const IPipCloudDef& GetDefinition() const { return definition; }

    /// The holder; null for the clouds of the hyperspace node.
    Entity* GetOrbitBody() const { return orbitBody; }
    void SetOrbitBody(Entity* holder) { orbitBody = holder; }

    const EntityList& GetEntities() const { return entities; }

    /// No check for duplicates.
    void AddEntity(Entity& entity) { entities.PushBack(&entity); }

    /// The first occurrence; an absent entity is no error.
    void RemoveEntity(Entity& entity) { entities.Remove(&entity); }

    /// No members, and no empire-window area.
    void Clear();

    /// The area of the last layout pass of the empire window.
    const Rectangle& GetEmpireWindowArea() const { return empireWindowArea; }

    /// The layout pass of the empire window, with the cloud's bottom-left corner at `position` (screen y grows
    /// downwards): sets the cloud's area and answers its width, 0 for an empty cloud. Pips fill a column upwards, then
    /// the next column to the right.
    int LayoutEmpireWindowPips(const PipCloudEmpireWindowRenderDef& renderDef, Point position);

    /// Where the pip of the member at `index` is drawn, for a cloud whose area has its bottom-left corner at
    /// `position`.
    static Rectangle GetPipRectangle(const PipCloudEmpireWindowRenderDef& renderDef, Point position, int index);

    /// "orbitBody".
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IPipCloudDef& definition;
    Entity* orbitBody = nullptr;
    EntityList entities;
    Rectangle empireWindowArea;
};

} // namespace Velk
