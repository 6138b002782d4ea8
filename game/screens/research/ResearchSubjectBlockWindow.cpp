/*
 * Lays out and draws one block of a research tree: a grid of subject buttons over a backdrop with
 * a title, a picture and, for some fields, a strip that shows the current tier. Blocks of the
 * fleet field add a picture and figures for the fleet level reached. SetUp must come first,
 * because layout and drawing do nothing without the definitions. The buttons are members for the
 * block's whole life; a cell counts as filled while its button has a subject, and only filled
 * cells are added as children. Research and screen data are looked up through the links at each
 * draw, so nothing of them is cached here.
 */
#include "game/screens/research/ResearchSubjectBlockWindow.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/PlayerResearch.h"
#include "game/screens/research/ResearchTreeDefs.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

constexpr Color white = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr TextFormat figureFormat = {.vertical = VerticalAlignment::Center};

// Accepts null links, which a block has until SetUp; callers then treat it like a missing local
// player.
const PlayerResearch* FindLocalResearch(const ResearchScreenLinks* links)
{
    return links ? links->FindLocalResearch() : nullptr;
}

StringView DefinitionName(const Entity& subject)
{
    return subject.GetDefinition().GetName().GetName();
}

// Guards the tables that are indexed by fleet level; the -1 that GetFleetLevel gives without
// research fails here.
bool IsValidFleetLevel(int level)
{
    return level >= 0 && level < PlayerResearch::fleetLevelCount;
}

} // namespace

ResearchSubjectBlockWindow::ResearchSubjectBlockWindow() : Window(u"ResearchSubjectBlockWindow")
{
    // Only the buttons take clicks; between them a click reaches what lies beneath, as between a tab window's parts.
    SetBlocksCursor(false);
}

ResearchSubjectBlockWindow::~ResearchSubjectBlockWindow()
{
    // The buttons are members and are destroyed before the base class, so they are detached first.
    RemoveAllChildren();
}

// Only the addresses of the links and definitions are kept, so they must outlive the block. The
// buttons receive their definitions here too, before any subject is added.
void ResearchSubjectBlockWindow::SetUp(const ResearchScreenLinks& newLinks, const ResearchTreeSharedDef& newTreeDef,
                                       const ResearchSubjectBlockSharedDef& newBlockDef,
                                       const ResearchSubjectButton::SharedDef& buttonDef, ResearchField newField,
                                       int newIndex)
{
    links = &newLinks;
    treeDef = &newTreeDef;
    blockDef = &newBlockDef;
    field = newField;
    index = newIndex;
    for (ResearchSubjectButton& button : buttons)
        button.SetDefs(newLinks, buttonDef, newBlockDef.buttonSpecificDef);
}

// A place outside the grid or one already taken is reported and the subject is left out; on a
// duplicate the first subject keeps the cell.
void ResearchSubjectBlockWindow::AddButton(int column, int row, Entity& subject)
{
    // Must precede GetButton, so that a bad place never selects a cell.
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount)
        return ReportError("ResearchWindow GridPoint Not Valid: %s\n", DefinitionName(subject));
    ResearchSubjectButton& button = GetButton(column, row);
    if (const Entity* shown = button.GetSubject())
        return ReportError("ResearchWindow GridPoint Duplication:\n%s\n%s\n", DefinitionName(*shown),
                           DefinitionName(subject));
    button.SetSubject(&subject);
    AddChild(button);
}

// Must run before the block is filled again: a button that kept its subject would make AddButton
// report a duplication.
void ResearchSubjectBlockWindow::ClearButtons()
{
    RemoveAllChildren();
    for (ResearchSubjectButton& button : buttons)
        button.SetSubject(nullptr);
}

const ResearchSubjectButton* ResearchSubjectBlockWindow::FindButton(int column, int row) const
{
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount)
        return nullptr;
    // Cells are stored row by row, so the first cell of row 1 has the index columnCount.
    // OnAreaChanged splits the index by the same rule, and the two must stay in step.
    const ResearchSubjectButton& button = buttons[column + columnCount * row];
    // An empty cell gives null, just like a place outside the grid.
    return button.GetSubject() ? &button : nullptr;
}

void ResearchSubjectBlockWindow::OnAreaChanged()
{
    if (!blockDef)
        return;
    const Point origin = GetArea().GetTopLeft() + blockDef->buttonTopLeftOffset;
    // The distance from one button's left or top edge to the next. With a width of 50 and a
    // spacing of 10 the pitch is 60, so column 2 starts 120 to the right of the origin.
    const Point pitch = blockDef->buttonSize + blockDef->buttonSpacing;
    for (int cell = 0; cell < cellCount; ++cell)
    {
        const Point topLeft = origin + Point{(cell % columnCount) * pitch.x, (cell / columnCount) * pitch.y};
        // Empty cells are placed too, so that a subject given later stands in its place at once.
        buttons[cell].SetArea(
            Rectangle::FromPositionAndSize(topLeft, Size{blockDef->buttonSize.x, blockDef->buttonSize.y}));
    }
}

