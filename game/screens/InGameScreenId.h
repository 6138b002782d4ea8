#pragma once

#include "game/player/research/records/ResearchField.h"
#include "game/screens/escape/EscapeMenuTab.h"
#include "game/screens/npc/NPCScreenPage.h"

namespace Velk
{

/// The full-screen screens that the HUD opens over a running game, at most one at a time. The keyboard's way out
/// closes the first of them that is open, in this order.
enum class InGameScreenId
{
    Research,
    Players,
    NPC,
    EscapeMenu,
    Count
};

/// The page on which an in-game screen opens: a research field, a player's index, a page of the NPC screen or a tab
/// of the escape menu. The default keeps the page that the screen shows, as each of those numbers does at -1.
class InGameScreenPage
{
public:
    constexpr InGameScreenPage() = default;
    constexpr InGameScreenPage(ResearchField field) : value(int(field)) {}
    constexpr InGameScreenPage(NPCScreenPage page) : value(int(page)) {}
    constexpr InGameScreenPage(EscapeMenuTab tab) : value(int(tab)) {}

    static constexpr InGameScreenPage OfPlayer(int playerIndex)
    {
        InGameScreenPage page;
        page.value = playerIndex;
        return page;
    }

    constexpr bool IsKept() const { return value == kept; }

    /// The page in the numbers of the screen's own enumeration.
    template<class Page>
    constexpr Page As() const
    {
        return Page(value);
    }

    constexpr bool operator==(const InGameScreenPage&) const = default;

private:
    static constexpr int kept = -1;

    int value = kept;
};

} // namespace Velk
