#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/sound/SoundID.h"

#include <functional>

namespace Velk
{

class Entity;
class GalaxyView;
class RenderVisibility;
struct Matrix33;
struct MeshData;
struct Vector3;

/// What the cursor points at in the galaxy view, picked once a frame among the meshes and icons that the main camera
/// drew: the entity whose mesh or icon lies under the cursor nearest the eye, and the entity nearest the cursor on
/// the screen, which the camera's focus follows. This peer's alone, like the rest of the interface.
class EntityPicker
{
public:
    /// How a picked entity was found: by its mesh, by its icon, or in the empire window; -1 for none.
    static constexpr int meshSource = 0;
    static constexpr int iconSource = 1;
    static constexpr int empireWindowSource = 2;

    /// What the pick needs of the interface around it: the cursor, how far the player has raised an orbit body's
    /// plane (which lies over what is behind it), and the view whose effects show the developers' picking.
    struct Surroundings
    {
        Point cursor;
        std::function<float(const Entity& body)> planeOffset;
        GalaxyView* view = nullptr;
    };

    /// Picks anew. For developers, `showPicking` draws the triangle that the cursor ray meets on each mesh picked by
    /// its shape, and shows a shield's impact where the ray meets the shield of the entity that the last press went to.
    void Pick(const Surroundings& surroundings, bool showPicking);

    /// Nothing is picked, as where the cursor points at no galaxy.
    void ClearPick();

    /// Until the frame picks again, nothing lies under the cursor; the nearest entity stays.
    void ForgetHovered() { hovered = nullptr; }

    /// The pick and the press forget every entity, or the one that leaves the galaxy.
    void ForgetAll();
    void ForgetEntity(const Entity& entity);

    Entity* GetHovered() const { return hovered; }
    int GetHoverSource() const { return hoverSource; }
    Entity* GetNearest() const { return nearest; }

    /// The entity that the last press of a button went to, while the developers' picking has not shown its shield.
    void SetPressed(Entity* entity) { pressed = entity; }

    /// How far from the cursor the entity is drawn, in pixels; the greatest float for one drawn off the screen.
    static float GetPickDistance(Entity& entity, Point cursor);

    /// The entity is drawn by a mesh: only such an entity is picked by its place on the screen.
    static bool HasMeshData(Entity& entity);

private:
    enum class PickMetric
    {
        Camera, ///< By distance from the eye.
        Screen, ///< By distance from the cursor on the screen.
    };

    void PickMeshes(const Surroundings& surroundings, Entity*& out, float& bestValue, PickMetric metric,
                    bool showPicking);
    /// The ray meets the entity's mesh, or its sphere stands for a mesh drawn small or off screen.
    bool IsExactMeshHit(Entity& entity, const RenderVisibility& visibility, const Vector3& fromCamera,
                        const Vector3& direction, GalaxyView* view, bool showPicking);
    void ShowPickedTriangle(const MeshData& mesh, int triangleIndex, const Matrix33& toGalaxy,
                            const Vector3& fromCamera) const;
    void ShowShieldImpact(Entity& entity, const Vector3& origin, const Vector3& direction, GalaxyView& view) const;
    void PickIcons(Point cursor, Entity*& out, float bestValue, PickMetric metric);
    bool AcceptPick(Entity*& out, Entity& entity, int source);

    int hoverSource = -1;
    Entity* hovered = nullptr;
    Entity* pressed = nullptr;
    Entity* nearest = nullptr;
    float nearestDistance = maxFloat;                                ///< Pixels.
    const SoundID impactSound{u"WEAPON_PSISUPPORTBEAMLIGHT_TRAVEL"}; ///< Outlives the impacts that play it.
};

} // namespace Velk
