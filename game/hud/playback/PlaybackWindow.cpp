/*
 * Runs the strip of playback controls. The player button steps through the slots that somebody
 * plays, the time button changes the game's speed, and the check box switches the view of
 * everything. A change of what is seen ends in RefreshVisibleEntities, which redraws from the last
 * sensor pass and leaves the recorded simulation alone. The game may be null, in which case the
 * speed reads 1 and the end of the recording equals the current time.
 */
#include "game/hud/playback/PlaybackWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/Font.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"

#include <utility>

namespace Velk
{
namespace
{

/// A key, a click or an input event goes forward; the right click goes back.
bool IsForwardPress(PressKind kind)
{
    return kind != PressKind::SecondaryClick;
}

bool IsPlayedSlot(PlayerSetupSlotStatus status)
{
    return status == PlayerSetupSlotStatus::Human || status == PlayerSetupSlotStatus::AI;
}

/// Whole seconds: 59.5 s is "0:00:59".
NumberText FormatTicksAsTime(int ticks)
{
    // The division is between integers, so the part of a second is dropped before the conversion
    // to float.
    return FormatTimeOfDay(SplitTimeOfDay(float(ticks / GameClock::ticksPerSecond)));
}

} // namespace

// The lambda writes this->owner because a plain owner would name the constructor's parameter,
// which it does not capture.
PlaybackWindow::PlayerButton::PlayerButton(PlaybackWindow& owner)
    : ScreenButton(u"PlayerButton",
                   [this](PressKind kind) { this->owner.ChangeViewedPlayer(IsForwardPress(kind) ? 1 : -1); }),
      owner(owner)
{}

WindowText PlaybackWindow::PlayerButton::GetText() const
{
    Entity* player = owner.galaxy.GetPlayerSystem().GetActivePlayer();
    // The name is that of the active player, which ChangeViewedPlayer sets, so the label needs no
    // update of its own.
    return player ? WindowText(player->GetIPlayer()->GetName()) : WindowText();
}

const Brush* PlaybackWindow::PlayerButton::GetIconBrush() const
{
    Entity* player = owner.galaxy.GetPlayerSystem().GetActivePlayer();
    return player ? player->GetIPlayer()->GetThemeRef().GetTheme(PlayerThemeType::Icon) : nullptr;
}

PlaybackWindow::TimeButton::TimeButton(PlaybackWindow& owner)
    : ScreenButton(u"TimeButton",
                   [this](PressKind kind) {
                       // Without a game a press does nothing.
                       if (this->owner.game)
                           this->owner.game->ChangeSimulationSpeed(IsForwardPress(kind));
                   }),
      owner(owner)
{}

WindowText PlaybackWindow::TimeButton::GetText() const
{
    WindowText text;
    text.Format(StringSystem::Get().GetString(u"IDS_PLAYBACKWINDOW_TIMESCALE"),
                owner.game ? owner.game->GetSimulationSpeed() : 1);
    return text;
}

void PlaybackWindow::TimeStatusWindow::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    painter.PaintText({owner.GetTimeText(), GetArea(), GetAlphaColor(Color(NamedColor::White)),
                       FontId::PlaybackWindowTime, Font::GetLeftCenteredTextFormat()});
    painter.OutlineArea(GetArea(), NamedColor::White);
}

// The check box is built from checkBoxDef, which must therefore stay declared before it in the
// class; members are built in the order of their declaration.
PlaybackWindow::PlaybackWindow(Galaxy& galaxy, std::function<void()> followViewedPlayer)
    : Window(u"PlaybackWindow"), galaxy(galaxy), followViewedPlayer(std::move(followViewedPlayer)),
      allVisibleCheckBox(checkBoxDef, *this), playerButton(*this), timeButton(*this), timeStatusWindow(*this)
{
    SetVisible(false);
    AddDescribedChildren(*this);
    UseDefinition(*this, u"Playback");
}

void PlaybackWindow::Describe(Fields& fields)
{
    fields("topRightRefArea", topRightRefArea);
    fields("checkBoxDef", checkBoxDef);
    fields("toggleIsAllVisibleCheckBox", allVisibleCheckBox);
    fields("playerButton", playerButton);
    fields("timeButton", timeButton);
    fields("timeStatusWindow", timeStatusWindow);
}

void PlaybackWindow::UpdateLayout()
{
    // Without a parent the window keeps the area it had.
    if (const Window* parent = GetParent())
        SetArea(topRightRefArea.Offset(parent->GetArea().GetTopRight()));
}

// Walks the slots in the direction of step until it meets a human or a computer player, then makes
// that one both the local and the active player.
void PlaybackWindow::ChangeViewedPlayer(int step)
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetup& setup = players.GetCurrentSetup();
    int index = players.GetActivePlayerIndex();
    // The tenth try comes back to the viewed player, who stays, and is refreshed, when nobody else plays.
    for (int attempt = 0; attempt < normalPlayerCount; ++attempt)
    {
        // Adding the count before the second remainder keeps the index in range for backward
        // steps, since the remainder of a negative number is negative in C++. With ten slots, slot
        // 0 and step -1 give -1, then 9; slot 9 and step 1 give 0.
        index = ((index + step) % normalPlayerCount + normalPlayerCount) % normalPlayerCount;
        if (!IsPlayedSlot(setup.slots[index].status))
            continue;
        // Both indices change before the callback runs, because the HUD's parts read the active
        // player again when they follow.
        LocalPlayer::Get().SetIndex(index);
        players.SetActivePlayerIndex(index);
        if (followViewedPlayer)
            followViewedPlayer();
        // Last, so that what is seen is worked out for the new player.
        RefreshVisibleEntities();
        return;
    }
}

WindowText PlaybackWindow::GetTimeText() const
{
    const int current = GameClock::Get().GetTick();
    // The recording holds one checksum for each tick counted here: a start at tick 100 with 5000
    // checksums ends at tick 5100.
    const int end =
        game ? game->GetRecorder().GetStartTick() + game->GetRecorder().GetTickCheckSums().GetCount() : current;
    return FormatTimeText(current, end);
}

WindowText PlaybackWindow::FormatTimeText(int currentTick, int endTick)
{
    WindowText text;
    text.Format("%s (%s)", FormatTicksAsTime(currentTick).View(), FormatTicksAsTime(endTick).View());
    return text;
}

bool PlaybackWindow::IsChecked(const ScreenCheckBox& /*checkBox*/) const
{
    const GameModeSystem& mode = GameModeSystem::Get();
    // Outside playback the box reads unchecked, whatever the flag holds.
    return mode.IsPlayback() && mode.playbackShowsAll;
}

void PlaybackWindow::OnCheckBoxPressed(ScreenCheckBox& checkBox)
{
    // Flips what the box shows, not the bare flag.
    GameModeSystem::Get().playbackShowsAll = !IsChecked(checkBox);
    RefreshVisibleEntities();
}

void PlaybackWindow::RefreshVisibleEntities()
{
    // A whole sensor pass would stamp this frame into the detections that peers compare, and a playback would leave
    // its recording; what is seen is redrawn from the last pass instead.
    galaxy.GetSensorSystem().RefreshVisibleEntities();
}

} // namespace Velk
