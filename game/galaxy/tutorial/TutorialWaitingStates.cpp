/*
 * Runs the tutorial steps that wait for the player: on each update a step reads the game, the
 * tutorial's event record or the presentation, and sets isDone when its condition holds. Steps
 * built on an event leave that decision to their base's Update and add only highlights or a timer.
 * Some others only ever set isDone to true, so a passing moment is enough, while those that assign
 * it on every update can take it back if the condition lapses first. Planets, ships and grid slots
 * are looked up anew on each update, so no step keeps an entity pointer between updates.
 */
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/galaxy/tutorial/TutorialPresentation.h"
#include "game/galaxy/tutorial/TutorialStates.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{
namespace
{

// The figures that the steps name.
constexpr int controlGroupIndex = 1;
constexpr int controlGroupCount = 4;
// A minimum, not an exact count: a third queued order keeps the step done.
constexpr int queuedOrderCount = 2;
constexpr float cameraTurnSeconds = 1.0f;

/// The input's grid slot while the selection offers it as an action, else nothing.
void FrameActionGridSlot(const GalaxyTutorialUpdate& update, UserInputID input)
{
    // The slot is looked up on every call because the grid can change under a running step. Both
    // tests must pass, as a slot can be found for an input that the selection does not offer. The
    // empty list in the other case takes away the frame that an earlier update set.
    TutorialPresentation& presentation = update.presentation;
    const std::optional<Rectangle> slot = presentation.FindActionGridSlot(input);
    if (presentation.IsActionAvailable(input) && slot)
        presentation.SetHighlightAreas({&*slot, 1});
    else
        presentation.SetHighlightAreas({});
}

} // namespace

WaitForClickOKGalaxyTutorialState::WaitForClickOKGalaxyTutorialState(StringView text,
                                                                     TutorialHighlightArea highlightArea)
    : WatchForEventTutorialState(text)
{
    // The parameter hides the member of the same name, so the assignment needs "this".
    this->highlightArea = highlightArea;
    blocksClicks = true;
    // The step ends on the press of this button, so it has to show it, the more so as clicks are
    // blocked meanwhile.
    showsOKButton = true;
}

WaitForClickOKWithActionGridHighlightsGalaxyTutorialState::WaitForClickOKWithActionGridHighlightsGalaxyTutorialState(
    StringView text, UserInputID firstInputId, UserInputID secondInputId)
    : WaitForClickOKGalaxyTutorialState(text), firstInputId(firstInputId), secondInputId(secondInputId)
{}

void WaitForClickOKWithActionGridHighlightsGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    TutorialPresentation& presentation = update.presentation;
    TutorialPresentation::HighlightAreas areas;
    // The first input always takes an entry, an empty rectangle when the grid does not show it.
    // With only the second input on the grid, the list holds two entries: an empty one, then the
    // second slot.
    areas.PushBack(presentation.FindActionGridSlot(firstInputId).value_or(Rectangle()));
    if (secondInputId != UserInputID::Invalid)
        areas.PushBack(presentation.FindActionGridSlot(secondInputId).value_or(Rectangle()));
    presentation.SetHighlightAreas(areas);
    // Nothing above touches isDone; the base's update looks for the OK press, and without this
    // call the step would not end.
    WaitForClickOKGalaxyTutorialState::Update(update);
}

WaitForClickOKWithPipHighlightsGalaxyTutorialState::WaitForClickOKWithPipHighlightsGalaxyTutorialState(
    StringView text, const EntityDefName& planetDefName)
    : WaitForClickOKGalaxyTutorialState(text), planetDefName(planetDefName)
{}

void WaitForClickOKWithPipHighlightsGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    TutorialPresentation& presentation = update.presentation;
    // The search repeats on each update until some area is set. After that it is skipped, so the
    // frame is not worked out again.
    if (!presentation.HasHighlightAreas())
    {
        for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
        {
            if (!MatchesDefinition(*planet, planetDefName, true))
                continue;
            if (const std::optional<Rectangle> cloud = presentation.FindPipCloud(*planet, PipCloudType::FriendlyShips))
                presentation.SetHighlightAreas({&*cloud, 1});
            // Leaves at the first matching planet even if its cloud was not found, so the frame
            // does not jump to a later planet; the next update tries the same search again.
            break;
        }
    }
    WaitForClickOKGalaxyTutorialState::Update(update);
}

void WatchForMoveToArbitraryTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    // This only frames the button. Whether the order was given is decided by the base's update
    // below.
    FrameActionGridSlot(update, UserInputID::Move);
    WaitForEventByPlayerAndEntityDefGalaxyTutorialState::Update(update);
}

