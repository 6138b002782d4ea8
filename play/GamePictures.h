#pragma once

#include "game/hud/interface/CommandOrders.h"
#include "game/view/GalaxyView.h"
#include "game/view/GalaxyViewReloads.h"
#include "game/view/overlays/OverlayInterface.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "play/GameOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace Velk
{

class Game;

/// The galaxy view of a game in a window, with the user interface over it, and the pictures that the options ask for:
/// the view drawn at the ticks planned, on the window's device or else on the headless one, and written to their files.
/// Headless without any planned, it does nothing at all.
class GamePictures
{
public:
    /// Before the game's initialisation: headless, the device, and the folders of the meshes and textures.
    /// Pictures taken with no interface over the view show every entity's bars, as while the input that shows them
    /// is held.
    class PictureOverlays final : public OverlayInterface
    {
    public:
        bool IsInputHeld(OverlayInput input) const override { return input == OverlayInput::ShowAllBars; }
    };

    GamePictures(const GameProgramOptions& options, Game& game);
    ~GamePictures();
    GamePictures(const GamePictures&) = delete;
    GamePictures& operator=(const GamePictures&) = delete;

    /// After the game's initialisation: the view, set up and given to the game's frames with the HUD over it, and in
    /// a window the user interface started on it until the pictures end.
    void StartView();

    /// After each frame: in a window whose options say where to look, the camera looks there at the game's first frame;
    /// then the pictures of the ticks reached. A battle's picture waits, from its tick on, until the
    /// camera has followed a fight for as long as it looks ahead of a picture, so that the fight shows its effects.
    void TakeDuePictures();

    /// After the run: each picture not taken, one whose tick the game ended before or a battle's that no fight came
    /// to, is reported, and fails the run.
    void ReportPicturesNotTaken();

    /// A picture could not be taken or written, which was reported.
    bool HasFailed() const { return hasFailed; }

private:
    /// False when the entity to look at is not there.
    bool AimCamera();
    /// The camera looks where the next picture will, and without a window draws the frame that the effects start in.
    void FollowFocus(int tick);
    /// The picture due is a battle's, and the camera has not yet followed a fight for the lead.
    bool IsWaitingForAFight(int tick) const;

    /// What --focus-on names at this tick, or null.
    Entity* FindFocusEntity();
    /// The frigate that the camera followed while it still fights a ship, or else the frigate that fights in the
    /// largest battle beside a planet, the first of the galaxy's list among equals.
    Entity* FindFrigateInBattle();
    /// Why there is nothing to look at, for the report.
    std::string DescribeMissingFocus() const;

    /// One frame of the game drawn on the device; false without one.
    bool DrawFrame();

    /// The frames until the icons have faded in and the camera has settled, in real time, then the picture.
    bool TakePicture(const PlannedScreenshot& picture);

    const GameProgramOptions& options;
    Game& game;
    std::vector<PlannedScreenshot> planned; ///< Still to take, by tick.
    const bool isWanted;
    const bool isHeadless; ///< Without a window, which would have brought its own devices.
    HeadlessGraphicsDevice graphics;
    ScriptedWindow window;
    PictureOverlays pictureOverlays;
    GalaxyView view;
    GalaxyViewReloads reloads{view};
    CommandOrders orders;
    int followedFrigateId = -1;        ///< The frigate in battle that the camera looks at; -1 while it has none.
    std::optional<int> focusSeenSince; ///< The tick since which the camera has found what it looks at.
    bool isViewStarted = false;
    bool hasLookedAtFocus = false; ///< The window's camera has looked where the options say, once the game ran.
    bool hasFailed = false;
};

} // namespace Velk
