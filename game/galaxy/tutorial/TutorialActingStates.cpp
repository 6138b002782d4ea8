/*
 * Carries out the tutorial steps that change the game, the settings or the display instead of
 * waiting for the player. Most derive their work from Act, which the shared Update calls once
 * before marking the step done; the capital ship steps stay undone until a fitting ship exists.
 * Targets are found by scenario name, or by definition and owner in the galaxy's list order, so
 * the first match wins. A step whose target is missing usually does nothing, and effects on the
 * window, camera or selection go through the presentation.
 */
#include "engine/foundation/errors/Errors.h"
#include "engine/services/Settings.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/galaxy/tutorial/TutorialPresentation.h"
#include "game/galaxy/tutorial/TutorialStates.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/ResourceChangeContext.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IDamage.h"
#include "game/units/debris/IDebris.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IExperience.h"

namespace Velk
{
namespace
{

/// The player's first entity of the definition at the planet, or null.
Entity* FindFirstAtPlanet(Entity& planet, int playerIndex, const EntityDefName& definition)
{
    // Candidates come with the planet last, so the planet is returned just when no entity at it
    // matches. An unset definition matches nothing here.
    for (Entity* entity : CollectCandidates(planet, playerIndex))
        if (MatchesDefinition(*entity, definition, false))
            return entity;
    return nullptr;
}

/// The first candidate of the definition over the planets of the planet definition (any for none).
Entity* FindFirstCandidate(const Galaxy& galaxy, int playerIndex, const EntityDefName& planetDefName,
                           const EntityDefName& childDefName)
{
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
    {
        // An unset planet definition accepts every planet, whereas an unset child definition finds
        // nothing.
        if (!MatchesDefinition(*planet, planetDefName, true))
            continue;
        if (Entity* found = FindFirstAtPlanet(*planet, playerIndex, childDefName))
            return found;
    }
    return nullptr;
}

/// The scenario planet, reported when the scenario lacks it.
void ReportMissingPlanet(const GalaxyTutorial& tutorial, StringView planetName)
{
    // Called from the constructors, so a missing name is reported when the script is built rather
    // than when the step runs. It is a warning and no more: the step stays in the script, and its
    // Act passes over the missing planet.
    if (!tutorial.FindScenarioEntity(planetName))
        ReportWarning("Galaxy Tutorial Scenario has no entity with the name: %s\n", planetName);
}

} // namespace

void ActingGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    Act(update);
    // Set whether or not Act found anything to change, so a missing target cannot stall the
    // script.
    isDone = true;
}

void ChangeEnableDamageTutorialState::Act(const GalaxyTutorialUpdate& /*update*/)
{
    // The switch is stated the other way round: enable true gives damageDisabled false. It belongs
    // to the shared debug switches, not to the step, so it keeps its value after the step is done
    // until something sets it again.
    DebugSwitches::Get().damageDisabled = !enable;
}

void ChangeEnableNoSlotRestrictionsState::Act(const GalaxyTutorialUpdate& /*update*/)
{
    DebugSwitches::Get().noSlotRestrictions = enable;
}

void ForceSettingBoolTutorialState::Act(const GalaxyTutorialUpdate& /*update*/)
{
    // Always writes false; the step has no choice of value here.
    Settings::Get().SetBool(SettingKey::IsAutoPlaceModuleActive, false);
}

void EnableHyperspaceNodeTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    Entity* planet = update.tutorial.FindScenarioEntity(planetName);
    // Building the script made every body unavailable for jumps; this opens a single one again.
    if (IOrbitBody* body = planet ? planet->GetIOrbitBody() : nullptr)
        body->SetAvailableHyperspaceNode(true);
}

ForceKillAllEntitiesTutorialState::ForceKillAllEntitiesTutorialState(const GalaxyTutorial& tutorial,
                                                                     StringView planetName)
    : planetName(planetName)
{
    ReportMissingPlanet(tutorial, planetName);
}

void ForceKillAllEntitiesTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    Entity* planet = update.tutorial.FindScenarioEntity(planetName);
    const IParent* parent = planet ? planet->GetIParent() : nullptr;
    // Covers both a scenario without the planet and a planet without a parent part.
    if (!parent)
        return;
    // A kill may detach the entity from its parent: the walk goes over a copy.
    const EntityList children = parent->GetChildren();
    for (Entity* child : children)
        if (IDamage* damage = child->GetIDamage())
            damage->Kill();
}

InstantBuildFrigateTutorialState::InstantBuildFrigateTutorialState(const GalaxyTutorial& tutorial,
                                                                   StringView planetName, int playerIndex,
                                                                   const EntityDefName& frigateDefName)
    : planetName(planetName), playerIndex(playerIndex), frigateDefName(frigateDefName)
{
    ReportMissingPlanet(tutorial, planetName);
}