RotateCameraGalaxyTutorialState::RotateCameraGalaxyTutorialState()
    : TimerGalaxyTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_ZOOMOUTICONTHRESHOLDDONE")
{
    // No OK button goes with the blocked clicks, because the timer ends this step by itself.
    blocksClicks = true;
}

void RotateCameraGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    // The event flag is what starts the base's timer, and cameraTurnSeconds is how long it runs.
    UpdateTimer(update.events.eventFlags[GalaxyTutorialEventKind::CameraRotated], cameraTurnSeconds);
}

WatchForZoomOutThresholdTutorialState::WatchForZoomOutThresholdTutorialState(float distance)
    : GalaxyTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_ZOOMOUTICONTHRESHOLD"), distance(distance)
{}

void WatchForZoomOutThresholdTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    // Reaching the distance exactly counts. Nothing here sets isDone back to false, so zooming in
    // again does not undo the step.
    if (update.presentation.GetCameraDistance() >= distance)
        isDone = true;
}

WatchForUserInputActionTutorialState::WatchForUserInputActionTutorialState()
    : GalaxyTutorialState(u"IDS_TUTORIAL_RESOURCING_OPENRESEARCHWINDOW"), inputId(UserInputID::OpenResearchScreen)
{
    highlightArea = TutorialHighlightArea::ResearchButton;
}

void WatchForUserInputActionTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    const GalaxyTutorialEventRecord& events = update.events;
    // The flag tells that an input was performed and the id tells which one, so another input
    // leaves the step waiting.
    if (events.eventFlags[GalaxyTutorialEventKind::UserInputPerformed] && events.lastUserInputId == inputId)
        isDone = true;
}

WatchForActionGridUserInputActionTutorialState::WatchForActionGridUserInputActionTutorialState(StringView text,
                                                                                               UserInputID inputId)
    : GalaxyTutorialState(text), inputId(inputId)
{}

void WatchForActionGridUserInputActionTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    FrameActionGridSlot(update, inputId);
    if (update.events.lastUserInputId == inputId)
        isDone = true;
}

WatchForMultipleSelectionTutorialState::WatchForMultipleSelectionTutorialState(StringView text, const EntityDefName& a,
                                                                               const EntityDefName& b, int count)
    : GalaxyTutorialState(text), a(a), b(b), count(count)
{}

void WatchForMultipleSelectionTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    // Assigned rather than only set: changing the selection before the tutorial moves on makes the
    // step wait again.
    isDone = ListHasCountAndDefs(update.presentation.GetSelectedEntities(), count, a, b);
}

WatchForControlGroupFormedTutorialState::WatchForControlGroupFormedTutorialState(const EntityDefName& a,
                                                                                 const EntityDefName& b)
    : GalaxyTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_FORMCONTROLGROUP"), a(a), b(b)
{}

void WatchForControlGroupFormedTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    isDone = ListHasCountAndDefs(update.presentation.GetHotKeyGroup(controlGroupIndex), controlGroupCount, a, b);
}

WatchForQueuedOrdersGalaxyTutorialState::WatchForQueuedOrdersGalaxyTutorialState()
    : GalaxyTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINQUEUEDACTIONS1")
{}

void WatchForQueuedOrdersGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    Entity* subSelected = update.presentation.GetSubSelectedEntity();
    const IOrder* orders = subSelected ? subSelected->GetIOrder() : nullptr;
    // No sub-selected entity, or one without orders, counts as not done. With two required, one
    // segment gives false, and two or three give true.
    isDone = orders && orders->GetOrderSegments().GetCount() >= queuedOrderCount;
}

WatchForNoAbilityPointsTutorialState::WatchForNoAbilityPointsTutorialState(int playerIndex)
    : GalaxyTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_PICKABILITY"), playerIndex(playerIndex)
{}

void WatchForNoAbilityPointsTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    for (Entity* ship : update.galaxy.GetEntities(EntityType::CapitalShip))
    {
        const ICapitalShip* capitalShip = ship->GetICapitalShip();
        // One such ship is enough, whatever points the player's other capital ships still hold. A
        // player without a capital ship keeps the step waiting.
        if (capitalShip && GetOwnerPlayerIndex(ship) == playerIndex && capitalShip->GetUnspentAbilityPoints(false) == 0)
        {
            isDone = true;
            return;
        }
    }
}

WatchForPlanetOwnershipTutorialState::WatchForPlanetOwnershipTutorialState(StringView text,
                                                                           const EntityDefName& planetDefName,
                                                                           int playerIndex)
    : GalaxyTutorialState(text), planetDefName(planetDefName), playerIndex(playerIndex)
{}

void WatchForPlanetOwnershipTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        if (GetOwnerPlayerIndex(planet) == playerIndex && MatchesDefinition(*planet, planetDefName, true))
        {
            isDone = true;
            return;
        }
    }
}

