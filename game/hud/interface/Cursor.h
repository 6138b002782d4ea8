#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/textures/TextureRef.h"
#include "engine/ui/windows/input/WindowInput.h"

namespace Velk
{

/// The mouse cursor of the galaxy view: where it is, which of its three buttons are held and which of its images it
/// shows. The game records the buttons as its cursor handlers hear them; the user interface chooses the image every
/// frame from its targeting mode and what lies under the cursor. The images live on the device, from each reset of it
/// to the next loss.
class Cursor final : public GlobalSystem<Cursor>, private D3D9DeviceChangeCallback
{
public:
    /// The images, each for what a click would do now.
    enum class RenderState
    {
        Invalid = -1,
        None, ///< Has no image and is never chosen.
        Normal,
        Attack,
        Move,
        UseAbility,
        PlaceModule,
        RightClickAttack,
        RightClickMove,
        Focus, ///< The modifier key is held: a click focuses the camera.
        SetRallyPoint,
        Ping,
        AllyPingAttack,
        AllyPingDefend,
        InvalidAction, ///< The targeting mode's order would be refused on what lies under the cursor.
        Count
    };

    struct RenderStateInfo
    {
        FixedString<256> textureName; ///< In the data folder "Textures"; empty for no image.
        Point hotSpot = {-1, -1};     ///< The pixel of the image that points, from its top left.
        TextureRef texture;           ///< Null while not loaded.
    };

    Cursor();

    /// The game's start-up: the images load now when a device exists, and again after each reset.
    void Initialize();
    void Shutdown();

    /// In pixels of the main window's client area.
    Point GetPosition() const;

    /// Over the main window while it has the focus; elsewhere the position is only where the cursor was last seen.
    bool IsInWindow() const;

    /// The device shows the image of the state, and shows no cursor when that image did not load. Choosing the state
    /// that is shown changes nothing.
    void SetState(RenderState state);
    RenderState GetState() const { return currentState; }
    const RenderStateInfo& GetRenderStateInfo(RenderState state) const { return renderStates[state]; }

    void SetButtonDown(CursorButton button, bool isDown) { isButtonDown[int(button)] = isDown; }
    bool IsButtonDown(CursorButton button) const { return isButtonDown[int(button)]; }

    /// For developers: the pixel of the hot spot, in red.
    void DrawHotSpot() const;

private:
    void OnDeviceReset() override;
    void OnDeviceLost() override;

    void ShowState(RenderState state);

    RenderState currentState = RenderState::Invalid;
    std::array<bool, 3> isButtonDown = {}; ///< By CursorButton.
    EnumArray<RenderState, RenderStateInfo> renderStates;
};

} // namespace Velk
