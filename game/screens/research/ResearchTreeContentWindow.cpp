/*
 * Fills the blocks of one field's tree with the local player's subjects and draws arrows between
 * them. Refresh does the sorting: it puts each subject of the field into its block and remembers
 * those with prerequisites. Drawing then walks that list, looks up each prerequisite in the
 * player's research and derives the arrow from the two grid places. The list holds plain entity
 * pointers, so Refresh must run again when the player's subjects change.
 */
#include "game/screens/research/ResearchTreeContentWindow.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Some pairs of places have no arrow: the data's mistake is told once for the whole run.
bool isMissingArrowReported = false;

// The entity must be a research subject, as nothing is tested here. Callers pass only entities
// that come from PlayerResearch.
const IResearchSubjectDefinition& GetSubjectDefinition(Entity& subject)
{
    return subject.GetIResearchSubject()->GetDefinition();
}

GridPlace GetPlace(const IResearchSubjectDefinition& definition)
{
    // The definition stores the cell as a size: its width is the column and its height the row.
    const IResearchSubjectDefinition::ResearchWindowLocation& location = definition.researchWindowLocation;
    return {location.block, location.pos.width, location.pos.height};
}

/// Where an arrow of the kind starts on the prerequisite's button.
Point GetArrowTopLeft(ResearchArrowKind kind, const Rectangle& button, int arrowHeight)
{
    using enum ResearchArrowKind;
    // Screen y grows downward, so an arrow that goes up starts its own height above the button:
    // for a button with left 100 and top 200 and an arrow 30 high, at (100, 170). The default
    // covers the kinds that leave from the right edge. Invalid is turned away by RenderArrow
    // before this.
    switch (kind)
    {
    case Down1:
    case BlockDown1:
        return {button.left, button.bottom};
    case Up1Right1:
    case Up1Right2:
    case BlockUp1:
        return {button.left, button.top - arrowHeight};
    default:
        return {button.right, button.top};
    }
}

} // namespace

ResearchTreeContentWindow::ResearchTreeContentWindow(StringView name, const ResearchScreenLinks& links,
                                                     const ResearchSubjectButton::SharedDef& buttonDef,
                                                     const ResearchTreeSharedDef& treeDef, ResearchField field,
                                                     int blockCount)
    : TabContentWindow(name), links(links), treeDef(treeDef), field(field),
      blockCount(std::clamp(blockCount, 1, maxBlockCount))
{
    SetBlocksCursor(false);
    // The member holds the clamped count and the parameter of the same name does not, hence
    // "this->": a request for 5 blocks sets up 3, and one for 0 sets up 1.
    for (int index = 0; index < this->blockCount; ++index)
    {
        blocks[index].SetUp(links, treeDef, blockWindowSharedDef, buttonDef, field, index);
        AddChild(blocks[index]);
    }
}

ResearchTreeContentWindow::~ResearchTreeContentWindow()
{
    // The blocks are members, destroyed before the base window, so they must be detached while
    // they still exist.
    RemoveAllChildren();
}

void ResearchTreeContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("blockWindowSharedDef", blockWindowSharedDef);
    // The blocks have borrowed this record since the constructor's SetUp, so the values just read
    // reach them without another one.
    LayOutBlocks();
}

const Brush* ResearchTreeContentWindow::GetTabButtonIcon() const
{
    return links.galaxy ? HUDBrushes(links.galaxy->GetPlayerSystem()).GetResearchFieldButtonIconBrush(field) : nullptr;
}

WindowText ResearchTreeContentWindow::GetTabButtonText() const
{
    Entity* player = links.FindLocalPlayer();
    if (!player)
        return {};
    const auto& titles = player->GetIPlayer()->GetRace().researchFieldTitles;
    // A race that names fewer fields shows no title for the rest.
    if (int(field) < 0 || int(field) >= titles.GetCount())
        return {};
    return WindowText(StringSystem::Get().GetString(titles[int(field)].View()));
}

void ResearchTreeContentWindow::LayOutBlocks()
{
    Entity* player = links.FindLocalPlayer();
    if (!player)
        return;
    const auto& descriptions = player->GetIPlayer()->GetRace().data.researchScreenData.fieldInfos[field].blocks;
    // The race gives areas relative to the tab, and the conversion uses the tab's present
    // position, which is why a change of the tab's area runs this again.
    for (int index = 0; index < blockCount && index < descriptions.GetCount(); ++index)
        blocks[index].SetArea(ToScreen(descriptions[index].area));
}

