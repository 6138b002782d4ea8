#include "game/units/ships/ICapitalShip.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/planets/PlayerRelations.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/ships/ICapitalShipDefinition.h"

namespace Velk
{

ICapitalShip::ICapitalShip(Entity& owner, const ICapitalShipDefinition& definition)
    : owner(owner), definition(definition), purchaseTimer(ArchivableTimer::Started())
{}

float ICapitalShip::GetCultureProtectRate(const PlayerRelations& players) const
{
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (ownerIndex == -1)
        return 0.0f;
    const float research = PercentModifierFactor(players.GetResearchFloatModifier(
        ownerIndex, ResearchFloatModifierType::CapitalShipCultureProtectRateAdjustment));
    const float rate = float(double(definition.cultureProtectRate.GetValue(experienceLevel)) * research);

    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    if (!body)
        return rate;
    const CapitalShipData& constants = GameplayConstantsSystem::Get().capitalShipData;
    if (GetOwnerPlayerIndex(body) == -1)
        return float(double(rate) * constants.neutralPlanetCultureRepelRateMultiplier);
    if (players.IsEnemyEntity(ownerIndex, *body))
        return float(double(rate) * constants.enemyPlanetCultureRepelRateMultiplier);
    return rate;
}

float ICapitalShip::GetCultureProtectRateAgainst(int playerIndex, const PlayerRelations& players) const
{
    if (players.IsAtPeaceWith(GetOwnerPlayerIndex(&owner), playerIndex))
        return 0.0f;
    return GetCultureProtectRate(players);
}

void ICapitalShip::DescribeState(Fields& fields)
{
    fields("ExperiencePoints", experiencePoints);
    fields("ExperienceLevel", experienceLevel);
    fields("UnspentAbilityPoints", unspentAbilityPoints);
    fields("QueuedPurchasedLevels", queuedPurchasedLevels);
    fields.Unsummed("PurchaseNextLevelTimer", purchaseTimer);
    fields.SumOnly(purchaseTimer.GetElapsedTime());
    fields("m_isHyperspaceIllusion", isHyperspaceIllusion);
    fields("m_isKing", isKing);
    fields("m_IsAutoSpendAbilityPointsEnabled", isAutoSpendAbilityPointsEnabled);
}

std::uint32_t ICapitalShip::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

void ICapitalShip::WriteSyncText(File& file)
{
    file.Printf("ExP:%d ExL:%d UAP:%d QPL:%d PNLT:%d IHI:%d IK:%d IASAP:%d\n",
                int(CalculateCheckSumOfFloat(experiencePoints)), experienceLevel, unspentAbilityPoints,
                queuedPurchasedLevels, int(CalculateCheckSumOfTimeSince(purchaseTimer)), int(isHyperspaceIllusion),
                int(isKing), int(isAutoSpendAbilityPointsEnabled));
}

} // namespace Velk
