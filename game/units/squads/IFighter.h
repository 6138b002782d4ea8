#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Vector3.h"
#include "game/ai/units/FighterAI.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// One strike craft's place in its squad: whether it sits in the hangar, where it flies in the formation, its own AI,
/// and, for an illusion, when it vanishes. Its carrier is its squad's owner, or the entity that called up the squad.
class IFighter
{
public:
    /// Galaxy units between a fighter and the squad's lead, in a random direction.
    static constexpr float formationOffsetLength = 50.0f;

    /// A new fighter sits in the hangar, with no squad.
    explicit IFighter(Entity& owner);

    /// The fighter leaves its squad and its parent.
    virtual ~IFighter();

    IFighter(const IFighter&) = delete;
    IFighter& operator=(const IFighter&) = delete;

    Entity& GetFighterEntity() const { return owner; }
    FighterAI& GetFighterAI() { return fighterAI; }

    /// Null for a fighter that belongs to no squad.
    Entity* GetSquad() const { return squad; }
    /// For the squad, which alone changes it.
    void SetSquad(Entity* newSquad) { squad = newSquad; }

    /// The squad's owner, else its illusion owner; null without a squad.
    Entity* GetCarrier() const;

    bool IsDocked() const { return docked; }

    /// A fighter that comes out is no longer shown as seen; one that goes in takes the camera back to its carrier.
    void SetDocked(bool isDocked);

    bool IsIllusion() const { return isIllusion; }
    float GetIllusionExpiryTime() const { return illusionExpiryTime; }

    /// An illusion lasts until the game time given, and its squad's maximum does not count it.
    void MakeIllusion(float expiryTime);

    // Places.

    /// The world basis of the fighter's hangar point on its carrier; false without a carrier or a hangar point.
    bool GetHangarBasis(GalaxyBasis& basis) const;

    /// Where the fighter gathers after launch, from its carrier's position: straight out of its hangar point by the
    /// carrier's radius, and then its place in the formation. Zero without a hangar point.
    Vector3 GetLaunchOffset() const;

    /// From the squad's lead fighter; zero for the lead itself.
    Vector3 GetFormationOffset() const;

    /// A new place in the formation, drawn from the simulation stream.
    void RandomizeFormationOffset();

    /// The fighter's AI step, once every 50 ticks: its movement, its weapons, and its routine.
    void UpdateAIFast();

    /// "squad", the AI's routines, "formationOffset", "isIllusion", "illusionExpiryTime"; all summed. Whether the
    /// fighter is docked is saved by its entity apart, and not summed.
    void DescribeState(Fields& fields);
    void DescribeDocked(Fields& fields);

private:
    Entity& owner;
    Entity* squad = nullptr;
    bool docked = true;
    FighterAI fighterAI;
    Vector3 formationOffset;
    bool isIllusion = false;
    float illusionExpiryTime = 0.0f; ///< Seconds of game time.
};

} // namespace Velk
