#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"

namespace Velk
{

class EscapeMenuScreen;

/// The escape menu's first tab: quit leaves the running game for the front end; surrender makes the local player lose
/// while the game goes on. A surrender is a command, as every change of the game is, so that every peer and every
/// recording has it.
class EscapeMenuQuitGameContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// The owner is borrowed.
    explicit EscapeMenuQuitGameContentWindow(EscapeMenuScreen& owner);
    ~EscapeMenuQuitGameContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", "quitGameButton", "surrenderButton"; the write writes the two buttons.
    void Describe(Fields& fields) override;

    /// Not in a playback or a tutorial, and only for a local player who has neither won nor lost.
    bool CanSurrender() const;

    void QuitGame();
    void Surrender();

    ScreenButton& GetQuitButton() { return quitGameButton; }
    ScreenButton& GetSurrenderButton() { return surrenderButton; }

private:
    bool IsWindowEnabled(const Window& child) const override;

    EscapeMenuScreen& owner;
    FixedIconAndTextScreenButton quitGameButton;
    FixedIconAndTextScreenButton surrenderButton;
};

} // namespace Velk
