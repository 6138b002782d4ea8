#pragma once

#include "game/galaxy/tutorial/GalaxyTutorialState.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

// The steps of the scripts. Names and string ids are literals of the scripts. A planet named by a step is found by the
// design name that the scenario gave it.

// Steps that wait for the player.

/// A step that is done on an event of its kind: its base says whose and about what, and its parameters are its base's
/// but the kind.
template<class Base, GalaxyTutorialEventKind kind>
class WatchForEventTutorialState : public Base
{
public:
    template<class... Filters>
    explicit WatchForEventTutorialState(StringView text, const Filters&... filters) : Base(text, kind, filters...)
    {}
};

/// Done when the tutorial window's OK button is pressed; meanwhile the window takes the clicks.
class WaitForClickOKGalaxyTutorialState
    : public WatchForEventTutorialState<WaitForEventGalaxyTutorialState, GalaxyTutorialEventKind::TutorialOkPressed>
{
public:
    explicit WaitForClickOKGalaxyTutorialState(StringView text,
                                               TutorialHighlightArea highlightArea = TutorialHighlightArea::None);
};

/// As its base, framing the action grid's slots of one or two inputs wherever the grid shows them.
class WaitForClickOKWithActionGridHighlightsGalaxyTutorialState final : public WaitForClickOKGalaxyTutorialState
{
public:
    WaitForClickOKWithActionGridHighlightsGalaxyTutorialState(StringView text, UserInputID firstInputId,
                                                              UserInputID secondInputId = UserInputID::Invalid);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    UserInputID firstInputId;
    UserInputID secondInputId;
};

/// As its base, framing the friendly ships' pip cloud of the first planet of the definition (any planet for none)
/// once it shows.
class WaitForClickOKWithPipHighlightsGalaxyTutorialState final : public WaitForClickOKGalaxyTutorialState
{
public:
    WaitForClickOKWithPipHighlightsGalaxyTutorialState(StringView text, const EntityDefName& planetDefName);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    EntityDefName planetDefName;
};

// Done on an event by anyone.

class WatchForRallyPointSetGalaxyTutorialState final
    : public WatchForEventTutorialState<WaitForEventGalaxyTutorialState, GalaxyTutorialEventKind::RallyPointSet>
{
public:
    WatchForRallyPointSetGalaxyTutorialState()
        : WatchForEventTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRALLYPOINT1")
    {}
};

class WatchForRespondToGameEventTutorialState final
    : public WatchForEventTutorialState<WaitForEventGalaxyTutorialState, GalaxyTutorialEventKind::GameEventFollowed>
{
public:
    WatchForRespondToGameEventTutorialState() : WatchForEventTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_GOTOEVENT")
    {
        highlightArea = TutorialHighlightArea::SecondGameEventCategoryButton;
    }
};

class WatchForToggleSearchWindowTutorialState final
    : public WatchForEventTutorialState<WaitForEventGalaxyTutorialState, GalaxyTutorialEventKind::SearchMenuToggled>
{
public:
    WatchForToggleSearchWindowTutorialState()
        : WatchForEventTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINSEARCHMENU0")
    {
        highlightArea = TutorialHighlightArea::SelectionMenuButton;
    }
};

// Done on an event for a player.

class WatchForSubSelectedEntityChanged final
    : public WatchForEventTutorialState<WaitForEventByPlayerGalaxyTutorialState,
                                        GalaxyTutorialEventKind::SubSelectionCycled>
{
public:
    explicit WatchForSubSelectedEntityChanged(int localPlayer)
        : WatchForEventTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_CYCLESUBSELECTEDACTION", localPlayer)
    {}
};

class WatchForPlanetBombedTutorialState final
    : public WatchForEventTutorialState<WaitForEventByPlayerGalaxyTutorialState, GalaxyTutorialEventKind::PlanetBombed>
{
public:
    explicit WatchForPlanetBombedTutorialState(int playerIndex)
        : WatchForEventTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_BOMBPLANET", playerIndex)
    {}
};

