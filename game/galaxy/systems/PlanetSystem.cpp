/*
 * Advances the planets, then works out afresh two things that reach across phase lanes: the flow
 * of culture and the players who detect hyperspace travel at each planet. Both clear their results
 * everywhere before adding to them, because one planet writes to lanes and neighbours that others
 * write to as well. The remaining functions make planets drop their references to entities that
 * leave, singly, in a wave or all at once.
 */
#include "game/galaxy/systems/PlanetSystem.h"

#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/ISpatial.h"
#include "game/entity/LeavingEntities.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IScuttle.h"

#include <algorithm>

namespace Velk
{
namespace
{

// Keeps an owner from being listed twice at a planet, which would otherwise happen when it has
// both detection modifiers or owns several neighbouring planets.
void AddOnce(EntityList& list, Entity& entity)
{
    if (!list.Contains(&entity))
        list.PushBack(&entity);
}

} // namespace

const PlayerRelations& PlanetSystem::GetPlayers() const
{
    return galaxy.GetPlayerSystem();
}

void PlanetSystem::Update(float dt)
{
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
    {
        if (IPlanet* part = planet->GetIPlanet())
            part->Update(dt, GetPlayers(), *notices);
        if (IScuttle* scuttle = planet->GetIScuttle())
            scuttle->Update();
    }
    UpdateCulture(dt);
    UpdateHyperspaceDetection();
}

void PlanetSystem::CollectParts()
{
    // The pointers of the last pass may be stale by now, so both lists are good only within the
    // culture pass that collected them.
    lanes.clear();
    planets.clear();
    for (Entity* entity : galaxy.GetEntities(EntityType::PlanetConnection))
        if (IPlanetConnection* lane = entity->GetIPlanetConnection())
            lanes.push_back(lane);
    for (Entity* entity : galaxy.GetEntities(EntityType::Planet))
        if (IPlanet* planet = entity->GetIPlanet())
            planets.push_back(planet);
}

// The loops must stay separate. A lane gathers rates from both its ends and from planets further
// off, so it may be updated only after every planet has spread its culture, and the penalties come
// after all full connections are set.
void PlanetSystem::UpdateCulture(float dt)
{
    CollectParts();
    for (IPlanetConnection* lane : lanes)
        lane->ResetCultureRates();
    for (IPlanet* planet : planets)
        planet->GetModules().ClearFullCultureConnections();

    for (IPlanet* planet : planets)
    {
        const PlanetModules& modules = planet->GetModules();
        // Only the player with the highest rate spreads culture from a planet. The visited list is
        // new for each source, so several planets can add to the same lane.
        const int player = modules.GetHighestCultureRatePlayerIndex();
        EntityList visited;
        SpreadCulture(planet->GetEntity(), player, modules.GetCultureRatesPerConnection()[player], visited);
    }

    const CultureSpeed speed = galaxy.GetSetup().gameOptions.cultureSpeed;
    for (IPlanetConnection* part : lanes)
    {
        IPlanetConnection& lane = *part;
        // A wormhole skips only the update: it still takes in rates, and a dominant player on it
        // still counts for the planets at its ends.
        if (!lane.IsWormhole())
            lane.UpdateCulture(dt, speed);

        const int dominant = lane.GetDominantCulturePlayer();
        if (dominant == -1)
            continue;
        for (Entity* end : {lane.GetEndPointA(), lane.GetEndPointB()})
            if (IPlanet* planet = end ? end->GetIPlanet() : nullptr)
                planet->GetModules().SetFullCultureConnection(dominant);
    }

    for (IPlanet* planet : planets)
        planet->GetModules().UpdateEnemyCultureBuildRatePenalty(GetPlayers());
}

// Walks the lanes depth first and adds what enters each one to the side facing `body`. Marking a
// body on entry ends loops in the lane network and lets one source spread from it only once. The
// lane that the culture came by is not left out: it receives a rate from the far side too, and
// only the step back into the visited body is cut off.
void PlanetSystem::SpreadCulture(Entity& body, int playerIndex, float amount, EntityList& visited)
{
    if (visited.Contains(&body))
        return;
    visited.PushBack(&body);

    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!orbitBody)
        return;
    const PlanetData& constants = GameplayConstantsSystem::Get().planetData;
    for (Entity* entity : orbitBody->GetPhaseLaneConnections())
    {
        IPlanetConnection& lane = *entity->GetIPlanetConnection();
        Entity* other = lane.GetOtherEndPoint(body);
        const IOrbitBody* otherBody = other ? other->GetIOrbitBody() : nullptr;
        if (!otherBody)
            continue;

        const float resistance = otherBody->GetCultureResistance(playerIndex, amount, GetPlayers());
        // Resistance above the amount gives zero and not a negative rate: 1.0 against 1.5 adds
        // nothing to the lane.
        const float entering = std::max(0.0f, float(double(amount) - resistance));
        IPlanetConnection::PlayerCultureInfo& side = (*lane.GetCultureInfoFrom(body))[playerIndex];
        side.cultureRate = float(double(side.cultureRate) + entering);

        // The lane has its rate by now, but culture travels beyond it only for the player who
        // dominates it. The spread runs before this pass updates the lanes, so it sees the
        // dominance from before that update.
        if (lane.GetDominantCulturePlayer() != playerIndex)
            continue;
        const double decay =
            GetPlayers().GetResearchFloatModifier(playerIndex, ResearchFloatModifierType::CultureSpreadDecayAdjustment);
        // The modifier closes part of the gap between the base share and 1: a base of 0.5 and a
        // modifier of 0.4 give 0.5 + 0.5 * 0.4 = 0.7. The cap keeps a body from passing on more
        // than entered.
        const double share =
            std::min(1.0, double(constants.culturePropagationPerc) + (1.0 - constants.culturePropagationPerc) * decay);
        // The lane of arrival does not count as a branch. With three lanes, a share of 0.7 and 2.0
        // entering, each branch gets 0.7 * 2.0 / 2 = 0.7. A dead end would give 0, which the lower
        // bound of 1 keeps out of the division.
        const int branches = std::max(1, otherBody->GetPhaseLaneConnections().GetCount() - 1);
        const float passedOn = float(share * entering / branches);
        if (constants.minPropagatedCultureRate <= passedOn)
            SpreadCulture(*other, playerIndex, passedOn, visited);
    }
}