void ResearchTreeContentWindow::Refresh()
{
    LayOutBlocks();
    // Cells and list are emptied before the player is looked up, so without a local player the
    // tree ends up empty instead of keeping old subjects.
    for (int index = 0; index < blockCount; ++index)
        blocks[index].ClearButtons();
    subjectsWithPrerequisites.Clear();
    const PlayerResearch* research = links.FindLocalResearch();
    if (!research)
        return;
    for (Entity* subject : research->GetSubjects())
    {
        const IResearchSubjectDefinition& definition = GetSubjectDefinition(*subject);
        if (definition.researchField != field)
            continue;
        const GridPlace place = GetPlace(definition);
        // The block is tested here because it indexes the array below; column and row are left to
        // AddButton, which reports a bad cell itself.
        if (place.block < 0 || place.block >= blockCount)
        {
            ReportError("ResearchSubject has invalid ResearchWindow block: %s\n",
                        subject->GetDefinition().GetName().GetName());
            continue;
        }
        blocks[place.block].AddButton(place.column, place.row, *subject);
        // Also when the cell was taken: its arrows come from its prerequisites' cells all the same.
        if (!definition.prerequisites.IsEmpty())
            subjectsWithPrerequisites.PushBack(subject);
    }
}

void ResearchTreeContentWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Aqua);
}

// Runs after the blocks have drawn, so that the arrows lie over them. A prerequisite that the
// player's research does not know gets no arrow.
void ResearchTreeContentWindow::RenderAfterChildren(Point /*cursor*/)
{
    if (field != ResearchField::Combat && field != ResearchField::NonCombat)
        return;
    const PlayerResearch* research = links.FindLocalResearch();
    if (!research)
        return;
    for (Entity* subject : subjectsWithPrerequisites)
    {
        for (const ResearchPrerequisite& prerequisite : GetSubjectDefinition(*subject).prerequisites)
        {
            if (Entity* required = research->FindResearchSubject(prerequisite.subject))
                RenderArrow(*required, *subject);
        }
    }
}

void ResearchTreeContentWindow::RenderArrow(Entity& prerequisite, Entity& subject)
{
    const IResearchSubjectDefinition& from = GetSubjectDefinition(prerequisite);
    const IResearchSubjectDefinition& to = GetSubjectDefinition(subject);
    const GridPlace start = GetPlace(from);
    const ResearchArrowKind kind = FindResearchArrowKind(start, GetPlace(to));
    if (kind == ResearchArrowKind::Invalid)
    {
        // The exchange returns the old value, so only the first bad pair is reported, across all
        // trees; later ones are skipped silently. Without the flag the report would repeat on
        // every draw. After correcting one pair, run again to find the next.
        if (!std::exchange(isMissingArrowReported, true))
            ReportError("No ResearchWindow ArrowType found...\n\n%s -> %s\n%s -> %s\n",
                        prerequisite.GetDefinition().GetName().GetName(), subject.GetDefinition().GetName().GetName(),
                        from.researchWindowLocation.ToString().View(), to.researchWindowLocation.ToString().View());
        return;
    }
    const Brush* arrow = treeDef.arrowBrushes[kind].GetBrush();
    // GetButton computes its index without a range check, so the place must be tested first:
    // column 20 of row 0 would give index 20, which is column 0 of row 1.
    const bool isInTree = start.block >= 0 && start.block < blockCount && start.column >= 0 &&
                          start.column < ResearchSubjectBlockWindow::columnCount && start.row >= 0 &&
                          start.row < ResearchSubjectBlockWindow::rowCount;
    if (!arrow || !isInTree)
        return;
    // Only the prerequisite's button positions the arrow. Its extent is the brush's own size, so
    // the picture must be drawn to span the gap for its kind.
    const Rectangle& button = blocks[start.block].GetButton(start.column, start.row).GetArea();
    const Size size = arrow->GetSize();
    const Rectangle area = Rectangle::FromPositionAndSize(GetArrowTopLeft(kind, button, size.height), size);
    RenderBrushInArea(arrow, area);
    WindowPainter::Get().OutlineArea(area, NamedColor::YellowGreen);
}

} // namespace Velk