const PlayerResearchScreenData* ResearchSubjectBlockWindow::FindScreenData() const
{
    return links ? links->FindScreenData() : nullptr;
}

// Null without screen data, for an invalid field, or when the data has fewer blocks than this
// index needs; Render then leaves out the backdrop, tier strip, title and picture.
const PlayerResearchScreenData::BlockInfo* ResearchSubjectBlockWindow::FindBlockInfo() const
{
    const PlayerResearchScreenData* data = FindScreenData();
    if (!data || !IsValid(field) || index < 0)
        return nullptr;
    const auto& blocks = data->fieldInfos[field].blocks;
    return index < blocks.GetCount() ? &blocks[index] : nullptr;
}

void ResearchSubjectBlockWindow::Render(Point /*cursor*/)
{
    if (!treeDef || !blockDef)
        return;
    WindowPainter& painter = WindowPainter::Get();
    const Rectangle& area = GetArea();
    painter.OutlineArea(area, NamedColor::Red);
    if (const PlayerResearchScreenData::BlockInfo* info = FindBlockInfo())
    {
        // Stretched, the backdrop fills the block's area whatever the brush's size; white with the
        // window's alpha lets it fade along with the window.
        if (blockDef->isBackdropStretched)
            painter.AddBrushItem({.brush = info->backdrop.GetBrush(),
                                  .area = area,
                                  .color = white.WithAlpha(GetAlpha()),
                                  .mode = BrushDrawMode::StretchBoth});
        else
            RenderBrush(info->backdrop);
        RenderTierIndicator(*info);

        const Rectangle titleArea = ToScreen(blockDef->titleArea);
        painter.OutlineArea(titleArea, NamedColor::Yellow);
        if (!info->title.IsEmpty())
            RenderTextWithShadow(StringSystem::Get().GetString(info->title.View()), titleArea, blockDef->titleFontId,
                                 HorizontalAlignment::Left);

        // The picture keeps its brush's own size, so only its top-left corner comes from the
        // tree's definition. Without a brush there is no size to read and nothing is drawn.
        if (const Brush* picture = info->picture.GetBrush())
        {
            const Rectangle pictureArea =
                Rectangle::FromPositionAndSize(area.GetTopLeft() + treeDef->pictureTopLeft, picture->GetSize());
            painter.OutlineArea(pictureArea, NamedColor::YellowGreen);
            RenderBrushInArea(picture, pictureArea);
        }
    }
    // Stands outside the block info check, so the fleet figures appear even when the race's data
    // has no entry for this block.
    if (field != ResearchField::Fleet)
        return;
    const int level = GetFleetLevel();
    RenderFleetPicture(level);
    RenderFleetValues(level);
}

void ResearchSubjectBlockWindow::RenderTierIndicator(const PlayerResearchScreenData::BlockInfo& info) const
{
    if (field != ResearchField::Combat && field != ResearchField::NonCombat)
        return;
    const PlayerResearch* research = FindLocalResearch(links);
    // A missing local player becomes tier -1 and ends the method just as a negative tier does.
    const int tier = research ? research->GetFieldInfo(field).currentTier : -1;
    if (tier < 0)
        return;
    const Rectangle& area = GetArea();
    // The strip runs from the block's left edge over its full height and grows with the tier. With
    // a start offset of 20 and a stride of 100, tier 0 is 20 wide and tier 2 is 220.
    const Rectangle indicator = {area.left, area.top, area.left + treeDef->tierStartOffset + tier * treeDef->tierStride,
                                 area.bottom};
    WindowPainter::Get().AddBrushItem({.brush = info.tierIndicatorBackdrop.GetBrush(),
                                       .area = indicator,
                                       .color = white.WithAlpha(GetAlpha()),
                                       .mode = BrushDrawMode::StretchBoth});
}

// Block 0 of the fleet field stands for capital ships and any other index for the remaining ships;
// the picture and the figures split on the same test, so all of them must change together.
int ResearchSubjectBlockWindow::GetFleetLevel() const
{
    const PlayerResearch* research = FindLocalResearch(links);
    if (!research)
        return -1;
    const ResearchFloatModifierType type =
        index == 0 ? ResearchFloatModifierType::CapitalShipMaxSlotLevel : ResearchFloatModifierType::ShipMaxSlotLevel;
    // The modifier is a float and the level an index: 2.7 counts as level 2.
    return FloorToInt(research->GetFloatModifier(type));
}

