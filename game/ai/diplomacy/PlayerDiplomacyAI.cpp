#include "game/ai/diplomacy/PlayerDiplomacyAI.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/rules/LocalStateSwitch.h"

namespace Velk
{

void PlayerDiplomacyAI::PlayerInfo::Describe(Fields& fields)
{
    fields("happiness", happiness);
    fields("lastOfferTime", lastOfferTime);
}

void PlayerDiplomacyAI::ResizePlayerInfos(int count)
{
    playerInfos.Clear();
    for (int index = 0; index < count; ++index)
        playerInfos.PushBack(PlayerInfo());
}

const PlayerDiplomacyAI::PlayerInfo* PlayerDiplomacyAI::FindPlayerInfo(int playerIndex) const
{
    return playerInfos.IsValidIndex(playerIndex) ? &playerInfos[playerIndex] : nullptr;
}

void PlayerDiplomacyAI::SetHappiness(int playerIndex, float happiness)
{
    if (playerInfos.IsValidIndex(playerIndex))
        playerInfos[playerIndex].happiness = happiness;
}

void PlayerDiplomacyAI::Describe(Fields& fields)
{
    fields.List("playerInfoCount", "playerInfo", playerInfos);
    if (!fields.IsSumming() && (fields.IsReading() || LocalStateSwitch::Get().writeLocalState))
    {
        fields.Array("tauntTimeCount", "tauntTime", tauntTimes);
        fields("lastTauntTime", lastTauntTime);
    }
    fields("nextTimeToUpdateAlliances", nextTimeToUpdateAlliances);
    fields("nextTimeToUpdateQuestsAndTaunts", nextTimeToUpdateQuestsAndTaunts);
}

std::uint32_t PlayerDiplomacyAI::GetCheckSum() const
{
    std::uint32_t sum = 0;
    for (const PlayerInfo& info : playerInfos)
        sum += CalculateCheckSumOfFloat(info.happiness) + CalculateCheckSumOfFloat(info.lastOfferTime);
    sum +=
        CalculateCheckSumOfFloat(nextTimeToUpdateAlliances) + CalculateCheckSumOfFloat(nextTimeToUpdateQuestsAndTaunts);
    const Entity* mission = allyRequests.GetMission();
    return sum + std::uint32_t(mission ? mission->GetID() : 0);
}

} // namespace Velk
