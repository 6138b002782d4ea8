#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/screens/players/PlayerPageWindow.h"

namespace Velk
{

class PlayerTabContentWindow;

/// On the local player's own page: its rank in the military, civilian and economy groups, each with its three
/// sub-rankings, as the player model holds them.
class PlayerRankingWindow final : public PlayerPageWindow
{
public:
    static constexpr int groupCount = 3;

    /// Areas relative to a group's area.
    struct RankingGroupSharedDef
    {
        void Describe(Fields& fields);

        Rectangle iconArea;
        Rectangle nameArea;
        Rectangle numberArea;
        FontId nameFont = FontId::Invalid;
        FontId numberFont = FontId::Invalid;
        FontId subRankingTypesFont = FontId::Invalid;
        Point subRankingTypesStartTopLeft;
        int subRankingTypesHeight = 0;           ///< Pixels from one sub-ranking line to the next.
        int subRankingTypesNumberLeftOffset = 0; ///< Pixels from a line's start to its rank.
    };

    struct RankingGroupSpecificDef
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the ranking window.
        BrushRef icon;
        Color titleColor;
    };

    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page.
        BrushRef backdrop;
        RankingGroupSharedDef rankingGroupSharedDef;
        FixedArray<RankingGroupSpecificDef, groupCount> groups; ///< Military, civilian, economy.
    };

    PlayerRankingWindow(PlayerTabContentWindow& page, const Def& def);

private:
    void Render(Point cursor) override;
    void RenderGroup(int group) const;

    const Def& def;
};

} // namespace Velk
