#include "game/units/ships/ICapitalShip.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

ICapitalShip::ICapitalShip(Entity& owner, const ICapitalShipDefinition& definition)
    : owner(owner), definition(definition), purchaseTimer(ArchivableTimer::Started())
{}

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
