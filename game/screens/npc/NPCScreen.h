#pragma once

#include "game/screens/FrontEndScreen.h"
#include "game/screens/npc/NPCScreenPage.h"

namespace Velk
{

/// The screen of the factions that no player leads: the pirates, on whom players place bounties, and the market. It
/// opens on the market.
class NPCScreen final : public FrontEndScreen
{
public:
    NPCScreen();

    /// Invalid leaves the page as it is.
    void SelectPage(NPCScreenPage page);
    NPCScreenPage GetShownPage() const { return shownPage; }

private:
    void Render(Point cursor) override;

    NPCScreenPage shownPage = NPCScreenPage::Market;
};

} // namespace Velk
