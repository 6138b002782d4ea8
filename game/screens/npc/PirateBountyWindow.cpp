/*
 * Builds the bounty lines once, as members, and reuses them for whoever is in the lobby.
 * AssignPlayers changes just which player a line stands for and what is visible, while
 * UpdateLayout places the lines whoever they belong to. The window itself paints a backdrop and an
 * outline; the lines are child windows with their own painting.
 */
#include "game/screens/npc/PirateBountyWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstddef>
#include <utility>

namespace Velk
{
namespace
{

// Expands to one constructor call per index, and the cast to void discards the index itself, so
// the lines start out alike. Each line's button keeps a reference to the line it was built in, so
// the lines must be built in place and not copied or moved afterwards.
template<std::size_t... Index>
FixedArray<PirateChangeBountyWindow, sizeof...(Index)>
MakeLines(const Galaxy& galaxy, const PirateChangeBountyWindow::Def& def, std::index_sequence<Index...>)
{
    return {{((void)Index, PirateChangeBountyWindow(galaxy, def))...}};
}

/// With the visibility heard, but only on a change.
void ShowWhen(Window& window, bool isShown)
{
    if (window.IsVisible() != isShown)
        window.SetVisible(isShown);
}

} // namespace

void PirateBountyWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("activePlayerBountyWindowArea", activePlayerBountyWindowArea);
    fields("changeBountyWindowsFirstArea", changeBountyWindowsFirstArea);
    fields("changeBountyWindowsStride", changeBountyWindowsStride);
    fields("backdrop", backdrop);
    fields("changeBountyWindowDef", changeBountyWindowDef);
}

PirateBountyWindow::PirateBountyWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"PirateBountyWindow"), galaxy(galaxy), def(def), localLine(galaxy, def.changeBountyWindowDef),
      lines(MakeLines(galaxy, def.changeBountyWindowDef, std::make_index_sequence<otherLineCount>{}))
{
    AddChild(localLine);
    for (PirateChangeBountyWindow& line : lines)
        AddChild(line);
}

// Empties and hides the other lines first, so that no player of an earlier opening remains, then
// hands out the occupied slots in index order. With local player 2 and slots 0, 2 and 5 occupied,
// the first two lines take 0 and 5 and the rest stay hidden.
void PirateBountyWindow::AssignPlayers()
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const int local = players.GetActivePlayerIndex();
    const bool hasLocal = local != PirateChangeBountyWindow::noPlayer;
    localLine.SetPlayerIndex(local);
    ShowWhen(localLine, hasLocal);
    ShowWhen(localLine.GetButton(), false);
    for (PirateChangeBountyWindow& line : lines)
    {
        line.SetPlayerIndex(PirateChangeBountyWindow::noPlayer);
        ShowWhen(line, false);
        ShowWhen(line.GetButton(), hasLocal);
    }
    // Without a local player a tenth occupied slot would find no line: the lines stop at nine.
    auto next = lines.begin();
    for (int index = 0; index < normalPlayerCount && next != lines.end(); ++index)
    {
        if (index == local || !players.IsSlotOccupied(index))
            continue;
        next->SetPlayerIndex(index);
        ShowWhen(*next, true);
        ++next;
    }
}

void PirateBountyWindow::UpdateLayout()
{
    PlaceInParent(def.area);
    localLine.PlaceInParent(def.activePlayerBountyWindowArea);
    // Hidden lines are placed as well, so a line that AssignPlayers shows later already has its
    // area.
    Rectangle area = def.changeBountyWindowsFirstArea;
    for (PirateChangeBountyWindow& line : lines)
    {
        line.PlaceInParent(area);
        area = area.Offset(def.changeBountyWindowsStride);
    }
}

void PirateBountyWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush(def.backdrop.GetBrush(), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Cyan);
}

} // namespace Velk
