#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/sound/SoundID.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/GalaxyListener.h"
#include "game/galaxy/systems/PlayerSystemListener.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/UserInputActionState.h"
#include "game/hud/input/UserInputTarget.h"
#include "game/hud/interface/CameraControl.h"
#include "game/hud/interface/Cursor.h"
#include "game/hud/interface/EntityPicker.h"
#include "game/hud/interface/InterfaceGameEventView.h"
#include "game/hud/interface/InterfaceHud.h"
#include "game/hud/interface/InterfaceOrders.h"
#include "game/hud/interface/PendingAction.h"
#include "game/hud/interface/SelectionShare.h"
#include "game/hud/selection/HotKeyGroups.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/planets/PlanetNotices.h"
#include "game/session/GameDrawing.h"
#include "game/units/ships/ShipNotices.h"
#include "game/view/camera/CameraCursor.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/scene/MeshPickingDisplay.h"

#include <array>
#include <optional>
#include <utility>

namespace Velk
{

class Game;
struct PlayerDefEntities;
struct UserInputInfo;
class GalaxyView;

/// The galaxy view's input logic. The game's frame hands it the cursor events that no window took and the devices'
/// changes, which it passes through the bindings; it turns them into selections, camera moves and the orders of its
/// targeting mode (which its PendingAction keeps), keeps what lies under the cursor (which its EntityPicker finds),
/// chooses the cursor's image, and performs every user action. It is this peer's alone: nothing of it is summed, and a
/// saved game keeps only its hot-key groups.
class UserInterface final : public GlobalSystem<UserInterface>,
                            public GameUserInterface,
                            public UserInputTarget,
                            public CameraCursor,
                            public OverlayInterface,
                            public Record
{
public:
    /// A release within this many pixels of its press, each way, is a click.
    static constexpr int maxClickOffset = 5;
    /// A drag is a box only once it is wider and taller than this.
    static constexpr int minBoxSide = 2;

    UserInterface();
    ~UserInterface() override;

    /// The game's start-up: the bindings from "uimappings.setting", the cursor's images, and the interface set into
    /// the game's frames, its galaxy and its view. Stop undoes it; both borrowed until then.
    void Start(Game& game, GalaxyView& view);
    void Stop();
    bool IsStarted() const { return game != nullptr; }

    /// Borrowed; null for the inert ones.
    void SetOrders(InterfaceOrders* newOrders) { orders = newOrders ? newOrders : &inertOrders; }
    void SetHost(const CameraControlHost* newHost);
    void SetHud(InterfaceHud* newHud) { hud = newHud ? newHud : &inertHud; }
    InterfaceHud& GetHud() const { return *hud; }

    /// The hot-key groups, in saved games and synchronisation snapshots alike; nothing else of the interface is saved.
    void Describe(Fields& fields) override { hotKeyGroups.Describe(fields); }

    // The frame.

    void Update() override;
    void Render() override;
    bool RelaysMouseButtons() const override { return true; }
    void ForgetPickedEntities() override;
    void OnGameStarted(Galaxy& galaxy, bool isNewGame) override;
    void OnGameStartedFromCommand(Galaxy& galaxy, bool isNewGame) override;

    // Where an open screen lies over the view, the cursor neither points at the galaxy nor clicks in it.

    void OnCursorDown(Point cursor, CursorButton button) override;
    void OnCursorUp(Point cursor, CursorButton button) override;
    bool HandleClickSelection(Point cursor, CursorButton button) override;
    void OnCursorQuery(Point cursor) override;
    void ResetHover() override;
    std::optional<Rectangle> GetBoxSelection() const override;
    /// The local player's race brush of the box; null without a game.
    const Brush* GetSelectionBoxBrush() const override;

    /// The input system, whose bindings turn the devices' changes into logical inputs and hand their actions back.
    InputListener* GetBindings() override;
    void ToggleHud() override { hud->ToggleShown(); }
    void ToggleQuickNpcWindow() override { hud->ToggleQuickNPCWindow(); }

    // The logical inputs.

    /// Refuses an action that is blocked now; true when it ran.
    bool PerformUserInputAction(UserInputID input, bool isFromInput) override;
    bool IsUserInputActionBlocked(UserInputID input, bool isFromInput) const;

    /// Whether the field holds another input frame than the current one, which it then holds: an action of a kind
    /// happens at most once an input frame.
    static bool IsNewInputFrame(int& frame);
    void OnCursorAxisX(float amount) override { cameraControl.OnCursorAxisX(amount); }
    void OnCursorAxisY(float amount) override { cameraControl.OnCursorAxisY(amount); }
    void OnCursorButton(CursorButton button, bool isDown) override;

    // What the rows of the actions name for the interface to do itself.

    void Escape(const UserInputInfo& action, bool isFromInput);
    /// Faster for the increase, else slower.
    void ChangeGameSpeed(const UserInputInfo& action, bool isFromInput);
    void RespondToGameEvent(const UserInputInfo& action, bool isFromInput);
    /// Forward for the action of that name, else backward.
    void CycleSubSelection(const UserInputInfo& action, bool isFromInput);
    void ToggleCameraNearFar(const UserInputInfo& action, bool isFromInput);
    void ToggleScreenShotMode(const UserInputInfo& action, bool isFromInput);
    void FocusSelection(const UserInputInfo& action, bool isFromInput);
    void ToggleRenameWindow(const UserInputInfo& action, bool isFromInput);

    // Clicks and modes.

    /// A click on the entity, or on empty space for null, found as EntityPicker's sources say. From the empire window,
    /// `groupIndex` names the record of the clicked row, whose stack the click stands for as well.
    void OnEntityClicked(Entity* entity, CursorButton button, int source, int groupIndex);

    /// What a click on the entity stands for, when more than the entity itself: the members of a pip cloud in owner
    /// order, a fleet's ships from its leader on, or the entity and its stack in the empire window; else empty.
    EntityList CollectEntitiesForClick(Entity& entity, int source, int groupIndex) const;

    /// The mode's action on a group of targets, as a click on them would carry it out.
    void PerformTargetedAction(TargetingMode mode, const EntityList& targets);

    /// Leaves any mode and its arguments for the mode.
    void SetMode(TargetingMode newMode) { pendingAction.SetMode(newMode); }
    void EnterAbilityTargetMode(Entity* caster, int abilityIndex)
    {
        pendingAction.EnterAbilityTargetMode(caster, abilityIndex);
    }
    void EnterModulePlacementMode(Entity* planet, const EntityDefName& moduleDefName)
    {
        pendingAction.EnterModulePlacementMode(planet, moduleDefName);
    }
    TargetingMode GetMode() const override { return pendingAction.GetMode(); }

    /// What the module placement mode acts for; null in any other mode.
    Entity* GetModeModulePlanet() const { return pendingAction.GetModulePlanet(); }

    /// Selects the best-ranked of the entities, or with the modifier key toggles them; a group that is the selection
    /// already focuses the camera on it.
    void SelectEntities(const EntityList& entities, bool byRank);

    /// The entity leaves the galaxy: nothing of the interface refers to it any more.
    void OnEntityRemoved(Entity& entity);

    // What the actions may do for the selection.

    /// Whether the action applies to what is selected, so that its button belongs on the action grid and its key may
    /// act; with `checkPanel`, only on the management panel that shows it.
    bool IsUserInputActionAvailable(UserInputID input, bool checkPanel) const;

    /// Whether the action may be used now: affordable, not cooling down, not refused. With `notify`, a refusal is
    /// told to the player.
    bool IsUserInputActionEnabled(UserInputID input, bool notify) const;

    /// Whether the sub-selected entity, or the entity related to it, acts for the kind; with `checkPanel`, also only
    /// while the panel is open.
    bool HasEntityForAction(ActionKind kind, ManagementPanel panel, bool checkPanel) const;

    /// The panel still has an entity to manage in the selection.
    bool IsManagementPanelValid(ManagementPanel panel) const;

    /// The sub-selected entity is an own planet module that keeps squads, whose squadron panel opens by itself.
    bool IsSquadronPanelWanted() const;

    /// After every change of the selection: a targeting mode whose actor has left ends, a panel whose entity has left
    /// closes, and a hangar's squadron panel opens. The HUD refreshes after it.
    void OnSelectionChanged();

    ManagementPanel GetManagementPanel() const { return actionState.managementPanel; }

    /// Any change of the panel fills the action grid anew.
    void SetManagementPanel(ManagementPanel panel);
    UserInputActionState& GetActionState() { return actionState; }

    // The action grid's toggle and cycle buttons.

    /// Of the selection's auto-attack ranges (fleet leaders' cohesion ranges): -1 none selected, 0 mixed, 1 to 3 all
    /// equal to the range 0 to 2.
    int GetAutoAttackRangeState() const;
    int GetCohesionRangeState() const;

    /// The text that the grid shows for a range state 0 to 3; empty for none.
    static StringView GetAutoAttackRangeStateStringId(int state);
    static StringView GetCohesionRangeStateStringId(int state);

    /// How many of the selection do it.
    SelectionShare GetAutoAttackState() const;
    SelectionShare GetMovingState() const;
    SelectionShare GetGroupHyperspaceState() const;

    bool IsAutoSpendAbilityPointsOn() const;

    /// The local player's requests that the simulation has not carried out count in what is shown, except while the
    /// developers ask for the simulation's own values or the server role passes to another peer.
    bool ArePendingValuesShown() const;

    /// As the running interface shows them; shown while no interface runs.
    static bool ArePendingValuesShownNow();
    bool IsSubSelectedAutoAttackOn() const;
    bool IsSubSelectedAutoJoinFleetOn() const;

    // What the build slots of the grid stand for, by the local player's race; empty for none.

    /// With `checkPanel`, only while the capital-ship panel is open.
    EntityDefName GetCapitalShipDefForAction(UserInputID input, bool checkPanel) const;

    /// From the open frigate page; empty while neither is open.
    EntityDefName GetFrigateDefForAction(UserInputID input) const;

    /// With `checkPanel`, only while the module panel of the slot's page is open.
    EntityDefName GetPlanetModuleDefForAction(UserInputID input, bool checkPanel) const;

    // The pirates.

    /// The enemy with the highest bounty, earlier slots winning ties; with no bounty placed, the pirates' target when
    /// it is an enemy, else the first enemy. -1 for none, and while the pirates take no part.
    int FindHighestBountyTarget() const;

    /// Raises the bounty on the player by one step; nothing for -1.
    void ChangeBountyOnPlayer(int playerIndex);

    // Hot-key groups.

    /// The group becomes what it may hold of the selection.
    void AssignHotKeyGroup(int index);
    void AddToHotKeyGroup(int index, Entity& entity);

    /// A new fleet of the local player: a group that holds exactly the fleet's members takes the fleet too.
    void OnFleetFormed(Entity& fleet, const EntityList& members);
    const HotKeyGroups& GetHotKeyGroups() const { return hotKeyGroups; }

    // The camera.

    void ZoomCameraToEntity(Entity* entity);
    void ZoomCameraToSelection();

    // What lies under the cursor.

    /// The picking of the frame: what the cursor points at among the meshes and icons drawn. For developers,
    /// `showPicking` draws the triangle that the cursor ray meets on each mesh it picks by its shape, and shows a
    /// shield's impact where the ray meets the shield of the entity that the last press went to.
    void PickEntitiesUnderCursor(bool showPicking = false);

    /// The hovered entity, or the members that it stands for, become the detailed card's subject.
    void ShowHoverInfoCard() const;

    /// What a click or a hover means: the hovered entity, an asteroid's extractor in its place, or else the entity
    /// that the HUD shows under the cursor.
    Entity* GetEntityUnderCursor() const override;

    /// The star or planet whose plane the cursor's orders refer to; null without a local player.
    Entity* GetActionOrbitBody() const;

    /// What a click in the mode would do to the entity, by the targeting mode's own rule.
    TargetingMode GetDefaultActionForTarget(Entity* target) const;

    /// What the mode would act on with the cursor where it is, over the body's plane when it points at none; kept
    /// as it was while the second button is held, so that a drag aims where it began.
    ModeTarget ComputeModeTarget(TargetingMode mode, Entity* body);
    std::optional<ModeTarget> ComputeModeTarget(Entity* orbitBody) const override;

    // The placement plane.

    /// Where the cursor last pointed on the raised orbital plane of the action orbit body.
    const GalaxyPosition& GetPlacementPoint() const { return placementPoint; }

    /// How far the player has raised the body's placement plane along its up axis, while that is shown and the game
    /// allows heights; 0 otherwise.
    float GetPlacementPlaneOffset(const Entity& body) const;
    std::optional<float> GetShownPlacementPlaneOffset(Entity& body) const override;

    /// The cursor's orders aim at the body's plane: in a targeting mode, or while the tactical grid shows, with the
    /// camera inside its gravity well of an explored body. Shown also for a selected or hovered body, and while the
    /// gravity wells are always shown.
    bool IsOrbitPlaneActive(Entity& body) const;
    bool IsOrbitPlaneShown(Entity& body) const;

    /// The player holds the key that raises or lowers the plane, and the game allows heights.
    bool IsAdjustingPlaneHeight() const;

    /// The height above the body's plane at which the mode aims: the raised plane where the mode may use it.
    float GetPlaneHeightForMode(Entity& body, TargetingMode mode) const;
    float GetPlaneHeightForMode(Entity& orbitBody) const override
    {
        return GetPlaneHeightForMode(orbitBody, pendingAction.GetMode());
    }

    /// The frame's step: the cursor's point on the action body's plane, or the plane raised by the cursor.
    void UpdatePlacementPlane();

    Entity* GetHoveredEntityOfPick() const { return picker.GetHovered(); }

    // What the camera asks.

    Point GetCursorPosition() const override;
    bool IsModifierKeyDown() const override;
    bool IsSecondButtonDown() const override;
    Entity* GetHoveredEntity() const override;
    Entity* GetEntityNearestCursor() const override { return picker.GetNearest(); }
    float GetPickDistance(Entity& entity) const override;

    // What the overlays ask.

    Entity* GetSubSelectedEntity() const override;
    Entity* GetPreviouslySubSelectedEntity() const override;
    bool IsSelected(const Entity& entity) const override;
    bool IsInputHeld(OverlayInput input) const override;
    bool IsHudEntityUnderCursor() const override { return hudHoveredEntity != nullptr; }
    bool IsHudShown() const override { return hud->IsShown(); }
    Entity* GetHoveredGameEventEntity() const override { return hud->GetHoveredGameEventEntity(); }
    Entity* GetPlacedModulePrototype() const override;
    Entity* GetModulePlacementPlanet() const override;
    bool IsCursorInTopBar() const override;

    /// The ability of the entity card that the detailed info card shows while it shows.
    DescribedAbility GetDescribedAbility() const override;

    /// The HUD's windows tell what they show under the cursor; cleared before each frame's query.
    void SetHudHoveredEntity(Entity* entity) { hudHoveredEntity = entity; }

private:
    /// The height to which the player has raised an orbit body's placement plane; this peer's alone, never saved.
    struct RaisedPlane
    {
        Entity* body = nullptr;
        float offset = 0.0f; ///< Galaxy units along the body's up axis.
        bool isShown = false;
    };

    /// Tells the interface what leaves the galaxy.
    class GalaxyNotices final : public GalaxyListener
    {
    public:
        explicit GalaxyNotices(UserInterface& owner) : owner(owner) {}
        void ForgetEntity(Entity& entity, bool full) override;
        void OnOwnerChanged(Entity& entity) override;
        void RefreshCommandSlots(Entity& unit) override;
        void OnSquadDocked(Entity& squad) override;
        void HandOverCameraFromFighter(Entity& fighter, Entity* successor) override;

        /// After a load: saved entities that no longer exist leave the selection and the hot-key groups.
        void RefreshPinnedEntities() override;

    private:
        UserInterface& owner;
    };

    /// What ships tell of the selection: a change of what a selected ship can do, a jump that takes it out of sight,
    /// and a fleet that it joined; and the computer players' taunts, which the chat shows.
    class ShipSelectionNotices final : public ShipNotices
    {
    public:
        explicit ShipSelectionNotices(UserInterface& owner) : owner(owner) {}
        void RefreshSelection(Entity& entity) override;
        void OnShipJoinedFleet(Entity& ship, Entity& fleet) override;
        void ShowTaunt(int speakerIndex, StringView line) override { owner.hud->ShowTaunt(speakerIndex, line); }

    private:
        UserInterface& owner;
    };

    /// What planets tell the HUD: a planet colonised, or a ship that a planet launched.
    class PlanetPinNotices final : public PlanetNotices
    {
    public:
        explicit PlanetPinNotices(UserInterface& owner) : owner(owner) {}
        void PinIfAutoPinned(Entity& entity) override { owner.hud->PinIfAutoPinned(entity); }

    private:
        UserInterface& owner;
    };

    /// What the players tell of their dealings with the local player: the tabs of their player screen light up, and the
    /// end of its game opens the game-over dialog.
    class PlayerTabNotices final : public PlayerSystemListener
    {
    public:
        explicit PlayerTabNotices(UserInterface& owner) : owner(owner) {}
        void OnAllianceOffered(int offeringPlayerIndex) override { owner.hud->HighlightPlayerTab(offeringPlayerIndex); }
        void OnQuestAdded(int giverPlayerIndex) override { owner.hud->HighlightPlayerTab(giverPlayerIndex); }
        void OnActivePlayerChanged() override { owner.hud->CreatePlayerTabs(); }
        void OnPlayersReset() override { owner.hud->CreatePlayerTabs(); }
        void OnActivePlayerWon() override { owner.hud->OpenGameOverDialog(); }
        void OnActivePlayerDefeated() override { owner.hud->OpenGameOverDialog(); }

    private:
        UserInterface& owner;
    };

    /// The developer overlay's picking page.
    class PickingDisplay final : public MeshPickingDisplay
    {
    public:
        explicit PickingDisplay(UserInterface& owner) : owner(owner) {}
        void ShowMeshPicking() override { owner.PickEntitiesUnderCursor(true); }

    private:
        UserInterface& owner;
    };

    /// Tells the interface, then the HUD, of each change of the selection.
    class SelectionNotices final : public SelectionListener
    {
    public:
        explicit SelectionNotices(UserInterface& owner) : owner(owner) {}
        void OnSelectionChanged() override;
        bool IsFoldedInEmpireWindow(Entity& entity) const override { return owner.hud->IsFoldedInEmpireWindow(entity); }

    private:
        UserInterface& owner;
    };

    /// What lies over the view as the host tells it, and the HUD's menu and text entries besides, which hold the
    /// keyboard too.
    class KeyboardHost final : public CameraControlHost
    {
    public:
        explicit KeyboardHost(const UserInterface& owner) : owner(owner) {}
        bool IsInputCaptured() const override;
        bool IsViewCovered() const override { return owner.IsViewCovered(); }
        bool IsAnyScreenOpen() const override { return owner.IsAnyScreenOpen(); }

    private:
        const UserInterface& owner;
    };

    bool IsInputCaptured() const { return keyboardHost.IsInputCaptured(); }
    /// As the host says, or while the game's front end shows a screen, which lies over the view and holds every action.
    bool IsViewCovered() const;
    bool IsAnyScreenOpen() const;
    bool IsBoxDragActive() const;
    Rectangle GetBoxSelectionRect() const;

    /// What the box that is dragged, or the one released in this frame, would select.
    void UpdateBoxCandidates();
    /// The box released since the last frame selects what it covers.
    void SelectReleasedBox();
    void UpdateSelectionHighlights();
    void OnClick(CursorButton button);
    void OnSingleEntityClick(Entity& entity);

    /// The selection is emptied and the interface and HUD refreshed, before a new one is added.
    void ClearSelectionForReplacement();

    void PerformModeActionAtCursor();
    void OnRightClickSpace();
    bool CanDefaultToRallyPoint() const;
    Cursor::RenderState ChooseCursorState();

    /// Performs the action by its row; false for one that plays no press.
    bool PerformDispatchedAction(const UserInputInfo& action, bool isFromInput);
    /// False for an action of no family.
    bool PerformFamilyAction(const UserInputInfo& action);
    void ShowPanelOfAction(const UserInputInfo& action);
    void ToggleSettingOfAction(const UserInputInfo& action);
    bool EnterTargetingOfAction(const UserInputInfo& action);
    void PerformGridShortcut(const UserInputInfo& shortcut);

    // Availability and enablement.
    bool HasSelectionForAction(ActionKind kind, ManagementPanel panel, bool checkPanel) const;
    bool IsPanelOpen(ManagementPanel panel, bool checkPanel) const { return !checkPanel || IsPanel(panel); }
    bool IsPanel(ManagementPanel panel) const { return actionState.managementPanel == panel; }
    /// The availability of an action as its row says, or of an action of a family of slots; nothing for an action of
    /// another kind.
    std::optional<bool> FindRowActionAvailability(const UserInputInfo& action, bool checkPanel) const;
    std::optional<bool> FindFamilyActionAvailability(const UserInputInfo& action, bool checkPanel) const;
    bool IsAbilitySlotAvailable(int slot) const;
    bool IsSquadTypeOffered(int squadType) const;
    bool IsLaunchOrDockAllAvailable(int squadType, bool isLaunch) const;
    bool IsSingleSquadActionAvailable(bool isLaunch) const;
    bool IsAllyRequestAvailable() const;
    bool IsRallyAvailable(bool checkPanel) const;
    bool IsEnabledForSelection(UserInputID input, bool notify) const;
    /// The planets' notices when a refusal should be told, and otherwise none.
    PlanetNotices* GetPlanetNotices(bool notify) const;
    bool IsAbilityUseEnabled(int slot, bool notify) const;
    bool IsAbilityUpgradeEnabled(int slot, bool notify) const;
    /// The building and cancelling of capital ships and frigates.
    bool IsShipBuildEnabled(const UserInputInfo& action, bool notify) const;
    bool IsModuleBuildEnabled(const UserInputInfo& action, bool notify) const;
    bool IsPlanetUpgradeEnabled(const UserInputInfo& action, bool notify) const;
    bool IsSquadBuildEnabled(int squadType) const;
    bool IsExtractorBuildEnabled(Entity* asteroid, bool notify) const;
    Entity* GetLocalPlayer() const;
    Entity* GetShipFactoryPlanet(bool isCapitalShip) const;
    bool AreHeightsAllowed(TargetingMode mode) const;
    RaisedPlane* FindRaisedPlane(const Entity& body);
    const RaisedPlane* FindRaisedPlane(const Entity& body) const;

    // Slots of the local player's race.
    const PlayerDefEntities* GetLocalRaceEntities() const;
    void SelectHotKeyGroup(int index);

    Game* game = nullptr;
    GalaxyView* view = nullptr;
    CameraControl cameraControl;
    InterfaceOrders inertOrders;
    InterfaceOrders* orders = &inertOrders;
    CameraControlHost inertHost;
    const CameraControlHost* host = &inertHost;
    GalaxyNotices galaxyNotices{*this};
    SelectionNotices selectionNotices{*this};
    ShipSelectionNotices shipNotices{*this};
    PlanetPinNotices planetNotices{*this};
    PlayerTabNotices playerTabNotices{*this};
    PickingDisplay pickingDisplay{*this};
    InterfaceHud inertHud;
    InterfaceGameEventView gameEventView{*this};
    InterfaceHud* hud = &inertHud;
    KeyboardHost keyboardHost{*this};
    UserInputActionState actionState;

    EntityPicker picker;
    Entity* hudHoveredEntity = nullptr;
    GroupSelection boxCandidates;
    HotKeyGroups hotKeyGroups;
    bool isBoxSelecting = false;
    bool boxSelectionCompleted = false; ///< The release that ended a box is no click.
    /// The box as its release left it, and whether the modifier key was held: it selects once the frame has placed
    /// what it covers, since the press and the release may both fall between two frames.
    struct ReleasedBox
    {
        Rectangle area;
        bool isModified = false;
    };
    std::optional<ReleasedBox> releasedBox;
    std::array<Point, 3> cursorDownPositions = {}; ///< By CursorButton; (-1, -1) once released.
    PendingAction pendingAction;

    DynamicVector<RaisedPlane> raisedPlanes;
    GalaxyPosition placementPoint;
};

/// The body is a star or planet whose gravity well holds the camera.
bool IsCameraInsideOrbitBody(Entity& entity);

/// How near to the body's centre and how far from it an order of the mode may aim, in galaxy units: from its surface
/// when it has one to the edge of its gravity well; (0, 0) for module placement, which its planet's ring decides.
std::pair<float, float> GetOrbitBodyTargetBand(Entity& body, TargetingMode mode);

} // namespace Velk
