#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/KeptOrthonormal.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;
struct ISquadDefinition;

/// A group of strike craft that flies, fights and docks as one: the unit that the player orders. It belongs to a
/// squad owner (a carrier or a hangar), or, made for a limited time, to the entity that called it up; its fighters
/// are separate entities that join it one by one, in the order kept here.
class ISquad
{
public:
    /// Below this the squad counts as 200 wide, the size its icon and its targets measure it by.
    static constexpr float baseExtent = 200.0f;

    /// A squad that no owner keeps and that has no fighter leaves the galaxy.
    ISquad(Entity& owner, const ISquadDefinition& definition);

    /// The fighters that are left die with the squad.
    virtual ~ISquad();

    ISquad(const ISquad&) = delete;
    ISquad& operator=(const ISquad&) = delete;

    Entity& GetSquadEntity() const { return owner; }
    const ISquadDefinition& GetSquadDefinition() const { return definition; }

    /// The carrier or hangar that keeps the squad; null for none.
    Entity* GetSquadOwner() const { return squadOwner; }

    /// The entity that called up a squad for a limited time; null for none.
    Entity* GetIllusionOwner() const { return illusionOwner; }

    /// For the squad owner, which attaches and detaches its squads.
    void SetSquadOwner(Entity* newOwner) { squadOwner = newOwner; }
    void SetIllusionOwner(Entity* newOwner) { illusionOwner = newOwner; }

    // Fighters.

    const EntityList& GetFighters() const { return fighters; }
    Entity* GetFirstFighter() const { return fighters.IsEmpty() ? nullptr : fighters.Front(); }
    Entity* GetFirstUndockedFighter() const;

    /// The definition's number, with the owner's bonus, rounded down.
    int GetMaxNumFighters() const;

    /// The fighters that are no illusions.
    int GetRealFighterCount() const;

    float GetTotalHullPoints() const;

    /// Of the fighters present, and of the missing ones up to the maximum at their definition's hull.
    float GetFullMaxHullPoints() const;

    /// 0 when the squad can hold no hull at all.
    float GetHullPercent() const;

    /// The fighter joins at the end, takes a new place in the formation and the squad as its parent, and counts as
    /// built.
    void AddFighter(Entity& fighter);

    /// The fighter leaves for the orbit body the squad is at and counts as lost; a squad that has neither owner nor
    /// fighters then leaves the galaxy.
    void RemoveFighter(Entity& fighter);

    /// Every fighter takes the squad's owner.
    void SetFightersPlayerIndex();

    void DockAllFighters();

    // The squad passes.

    /// While a fighter is out, the squad sits at the orbit body of its owner; with every fighter aboard, nowhere.
    void UpdateParent();

    /// Where the squad is: its first fighter that is out, else its owner.
    void UpdateLastKnownBasis();

    /// A squad without an owner wears its real fighters down, at the definition's rate per second.
    void DecayWithoutOwner(float dt);

    /// Illusions whose time has run out die without a killer.
    void ExpireIllusionFighters();

    /// The squad entity itself is being destroyed: its fighters die, and it leaves its owner.
    void Destroy();

    const GalaxyBasis& GetLastKnownBasis() const { return lastKnownBasis; }

    /// The squad's size: the base extent, or, while its lead fighter flies through its destination, the lead's speed
    /// when that is larger.
    float GetExtent() const;

    /// The lead fighter's closest zoom, or the extent without fighters.
    float GetInterfaceExtent() const;

    /// Of the fighter now being built, from 0 to 1.
    float GetConstructionProgress() const { return constructionProgress; }
    void SetConstructionProgress(float progress) { constructionProgress = progress; }

    /// The developer's lines above the squad.
    void GetDebugText(DebugTextRender& text) const;

    /// "owner", "illusionOwner", "numFighters", "lastKnownBasis", "fighterConstructionPerc"; all summed.
    void DescribeState(Fields& fields);

private:
    void KillFighterWithoutKiller(Entity& fighter);

    /// The squad has neither owner nor fighters: it leaves the galaxy, and its player counts it destroyed.
    void RemoveIfAbandoned();

    Entity& owner;
    const ISquadDefinition& definition;
    Entity* squadOwner = nullptr;
    Entity* illusionOwner = nullptr;
    EntityList fighters;
    GalaxyBasis lastKnownBasis;
    KeptOrthonormal lastKnownRotation; ///< Not saved: it is made again for the first rotation that it is asked for.
    float constructionProgress = 0.0f;
};

/// Out of its parent, if any, and into the new one, if any.
void ReparentEntity(Entity& child, Entity* newParent);

/// The owner, else the illusion owner, of the squad of a fighter; null for anything else and a fighter without a
/// squad.
Entity* GetCarrierOfFighter(Entity* entity);

} // namespace Velk