/// Done when a ship of player 1 arrives from a jump.
class WatchForExitHyperspaceTutorialState final
    : public WatchForEventTutorialState<WaitForEventByPlayerGalaxyTutorialState, GalaxyTutorialEventKind::JumpArrived>
{
public:
    static constexpr int arrivingPlayer = 1;

    WatchForExitHyperspaceTutorialState()
        : WatchForEventTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINBUILDERSHIP1", arrivingPlayer)
    {}
};

// Done on an event for a player, or anyone, about an entity of a definition, or any: (text, definition, player).

template<GalaxyTutorialEventKind kind>
using WatchForEntityEventTutorialState =
    WatchForEventTutorialState<WaitForEventByPlayerAndEntityDefGalaxyTutorialState, kind>;

using WatchForEntitySelectedTutorialState = WatchForEntityEventTutorialState<GalaxyTutorialEventKind::EntitySelected>;
using WatchForEntityFocusedTutorialState = WatchForEntityEventTutorialState<GalaxyTutorialEventKind::CameraFocused>;
using WatchForEntityUnderCursorTutorialState =
    WatchForEntityEventTutorialState<GalaxyTutorialEventKind::EntityUnderCursor>;
using WatchForMoveToTargetTutorialState =
    WatchForEntityEventTutorialState<GalaxyTutorialEventKind::MoveToTargetOrdered>;
using WatchForResearchQueuedTutorialState = WatchForEntityEventTutorialState<GalaxyTutorialEventKind::ResearchQueued>;

/// Done on a move order to a position, framing the grid's move button while the selection offers it.
class WatchForMoveToArbitraryTutorialState final
    : public WatchForEntityEventTutorialState<GalaxyTutorialEventKind::MoveToPositionOrdered>
{
public:
    using WatchForEventTutorialState::WatchForEventTutorialState;
    void Update(const GalaxyTutorialUpdate& update) override;
};

/// Done a real second after the player first turned the camera.
class RotateCameraGalaxyTutorialState final : public TimerGalaxyTutorialState
{
public:
    RotateCameraGalaxyTutorialState();
    void Update(const GalaxyTutorialUpdate& update) override;
};

/// Done once the camera is at least the distance from what it looks at.
class WatchForZoomOutThresholdTutorialState final : public GalaxyTutorialState
{
public:
    explicit WatchForZoomOutThresholdTutorialState(float distance);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    float distance;
};

/// Done when the player opens the research screen.
class WatchForUserInputActionTutorialState final : public GalaxyTutorialState
{
public:
    WatchForUserInputActionTutorialState();
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    UserInputID inputId;
};

/// Done when the player performs the input's action, framing its grid slot while the selection offers it.
class WatchForActionGridUserInputActionTutorialState final : public GalaxyTutorialState
{
public:
    WatchForActionGridUserInputActionTutorialState(StringView text, UserInputID inputId);
    void Update(const GalaxyTutorialUpdate& update) override;

    UserInputID GetInputId() const { return inputId; }

private:
    UserInputID inputId;
};

/// Done while the selection holds the count with one of each definition.
class WatchForMultipleSelectionTutorialState final : public GalaxyTutorialState
{
public:
    WatchForMultipleSelectionTutorialState(StringView text, const EntityDefName& a, const EntityDefName& b, int count);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    EntityDefName a;
    EntityDefName b;
    int count;
};

/// Done while hot-key group 1 holds four entities with one of each definition.
class WatchForControlGroupFormedTutorialState final : public GalaxyTutorialState
{
public:
    WatchForControlGroupFormedTutorialState(const EntityDefName& a, const EntityDefName& b);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    EntityDefName a;
    EntityDefName b;
};

/// Done while the sub-selected entity has two orders queued.
class WatchForQueuedOrdersGalaxyTutorialState final : public GalaxyTutorialState
{
public:
    WatchForQueuedOrdersGalaxyTutorialState();
    void Update(const GalaxyTutorialUpdate& update) override;
};

