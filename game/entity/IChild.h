#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/entity/EntityInterface.h"

#include <array>
#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// The bodies that an entity can sit inside, as the ancestor search tells them apart.
enum class AncestorKind
{
    Invalid = -1,
    Star,
    Planet,
    OrbitBody,
    Count
};

constexpr EnumNames<AncestorKind> NamesOf(AncestorKind)
{
    return {"Star", "Planet", "OrbitBody"};
}

/// How a leaving or dying child is filed again in its parent's lists.
enum class ParentListUpdate
{
    Refile, ///< Out of the lists and in again: a dead child moves among the dead children.
    Leave,  ///< Out of the parent altogether.
};

/// The upward link of an entity that can sit inside another one: a ship at a planet, a planet at its star, a squad in
/// its carrier. It answers where the entity is, which the whole simulation asks all the time. Only IParent::AddChild,
/// IParent::RemoveChild and a load change the link, so the nearest ancestor of each kind is kept with it and found
/// again, for the child and all it holds, whenever a link changes.
class IChild
{
public:
    explicit IChild(Entity& owner) : owner(owner) {}
    virtual ~IChild() = default;

    Entity& GetEntity() const { return owner; }

    /// Null at the top of the tree and in a new entity.
    Entity* GetParent() const { return parent; }

    /// The star the entity is at: the nearest star up the tree, or, for one in flight with no star above it, the star
    /// at both ends of its front move segment. Null in a jump between two stars.
    Entity* GetStar() const { return FindStar(maxMoveHops); }

    /// The entity itself if it is a planet, else the nearest ancestor that is one.
    Entity* GetPlanet() const { return FindAncestorOfKind(AncestorKind::Planet, true); }

    /// The entity itself if it is an orbit body, else the nearest ancestor that is one.
    Entity* GetOrbitBody() const { return FindAncestorOfKind(AncestorKind::OrbitBody, true); }

    /// The orbit body that the entity counts as belonging to for orders and for its owner's view: where its jump ends,
    /// where a forced jump is ordered to, or, for a squad out of its carrier, the carrier's; else its orbit body.
    Entity* GetEffectiveOrbitBody() const;

    /// The first entity up the parent chain, from the entity itself when `includeSelf`, that is of the kind.
    Entity* FindAncestorOfKind(AncestorKind kind, bool includeSelf) const;

    static bool IsOfKind(Entity& entity, AncestorKind kind);

    /// Finds the nearest ancestor of each kind again, for this child and every child below it, live or dead: after
    /// its own link changed, or after a load set the links.
    void RefreshAncestors();

    /// Advances each time the ancestors are found again, and only then: what is kept of where the entity is stays
    /// true while the count is the one that it was kept at.
    std::uint64_t GetAncestryChanges() const { return ancestryChanges; }

    /// Out of the parent's lists, and with Refile back in again. Nothing without a parent.
    void UpdateParentLists(ParentListUpdate update);

    /// A nested "parent" record with the parent's identifier, which sums nothing: the parent's lists sum the link.
    void DescribeState(Fields& fields);

private:
    friend class IParent;

    /// Ships in flight may follow each other's moves in a circle; the search gives up after this many.
    static constexpr int maxMoveHops = 16;

    Entity* FindStar(int movesLeft) const;

    /// An end without a place in the tree has no star.
    static Entity* FindStarOf(Entity& entity, int movesLeft);

    /// The first entity of the kind up the parent chain, not counting the entity itself.
    Entity* WalkToAncestorOfKind(AncestorKind kind) const;

    Entity& owner;
    Entity* parent = nullptr;
    std::array<Entity*, std::size_t(AncestorKind::Count)> ancestors{}; ///< By kind, from WalkToAncestorOfKind.
    std::uint64_t ancestryChanges = 0;
};

/// Null for a null entity and one that is no child.
Entity* GetEntityStar(Entity* entity);

/// The orbit body that the entity is at: itself when it is one, else its nearest orbit-body ancestor; null for none.
Entity* GetEntityOrbitBody(Entity* entity);

} // namespace Velk
