#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/entity/records/PointInfo.h"
#include "game/units/squads/ISquadOwnerDefinition.h"

#include <cstdint>

namespace Velk
{

class Entity;
class EntityDef;
class Fields;
class Mesh;
struct Vector3;

/// Why a squad of a type may not be requested; Allowed lets it.
enum class CanRequestSquadStatus
{
    Allowed = 0,
    NoSquadDefinition = 1,
    MaxSquadsReached = 2,
};

/// One of the two kinds of squad that an owner keeps: the squads it has of it and how many it is to keep.
struct SquadTypeInfo final : Record
{
    /// "numSquads", "numRequested"; the pending requests are the local player's and are never saved.
    void Describe(Fields& fields) override;

    EntityList squads;
    int requested = 0;
    DynamicVector<int> pendingRequests; ///< Changes sent as commands and not yet carried out.
};

/// What carriers and hangars have: up to two kinds of squad that the owner keeps at the number requested, building
/// their fighters over time against its antimatter, launching them from its hangar points and taking them aboard
/// before a jump.
class ISquadOwner
{
public:
    static constexpr int squadTypeCount = ISquadOwnerDefinition::squadTypeCount;
    static constexpr int maxHangarPoints = 10;

    using HangarPoints = FixedVector<PointInfo, maxHangarPoints>;

    ISquadOwner(Entity& owner, const ISquadOwnerDefinition& definition);

    /// The squads left lose their owner.
    virtual ~ISquadOwner();

    ISquadOwner(const ISquadOwner&) = delete;
    ISquadOwner& operator=(const ISquadOwner&) = delete;

    // What each entity kind answers.

    virtual bool CanHaveSquads() const = 0;

    /// Squads are neither made nor filled while this is false.
    virtual bool CanProduceSquads() = 0;

    virtual int GetMaxSquadCount() const = 0;

    /// Added to each squad's own number of fighters.
    virtual float GetFightersPerSquadBonus() const = 0;

    // Queries.

    Entity& GetSquadOwnerEntity() const { return owner; }
    const ISquadOwnerDefinition& GetSquadOwnerDefinition() const { return definition; }
    const EntityList& GetSquads() const { return squads; }
    const SquadTypeInfo& GetSquadTypeInfo(int type) const { return squadTypes[type]; }
    SquadTypeInfo& GetSquadTypeInfo(int type) { return squadTypes[type]; }
    const HangarPoints& GetHangarPoints() const { return hangarPoints; }

    /// The squads requested of both types; with `includeRequested` also the local player's pending requests.
    int GetSquadCount(bool includeRequested) const;

    /// A type outside the two has no squad definition.
    CanRequestSquadStatus GetCanRequestSquadStatus(int type, bool includeRequested) const;

    /// The prototype of the type's squad for the owner's player; null for a type without one.
    Entity* GetSquadTypePrototype(int type) const;

    Entity* GetFirstSquadNeedingFighters() const;

    /// The type whose list holds the squad; null for none.
    const SquadTypeInfo* FindSquadTypeInfo(const Entity& squad) const;

    /// The type whose squad definition the squad is of; -1 for neither.
    int FindSquadTypeIndex(const Entity& squad) const;

    /// Buffs may forbid launching; `notify` then tells the owner's player why.
    bool CanLaunchSquads(bool notify) const;

    // Requests, for the squad request command. A type outside the two changes nothing.

    void RequestSquad(int type);
    void CancelSquadRequest(int type);

    // Set-up and the squad pass.

    /// The owner mesh's points named exactly "Hangar", up to ten.
    void SetupHangarPoints(const Mesh* mesh);

    /// Makes the requested squads, scuttles the surplus and builds fighters.
    void Update(float dt);

    // The squads.

    /// The squad joins the owner, under the type of its definition, and takes the owner's player.
    void AttachSquad(Entity& squad);
    void DetachSquad(Entity& squad);

    /// Before a jump: the squads that would not be back aboard in time start docking. True when the owner is
    /// jumping or may not launch.
    bool HandleSquadsBeforeHyperspace();

    /// After a jump, the squads that docked for it launch again.
    void RelaunchAutoDockedSquads();

    /// As a jump starts, every fighter is aboard at once.
    void DockAllSquads();

    /// When the owner changes hands: each squad and its fighters take the owner's player.
    void SetSquadsPlayerIndex();

    /// The owner, which is leaving the galaxy, lets every squad go.
    void ReleaseSquads();

    // Craft made for a limited time, by buffs.

    /// `count` illusions shared among the squads, the first ones one more; a squad of the second type is made when
    /// there is none.
    void CreateIllusionFighters(int count, float duration);

    /// A full squad of the definition that the owner called up for `duration` seconds, which no owner keeps.
    void SpawnSquad(const EntityDef& squadDefinition, float duration);

    /// Developer drawing: the axes of each hangar point, about the owner drawn at `position`.
    void DrawHangarPoints(const Vector3& position) const;

    /// "numSquads", "numSquadTypes" with each "squadTypeInfo", "numHangarPoints" with each "hangarPoint"; summed.
    void DescribeState(Fields& fields);

private:
    /// Made through the galaxy and filed under the type; null when the galaxy cannot make it.
    Entity* CreateSquadOfType(int type);
    void AttachSquadAs(Entity& squad, int type);
    void RequestAutomatically();
    void AdjustScuttling(int type);
    void BuildFighters(int type, float dt);
    bool PayForFighter(int type, int maxFighters);
    float GetBuildRate();

    /// The new fighter takes the squad's player, its whole hull and shields and its weapons, and joins the squad.
    void AddNewFighter(Entity& squad, Entity& fighter);
    Entity* CreateFighter(Entity& squad, bool illusion);
    int GetOwnerPlayerIndex() const;

    Entity& owner;
    const ISquadOwnerDefinition& definition;
    EntityList squads;
    FixedArray<SquadTypeInfo, squadTypeCount> squadTypes;
    HangarPoints hangarPoints;
};

/// The entity keeps squads: it has the feature, and its kind says it can.
bool CanEntityHaveSquads(Entity& entity);

} // namespace Velk