/// Done once a capital ship of the player has no ability point left to spend.
class WatchForNoAbilityPointsTutorialState final : public GalaxyTutorialState
{
public:
    explicit WatchForNoAbilityPointsTutorialState(int playerIndex);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    int playerIndex;
};

/// Done once a planet of the definition (any for none) is the player's; player -1 waits for an unowned one.
class WatchForPlanetOwnershipTutorialState final : public GalaxyTutorialState
{
public:
    WatchForPlanetOwnershipTutorialState(StringView text, const EntityDefName& planetDefName, int playerIndex);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    EntityDefName planetDefName;
    int playerIndex;
};

/// Done while the local player's ships and modules hold a squad.
class WatchForSquadBuiltTutorialState final : public GalaxyTutorialState
{
public:
    WatchForSquadBuiltTutorialState();
    void Update(const GalaxyTutorialUpdate& update) override;
};

/// Done while the named planet holds the count of modules of the type, built or being built.
class WatchForModuleQueuedCountTutorialState final : public GalaxyTutorialState
{
public:
    WatchForModuleQueuedCountTutorialState(StringView text, StringView planetName, PlanetModuleRoleType moduleType,
                                           int count);
    void Update(const GalaxyTutorialUpdate& update) override;

    StringView GetPlanetName() const { return planetName; }
    PlanetModuleRoleType GetModuleType() const { return moduleType; }
    int GetCount() const { return count; }

private:
    StringView planetName;
    PlanetModuleRoleType moduleType;
    int count;
};

/// Done while the local player has an entity at the last planet of the definition (any for none).
class WatchForPlayerChildrenCountTutorialState final : public GalaxyTutorialState
{
public:
    WatchForPlayerChildrenCountTutorialState(StringView text, const EntityDefName& planetDefName);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    EntityDefName planetDefName;
};

/// Done while the player has no live frigate at the named planet but module constructors.
class WatchForAllFrigatesDestroyedTutorialState final : public GalaxyTutorialState
{
public:
    WatchForAllFrigatesDestroyedTutorialState(StringView text, StringView planetName, int playerIndex);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    StringView planetName;
    int playerIndex;
};

/// Done while the empire window's entry of the local player's first planet is folded out as asked, framing it.
class EmpireWindowToggleExpandPlanetGalaxyTutorialState final : public GalaxyTutorialState
{
public:
    explicit EmpireWindowToggleExpandPlanetGalaxyTutorialState(bool expanded);
    void Update(const GalaxyTutorialUpdate& update) override;

private:
    bool expanded;
};

// Steps that change the game once and are done.

/// A step that acts in its first update and is done there.
class ActingGalaxyTutorialState : public GalaxyTutorialState
{
public:
    void Update(const GalaxyTutorialUpdate& update) final;

protected:
    virtual void Act(const GalaxyTutorialUpdate& update) = 0;
};

class ChangeEnableDamageTutorialState final : public ActingGalaxyTutorialState
{
public:
    explicit ChangeEnableDamageTutorialState(bool enable) : enable(enable) {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    bool enable;
};

class ChangeEnableNoSlotRestrictionsState final : public ActingGalaxyTutorialState
{
public:
    explicit ChangeEnableNoSlotRestrictionsState(bool enable) : enable(enable) {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    bool enable;
};

/// Switches the automatic placement of modules off.
class ForceSettingBoolTutorialState final : public ActingGalaxyTutorialState
{
private:
    void Act(const GalaxyTutorialUpdate& update) override;
};

class EnableHyperspaceNodeTutorialState final : public ActingGalaxyTutorialState
{
public:
    explicit EnableHyperspaceNodeTutorialState(StringView planetName) : planetName(planetName) {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    StringView planetName;
};

/// Kills every child of the named planet that can be damaged.
class ForceKillAllEntitiesTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceKillAllEntitiesTutorialState(const GalaxyTutorial& tutorial, StringView planetName);

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    StringView planetName;
};

/// A finished frigate for the player, at the named planet, or beside every entity of the player of the near-entity
/// definition.
class InstantBuildFrigateTutorialState final : public ActingGalaxyTutorialState
{
public:
    InstantBuildFrigateTutorialState(const GalaxyTutorial& tutorial, StringView planetName, int playerIndex,
                                     const EntityDefName& frigateDefName);
    InstantBuildFrigateTutorialState(const EntityDefName& nearEntityDefName, int playerIndex,
                                     const EntityDefName& frigateDefName);

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    void BuildAtPlanet(const GalaxyTutorialUpdate& update) const;
    void BuildNearEntities(const GalaxyTutorialUpdate& update) const;

