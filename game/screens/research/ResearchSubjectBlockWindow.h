#pragma once

#include "engine/ui/windows/Window.h"
#include "game/player/race/records/PlayerResearchScreenData.h"
#include "game/player/research/records/ResearchField.h"
#include "game/screens/research/ResearchSubjectButton.h"

#include <array>

namespace Velk
{

struct FleetTreeValueSpecificDef;
struct ResearchSubjectBlockSharedDef;
struct ResearchTreeSharedDef;

/// One panel of a research tree: a grid of 20 columns by 10 rows of subject buttons over the race's backdrop, with a
/// title, a picture and, in the combat and non-combat trees, a tier indicator that grows with the field's tier. The
/// fleet tree's two blocks also show the fleet level: block 0 the capital ship slots, block 1 the ship slots and the
/// upkeep, at the level reached and the next. A button is a child of the block only while it shows a subject.
class ResearchSubjectBlockWindow final : public Window
{
public:
    static constexpr int columnCount = 20;
    static constexpr int rowCount = 10;
    static constexpr int cellCount = columnCount * rowCount;
    static constexpr int noIndex = -1;

    ResearchSubjectBlockWindow();
    ~ResearchSubjectBlockWindow() override;

    /// All borrowed from the screen, which keeps them for its life.
    void SetUp(const ResearchScreenLinks& newLinks, const ResearchTreeSharedDef& newTreeDef,
               const ResearchSubjectBlockSharedDef& newBlockDef, const ResearchSubjectButton::SharedDef& buttonDef,
               ResearchField newField, int newIndex);

    /// Shows the subject in the cell, unless the cell lies outside the grid or shows another subject already: both
    /// are reported, and the first subject keeps its cell.
    void AddButton(int column, int row, Entity& subject);

    /// Empties every cell.
    void ClearButtons();

    /// Null for an empty cell, and for one outside the grid.
    const ResearchSubjectButton* FindButton(int column, int row) const;
    ResearchSubjectButton& GetButton(int column, int row) { return buttons[column + columnCount * row]; }

    int GetIndex() const { return index; }

private:
    void OnAreaChanged() override;
    void Render(Point cursor) override;

    /// The race's description of this block; null without a local player, or when the race lists none.
    const PlayerResearchScreenData* FindScreenData() const;
    const PlayerResearchScreenData::BlockInfo* FindBlockInfo() const;

    void RenderTierIndicator(const PlayerResearchScreenData::BlockInfo& info) const;
    void RenderFleetPicture(int level) const;
    void RenderFleetValues(int level) const;
    void RenderFleetValue(const FleetTreeValueSpecificDef& value, StringView text, bool isPositive) const;
    /// The fleet level that this block shows; below 0 without a local player.
    int GetFleetLevel() const;

    const ResearchScreenLinks* links = nullptr;
    const ResearchTreeSharedDef* treeDef = nullptr;
    const ResearchSubjectBlockSharedDef* blockDef = nullptr;
    ResearchField field = ResearchField::Invalid;
    int index = noIndex;
    std::array<ResearchSubjectButton, cellCount> buttons;
};

} // namespace Velk