InstantBuildFrigateTutorialState::InstantBuildFrigateTutorialState(const EntityDefName& nearEntityDefName,
                                                                   int playerIndex, const EntityDefName& frigateDefName)
    : nearEntityDefName(nearEntityDefName), playerIndex(playerIndex), frigateDefName(frigateDefName)
{}

void InstantBuildFrigateTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    // A set definition selects the build next to entities, which can spawn many ships; otherwise
    // one ship is built at the named planet.
    if (nearEntityDefName.IsSet())
        BuildNearEntities(update);
    else
        BuildAtPlanet(update);
    // The spawned ships enter the galaxy's lists here rather than later, so that the steps that
    // follow can find them by definition and owner.
    update.galaxy.FlushAddedEntities();
}

void InstantBuildFrigateTutorialState::BuildAtPlanet(const GalaxyTutorialUpdate& update) const
{
    if (Entity* planet = update.tutorial.FindScenarioEntity(planetName))
        PlanetCapitalShipManagement::SpawnShip(frigateDefName, playerIndex, *planet,
                                               PlanetModuleRoleType::FrigateFactory, nullptr);
}

void InstantBuildFrigateTutorialState::BuildNearEntities(const GalaxyTutorialUpdate& update) const
{
    // The spawned ships join the lists at the flush, so the walk sees only the entities from before.
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        const IOrbitBody* body = planet->GetIOrbitBody();
        const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(playerIndex) : nullptr;
        if (!info)
            continue;
        // A copy, so that the walk does not depend on what a spawn does to the planet's own list.
        const EntityList entities = info->ownedChildren;
        for (Entity* entity : entities)
        {
            const IChild* child = entity->GetIChild();
            Entity* at = child ? child->GetPlanet() : nullptr;
            // One ship is spawned for each matching entity: three matches at two planets give
            // three ships. An entity without a child part, or without a planet, is passed over.
            // The matching entity is handed on as the last argument, where the build at a planet
            // passes null.
            if (at && MatchesDefinition(*entity, nearEntityDefName, false))
                PlanetCapitalShipManagement::SpawnShip(frigateDefName, playerIndex, *at,
                                                       PlanetModuleRoleType::FrigateFactory, entity);
        }
    }
}

void ForceQueueFrigateGalaxyTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        // The first matching planet in list order takes the request, and no other does. Its owner
        // is not looked at, so the planet definition alone decides the choice.
        if (!MatchesDefinition(*planet, planetDefName, true))
            continue;
        planet->GetIPlanet()->GetShipManagement().AddFrigateRequest(frigateDefName);
        return;
    }
}

void GiveResourcesTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    // If the player does not exist, nothing is given, yet the step still counts as done.
    Entity* player = update.galaxy.GetPlayerSystem().FindPlayer(playerIndex);
    if (!player)
        return;
    PlayerEconomy& economy = player->GetIPlayer()->GetEconomy();
    economy.AddResource(ResourceType::Credits, credits, ResourceChangeContext::GainedFromTutorial);
    economy.AddResource(ResourceType::Metal, metal, ResourceChangeContext::GainedFromTutorial);
    economy.AddResource(ResourceType::Crystal, crystal, ResourceChangeContext::GainedFromTutorial);
}

void ForceDoAllResearchUpToTier::Act(const GalaxyTutorialUpdate& update)
{
    // Works on the local player, unlike the neighbouring steps, which carry a player index of
    // their own.
    Entity* player = update.galaxy.GetPlayerSystem().FindPlayer(update.localPlayer);
    if (!player)
        return;
    PlayerResearch& research = player->GetIPlayer()->GetResearch();
    for (Entity* subject : research.GetSubjects())
    {
        IResearchSubject& part = *subject->GetIResearchSubject();
        const IResearchSubjectDefinition& definition = part.GetDefinition();
        // The tier is inclusive: with tier 2, subjects of tiers 0, 1 and 2 are completed and one
        // of tier 3 is left. Artifact subjects are left out whatever their tier.
        if (definition.researchField != ResearchField::Artifact && definition.tier <= tier)
            part.CompleteAllLevels();
    }
    // What the levels give takes effect as when research completes; the labs decide which tiers work.
    research.RefreshFieldInfos();
    research.RecalculateModifiers(true);
    research.RecalculateModifiers(false);
    research.RefreshResearchAvailability();
}

