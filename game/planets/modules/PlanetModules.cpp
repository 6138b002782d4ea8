#include "game/planets/modules/PlanetModules.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"

namespace Velk
{

void PlanetModules::SetCultureRatesPerConnection(const FloatPerNormalPlayerArray& rates)
{
    cultureRatePerConnectionPerPlayer = rates;
    highestCultureRatePlayerIndex = 0;
    for (int player = 1; player < normalPlayerCount; ++player)
        if (rates[player] > rates[highestCultureRatePlayerIndex])
            highestCultureRatePlayerIndex = player;
}

bool PlanetModules::DoesPlayerHaveFullCultureConnection(int playerIndex) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && doesPlayerHaveFullCultureConnectionArray[playerIndex];
}

void PlanetModules::UpdateEnemyCultureBuildRatePenalty(const PlayerRelations& relations)
{
    enemyCultureBuildRatePenalty = {};
    const int ownerIndex = GetOwnerPlayerIndex(&planet);
    const IOrbitBody* body = planet.GetIOrbitBody();
    if (ownerIndex != -1 && body)
    {
        const EntityList& lanes = body->GetPhaseLaneConnections();
        for (Entity* entity : lanes)
        {
            const IPlanetConnection& lane = *entity->GetIPlanetConnection();
            for (const IPlanetConnection::PlayerCultureInfo& leader :
                 {lane.GetLeaderCultureInfoFromA(), lane.GetLeaderCultureInfoFromB()})
            {
                if (leader.playerIndex < 0 || leader.playerIndex >= normalPlayerCount ||
                    relations.IsAtPeaceWith(leader.playerIndex, ownerIndex))
                    continue;
                const double adjustment = relations.GetResearchFloatModifier(
                    leader.playerIndex, ResearchFloatModifierType::CultureEnemyBuildRateAdjustment);
                float& penalty = enemyCultureBuildRatePenalty[leader.playerIndex];
                penalty = float(double(penalty) + double(leader.culturePoints) / 100.0 * adjustment / lanes.GetCount());
            }
        }
    }

    cachedEnemyCultureBuildRatePenalty = 0.0f;
    for (float penalty : enemyCultureBuildRatePenalty)
        cachedEnemyCultureBuildRatePenalty = float(double(cachedEnemyCultureBuildRatePenalty) + penalty);
}

void PlanetModules::Describe(Fields& fields)
{
    fields("cultureRatePerConnectionPerPlayer", cultureRatePerConnectionPerPlayer);
    fields("enemyCultureBuildRatePenalty", enemyCultureBuildRatePenalty);
    fields("cachedEnemyCultureBuildRatePenalty", cachedEnemyCultureBuildRatePenalty);
    fields("doesPlayerHaveFullCultureConnectionArray", doesPlayerHaveFullCultureConnectionArray);
    fields("highestCultureRatePlayerIndex", highestCultureRatePlayerIndex);
    if (fields.IsReading() && (highestCultureRatePlayerIndex < 0 || highestCultureRatePlayerIndex >= normalPlayerCount))
    {
        ReportWarning("A saved highestCultureRatePlayerIndex of %d names no player and is read as 0.\n",
                      highestCultureRatePlayerIndex);
        fields.GetArchive().NoteUnkeptValue("highestCultureRatePlayerIndex");
        highestCultureRatePlayerIndex = 0;
    }
}

} // namespace Velk
