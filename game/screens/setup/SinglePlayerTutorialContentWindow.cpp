/*
 * Lets the user begin one of four tutorials directly from the single-player setup. A pressed
 * button turns its tutorial type into a galaxy setup, fills a player setup from the local player's
 * name and that galaxy setup's scenario, and hands both to the borrowed starts, which must outlive
 * the page.
 */
#include "game/screens/setup/SinglePlayerTutorialContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/player/setup/PlayerSetup.h"

namespace Velk
{

SinglePlayerTutorialContentWindow::GalaxyTutorialTypeButton::GalaxyTutorialTypeButton(int tutorialType,
                                                                                      const SinglePlayerStarts& starts)
    : FixedIconAndTextScreenButton([this] { StartTutorial(); }), tutorialType(tutorialType), starts(starts)
{}

void SinglePlayerTutorialContentWindow::GalaxyTutorialTypeButton::StartTutorial() const
{
    const GalaxySetup galaxySetup = GalaxySetup::SetupForTutorial(tutorialType);
    PlayerSetup playerSetup;
    playerSetup.SetupTutorial(SinglePlayerStarts::GetLocalPlayerName(), SinglePlayerStarts::LoadScenario(galaxySetup));
    starts.Start(galaxySetup, playerSetup);
}

// The numbers are tutorial types and follow the members' order on the page, so 3 stands before 2;
// swapping them would start the other tutorial.
SinglePlayerTutorialContentWindow::SinglePlayerTutorialContentWindow(const SinglePlayerStarts& starts)
    : FixedIconAndTextTabContentWindow(u"SinglePlayerTutorialContentWindow"), basicGameplayButton(0, starts),
      resourcingButton(1, starts), advancedInterfaceButton(3, starts), advancedLogisticsButton(2, starts)
{
    AddDescribedChildren(*this);
}

SinglePlayerTutorialContentWindow::~SinglePlayerTutorialContentWindow()
{
    // The children are members, destroyed before the base class, so they are detached while they
    // still exist.
    RemoveAllChildren();
}

void SinglePlayerTutorialContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("titleLabel", titleLabel);
    fields("basicGameplayButton", basicGameplayButton);
    fields("resourcingButton", resourcingButton);
    fields("advancedInterfaceButton", advancedInterfaceButton);
    fields("advancedLogisticsButton", advancedLogisticsButton);
}

} // namespace Velk
