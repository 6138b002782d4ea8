/*
 * Turns the sensor system's visible entities into one camera's lists of meshes, near orbit bodies,
 * icons and fleets for a frame. Distances are measured first, then candidates are picked, blended
 * to the moment within the tick, tested against the frustum or their icon faders, and at last
 * projected to the screen. The stages share the visibility record that each entity keeps per
 * camera, so their order matters. The rules for who gets a mesh or an icon are free functions at
 * the end.
 */
#include "game/view/scene/VisibleEntities.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IChild.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/SceneEntityLists.h"

namespace Velk
{
namespace
{

bool IsMeshVisible(Entity& entity, const GalaxyViewCamera& view)
{
    const IMesh* mesh = entity.GetIMesh();
    return mesh && mesh->ShouldRenderMesh(view);
}

/// The fleet that the entity leads; null when it leads none.
Entity* GetLedFleet(Entity& entity)
{
    const IFleetMember* member = entity.GetIFleetMember();
    return member && member->IsFleetLeader() ? member->GetFleet() : nullptr;
}

// A leader can be reached through both its mesh and its icon, so the fleet is added only if it is
// not yet listed.
void AddLedFleet(Entity& entity, EntityList& fleets)
{
    if (Entity* fleet = GetLedFleet(entity))
        fleets.PushBackUnique(fleet);
}

// One pass of the collection, built for a single call. It borrows the galaxy, lists and camera,
// and reads the tick once so that every blend uses the same moment.
class Collection
{
public:
    Collection(Galaxy& galaxy, SceneEntityLists& lists, const CollectingCamera& camera, float secondsIntoTick)
        : galaxy(galaxy), lists(lists), camera(camera), tick(galaxy.GetTick()), secondsIntoTick(secondsIntoTick)
    {}

    void Run()
    {
        const DynamicVector<Entity*>& potentials = galaxy.GetSensorSystem().GetVisibleEntities();
        // The controller is updated ahead of each stage that reads the camera: here before the
        // distances, then before the frustum test, and again before the projection. The later two
        // follow the blending of the zoom target and of the icons.
        camera.controller.Update();
        MeasureDistances(potentials);
        PickMeshAndIconCandidates(potentials);
        BlendMeshCandidates();
        camera.controller.Update();
        ListMeshesInView();
        ListIcons();
        camera.controller.Update();
        Project();
    }

private:
    void RefreshBasis(Entity& entity)
    {
        if (IRender* render = entity.GetIRender())
            render->BlendForFrame(camera.view, tick, secondsIntoTick);
    }

    // Requires a render part. Candidates have one because the picking skips entities without it,
    // which is why later steps do not check again.
    RenderVisibility& GetRecord(Entity& entity) { return entity.GetIRender()->GetVisibility(lists.cameraIndex); }

    void MeasureDistances(const DynamicVector<Entity*>& potentials)
    {
        for (Entity* entity : potentials)
        {
            IRender* render = entity->GetIRender();
            if (!render)
                continue;
            render->GetVisibility(lists.cameraIndex).UpdateDistance(camera.view, render->GetSpatialBasis());
            // Squads are blended whether or not they become candidates; other entities wait until
            // they are picked or are the zoom target.
            if (entity->GetISquad())
                RefreshBasis(*entity);
        }
    }

    /// The icon candidates too, in the same walk: whether an entity may have an icon is fixed by its kind.
    void PickMeshAndIconCandidates(const DynamicVector<Entity*>& potentials)
    {
        lists.meshCandidates.Clear();
        lists.iconCandidates.Clear();
        for (Entity* entity : potentials)
        {
            if (!entity->GetIRender())
                continue;
            if (IsDrawnAsMesh(*entity, camera.view))
                lists.meshCandidates.PushBack(entity);
            if (entity->GetIMainViewIcon())
                lists.iconCandidates.PushBack(entity);
        }
    }

    void BlendMeshCandidates()
    {
        // The zoom target may be no mesh candidate at all, yet it needs its blended position
        // before the controller's next update.
        if (Entity* target = camera.controller.GetZoomFocus().zoomTarget)
            RefreshBasis(*target);
        for (Entity* entity : lists.meshCandidates)
            RefreshBasis(*entity);
    }

    void ListMeshesInView()
    {
        const int frame = lists.frameNumber;
        for (Entity* entity : lists.meshCandidates)
        {
            RenderVisibility& record = GetRecord(*entity);
            // Two stamps tell two things: candidateFrame marks an entity weighed as a mesh,
            // meshListFrame one whose sphere also touches the frustum.
            record.candidateFrame = frame;
            const float radius = entity->GetIRender()->GetRenderRadius();
            if (camera.camera.GetFrustum().ClassifySphere(record.basis.position, radius) != FrustumSide::Outside)
            {
                lists.meshes.PushBack(entity);
                record.meshListFrame = frame;
                AddLedFleet(*entity, lists.fleets);
            }
            // This stands outside the frustum test, so nearPlanets also holds bodies that are off
            // the screen.
            if (entity->GetIOrbitBody())
                lists.nearPlanets.PushBack(entity);
        }
    }