// Unlike the acting steps, this one looks again on every update until the player has a ship of the
// definition. It then acts on the first such ship and is done, so the script waits here if the
// ship is still to be built.
void CapitalShipGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    for (Entity* ship : update.galaxy.GetEntities(EntityType::CapitalShip))
    {
        if (GetOwnerPlayerIndex(ship) != playerIndex || !MatchesDefinition(*ship, shipDefName, false))
            continue;
        Act(*ship);
        isDone = true;
        return;
    }
}

void GiveExperienceTutorialState::Act(Entity& ship)
{
    // A ship without an experience part gains nothing, but the step is still done, because the
    // caller sets isDone after Act.
    if (IExperience* experience = ship.GetIExperience())
        experience->AddExperience(amount);
}

void ForceUpgradeAbilityTutorialState::Act(Entity& ship)
{
    const IAbilityContainer* abilities = ship.GetIAbilityContainer();
    // A missing ability container is given -1, so that it is treated like an ability that was not
    // found.
    const int slot = abilities ? abilities->FindAbilityIndex(abilityDefName) : -1;
    // A ship without the ability keeps its point.
    if (slot >= 0)
        ship.GetICapitalShip()->SpendAbilityPoint(slot);
}

void ForceSetAutocastAbilityTutorialState::Act(Entity& ship)
{
    const IAbilityContainer* abilities = ship.GetIAbilityContainer();
    const int slot = abilities ? abilities->FindAbilityIndex(abilityDefName) : -1;
    // The slot is tested before abilities is used. A slot of 0 or more implies that the container
    // exists, so the pointer cannot be null there.
    if (IAbility* ability = slot >= 0 ? abilities->FindAbilityPart(slot) : nullptr)
        ability->SetAutoCastEnabled(autocast);
}

void GiveEnoughExperienceToReachLevelState::Act(const GalaxyTutorialUpdate& update)
{
    for (Entity* ship : update.galaxy.GetEntities(EntityType::CapitalShip))
    {
        ICapitalShip* capitalShip = ship->GetICapitalShip();
        // Ships already at the level are skipped, not counted as the match. With level 3 and
        // fitting ships at levels 4, 2 and 1, the first is passed over, the second is raised and
        // the third stays at 1.
        if (!capitalShip || GetOwnerPlayerIndex(ship) != playerIndex || !MatchesDefinition(*ship, shipDefName, false) ||
            capitalShip->GetExperienceLevel() >= level)
            continue;
        capitalShip->RaiseToLevel(level);
        return;
    }
}

void ForceFocusOnPlanetChildGalaxyTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    // When nothing is found the camera is left alone, which differs from the case below of an
    // entity that is found but may not be shown.
    Entity* found = FindFirstCandidate(update.galaxy, playerIndex, planetDefName, childDefName);
    if (!found)
        return;
    // Having either part is enough: debris qualifies even without a user interface part.
    const bool isShown = found->GetIUserInterface() || found->GetIDebris();
    // The local player's own entities count as seen whatever the sensors say. The test for 0 or
    // more keeps a game without a local player (-1) from claiming unowned entities, whose owner
    // index is also -1.
    const bool isSeen = update.galaxy.GetSensorSystem().IsEntityVisible(*found) ||
                        (update.localPlayer >= 0 && GetOwnerPlayerIndex(found) == update.localPlayer);
    // The distance is applied even when the entity is withheld; the presentation then gets null in
    // its place, so the step does not give away something hidden.
    update.presentation.PlaceCamera(isShown && isSeen ? found : nullptr, distance);
}

void ForceSelectEntityIfNecessaryTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    TutorialPresentation& presentation = update.presentation;
    const EntityList selected = presentation.GetSelectedEntities();
    const bool hasSubSelected = presentation.GetSubSelectedEntity() != nullptr;
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        if (!MatchesDefinition(*planet, planetDefName, true))
            continue;
        for (Entity* candidate : CollectCandidates(*planet, playerIndex))
        {
            if (!MatchesDefinition(*candidate, childDefName, false))
                continue;
            // The selection stays as it is when every match is already in it. Without a
            // sub-selected entity, even a selected match is selected afresh.
            if (hasSubSelected && selected.Contains(candidate))
                continue;
            presentation.ReplaceSelection(*candidate);
            return;
        }
    }
}

void ForceClearSelectionTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    update.presentation.ClearSelection();
}

void ForcePingEntityTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        if (!MatchesDefinition(*planet, planetDefName, true))
            continue;
        // No player has no entities of its own there: only an unowned planet itself is a candidate.
        EntityList candidates;
        // With playerIndex -1, the second branch takes the planet alone, and then just if its
        // owner index is -1 too.
        if (playerIndex >= 0)
            candidates = CollectCandidates(*planet, playerIndex);
        else if (GetOwnerPlayerIndex(planet) == playerIndex)
            candidates.PushBack(planet);
        for (Entity* candidate : candidates)
        {
            if (!MatchesDefinition(*candidate, childDefName, false))
                continue;
            if (IPing* ping = candidate->GetIPing())
                ping->Ping(nullptr, false);
            // Leaves the inner loop alone, so each matching planet can ping one entity. The first
            // match ends the search there even if it has no ping part.
            break;
        }
    }
}

ForceExitGravityWellTutorialState::ForceExitGravityWellTutorialState(const GalaxyTutorial& tutorial,
                                                                     const EntityDefName& shipDefName,
                                                                     StringView planetName)
    : shipDefName(shipDefName), planetName(planetName)
{
    ReportMissingPlanet(tutorial, planetName);
}

void ForceExitGravityWellTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    // Without a target there is no edge to face: the ships stay where they are.
    Entity* target = update.tutorial.FindScenarioEntity(planetName);
    if (!target)
        return;
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        Entity* ship = FindFirstAtPlanet(*planet, playerIndex, shipDefName);
        ISpatialModification* placement = ship ? ship->GetISpatialModification() : nullptr;
        // At the target itself there is no direction to take, so a ship already there is not
        // moved.
        if (!placement || planet == target)
            continue;
        // The unit vector is scaled by the radius of the move area and added to the planet's
        // center. With (0.6, 0, 0.8) and a radius of 1000, the ship is put at the center plus
        // (600, 0, 800). It is placed directly, without an order, and at most one ship per planet
        // is moved.
        const Vector3 toTarget = GetVectorBetweenEntities(*planet, *target).GetNormalized();
        const float radius = planet->GetIOrbitBody()->GetDefinition().moveAreaRadius;
        const GalaxyPosition& center = planet->GetISpatial()->GetBasis().position;
        placement->GetModifiableBasis().SetPosition(center.Add(toTarget * radius));
    }
}

void ForceHyperspaceToTargetTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    Entity* target = update.tutorial.FindScenarioEntity(planetName);
    if (!target)
        return;
    for (Entity* planet : update.galaxy.GetEntities(EntityType::Planet))
    {
        Entity* ship = FindFirstAtPlanet(*planet, playerIndex, shipDefName);
        IOrder* orders = ship ? ship->GetIOrder() : nullptr;
        const IMove* move = ship ? ship->GetIMove() : nullptr;
        // The ship's arrival radius for the target serves as the order's tolerance, and replace
        // puts the order in place of those the ship holds. At most one ship per planet gets it,
        // and a ship already at the target is not left out.
        if (orders && move)
            orders->PushMoveToleranceOrder(target, move->GetArrivalRadius(target), IOrder::replace);
    }
}

void DoPingAtEndOfPhaseLaneTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    Entity* a = update.tutorial.FindScenarioEntity(planetNameA);
    Entity* b = update.tutorial.FindScenarioEntity(planetNameB);
    if (!a || !b)
        return;
    const IOrbitBody& body = *a->GetIOrbitBody();
    Entity* lane = body.GetConnectionTo(*b);
    // A connection alone is not enough: it must also be among A's phase lanes, or nothing is
    // marked.
    if (!lane || !body.GetPhaseLaneConnections().Contains(lane))
        return;
    // The projection comes before the normalizing, so the direction has full length within A's
    // plane. For a vector with 5 in the plane and 12 across it, the other order would leave a
    // length of 5/13, and the point would fall well short of the radius.
    const Vector3 along = ProjectOntoOrbitBodyPlane(*a, GetVectorBetweenEntities(*a, *b)).GetNormalized();
    // The exit radius is taken for A's owner, not for the local player.
    const float radius = GetPlayerHyperspaceExitRadius(*a, GetOwnerPlayerIndex(a));
    // The mark is A's own rally point, so it replaces the one the planet had and stays after the
    // step is done.
    a->GetIPlanet()->SetRallyPoint(a, along * radius);
}

void ForceOpenResearchScreenTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    update.presentation.OpenResearchScreen(fieldTab);
}

void ForceCloseResearchWindowTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    update.presentation.CloseResearchScreen();
}

void ForceActionGridTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    update.presentation.SetActionGridPage(page);
}

void ForceExpandEmpireWindowPlanetGalaxyTutorialState::Act(const GalaxyTutorialUpdate& update)
{
    // If the local player owns no planet, the window is left as it is.
    if (Entity* planet = FindFirstOwnedPlanet(update.galaxy, update.localPlayer))
        update.presentation.SetEmpireWindowChildrenVisible(*planet, true);
}

} // namespace Velk
