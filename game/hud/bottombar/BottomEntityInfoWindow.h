#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Enum.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "game/infocards/InfoCardSubject.h"

#include <string_view>

namespace Velk
{

class Entity;
class PlayerSystem;
struct InfoCardEnvironment;

/// The bottom bar's small panel of figures beside its picture: the hull, shields and antimatter of the sub-selected
/// entity, the allegiance, exploration and health of a planet that the local player sees, or the local player's three
/// rankings while nothing is sub-selected. The cursor over an item shows the item's card, which the panel lays out
/// itself; clicks go through to what lies beneath.
class BottomEntityInfoWindow final : public ScreenWindow, public DetailedInfoCardContextCallback
{
public:
    /// The items of the panel; the names label their areas in the definition.
    enum class InfoType
    {
        Invalid = -1,
        ShipHull,
        ShipShield,
        ShipAntimatter,
        MilitaryPlayerRanking,
        CivilianPlayerRanking,
        EconomyPlayerRanking,
        PlanetAllegiance,
        PlanetBonus,
        PlanetHealth,
        Count
    };

    /// One item as it shows now: its icon and its one or two figures, each in its colour.
    struct Item
    {
        InfoType type = InfoType::Invalid;
        const Brush* icon = nullptr;
        FixedVector<InfoCardStringInfo, 2> values;
    };
    using Items = FixedVector<Item, int(InfoType::Count)>;

    /// Empty for Invalid and for any value that is no item.
    static std::string_view GetInfoTypeName(InfoType type);

    /// The players are borrowed for the window's life.
    explicit BottomEntityInfoWindow(const PlayerSystem& players);

    /// "area", "iconArea", "textArea", the nine item areas under their names, then the brushes.
    void Describe(Fields& fields) override;

    /// The items shown now, in the order they are drawn: the planet's, the hull, shields and antimatter, the
    /// rankings.
    Items CollectShownItems() const;

    /// The item's area on the screen.
    Rectangle GetTypeArea(InfoType type) const;

    /// The sub-selected entity is a colonisable planet that the local player detects.
    bool IsPlanetInfoShown() const;
    bool IsShieldInfoShown() const;

    InfoType GetHoveredType() const { return hoveredType; }

    /// The card of the hovered item.
    void BuildInfoCard(InfoCardLayout& layout) override;
    bool IsFullScreenContext() const override { return false; }

private:
    /// Each named by its key in the definition; the small ranking icons are the panel's, the large ones the cards'.
    struct Brushes
    {
        BrushRef entityInfoInfoCardIcon; ///< Read and kept for the definition's sake.
        BrushRef planetAllegianceIcon;
        BrushRef planetBonusIcon;
        BrushRef planetHealthIcon;
        BrushRef hullIcon;
        BrushRef shieldIcon;
        BrushRef antiMatterIcon;
        BrushRef militaryPlayerRankingSmallIcon;
        BrushRef militaryPlayerRankingLargeIcon;
        BrushRef civilianPlayerRankingSmallIcon;
        BrushRef civilianPlayerRankingLargeIcon;
        BrushRef economyPlayerRankingSmallIcon;
        BrushRef economyPlayerRankingLargeIcon;
    };

    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;
    bool OnCursorUp(Point /*point*/, CursorButton /*button*/) override { return false; }

    void AddPlanetItems(Items& items, Entity& planet) const;
    void AddShipItems(Items& items, Entity& entity) const;
    void AddRankingItems(Items& items) const;
    void DrawItem(const InfoCardEnvironment& environment, const Item& item);

    void BuildAntiMatterCard(InfoCardLayout& layout) const;
    void BuildRankingCard(InfoCardLayout& layout, int group, const Brush* icon) const;
    void BuildAllegianceCard(InfoCardLayout& layout) const;
    void BuildPlanetBonusCard(InfoCardLayout& layout) const;

    const PlayerSystem& players;
    EnumArray<InfoType, Rectangle> typeAreas;
    Rectangle iconArea;
    Rectangle textArea;
    InfoType hoveredType = InfoType::Invalid;
    Brushes brushes;
    InfoCardMarkupCache markup;
    int markupLoadCount = -1;
};

constexpr EnumNames<BottomEntityInfoWindow::InfoType> NamesOf(BottomEntityInfoWindow::InfoType)
{
    return {"ShipHull",
            "ShipShield",
            "ShipAntimatter",
            "MilitaryPlayerRanking",
            "CivilianPlayerRanking",
            "EconomyPlayerRanking",
            "PlanetAllegiance",
            "PlanetBonus",
            "PlanetHealth"};
}

} // namespace Velk
