#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"

#include <cstdint>

namespace Velk
{

/// The categories in which the players are ranked: three composites of the ranks in their groups, then nine that are
/// measured.
enum class PlayerRankingType
{
    Invalid = -1,
    Military,
    Civilian,
    Economy,
    CapitalShip,
    Fleet,
    TacticalModule,
    Culture,
    PlanetsOwned,
    Research,
    CreditIncome,
    MetalIncome,
    CrystalIncome,
    Count
};

constexpr EnumNames<PlayerRankingType> NamesOf(PlayerRankingType)
{
    return {"Military", "Civilian",     "Economy",  "CapitalShip",  "Fleet",       "TacticalModule",
            "Culture",  "PlanetsOwned", "Research", "CreditIncome", "MetalIncome", "CrystalIncome"};
}

/// The colours of the ranking window: a gradient from the last rank to the first, and the colour of a shared rank.
struct PlayerRankColors
{
    Color lowest;  ///< The HUD's "minHull".
    Color middle;  ///< "middleHull".
    Color highest; ///< "maxHull".
    Color shared;  ///< "subValue", when every ranked player shares the first rank.
};

/// A player's value and rank number in each category, as the last ranking pass left them.
class PlayerRanking : public Record
{
public:
    using Categories = FixedVector<PlayerRankingType, enumCount<PlayerRankingType>>;

    struct PlayerRankingInfo : Record
    {
        void Describe(Fields& fields) override;

        float value = 0.0f;
        int number = 0;       ///< 1 is the best.
        int lowestNumber = 0; ///< The largest number given in the category.
    };

    /// The sub-categories of a composite category, in the order of the composite's sum; none for any other.
    static Categories GetCategoriesOfGroup(PlayerRankingType category);

    /// "IDSPlayerRankingName" and the category's name; empty for a value that is no category.
    static FixedString<64> GetCategoryNameStringId(PlayerRankingType category);

    /// Twelve "rankingInfo" records in category order, each of them summed.
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum();

    PlayerRankingInfo& GetInfo(PlayerRankingType category) { return infos[category]; }
    const PlayerRankingInfo& GetInfo(PlayerRankingType category) const { return infos[category]; }

    /// The rank number, or the looked-up text of "IDSPlayerRankingNumberInvalid" while everybody shares the first.
    FixedString<64> GetRankNumberText(PlayerRankingType category) const;

    Color GetRankColor(PlayerRankingType category, float alpha, const PlayerRankColors& colors) const;

private:
    EnumArray<PlayerRankingType, PlayerRankingInfo> infos;
};

} // namespace Velk
