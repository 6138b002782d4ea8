#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/npc/PirateBountyWindow.h"
#include "game/screens/npc/PirateCountdownWindow.h"
#include "game/screens/npc/PirateStrengthWindow.h"
#include "game/screens/npc/PirateTargetWindow.h"

namespace Velk
{

/// The pirates' tab of the NPC screen: their portrait, how strong their next raid will be, whom they target with the
/// bounty on that player, the bounties that the local player raises, and the time to the next raid. Everything but
/// the bounty lines' players is read from the galaxy in each frame.
class PirateContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Relative to the tab page.
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle portraitFrameArea;
        Rectangle portraitPictureArea;
        BrushRef portraitUnderlay;
        BrushRef portraitOverlay;
        BrushRef portraitOverlayWhenPiratesDead;
        PirateStrengthWindow::Def strengthWindowDef;
        PirateTargetWindow::Def targetWindowDef;
        PirateBountyWindow::Def bountyWindowDef;
        PirateCountdownWindow::Def countdownWindowDef;
    };

    explicit PirateContentWindow(const Galaxy& galaxy);
    ~PirateContentWindow() override;

    /// The tab's button and then the fields of its definition, at the same level.
    void Describe(Fields& fields) override;

    void RenderTabButtonIndicator(const Rectangle& indicatorArea) override;

    PirateBountyWindow& GetBountyWindow() { return bountyWindow; }
    PirateCountdownWindow& GetCountdownWindow() { return countdownWindow; }
    const PirateCountdownWindow& GetCountdownWindow() const { return countdownWindow; }
    const Def& GetDef() const { return def; }

private:
    void Render(Point cursor) override;

    const Galaxy& galaxy;
    Def def;
    PirateStrengthWindow strengthWindow{galaxy, def.strengthWindowDef};
    PirateTargetWindow targetWindow{galaxy, def.targetWindowDef};
    PirateBountyWindow bountyWindow{galaxy, def.bountyWindowDef};
    PirateCountdownWindow countdownWindow{galaxy, def.countdownWindowDef};
};

} // namespace Velk
