/*
 * Keeps one player's results in each ranking category and turns them into text and colour for
 * display. The ranking pass writes the results through GetInfo, and the display methods read the
 * rank together with the lowest rank of its category. A lowest rank of 1 means that all ranked
 * players are level, which also holds for a player ranked alone; 0 means that no pass has filled
 * the record yet.
 */
#include "game/player/rankings/PlayerRanking.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/rules/StatisticBounds.h"

namespace Velk
{

void PlayerRanking::PlayerRankingInfo::Describe(Fields& fields)
{
    // A count, a share or a rate of income, which upkeep can take below none.
    fields("value", value, UpToMagnitude(statisticBounds.most));
    fields("number", number);
    fields("lowestNumber", lowestNumber);
}

PlayerRanking::Categories PlayerRanking::GetCategoriesOfGroup(PlayerRankingType category)
{
    using enum PlayerRankingType;
    switch (category)
    {
    case Military:
        return {Fleet, TacticalModule, CapitalShip};
    case Civilian:
        return {PlanetsOwned, Research, Culture};
    case Economy:
        return {CreditIncome, MetalIncome, CrystalIncome};
    // An empty list lets a caller loop over the parts of any category without testing for a
    // composite first.
    default:
        return {};
    }
}

FixedString<64> PlayerRanking::GetCategoryNameStringId(PlayerRankingType category)
{
    FixedString<64> id;
    if (IsValid(category))
        id.Format("IDSPlayerRankingName%s", EnumName(category));
    return id;
}

void PlayerRanking::Describe(Fields& fields)
{
    // Every record has the same label: they are told apart by their order.
    for (PlayerRankingInfo& info : infos)
        fields("rankingInfo", info);
}

std::uint32_t PlayerRanking::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

FixedString<64> PlayerRanking::GetRankNumberText(PlayerRankingType category) const
{
    const PlayerRankingInfo& info = infos[category];
    FixedString<64> text;
    if (info.lowestNumber == 1)
        text = StringSystem::Get().GetString(u"IDSPlayerRankingNumberInvalid");
    else
        text.Format("%d", info.number);
    return text;
}

Color PlayerRanking::GetRankColor(PlayerRankingType category, float alpha, const PlayerRankColors& colors) const
{
    const PlayerRankingInfo& info = infos[category];
    Color color = colors.shared;
    if (info.lowestNumber != 1)
    {
        float t = 1.0f;
        // With a lowest rank of 5, rank 1 gives 1.0, rank 3 gives 0.5 and rank 5 gives 0.0. The
        // test keeps the divisor above zero; before the first pass, t stays 1.
        if (info.lowestNumber > 1)
            t = float(1.0 - double(info.number - 1) / double(info.lowestNumber - 1));
        color = Color::Lerp3(colors.lowest, colors.middle, colors.highest, t);
    }
    // The caller's alpha scales the colour's own and does not replace it.
    color.alpha = float(double(color.alpha) * alpha);
    return color;
}

} // namespace Velk
