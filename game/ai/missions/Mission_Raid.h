#pragma once

#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRaid.h"

namespace Velk
{

/// A raiding faction's mission against a planet, from which its ships go back to where they came from. It holds its
/// target, return planet and roster, and does not send its raiders yet.
class Mission_Raid final : public Entity, public IArchive, public ICheckSum, public IMission, public IMissionRaid
{
public:
    using Definition = Mission_RaidDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission, IMissionRaid>;

    explicit Mission_Raid(const Mission_RaidDef& definition);

    std::string_view GetRaidStateName() const override { return "Invalid"; }

    /// The mission's state, then the raid's.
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
