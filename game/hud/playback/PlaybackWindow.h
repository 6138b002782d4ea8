#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"
#include "engine/ui/windows/Window.h"

#include <functional>

namespace Velk
{

class Galaxy;
class Game;

/// The strip of controls in the top-right corner of the HUD while a recording plays back: whose eyes to look
/// through, the speed, a view of everything, and the time against the recording's end. It keeps no state of its
/// own; what it shows and changes belongs to the game. Nothing it does reaches what peers compare: a change of the
/// viewed player or of the view of everything redraws what is seen from what the last sensor pass detected.
class PlaybackWindow final : public Window, public WindowDef, private ScreenCheckBoxCallback
{
public:
    /// The galaxy is borrowed. `followViewedPlayer` has the rest of the HUD follow a newly viewed player.
    PlaybackWindow(Galaxy& galaxy, std::function<void()> followViewedPlayer);

    /// Borrowed; null for none. Its speed and its recording are what the strip shows and changes.
    void SetGame(Game* newGame) { game = newGame; }

    /// "topRightRefArea", "checkBoxDef", then the records of the check box, the two buttons and the time display.
    void Describe(Fields& fields) override;

    void UpdateLayout() override;

    /// From the viewed player on, the next slot (`step` 1) or the previous one (-1), round the ten, that a human or a
    /// computer plays; nothing changes when none does.
    void ChangeViewedPlayer(int step);

    /// "current (end)": the game's time and the time at which the recording ends, as hours, minutes and seconds.
    WindowText GetTimeText() const;

    /// The same for two ticks; the seconds are whole, so that a time shows the second it is in.
    static WindowText FormatTimeText(int currentTick, int endTick);

    ScreenCheckBox& GetAllVisibleCheckBox() { return allVisibleCheckBox; }
    ScreenButton& GetPlayerButton() { return playerButton; }
    ScreenButton& GetTimeButton() { return timeButton; }

private:
    /// The viewed player's name and emblem; a press views the next player, a right click the previous one.
    class PlayerButton final : public ScreenButton
    {
    public:
        explicit PlayerButton(PlaybackWindow& owner);
        WindowText GetText() const override;
        const Brush* GetIconBrush() const override;

    private:
        PlaybackWindow& owner;
    };

    /// The game's speed; a press makes it faster, a right click slower.
    class TimeButton final : public ScreenButton
    {
    public:
        explicit TimeButton(PlaybackWindow& owner);
        WindowText GetText() const override;
        const Brush* GetIconBrush() const override { return nullptr; }

    private:
        PlaybackWindow& owner;
    };

    /// The time of the game against the end of the recording.
    class TimeStatusWindow final : public ScreenWindow
    {
    public:
        explicit TimeStatusWindow(const PlaybackWindow& owner) : ScreenWindow(u"TimeStatusWindow"), owner(owner) {}

    private:
        void Render(Point cursor) override;

        const PlaybackWindow& owner;
    };

    bool IsChecked(const ScreenCheckBox& checkBox) const override;
    void OnCheckBoxPressed(ScreenCheckBox& checkBox) override;

    /// What is seen follows the viewed player and the view of everything at once.
    void RefreshVisibleEntities();

    Galaxy& galaxy;
    Game* game = nullptr;
    std::function<void()> followViewedPlayer;
    Rectangle topRightRefArea; ///< Relative to the parent's top-right corner.
    ScreenCheckBoxDef checkBoxDef;
    ScreenCheckBox allVisibleCheckBox;
    PlayerButton playerButton;
    TimeButton timeButton;
    TimeStatusWindow timeStatusWindow;
};

} // namespace Velk
