#pragma once

#include "engine/services/settings/SettingKey.h"
#include "engine/ui/brushes/BrushAnimationId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Brush;
class Galaxy;

/// A small button of the HUD bound to one user action: a click performs it as its key would, in any button, and the
/// cursor over it shows the action's card. It shows its "on" or "off" brush by the state that the action toggles or
/// reports, disabled while the action is not offered or cannot be used now, and some add an animation that asks
/// for the player's attention.
class UserInputActionButton final : public ScreenWindow
{
public:
    /// Which state the button shows.
    enum class Indicator
    {
        Setting,           ///< Only its setting, if it has one.
        Research,          ///< Off unless research is available now; attention while subjects are queued.
        NonPlayerFactions, ///< Attention while pirates are about to raid.
        Players,           ///< Attention while the players' screen asks for it.
        Scuttle,           ///< Off while what it would scuttle is being scuttled.
        ScreenShotMode,    ///< On while the overlays are hidden.
        ZoomToCursor,      ///< Off unless zooming goes to the cursor, the modifier key turning the setting round.
    };

    /// `setting` is a boolean one whose false value shows the "off" brush; Invalid for none.
    explicit UserInputActionButton(UserInputID action, SettingKey setting = SettingKey::Invalid);

    /// "area", "onBrush", "offBrush".
    void Describe(Fields& fields) override;

    /// Set by the window that owns the button; the galaxy is borrowed, null for none.
    void SetIndicator(Indicator newIndicator) { indicator = newIndicator; }
    void SetGalaxy(const Galaxy* newGalaxy) { galaxy = newGalaxy; }

    UserInputID GetAction() const { return action; }

    /// The brush of the state shown now.
    const Brush* GetCurrentIcon() const;

    /// The animation of the button's attention, while it asks for it; Invalid otherwise.
    BrushAnimationId GetAttentionAnimation() const;

private:
    void Render(Point cursor) override;
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;

    bool IsActionUsable() const;

    UserInputID action;
    SettingKey setting;
    Indicator indicator = Indicator::Setting;
    BrushRef onBrush;
    BrushRef offBrush;
    const Galaxy* galaxy = nullptr;
};

} // namespace Velk