    StringView planetName;
    EntityDefName nearEntityDefName;
    int playerIndex;
    EntityDefName frigateDefName;
};

/// Queues a frigate at the first planet of the definition (any for none).
class ForceQueueFrigateGalaxyTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceQueueFrigateGalaxyTutorialState(const EntityDefName& frigateDefName, const EntityDefName& planetDefName)
        : frigateDefName(frigateDefName), planetDefName(planetDefName)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    EntityDefName frigateDefName;
    EntityDefName planetDefName;
};

class GiveResourcesTutorialState final : public ActingGalaxyTutorialState
{
public:
    GiveResourcesTutorialState(int playerIndex, float credits, float metal, float crystal)
        : playerIndex(playerIndex), credits(credits), metal(metal), crystal(crystal)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    int playerIndex;
    float credits;
    float metal;
    float crystal;
};

/// Every research subject of the local player up to the tier, artifacts apart, at its last level.
class ForceDoAllResearchUpToTier final : public ActingGalaxyTutorialState
{
public:
    explicit ForceDoAllResearchUpToTier(int tier) : tier(tier) {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    int tier;
};

/// A step that waits until the player has a capital ship of the definition, then acts on the first and is done.
class CapitalShipGalaxyTutorialState : public GalaxyTutorialState
{
public:
    void Update(const GalaxyTutorialUpdate& update) final;

protected:
    CapitalShipGalaxyTutorialState(int playerIndex, const EntityDefName& shipDefName)
        : playerIndex(playerIndex), shipDefName(shipDefName)
    {}

    virtual void Act(Entity& ship) = 0;

    int playerIndex;
    EntityDefName shipDefName;
};

class GiveExperienceTutorialState final : public CapitalShipGalaxyTutorialState
{
public:
    GiveExperienceTutorialState(int playerIndex, const EntityDefName& shipDefName, float amount)
        : CapitalShipGalaxyTutorialState(playerIndex, shipDefName), amount(amount)
    {}

private:
    void Act(Entity& ship) override;
    float amount;
};

class ForceUpgradeAbilityTutorialState final : public CapitalShipGalaxyTutorialState
{
public:
    ForceUpgradeAbilityTutorialState(int playerIndex, const EntityDefName& shipDefName,
                                     const EntityDefName& abilityDefName)
        : CapitalShipGalaxyTutorialState(playerIndex, shipDefName), abilityDefName(abilityDefName)
    {}

private:
    void Act(Entity& ship) override;
    EntityDefName abilityDefName;
};

class ForceSetAutocastAbilityTutorialState final : public CapitalShipGalaxyTutorialState
{
public:
    ForceSetAutocastAbilityTutorialState(int playerIndex, const EntityDefName& shipDefName,
                                         const EntityDefName& abilityDefName, bool autocast)
        : CapitalShipGalaxyTutorialState(playerIndex, shipDefName), abilityDefName(abilityDefName), autocast(autocast)
    {}

private:
    void Act(Entity& ship) override;
    EntityDefName abilityDefName;
    bool autocast;
};

/// Raises the first capital ship of the definition below level 1 to that level.
class GiveEnoughExperienceToReachLevelState final : public ActingGalaxyTutorialState
{
public:
    GiveEnoughExperienceToReachLevelState(int playerIndex, const EntityDefName& shipDefName)
        : playerIndex(playerIndex), shipDefName(shipDefName)
    {}

private:
    static constexpr int level = 1;