void PlanetSystem::UpdateHyperspaceDetection()
{
    const EntityList& planets = galaxy.GetEntities(EntityType::Planet);
    // Cleared in a loop of its own, since the next one also writes to neighbours and clearing
    // there would wipe entries just made. The local `planets` holds entities and hides the member
    // of that name, which holds parts.
    for (Entity* planet : planets)
        if (IBuffContainer* buffs = planet->GetIBuffContainer())
            buffs->GetProxyHyperspaceDetectorPlayers().Clear();

    for (Entity* planet : planets)
    {
        Entity* owner = GetOwnerPlayer(planet);
        IBuffContainer* buffs = planet->GetIBuffContainer();
        if (!owner || !buffs)
            continue;
        const int ownerIndex = GetOwnerPlayerIndex(planet);
        const PlayerRelations& players = GetPlayers();
        if (players.GetResearchBoolModifier(ownerIndex, ResearchBoolModifierType::HyperspaceDetectionOneJump))
            AddOnce(buffs->GetProxyHyperspaceDetectorPlayers(), *owner);
        if (!players.GetResearchBoolModifier(ownerIndex, ResearchBoolModifierType::HyperspaceDetectionTwoJumps))
            continue;
        // The two-jump modifier covers the planet itself even without the one-jump modifier, and
        // then the bodies one lane away, whoever owns them.
        AddOnce(buffs->GetProxyHyperspaceDetectorPlayers(), *owner);
        const IOrbitBody* body = planet->GetIOrbitBody();
        if (!body)
            continue;
        for (Entity* lane : body->GetPhaseLaneConnections())
        {
            Entity* neighbour = lane->GetIPlanetConnection()->GetOtherEndPoint(*planet);
            if (IBuffContainer* neighbourBuffs = neighbour ? neighbour->GetIBuffContainer() : nullptr)
                AddOnce(neighbourBuffs->GetProxyHyperspaceDetectorPlayers(), *owner);
        }
    }
}

void PlanetSystem::ForgetLeavingEntities(const LeavingEntities& leaving)
{
    // A planet that leaves is no longer listed when it forgets.
    const auto references = [](Entity& planet, auto reference) {
        const IPlanet* part = planet.GetIPlanet();
        if (!part)
            return;
        // Names what a planet refers to for the sweep, so a new kind of reference belongs here as
        // well as in ClearEntityReference.
        reference(part->GetRallyTarget());
        for (Entity* constructor : part->GetModules().GetModuleConstructors())
            reference(constructor);
        for (Entity* vehicle : part->GetIncomingEntryVehicles())
            reference(vehicle);
        for (Entity* asteroid : part->GetResources().GetResourceAsteroids())
        {
            reference(asteroid);
            reference(asteroid->GetIResourceAsteroid()->GetExtractor());
        }
    };
    // The same condition as in OnEntityRemoved, so that leaving in a wave and leaving alone have
    // the same effect.
    const auto isSpatial = [](Entity& entity) { return entity.GetISpatial() != nullptr; };
    leaving.SweepHolders(galaxy.GetEntities(EntityType::Planet), false, references, isSpatial,
                         [](Entity& planet, Entity& entity) { planet.GetIPlanet()->ClearEntityReference(entity); });
}

void PlanetSystem::LetGoOfAllEntities()
{
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
        if (IPlanet* part = planet->GetIPlanet())
            part->LetGoOfAllEntities();
}

void PlanetSystem::OnEntityRemoved(Entity& entity)
{
    if (!entity.GetISpatial())
        return;
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
        if (IPlanet* part = planet->GetIPlanet())
            part->ClearEntityReference(entity);
}

} // namespace Velk
