#pragma once

#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"

namespace Velk
{

/// A computer player's mission against a planet, for an objective: to attack or defend it, or to clear its orbit. It
/// holds its objective and roster, and does not assemble or send a fleet yet.
class Mission_AttackPlanet final : public Entity,
                                   public IArchive,
                                   public ICheckSum,
                                   public IMission,
                                   public IMissionAttackPlanet
{
public:
    using Definition = Mission_AttackPlanetDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission, IMissionAttackPlanet>;

    explicit Mission_AttackPlanet(const Mission_AttackPlanetDef& definition);

    bool IsRosterComplete() const override { return IsRosterCompleteFlagSet(); }
    std::string_view GetStateName() const override { return "Invalid"; }
    std::string_view GetIsDoneAssemblyReasonName() const override { return "Invalid"; }
    bool NeedsScouting() const override { return false; }
    bool IsTargetEnemy() const override;
    Entity* FindScoutInRoster() const override;
    bool IsLaunched() const override { return false; }

    /// The mission's state, then the objective's.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    void UpdateMission(float) override {}
    void OnMissionBegin() override {}
    void OnMissionEnd() override { ClearRoster(); }
};

} // namespace Velk