    void Act(const GalaxyTutorialUpdate& update) override;
    int playerIndex;
    EntityDefName shipDefName;
};

/// Brings the camera to the first of the player's entities of the child definition at the planets of the planet
/// definition (any for none), and to the distance.
class ForceFocusOnPlanetChildGalaxyTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceFocusOnPlanetChildGalaxyTutorialState(int playerIndex, const EntityDefName& planetDefName,
                                               const EntityDefName& childDefName, float distance)
        : playerIndex(playerIndex), planetDefName(planetDefName), childDefName(childDefName), distance(distance)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    int playerIndex;
    EntityDefName planetDefName;
    EntityDefName childDefName;
    float distance;
};

/// Selects the first such entity, unless one is already selected and an entity sub-selected.
class ForceSelectEntityIfNecessaryTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceSelectEntityIfNecessaryTutorialState(int playerIndex, const EntityDefName& planetDefName,
                                              const EntityDefName& childDefName)
        : playerIndex(playerIndex), planetDefName(planetDefName), childDefName(childDefName)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    int playerIndex;
    EntityDefName planetDefName;
    EntityDefName childDefName;
};

class ForceClearSelectionTutorialState final : public ActingGalaxyTutorialState
{
private:
    void Act(const GalaxyTutorialUpdate& update) override;
};

/// Pings the first entity of the child definition at each planet of the planet definition (any for none).
class ForcePingEntityTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForcePingEntityTutorialState(const EntityDefName& childDefName, const EntityDefName& planetDefName, int playerIndex)
        : childDefName(childDefName), planetDefName(planetDefName), playerIndex(playerIndex)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    EntityDefName childDefName;
    EntityDefName planetDefName;
    int playerIndex;
};

/// Puts player 1's first ship of the definition at each planet on the edge of that planet's gravity well, facing the
/// named target.
class ForceExitGravityWellTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceExitGravityWellTutorialState(const GalaxyTutorial& tutorial, const EntityDefName& shipDefName,
                                      StringView planetName);

private:
    static constexpr int playerIndex = 1;

    void Act(const GalaxyTutorialUpdate& update) override;
    EntityDefName shipDefName;
    StringView planetName;
};

/// Orders player 1's first ship of the definition at each planet to the named target.
class ForceHyperspaceToTargetTutorialState final : public ActingGalaxyTutorialState
{
public:
    ForceHyperspaceToTargetTutorialState(const EntityDefName& shipDefName, StringView planetName)
        : shipDefName(shipDefName), planetName(planetName)
    {}

private:
    static constexpr int playerIndex = 1;

    void Act(const GalaxyTutorialUpdate& update) override;
    EntityDefName shipDefName;
    StringView planetName;
};

/// Sets A's rally point where its lane to B leaves A's well, which shows the marker there.
class DoPingAtEndOfPhaseLaneTutorialState final : public ActingGalaxyTutorialState
{
public:
    DoPingAtEndOfPhaseLaneTutorialState(StringView planetNameA, StringView planetNameB)
        : planetNameA(planetNameA), planetNameB(planetNameB)
    {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    StringView planetNameA;
    StringView planetNameB;
};

/// Shows the research screen on its combat tab.
class ForceOpenResearchScreenTutorialState final : public ActingGalaxyTutorialState
{
private:
    static constexpr int fieldTab = 0;

    void Act(const GalaxyTutorialUpdate& update) override;
};

class ForceCloseResearchWindowTutorialState final : public ActingGalaxyTutorialState
{
private:
    void Act(const GalaxyTutorialUpdate& update) override;
};

class ForceActionGridTutorialState final : public ActingGalaxyTutorialState
{
public:
    explicit ForceActionGridTutorialState(int page) : page(page) {}

private:
    void Act(const GalaxyTutorialUpdate& update) override;
    int page;
};

/// Folds out the empire window's entry of the local player's first planet.
class ForceExpandEmpireWindowPlanetGalaxyTutorialState final : public ActingGalaxyTutorialState
{
private:
    void Act(const GalaxyTutorialUpdate& update) override;
};

} // namespace Velk
