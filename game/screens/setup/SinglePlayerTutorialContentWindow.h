#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/setup/SinglePlayerStarts.h"

namespace Velk
{

/// The single-player setup's page of the four tutorials, each started at once by its button.
class SinglePlayerTutorialContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// A button that starts one tutorial, on its scenario, for the user alone with the tutorial's computer player.
    class GalaxyTutorialTypeButton final : public FixedIconAndTextScreenButton
    {
    public:
        /// The name is borrowed: give a literal. The starts are borrowed.
        GalaxyTutorialTypeButton(int tutorialType, const SinglePlayerStarts& starts);

        int GetTutorialType() const { return tutorialType; }

    private:
        void StartTutorial() const;

        int tutorialType;
        const SinglePlayerStarts& starts;
    };

    /// Borrowed.
    explicit SinglePlayerTutorialContentWindow(const SinglePlayerStarts& starts);
    ~SinglePlayerTutorialContentWindow() override;

    /// The tab's button, the title, then the four buttons.
    void Describe(Fields& fields) override;

    GalaxyTutorialTypeButton& GetAdvancedInterfaceButton() { return advancedInterfaceButton; }
    GalaxyTutorialTypeButton& GetAdvancedLogisticsButton() { return advancedLogisticsButton; }

private:
    FixedTextScreenLabel titleLabel;
    // In the order of the page; the tutorial types keep their own, in which advanced logistics comes before the
    // advanced interface.
    GalaxyTutorialTypeButton basicGameplayButton;
    GalaxyTutorialTypeButton resourcingButton;
    GalaxyTutorialTypeButton advancedInterfaceButton;
    GalaxyTutorialTypeButton advancedLogisticsButton;
};

} // namespace Velk
