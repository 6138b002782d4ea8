#pragma once

#include "engine/foundation/time/Timer.h"

#include <span>
#include <utility>

namespace Velk
{

class CameraController;
class Entity;
class Galaxy;

/// What the camera control asks of the interface around it. The inert one holds no input, and shows no menu, screen or
/// profiler over the view.
class CameraControlHost
{
public:
    virtual ~CameraControlHost() = default;

    /// The escape menu, the chat's text entry or the rename window holds the keyboard.
    virtual bool IsInputCaptured() const { return false; }

    /// The developer menu, a front-end screen or the profiler's card lies over the view.
    virtual bool IsViewCovered() const { return false; }

    /// A front-end screen is open or about to open.
    virtual bool IsAnyScreenOpen() const { return false; }
};

/// The user interface's side of the galaxy camera: the held camera keys and the edge of the screen read every frame,
/// the cursor drags that turn and move the view, the focus on an entity and the middle button's, the three zoom levels
/// with the switch between near and far, the hand-over from a fighter that docks or dies, and the rule that the camera
/// never stays on an entity that the player may no longer focus on.
class CameraControl
{
public:
    void SetHost(const CameraControlHost* newHost) { host = newHost ? newHost : &inertHost; }

    /// Nothing for an entity that the camera may not focus on.
    void ZoomCameraToEntity(Entity* entity, int cameraIndex);
    void ZoomCameraToEntityAtDistance(Entity* entity, int cameraIndex, bool animate, bool useDistance, float distance);

    /// The sub-selected entity, or else the first selected one; nothing for an empty selection.
    void ZoomCameraToSelection(Entity* subSelected, std::span<Entity* const> selection);

    /// The middle button: a camera that follows the sub-selected entity already switches between near and far, any
    /// other focuses the selection.
    void FocusOnMiddleClick(Entity* subSelected, std::span<Entity* const> selection);

    /// A fighter docked or died: a camera that follows it follows `successor` instead, when there is one.
    void HandOverFromFighter(Entity& fighter, Entity* successor);

    /// The entity leaves the galaxy: the camera follows it no longer.
    void ForgetEntity(Entity& entity);

    /// As a game starts, before its first commands run: notes whether the camera follows an entity, which keeps the
    /// selection that came with it.
    void OnGameStarted();

    /// Once for each start: the camera followed no entity as the game started, so that the game selects its home.
    bool TakeFreeStart() { return std::exchange(wasFreeAtStart, false); }

    /// The levels of the instant zoom, in the order of its actions.
    static constexpr int nearestZoomLevel = 0;  ///< As near as the focus allows.
    static constexpr int middleZoomLevel = 1;   ///< The focus's system.
    static constexpr int farthestZoomLevel = 2; ///< The galaxy around it.

    /// Another level stands the camera on its target.
    void ZoomCameraToLevel(int level);

    /// From near to the farthest level, or from far to the middle one.
    void ToggleCameraNearFar();

    /// Once a frame: the camera keys and the edge of the screen move the camera.
    void UpdateCameraInput();

    /// The cursor's motion by pixels: with the second button it turns the view, with both buttons it rolls it, and
    /// with the middle button it drags the view along.
    void OnCursorAxisX(float amount);
    void OnCursorAxisY(float amount);

    /// Once a frame: a focus that the player may no longer see moves to the nearest entity that the player does.
    void KeepCameraFocusVisible();

    /// Restarted by every update of the camera input.
    const Timer& GetUpdateTimer() const { return updateTimer; }

private:
    void UpdateCameraKeys(CameraController& controller) const;

    /// Focuses the camera's focus entity again, or else the visible entity nearest its target; gives the entity in
    /// focus after that, null for none.
    Entity* FocusFocusTarget();

    CameraControlHost inertHost;
    const CameraControlHost* host = &inertHost;
    Timer updateTimer;
    bool wasFreeAtStart = false;
};

} // namespace Velk
