#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"
#include "game/screens/npc/PirateChangeBountyWindow.h"

namespace Velk
{

/// The bounties of the pirate tab: a line for the local player, showing what the others have placed on it, and a line
/// with a raise button for each other player of the lobby.
class PirateBountyWindow final : public Window
{
public:
    static constexpr int otherLineCount = 9;

    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area;                         ///< Relative to the tab page.
        Rectangle activePlayerBountyWindowArea; ///< Relative to the bounty window, as the next.
        Rectangle changeBountyWindowsFirstArea;
        Point changeBountyWindowsStride; ///< From one of the other lines to the next.
        BrushRef backdrop;
        PirateChangeBountyWindow::Def changeBountyWindowDef;
    };

    PirateBountyWindow(const Galaxy& galaxy, const Def& def);

    /// As the screen opens: the lines take the players of the lobby. Without a local player the local line hides, the
    /// other players fill the nine lines as far as they go, and no line offers a raise.
    void AssignPlayers();

    void UpdateLayout() override;

    PirateChangeBountyWindow& GetLocalLine() { return localLine; }
    PirateChangeBountyWindow& GetLine(int index) { return lines[std::size_t(index)]; }

private:
    void Render(Point cursor) override;

    const Galaxy& galaxy;
    const Def& def;
    PirateChangeBountyWindow localLine;
    FixedArray<PirateChangeBountyWindow, otherLineCount> lines;
};

} // namespace Velk
