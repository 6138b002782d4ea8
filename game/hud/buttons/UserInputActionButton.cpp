/*
 * A button for a single user action, which it sends through the user interface when clicked and
 * explains in an info card when hovered. At each drawing it works out afresh which of its two
 * brushes to show, whether the action is usable and whether an animation should call for
 * attention; none of these is stored. The indicator picks the extra state that is consulted, from
 * settings, selection, research, pirates or the player screen. The systems reached through Find
 * may be absent, and each use allows for that.
 */
#include "game/hud/buttons/UserInputActionButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/units/combat/IScuttle.h"

namespace Velk
{
namespace
{

// Null without a galaxy, without a local player or when the player is not found. The index is
// compared with none first, so that FindPlayer is never asked for it.
const PlayerResearch* GetLocalResearch(const Galaxy* galaxy)
{
    const int local = LocalPlayer::Get().GetIndex();
    Entity* player = galaxy && local != LocalPlayer::none ? galaxy->GetPlayerSystem().FindPlayer(local) : nullptr;
    return player ? &player->GetIPlayer()->GetResearch() : nullptr;
}

// Looks at the entity that the scuttle action itself would be given, so the icon and the action
// agree on their target. False when there is no such entity or it cannot scuttle.
bool IsScuttleTargetScuttling()
{
    const Selection* selection = Selection::Find();
    Entity* target = selection ? GetEntityForAction(*selection, ActionKind::Scuttle) : nullptr;
    const IScuttle* scuttle = target ? target->GetIScuttle() : nullptr;
    return scuttle && scuttle->IsScuttleActive();
}

// Shift inverts the setting while it is held: set and Shift down gives false, not set and Shift
// down gives true.
bool IsZoomToCursorInEffect()
{
    const bool isSet = Settings::Get().GetBool(SettingKey::IsCameraZoomToCursor);
    return InputState::Get().IsShiftDown() ? !isSet : isSet;
}

} // namespace

UserInputActionButton::UserInputActionButton(UserInputID action, SettingKey setting)
    : ScreenWindow(u"UserInputActionButton"), action(action), setting(setting)
{}

void UserInputActionButton::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    if (!fields.IsReading())
        return;
    fields("onBrush", onBrush);
    fields("offBrush", offBrush);
}

const Brush* UserInputActionButton::GetCurrentIcon() const
{
    // A button without a setting starts as on; the indicators below then mostly narrow that down.
    bool isOn = setting == SettingKey::Invalid || Settings::Get().GetBool(setting);
    switch (indicator)
    {
    case Indicator::ScreenShotMode:
        // Replaces the starting value instead of narrowing it, so a setting given to such a button
        // has no effect on its icon.
        isOn = Settings::Get().AreOverlaysHidden();
        break;
    case Indicator::Scuttle:
        // The off brush marks a scuttle in progress. With no target the button shows its on brush.
        isOn = isOn && !IsScuttleTargetScuttling();
        break;
    case Indicator::ZoomToCursor:
        isOn = isOn && IsZoomToCursorInEffect();
        break;
    case Indicator::Research:
    {
        const PlayerResearch* research = GetLocalResearch(galaxy);
        // Without a local player there is no research to look at, and the button shows as off.
        isOn = isOn && research && research->HasResearchAvailable();
        break;
    }
    // For these the setting alone decides the brush; factions and players show their state through
    // GetAttentionAnimation instead.
    case Indicator::Setting:
    case Indicator::NonPlayerFactions:
    case Indicator::Players:
        break;
    }
    return (isOn ? onBrush : offBrush).GetBrush();
}

// The checks run from left to right, so the interface is asked only about ids that are user
// actions. The action must be both available and enabled.
bool UserInputActionButton::IsActionUsable() const
{
    const UserInterface* ui = UserInterface::Find();
    return ui && IsUserAction(action) && ui->IsUserInputActionAvailable(action, false) &&
           ui->IsUserInputActionEnabled(action, false);
}

// Invalid means no animation, which Render tests for. The research case looks at the queues, while
// GetCurrentIcon asks whether research is available, so the two can differ.
BrushAnimationId UserInputActionButton::GetAttentionAnimation() const
{
    switch (indicator)
    {
    case Indicator::Research:
    {
        const PlayerResearch* research = GetLocalResearch(galaxy);
        if (!research)
            return BrushAnimationId::Invalid;
        for (ResearchField field : EnumValues<ResearchField>())
        {
            // One field with something queued is enough; the others are not looked at.
            if (!research->GetQueue(field).IsEmpty())
                return BrushAnimationId::ResearchButtonOverlay;
        }
        return BrushAnimationId::Invalid;
    }
    case Indicator::NonPlayerFactions:
        return galaxy && galaxy->GetPirateRaidSystem().GetState() == PirateRaidSystem::State::RaidImminent
                   ? BrushAnimationId::OpenNPCWindowButtonOverlay
                   : BrushAnimationId::Invalid;
    case Indicator::Players:
    {
        const HUD* hud = HUD::Find();
        const PlayerScreen* screen = hud ? hud->GetScreen<PlayerScreen>() : nullptr;
        return screen && screen->HasHighlightedPlayerTab() ? BrushAnimationId::OpenPlayersWindowButtonOverlay
                                                           : BrushAnimationId::Invalid;
    }
    default:
        return BrushAnimationId::Invalid;
    }
}

// The icon and the animation take on the window's alpha, while the outline does not. An unusable
// action still has its icon painted, with the enabled flag off.
void UserInputActionButton::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    const Color white = Color(NamedColor::White).WithAlpha(GetAlpha());
    if (const Brush* icon = GetCurrentIcon())
        painter.PaintBrushItem({.brush = icon,
                                .area = GetArea(),
                                .color = white,
                                .mode = BrushDrawMode::StretchBoth,
                                .flags = {.enabled = IsActionUsable()}});
    const BrushAnimationId attention = GetAttentionAnimation();
    if (attention != BrushAnimationId::Invalid)
    {
        // Painted after the icon so that it lies over it; a null frame leaves the icon alone.
        if (const Brush* frame = BrushAnimationSystem::Get().GetCurrentFrame(attention))
            painter.PaintBrushItem(
                {.brush = frame, .area = GetArea(), .color = white, .mode = BrushDrawMode::StretchBoth});
    }
    painter.OutlineArea(GetArea(), NamedColor::Red);
}

// Every cursor button performs the action. The event counts as handled even when there is no
// interface to send it to.
bool UserInputActionButton::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    if (UserInterface* ui = UserInterface::Find())
        ui->PerformUserInputAction(action, false);
    return true;
}

bool UserInputActionButton::OnCursorQuery(Point /*point*/)
{
    // The window's address tells the sound system which window is hovered.
    SoundSystem::Get().SetHoveredWindow(static_cast<const void*>(this));
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitUserInputActionInfoCardSubject(action, UserInputID::Invalid));
    return true;
}

} // namespace Velk
