#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/ai/missions/MissionDef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityList.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRaid.h"

namespace Velk
{

/// A raiding faction's mission against a planet of another player: its group flies there in formation, stopping at
/// any other body of that player that it passes, hunts the cargo ships there, bombs the planet, and goes back to its
/// return planet once nothing there can be attacked. The raiders pick their prey from the simulation stream.
class Mission_Raid final : public Entity, public IArchive, public ICheckSum, public IMission, public IMissionRaid
{
public:
    using Definition = Mission_RaidDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IMission, IMissionRaid>;

    enum class RaidState
    {
        Invalid = -1, ///< Before the raid is begun and after it has ended.
        MoveToTarget,
        Attack,
        ReturnToBase,
        Count
    };

    friend constexpr EnumNames<RaidState> NamesOf(RaidState) { return {"MoveToTarget", "Attack", "ReturnToBase"}; }

    explicit Mission_Raid(const Mission_RaidDef& definition);

    RaidState GetState() const { return state; }
    std::string_view GetRaidStateName() const override;

    /// The mission's state, "returnPlanet", "targetPlayerIndex" and "state", all summed.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    void UpdateMission(float dt) override;
    void OnMissionBegin() override;
    void OnMissionEnd() override;

private:
    void Retarget();
    void CollectPrey(EntityList& out) const;
    void RaidAtTarget(const EntityList& prey);
    void AnnounceArrival(Entity& raider);
    void OrderBombing();

    RaidState state = RaidState::Invalid;
};

} // namespace Velk
