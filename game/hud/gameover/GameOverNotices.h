#pragma once

namespace Velk
{

/// Who hears that the game-over dialog has opened before the local player, such as a program that logs what its
/// player was shown. The inert default hears nothing.
class GameOverNotices
{
public:
    virtual ~GameOverNotices() = default;

    /// The dialog has just opened; its outcome is the local player's victory status.
    virtual void OnGameOverDialogOpened() {}
};

} // namespace Velk
