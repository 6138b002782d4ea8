#pragma once

namespace Velk
{

class CameraController;
class DebugTextRender;
class Entity;
class Galaxy;
class GalaxyCamera;
class GalaxyViewCamera;
struct SceneEntityLists;

/// The camera that a frame's collection looks through: its controller, which the collection steps, its eye, and the
/// view that the entities' records are stamped against.
struct CollectingCamera
{
    CameraController& controller;
    const GalaxyCamera& camera;
    const GalaxyViewCamera& view;
};

/// Fills the camera's four scene lists with what the active player's sensors see, once a frame after the frame has
/// been counted. Each potential's render record is refreshed on the way: its distance, its blended basis and its place
/// on the screen. The controller is stepped three times, so that it follows a target whose basis was just blended.
/// `secondsIntoTick` is the game time since the current tick began.
void CollectVisibleEntities(Galaxy& galaxy, SceneEntityLists& lists, const CollectingCamera& camera,
                            float secondsIntoTick);

/// Whether the view draws the entity's mesh: one near enough to draw, or any star, planet or other mesh while the
/// developer forces it, a planet under a front-end screen, or a mesh in the gravity well of a body whose mesh is drawn
/// while the main view shows no icons. A hidden placeholder module never is.
bool IsDrawnAsMesh(Entity& entity, const GalaxyViewCamera& view);

/// The entity's own icon test, but an unbegun module of another player than `activePlayerIndex` shows none.
bool IsIconShown(Entity& entity, const GalaxyViewCamera& view, int activePlayerIndex);

/// The developer's lines of the sizes of the potentials and of the four lists.
void PrintSceneCounts(const Galaxy& galaxy, const SceneEntityLists& lists, DebugTextRender& text);

} // namespace Velk