void ResearchSubjectBlockWindow::RenderFleetPicture(int level) const
{
    const PlayerResearchScreenData* data = FindScreenData();
    if (!data || !IsValidFleetLevel(level))
        return;
    const FleetTreeDef& fleet = treeDef->fleetTreeDef;
    const Rectangle backdropArea = ToScreen(fleet.pictureBackdropArea);
    const Rectangle pictureArea = ToScreen(fleet.pictureArea);
    // Safe to index only after the level check above.
    const BrushRef& picture =
        index == 0 ? data->capitalShipSlotLevelPictures[level] : data->shipSlotLevelPictures[level];
    RenderBrushInArea(fleet.pictureBackdrop, backdropArea);
    RenderBrushInArea(picture, pictureArea);
    // Added after the picture and over the backdrop's area, so the picture lies between the two.
    RenderBrushInArea(fleet.pictureOverlay, backdropArea);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(pictureArea, NamedColor::YellowGreen);
    painter.OutlineArea(backdropArea, NamedColor::Red);
}

void ResearchSubjectBlockWindow::RenderFleetValues(int level) const
{
    const PlayerResearch* research = FindLocalResearch(links);
    if (!research)
        return;
    const FleetTreeDef& fleet = treeDef->fleetTreeDef;
    // The last level is fleetLevelCount - 1 and has no successor, so there the entries for the
    // next level are left out. With a count of 5, level 3 still shows level 4, and level 4 shows
    // only itself.
    const bool hasNextLevel = level < PlayerResearch::fleetLevelCount - 1;
    const auto slots = [&](int at) {
        const int count =
            index == 0 ? research->GetCapitalShipSlotsForFleetLevel(at) : research->GetShipSlotsForFleetLevel(at);
        return FormatTempString("%d", count);
    };
    const auto upkeep = [&](int at) {
        // A level outside the table reads as a share of zero instead of indexing past its ends.
        const float share = IsValidFleetLevel(at) ? research->GetIncomeLostPerFleetLevel()[at] : 0.0f;
        return FormatNumber(NumberStyle::Percent, share);
    };
    // The capital ship block shows slots only; upkeep appears once, in the block of the other
    // ships.
    if (index == 0)
    {
        RenderFleetValue(fleet.currentCapitalShipMaxSlots, slots(level).View(), true);
        if (hasNextLevel)
            RenderFleetValue(fleet.nextCapitalShipMaxSlots, slots(level + 1).View(), true);
        return;
    }
    RenderFleetValue(fleet.currentShipMaxSlots, slots(level).View(), true);
    // Upkeep is income lost, so it takes the negative colour, while slots take the positive one.
    RenderFleetValue(fleet.currentUpkeep, upkeep(level).View(), false);
    if (!hasNextLevel)
        return;
    RenderFleetValue(fleet.nextShipMaxSlots, slots(level + 1).View(), true);
    RenderFleetValue(fleet.nextUpkeep, upkeep(level + 1).View(), false);
}

// Draws one figure with its icon and label. The value's definition gives its place in the block,
// its icon and its label; the inner layout, fonts, backdrop and overlay are shared, so a change to
// them alters every figure.
void ResearchSubjectBlockWindow::RenderFleetValue(const FleetTreeValueSpecificDef& value, StringView text,
                                                  bool isPositive) const
{
    const FleetTreeValueSharedDef& shared = treeDef->fleetTreeDef.valueSharedDef;
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    const Rectangle area = ToScreen(value.area);
    // The inner rectangles are relative to the figure's own corner, not the block's: a figure at
    // 300 on the screen with an icon at 4 puts the icon at 304.
    const Rectangle iconArea = shared.iconArea.Offset(area.GetTopLeft());
    const Rectangle labelArea = shared.labelArea.Offset(area.GetTopLeft());
    const Rectangle valueArea = shared.valueArea.Offset(area.GetTopLeft());
    RenderBrushInArea(shared.backdrop, area);
    RenderBrushInArea(value.icon, iconArea);
    AddTextPaintItem(value.labelStringId.GetText(), labelArea, colors.GetNormalColor(alpha), shared.labelFont,
                     figureFormat);
    AddTextPaintItem(text, valueArea, isPositive ? colors.GetPositiveColor(alpha) : colors.GetNegativeColor(alpha),
                     shared.valueFont, figureFormat);
    RenderBrushInArea(shared.overlay, area);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(area, NamedColor::White);
    painter.OutlineArea(iconArea, NamedColor::Red);
    painter.OutlineArea(labelArea, NamedColor::Green);
    painter.OutlineArea(valueArea, NamedColor::Blue);
}

} // namespace Velk
