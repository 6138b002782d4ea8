#pragma once

#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityList.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionColonize.h"

namespace Velk
{

/// A computer player's mission that sends one colony ship, a colony frigate or a capital ship built to colonise, to
/// settle its target planet. It asks for the orbits on the way to be cleared, pulls its ship back from danger, and
/// ends when the planet can no longer be settled or a hostile body blocks the way.
class Mission_Colonize final : public Entity,
                               public IArchive,
                               public ICheckSum,
                               public IMission,
                               public IMissionColonize
{
public:
    using Definition = Mission_ColonizeDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission, IMissionColonize>;

    explicit Mission_Colonize(const Mission_ColonizeDef& definition);

    /// Whether a colonise mission of the player would aim at the planet: the player has explored it and may settle it,
    /// and, under the computer's control, no ally there is so much stronger that the player had better leave it.
    static bool CanColonize(Entity* planet, int playerIndex);

    /// Whether some orbit body on the ship's way to the target, other than a star, holds enemy strength that the
    /// mission's player has seen.
    bool IsRouteDangerous(Entity* ship) override;

    /// The mission's state alone: it keeps nothing of its own.
    void DescribeState(Fields& fields) override { DescribeMissionState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    void UpdateMission(float dt) override;
    void OnMissionBegin() override {}
    void OnMissionEnd() override;

private:
    Entity* GetShip() const;
    Entity* GetOwnerPlayerEntity();

    /// The orbit bodies after the ship's own up to the target, the target first; empty without a path.
    void CollectRoute(Entity& ship, EntityList& route);

    void FindColonyShip();
    bool IsColonyFrigateCandidate(Entity& frigate);
    bool IsColonyCapitalShipCandidate(Entity& ship);
    bool CanRequestPathToTarget(Entity& ship) const;

    void CheckRoute(Entity& ship);

    /// Asks for the body's orbit to be cleared when it was last seen unowned; true when its owner blocks the way.
    bool ClearOrBlock(Entity& body);
    void AvoidDanger(Entity& ship);
    void OrderColonize(Entity& ship);
};

} // namespace Velk
