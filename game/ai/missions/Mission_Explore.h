#pragma once

#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"

namespace Velk
{

/// A computer player's mission that keeps a frigate exploring: it takes a scout, or failing one a light escort, and
/// keeps every ship of its roster on an explore order, which decides where they go. It never ends by itself.
class Mission_Explore final : public Entity, public IArchive, public ICheckSum, public IMission
{
public:
    using Definition = Mission_ExploreDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission>;

    /// The rank of a mission exploring with a scout, and with a ship that is meant to fight.
    static constexpr float scoutPriority = 15.0f;
    static constexpr float warshipPriority = 1.0f;

    explicit Mission_Explore(const Mission_ExploreDef& definition);

    void DescribeState(Fields& fields) override { DescribeMissionState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    void UpdateMission(float dt) override;
    void OnMissionBegin() override {}
    void OnMissionEnd() override;

private:
    void PickExplorer();
};

} // namespace Velk