    void ListIcons()
    {
        const int activePlayer = galaxy.GetPlayerSystem().GetActivePlayerIndex();
        // Each candidate is weighed once: the shown turn first, then the hidden, each in the potentials' order.
        lists.hiddenIconCandidates.Clear();
        for (Entity* entity : lists.iconCandidates)
            if (IsIconShown(*entity, camera.view, activePlayer))
                TurnFader(*entity, true);
            else
                lists.hiddenIconCandidates.PushBack(entity);
        for (Entity* entity : lists.hiddenIconCandidates)
            TurnFader(*entity, false);

        for (Entity* entity : lists.iconCandidates)
        {
            const Fader& fader = entity->GetIMainViewIcon()->GetIconVisibility(lists.cameraIndex).fader;
            // A hidden icon stays listed until it has faded: falling at 0.4 it is kept, at 0 it is
            // dropped. One that rises from 0 is kept too, so a newly shown icon is not lost in its
            // first frame.
            if (!fader.IsRising() && fader.GetValue() <= 0.0f)
                continue;
            lists.icons.PushBack(entity);
            AddLedFleet(*entity, lists.fleets);
        }

        for (Entity* entity : lists.icons)
            RefreshBasis(*entity);
        SortIconsFarthestFirst();
    }

    // Calls the fader only when the direction changes, so a fade under way is left to run on in
    // later frames.
    void TurnFader(Entity& entity, bool shown)
    {
        Fader& fader = entity.GetIMainViewIcon()->GetIconVisibility(lists.cameraIndex).fader;
        if (shown && !fader.IsRising())
            fader.FadeIn();
        else if (!shown && fader.IsRising())
            fader.FadeOut();
    }

    /// Back to front, as the icons are painted. The sort is stable: equal distances keep the order of the potentials.
    void SortIconsFarthestFirst()
    {
        const int cameraIndex = lists.cameraIndex;
        lists.icons.Sort([cameraIndex](Entity* a, Entity* b) {
            // A distance of 900 goes before 300. The comparison must stay strict, since equal
            // distances have to count as unordered for the sort to keep their order.
            return a->GetIRender()->GetVisibility(cameraIndex).distanceToCamera >
                   b->GetIRender()->GetVisibility(cameraIndex).distanceToCamera;
        });
    }

    void Project()
    {
        for (Entity* entity : lists.meshCandidates)
            GetRecord(*entity).UpdateScreenRect(camera.view);
        for (Entity* entity : lists.icons)
            GetRecord(*entity).UpdateScreenRect(camera.view);
        // The working lists are emptied here so that they hold no entity pointers between frames;
        // the result lists stay filled for drawing.
        lists.meshCandidates.Clear();
        lists.iconCandidates.Clear();
        lists.hiddenIconCandidates.Clear();
    }

    Galaxy& galaxy;
    SceneEntityLists& lists;
    const CollectingCamera& camera;
    const int tick;
    const float secondsIntoTick;
};

} // namespace

// The frame number must already be advanced and the result lists empty: the pass appends meshes,
// near planets and icons without clearing, so leftovers would be listed twice.
void CollectVisibleEntities(Galaxy& galaxy, SceneEntityLists& lists, const CollectingCamera& camera,
                            float secondsIntoTick)
{
    Collection(galaxy, lists, camera, secondsIntoTick).Run();
}

bool IsDrawnAsMesh(Entity& entity, const GalaxyViewCamera& view)
{
    const DebugSwitches& switches = DebugSwitches::Get();
    const bool isVisible = IsMeshVisible(entity, view);
    if (entity.GetIStar())
        return isVisible || switches.forceMeshVisibleStar;
    // Any open screen makes every planet a mesh, whatever its distance.
    if (entity.GetIPlanet())
        return isVisible || switches.forceMeshVisiblePlanet || view.IsAnyScreenOpen();
    if (!entity.GetIMesh())
        return false;

    // Placeholders are refused before the debug switch is read, so forcing meshes visible does not
    // bring them out.
    const IPlanetModule* module = entity.GetIPlanetModule();
    if (module && module->IsHiddenPlaceHolder())
        return false;
    if (isVisible || switches.forceMeshVisibleOther)
        return true;
    // With icons switched on, an entity whose mesh is not visible is left to its icon. With them
    // off, it is drawn as a mesh as long as the body it orbits shows its own mesh.
    if (Settings::Get().GetBool(SettingKey::ShowMainViewIcons))
        return false;
    const IChild* child = entity.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    return orbitBody && orbitBody != &entity && IsMeshVisible(*orbitBody, view);
}

// Requires a main view icon part, which the icon candidates have. A module that is unowned or
// another player's stays hidden at a construction of 0 and is weighed normally above it; the
// active player's own is weighed even at 0.
bool IsIconShown(Entity& entity, const GalaxyViewCamera& view, int activePlayerIndex)
{
    if (const IPlanetModule* module = entity.GetIPlanetModule())
    {
        const IPlayerOwned* owned = entity.GetIPlayerOwned();
        const bool isOthers = !owned || owned->GetPlayerIndex() != activePlayerIndex;
        if (isOthers && module->GetConstructionPerc() <= 0.0f)
            return false;
    }
    return entity.GetIMainViewIcon()->ShouldShowIcon(view);
}

void PrintSceneCounts(const Galaxy& galaxy, const SceneEntityLists& lists, DebugTextRender& text)
{
    // Potentials are counted in the sensor system, so this figure does not drop to zero when the
    // scene lists are cleared.
    text.Print("# Potentials: %d", galaxy.GetSensorSystem().GetVisibleEntities().GetCount());
    text.Print("# Meshs: %d", lists.meshes.GetCount());
    text.Print("# NearPlanets: %d", lists.nearPlanets.GetCount());
    text.Print("# Icons: %d", lists.icons.GetCount());
    text.Print("# Fleets: %d", lists.fleets.GetCount());
}

} // namespace Velk