WatchForSquadBuiltTutorialState::WatchForSquadBuiltTutorialState()
    : GalaxyTutorialState(u"IDS_TUTORIAL_BASICGAMEPLAY_PICKSQUAD")
{}

void WatchForSquadBuiltTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    static constexpr int squadCount = 1;
    Entity* player = update.galaxy.GetPlayerSystem().FindPlayer(update.localPlayer);
    if (!player)
    {
        isDone = false;
        return;
    }
    const IPlayer& owner = *player->GetIPlayer();
    // The squads of all three lists are added up, so one squad on any carrier will do: 0 + 1 + 0
    // reaches the required 1.
    const int squads = CountPlayerSquads(owner.GetOwnedCapitalShips()) + CountPlayerSquads(owner.GetOwnedFrigates()) +
                       CountPlayerSquads(owner.GetOwnedPlanetModules());
    isDone = squads >= squadCount;
}

WatchForModuleQueuedCountTutorialState::WatchForModuleQueuedCountTutorialState(StringView text, StringView planetName,
                                                                               PlanetModuleRoleType moduleType,
                                                                               int count)
    : GalaxyTutorialState(text), planetName(planetName), moduleType(moduleType), count(count)
{}

void WatchForModuleQueuedCountTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    Entity* planet = update.tutorial.FindScenarioEntity(planetName);
    const IPlanet* planetPart = planet ? planet->GetIPlanet() : nullptr;
    // A planet that is not found gives false instead of keeping an earlier result. For a count of
    // 2, one finished module and one under construction are enough.
    isDone = planetPart && CountModulesOfRole(planetPart->GetModules().GetAllModules(), moduleType, false) >= count;
}

WatchForPlayerChildrenCountTutorialState::WatchForPlayerChildrenCountTutorialState(StringView text,
                                                                                   const EntityDefName& planetDefName)
    : GalaxyTutorialState(text), planetDefName(planetDefName)
{}

void WatchForPlayerChildrenCountTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    static constexpr int childCount = 1;
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        if (!MatchesDefinition(*planet, planetDefName, true))
            continue;
        const IOrbitBody* body = planet->GetIOrbitBody();
        const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(update.localPlayer) : nullptr;
        // Each matching planet overwrites the result of the one before. If the first holds an
        // entity of the player and the second holds none, the step is not done. When no planet
        // matches, isDone keeps its value.
        isDone = info && info->ownedChildren.GetCount() >= childCount;
    }
}

WatchForAllFrigatesDestroyedTutorialState::WatchForAllFrigatesDestroyedTutorialState(StringView text,
                                                                                     StringView planetName,
                                                                                     int playerIndex)
    : GalaxyTutorialState(text), planetName(planetName), playerIndex(playerIndex)
{}

void WatchForAllFrigatesDestroyedTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    Entity* planet = update.tutorial.FindScenarioEntity(planetName);
    // Without this, a planet that is not found could not be told from one that has been cleared of
    // frigates.
    if (!planet)
    {
        isDone = false;
        return;
    }
    for (Entity* entity : CollectCandidates(*planet, playerIndex))
    {
        const IFrigate* frigate = entity->GetIFrigate();
        const IDamage* damage = entity->GetIDamage();
        // One frigate that passes this test keeps the step open. A dead frigate still in the list
        // is passed over, while one without a damage part counts as alive.
        if (frigate && !(damage && damage->IsDead()) && frigate->GetRoleType() != FrigateRoleType::ModuleConstructor)
        {
            isDone = false;
            return;
        }
    }
    // Reached also when the planet has no candidates at all, so the frigates must be there before
    // this step begins or it is done at once.
    isDone = true;
}

EmpireWindowToggleExpandPlanetGalaxyTutorialState::EmpireWindowToggleExpandPlanetGalaxyTutorialState(bool expanded)
    : GalaxyTutorialState(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EMPIREWINDOWEXPANDPLANET"), expanded(expanded)
{}

void EmpireWindowToggleExpandPlanetGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    TutorialPresentation& presentation = update.presentation;
    Entity* planet = FindFirstOwnedPlanet(update.galaxy, update.localPlayer);
    const std::optional<Rectangle> entry = planet ? presentation.FindEmpireWindowEntry(*planet) : std::nullopt;
    if (entry)
        presentation.SetHighlightAreas({&*entry, 1});
    else
        presentation.SetHighlightAreas({});
    // Without an owned planet the step waits, whichever state was asked for. With expanded false,
    // an entry whose children are hidden finishes it.
    isDone = planet && presentation.AreEmpireWindowChildrenVisible(*planet) == expanded;
}

} // namespace Velk
