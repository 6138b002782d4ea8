/*
 * Runs a planet's life as a colony: it is claimed, grows, builds and heals, is bombed or worn down
 * by hostile culture, and falls back to having no owner. Update drives this each tick, while
 * bombing, rally points and ship dispatch come in from outside between ticks. Ownership itself
 * lives in the entity's IPlayerOwned; the code here asks it to change hands, and OnOwnerChanged
 * then brings modules, upgrades, artifacts, health and the players' knowledge into line. Bombing
 * lowers health but leaves the loss of the planet to the next Update. An owner index of -1 means
 * that nobody holds the planet, and much of the code branches on it.
 */
#include "game/planets/IPlanet.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/records/TauntKind.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IShield.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/ships/ShipNotices.h"

#include <algorithm>
#include <optional>

namespace Velk
{
namespace
{

/// Why an owner loses a planet, as IPlayerOwned hears it.
constexpr int lostToDestruction = 0;
// The one reason that TellOfOwnerChange tells apart: it gives the old owner the culture notice,
// and any other value gives the plain notice of loss.
constexpr int lostToCulture = 1;

constexpr const char16_t* recentlyColonizedBuff = u"BuffRecentlyColonized";

/// A planet's allegiance: its base share and the culture's share above it, and research's over both, each at most a
/// whole; it falls to 0 and a step below as the planet is lost.
constexpr ValueBounds allegianceBounds = {.least = -1.0, .most = 3.0};
/// A change of allegiance a second that would cross all of its bounds in one tick is none that a pass gives.
constexpr ValueBounds allegianceRateBounds =
    UpToMagnitude((allegianceBounds.most - allegianceBounds.least) * GameClock::ticksPerSecond);

// The display count is this many at this population.
constexpr float populationDisplayCountAtFullScale = 20.0f;
constexpr float populationAtFullDisplayScale = 350.0f;

} // namespace

IPlanet::IPlanet(Entity& owner, const IPlanetDefinition& definition)
    : owner(owner), definition(definition), shipManagement(owner), planetAI(owner), ruin(owner), resources(owner),
      modules(owner), bonuses(owner), artifacts(owner), planetUpgrade(owner, definition.planetUpgradeDef)
{
    // Both timers run from construction, so their elapsed time means nothing by itself.
    // hasBeenBombed and colonizingPlayerIndex say whether it counts, and are tested along with it.
    hasBeenBombedTimer.Start();
    beingColonizedTimer.Start();
}

// Read afresh from IPlayerOwned at each call, so a change of owner in the middle of a method shows
// in its next call. An entity without that part counts as unowned.
int IPlanet::GetOwnerIndex() const
{
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// The order matters: a colonization that falls due is settled first, so that the new owner's
// planet takes part in the same tick, and culture may take the planet away before anything is
// produced for its owner.
void IPlanet::Update(float dt, const PlayerRelations& players, PlanetNotices& notices)
{
    // The wait must be exceeded, not just reached. OnColonized sets colonizingPlayerIndex back to
    // -1, which keeps this from firing again on the next tick.
    if (colonizingPlayerIndex != -1 && std::max(0.0f, beingColonizedTimer.GetElapsedTime()) > timeUntilColonized)
        OnColonized(true);

    if (GetOwnerIndex() != -1)
    {
        UpdateAllegiance(dt, players);
        UpdateCultureLoss(dt, notices);
    }
    // Asked a second time because UpdateCultureLoss may just have left the planet without an
    // owner; population, construction and healing must not run for nobody.
    if (GetOwnerIndex() != -1)
    {
        // Health that bombing brought to 0 is acted on here. An unowned planet also rests at 0
        // health, but the owner test above keeps it from being destroyed over and over.
        if (health > 0.0f)
        {
            resources.UpdatePopulation(dt);
            shipManagement.UpdateConstruction(dt, true, PlanetModuleRoleType::CapitalShipFactory,
                                              GameEventType::PlayerCapitalShipCreated,
                                              u"IDS_GAMEMESSAGE_PLAYERCAPITALSHIPCREATED", notices);
            shipManagement.UpdateConstruction(dt, false, PlanetModuleRoleType::FrigateFactory,
                                              GameEventType::PlayerFrigateCreated,
                                              u"IDS_GAMEMESSAGE_PLAYERFRIGATECREATED", notices);
            planetUpgrade.Update(dt, notices);
            ruin.Update(dt);
            // The sum is made in double and then held to the maximum, which also pulls health down
            // when the maximum has dropped below it. With health 995, a rate of 10 and a dt of 1,
            // a planet with a maximum of 1000 ends at 1000.
            health = std::min(float(double(health) + double(GetHealthRegenRate(players)) * dt), GetMaxHealth());
        }
        else
            OnDestroyed();
    }

    // Outside the owner tests, so these four steps run for unowned planets too, and see the owner
    // as it stands after any loss in this tick.
    modules.RecomputeCultureRates(players);
    modules.UpdateResourceFocus();
    modules.UpdateModuleConstructorSpawn();
    modules.UpdateModuleConstruction(dt);
}

// Works from lastBomberPlayerIndex, which ApplyBombingDamage recorded. The owner is dereferenced
// without a test, since Update comes here only when GetOwnerIndex found an owner.
void IPlanet::OnDestroyed()
{
    // The bounty on the owner goes to the last bomber before the planet leaves the owner, whom a tutorial hears of.
    Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy)
    {
        galaxy->GetTutorialEvents().RaiseEvent(GalaxyTutorialEventKind::PlanetHealthGone, GetOwnerIndex());
        galaxy->GetCombatPlayers().CollectBounty(lastBomberPlayerIndex, owner);
    }
    owner.GetIPlayerOwned()->SetPlayerIndex(-1, lostToDestruction);
    if (Entity* bomber = galaxy ? galaxy->GetPlayerSystem().FindPlayer(lastBomberPlayerIndex) : nullptr)
        bomber->GetIPlayer()->GetStats().GetMiscStats().Add(PlayerMiscStat::PlanetsDestroyed, 1.0f);
}

// A later claim replaces an earlier one that is still running, player and waiting time alike.
// Nothing changes hands until Update sees the time pass.
void IPlanet::StartColonizing(int playerIndex, float seconds)
{
    beingColonizedTimer.Start();
    timeUntilColonized = seconds;
    colonizingPlayerIndex = playerIndex;
}

// The checks run in order of precedence and the first that applies is the answer, so a planet that
// is both owned and in need of research reports AlreadyOwned. With asSeen the answer is built from
// what the player knows, so that it gives away nothing that the player has not found out.
CanColonizeStatus IPlanet::GetCanColonizeStatus(int playerIndex, bool asSeen) const
{
    using enum CanColonizeStatus;
    int ownerIndex = GetOwnerIndex();
    bool explored = true;
    bool detected = true;
    const Galaxy* galaxy = owner.GetGalaxy();
    const IOrbitBody* body = owner.GetIOrbitBody();
    // The true owner gives way to the last one that the player detected. For a planet neither
    // explored nor detected, with no known owner, every check but the debuff is passed over, and
    // the answer can be CanColonize although another player holds it.
    if (asSeen)
    {
        const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(playerIndex) : nullptr;
        explored = info && info->isExplored;
        detected = galaxy && galaxy->GetCombatPlayers().IsEntityDetected(playerIndex, owner);
        ownerIndex = info ? info->lastDetectedPlayerOwnerIndex : -1;
    }

    if (explored && !definition.isColonizable)
        return NotColonizable;
    if (ownerIndex != -1)
        return AlreadyOwned;
    if (explored && !HasColonizeResearch(playerIndex))
        return NeedPrerequisiteResearch;
    if (detected)
    {
        constexpr float takeOverCulture = -0.5f;
        // The comparison is strict: an average of -0.5 still lets the player colonize, -0.6 does
        // not. A body without phase lanes averages 0 and passes.
        if (body && galaxy && body->GetAverageCulturePerc(playerIndex, galaxy->GetPlayerSystem()) < takeOverCulture)
            return HasTakeOverCulture;
        // Holds for whoever has the claim, the asking player included.
        if (colonizingPlayerIndex != -1)
            return AlreadyBeingColonized;
    }
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    if (buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::CannotBeColonized))
        return HasDebuff;
    return CanColonize;
}

// True when there is nothing to ask for: the player cannot be found, or the planet's definition
// names no type for research.
bool IPlanet::HasColonizeResearch(int playerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    Entity* player = galaxy ? const_cast<Galaxy*>(galaxy)->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    return !player || definition.planetTypeForResearch == PlanetType::Invalid ||
           player->GetIPlayer()->GetResearch().IsPlanetTypeColonizable(definition.planetTypeForResearch);
}

// Gives the first subject, in the order of the player's research, that makes this planet's type
// colonizable, whether or not it has been researched. Null without a player or without such a
// subject.
Entity* IPlanet::FindColonizeResearch(Entity* player) const
{
    if (!player)
        return nullptr;
    for (Entity* subject : player->GetIPlayer()->GetResearch().GetSubjects())
    {
        const IResearchSubject* part = subject->GetIResearchSubject();
        if (!part)
            continue;
        for (const ResearchBoolModifierTable& entry : part->GetDefinition().boolModifiers)
            if (entry.modifierType == ResearchBoolModifierType::PlanetIsColonizable &&
                entry.linkedPlanetType == definition.planetTypeForResearch)
                return subject;
    }
    return nullptr;
}

// The owner must be set before anything else, because the claim is cleared right after it and the
// later steps read the new owner through GetOwnerIndex. The reason handed over has no weight here:
// it is looked at for an old owner who loses the planet.
void IPlanet::OnColonized(bool withModuleConstructor)
{
    if (IPlayerOwned* owned = owner.GetIPlayerOwned())
        owned->SetPlayerIndex(colonizingPlayerIndex, lostToDestruction);
    colonizedTimer.Start();
    colonizingPlayerIndex = -1;
    if (GetViewerOf(owner).HearsEventsOf(GetOwnerIndex()))
        RaiseNotice(GetOwnerIndex(), GameEventType::PlayerPlanetColonized, u"IDS_GAMEMESSAGE_PLAYERPLANETCOLONIZED",
                    &owner);

    Entity* player = GetOwnerPlayer(&owner);
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        buffs->ApplyBuff(EntityDefName(recentlyColonizedBuff), nullptr, player, nullptr, nullptr, 0, 0.0f, 0.0f);
    if (withModuleConstructor)
        modules.SpawnModuleConstructor();
    // Uses homePlanetDistance, which OnOwnerChanged works out for the new owner, so the change of
    // owner has to come first. Without this line the planet would keep the allegiance of its last
    // owner, perhaps 0 or less, and be lost again to culture.
    allegiance = GetBaseAllegiance(homePlanetDistance);
    Galaxy* galaxy = owner.GetGalaxy();
    if (const int ownerIndex = GetOwnerIndex(); ownerIndex != -1 && galaxy)
        artifacts.OnExplored(ownerIndex, GetHighestArtifactLevelReached(ownerIndex), false,
                             galaxy->GetPlanetSystem().GetNotices());
    if (galaxy && IsLocalPlayers())
        galaxy->GetPlanetSystem().GetNotices().PinIfAutoPinned(owner);
}

// Brings everything that depends on the owner into line after the change has been made;
// GetOwnerIndex already gives the new owner, and the old one is known from the argument alone. The
// notices go out last, when the state that they tell of is complete.
void IPlanet::OnOwnerChanged(int oldOwner, int reason)
{
    const int newOwner = GetOwnerIndex();
    // Setting the same owner again must not reset health or wipe the rally point.
    if (newOwner == oldOwner)
        return;
    lastTimePlayerOwnerChanged = float(GameClock::Get().GetGameTime());
    elevators.ReleaseBuildingMeshes();
    elevators.LoadPlanetModuleMeshes();

    modules.OnPlanetOwnerChanged(oldOwner);
    resources.OnOwnerChanged();
    shipManagement.OnOwnerChanged(oldOwner);
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
        planetUpgrade.GetPath(type).OnOwnerChanged(oldOwner);
    artifacts.OnPlanetOwnerChanged(oldOwner, newOwner, GetHighestArtifactLevelReached(newOwner));

    Entity* newPlayer = GetOwnerPlayer(&owner);
    IPlayer* player = newPlayer ? newPlayer->GetIPlayer() : nullptr;
    Entity* home = player ? player->GetHomePlanet() : nullptr;
    // The distance is measured from the new owner's home planet. With no owner or no home there is
    // no start, and the distance becomes -1.
    homePlanetDistance = CalcJumpDistance(home, newOwner, owner);
    RefreshPlayerKnowledge();

    const float colonyHealth = GameplayConstantsSystem::Get().planetData.healthOnColonize;
    // GetMaxHealth reads the upgrade stages, so the upgrade paths have to hear of the new owner
    // before this. A colony health of 500 against a maximum of 400 starts the planet at 400.
    health = newOwner == -1 ? 0.0f : std::min(colonyHealth, GetMaxHealth());
    ClearRallyPoint();
    TellOfOwnerChange(oldOwner, reason);
}

// Counts the entries of the path found under the player's restrictions. It gives -1 when there is
// no start, no galaxy or no path; GetBaseAllegiance treats that as the farthest distance.
int IPlanet::CalcJumpDistance(Entity* from, int playerIndex, Entity& to) const
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!from || !galaxy)
        return -1;
    PathQuery query;
    query.start = from;
    query.goal = &to;
    query.player = galaxy->GetPlayerSystem().FindPlayer(playerIndex);
    query.SetRestrictedByPlayer();
    EntityList path;
    return galaxy->GetPathCache().FindPath(&path, query) == PathResult::Found ? path.GetCount() : -1;
}

void IPlanet::TellOfOwnerChange(int oldOwner, int reason)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    // Several players may be listened for, and each is told from its own point of view by the
    // other overload, which relies on the galaxy having been tested here.
    galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) { TellOfOwnerChange(playerIndex, oldOwner, reason); });
}

// Gives one player at most one piece of news, the first that fits: its own loss, the loss of a
// player it is at peace with, the fall of a hostile planet, or its own gain. Taunts and the
// message of a gain are for the viewer alone, while the notices go to any player who is heard.
void IPlanet::TellOfOwnerChange(int playerIndex, int oldOwner, int reason)
{
    Galaxy& galaxy = *owner.GetGalaxy();
    const bool isViewer = galaxy.GetViewer().IsPlayer(playerIndex);
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    if (oldOwner == playerIndex)
    {
        if (reason == lostToCulture)
            RaiseNotice(playerIndex, GameEventType::PlayerPlanetLostToCulture,
                        u"IDS_GAMEMESSAGE_PLAYERPLANETLOSTTOCULTURE", &owner);
        else
            RaiseNotice(playerIndex, GameEventType::PlayerPlanetLost, u"IDS_GAMEMESSAGE_PLAYERPLANETLOST", &owner);
        return;
    }
    const bool detects = galaxy.GetCombatPlayers().IsEntityDetected(playerIndex, owner);
    if (oldOwner != -1 && players.IsAtPeaceWith(playerIndex, oldOwner) && detects)
    {
        RaiseNotice(playerIndex, GameEventType::AllyPlanetLost, u"IDS_GAMEMESSAGE_ALLYPLANETLOST", &owner);
        if (isViewer)
            SendTauntFromPlayer(galaxy, oldOwner, TauntKind::AllyPlanetLost, GetEntityName(owner));
        return;
    }
    // Full visibility stands in for detection here, but not in the test for an ally's loss above,
    // which asks for detection itself.
    const bool sees = galaxy.GetSensorSystem().IsFullVisibilityActive() || detects;
    if (oldOwner != -1 && !players.IsAtPeaceWith(playerIndex, oldOwner) && sees && lastBomberPlayerIndex == playerIndex)
    {
        RaiseNotice(playerIndex, GameEventType::HostilePlanetDestroyed, u"IDS_GAMEMESSAGE_HOSTILEPLANETDESTROYED",
                    &owner);
        if (isViewer)
            SendTauntFromPlayer(galaxy, oldOwner, TauntKind::HostilePlanetDestroyed, GetEntityName(owner));
        return;
    }
    // Reached when a free planet is taken: oldOwner is then -1, which fails both tests above. A
    // galaxy that is not running shows no message, so setting owners before play begins stays
    // quiet.
    if (isViewer && GetOwnerIndex() == playerIndex && galaxy.IsRunning())
    {
        FixedString<512> text;
        text.GetBuffer().Format(StringSystem::Get().GetString(u"IDS_NOTIFY_PLANET_ACQUIRED"), GetEntityName(owner));
        galaxy.GetPlanetSystem().GetNotices().ShowSystemMessage(text.View());
    }
}

// The string is used as a format whose one argument is the planet's name, so a string passed here
// must not expect more. The focus is handed on as it is and may be null.
void IPlanet::RaiseNotice(int playerIndex, GameEventType type, const char16_t* stringID, Entity* focus)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    FixedString<512> text;
    text.GetBuffer().Format(StringSystem::Get().GetString(stringID), GetEntityName(owner));
    galaxy->GetPlanetSystem().GetNotices().RaiseGameEvent(playerIndex, type, text.View(), focus);
}

// Keeps a change of owner from waiting for the next sensor pass. Players who do not see the planet
// keep the owner they last detected, which GetCanColonizeStatus goes by when asked what a player
// sees.
void IPlanet::RefreshPlayerKnowledge()
{
    Galaxy* galaxy = owner.GetGalaxy();
    IOrbitBody* body = owner.GetIOrbitBody();
    if (!galaxy || !body)
        return;
    // The frame of the last sensor pass, not a new one: records stamped with it count as seen in
    // that pass, and it is what the loop over all players compares with.
    const int frame = galaxy->GetSensorSystem().GetLastUpdateFrame();
    const auto refreshAsDetected = [&](Entity& viewer) {
        if (PlayerOrbitBodyInfo* info = body->GetPlayerInfo(viewer.GetIPlayer()->GetIndex()))
            info->RefreshAsDetectedIn(frame);
    };
    // The new owner and those with whom its alliance shares vision know the planet at once, even
    // when the last sensor pass did not show it to them. An unowned planet skips this part.
    if (Entity* player = GetOwnerPlayer(&owner))
    {
        refreshAsDetected(*player);
        for (Entity* ally : player->GetIPlayer()->GetAlliance().GetShareExternalVisionPlayers())
            refreshAsDetected(*ally);
    }
    // Whoever sees the planet in this frame sees its new owner; one who sees it for the first time sees it whole.
    for (Entity* player : galaxy->GetEntities(EntityType::Player))
    {
        PlayerOrbitBodyInfo* info = body->GetPlayerInfo(player->GetIPlayer()->GetIndex());
        if (!info || info->sensorSystemLastDetectedFrame != frame)
            continue;
        if (info->isExplored)
            info->RefreshOwner();
        else
            info->Refresh();
    }
}

void IPlanet::ClearRallyPoint()
{
    rallyOffset = Vector3();
    rallyTarget = nullptr;
    useRallyOffset = false;
    rallyEffect.Stop();
    rallyPlacement = GalaxyPositionOffset(CoordinateSpace::Galaxy, Vector3());
    RefreshRallyMarker();
}

// Rallies ships to an entity without an exact spot; SendShipToRallyPoint then lets them stop
// within their arrival radius. A null target amounts to ClearRallyPoint, and the tutorial hears
// nothing of it.
void IPlanet::SetRallyTarget(Entity* target)
{
    ClearRallyPoint();
    rallyTarget = target;
    // On a planet or star the marker sits where its buffs show above it.
    const IBuffContainer* buffs = target && target->GetIOrbitBody() ? target->GetIBuffContainer() : nullptr;
    const IMesh* look = target ? target->GetIMesh() : nullptr;
    const Mesh* mesh = look ? look->GetMesh() : nullptr;
    BuffEffectAttachInfo above;
    above.attachType = BuffEffectAttachType::Above;
    // A target without buffs yields -1, and an index beyond the mesh's points is refused too. In
    // both cases the marker keeps the zero offset that ClearRallyPoint has just set, and stands at
    // the target's position.
    if (const int point = buffs ? buffs->GetAttachPoint(above) : -1;
        mesh && point >= 0 && point < int(mesh->GetPoints().size()))
        rallyPlacement = GalaxyPositionOffset(CoordinateSpace::Local, mesh->GetPoints()[std::size_t(point)].position);
    RefreshRallyMarker();
    if (target)
        TellTutorialOfRallyPoint();
}

// Rallies ships to a spot given as an offset from the target along the galaxy's axes. The old
// marker has to be stopped first, because RefreshRallyMarker does nothing while one is held and
// would leave it at the old place.
void IPlanet::SetRallyPoint(Entity* target, const Vector3& offset)
{
    rallyEffect.Stop();
    rallyTarget = target;
    rallyOffset = offset;
    useRallyOffset = true;
    rallyPlacement = GalaxyPositionOffset(CoordinateSpace::Galaxy, offset);
    RefreshRallyMarker();
    TellTutorialOfRallyPoint();
}

void IPlanet::TellTutorialOfRallyPoint() const
{
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetTutorialEvents().RaiseEvent(GalaxyTutorialEventKind::RallyPointSet);
}

// Shows the marker if it should be visible and is not yet, so it can be called again without harm.
// It is shown for the local player's planets alone, and not on a target that is outside a galaxy
// or about to be removed from one.
void IPlanet::RefreshRallyMarker()
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!IsLocalPlayers() || !rallyTarget || rallyEffect.Get() || !galaxy || !rallyTarget->GetGalaxy() ||
        rallyTarget->GetGalaxy()->IsEntityPendingRemoval(*rallyTarget))
        return;
    ParticleSimulationDefinition* marker = GameplayConstantsSystem::Get().effectData.rallyPointEffect.GetDefinition();
    const EffectPlacement placement =
        EffectPlacement::Make(marker, *rallyTarget, rallyPlacement, GalaxyOrientation(), nullptr, 1);
    // The sound belongs to the marker: when no effect could be added, nothing is held and nothing
    // is heard, and a later call may try again.
    if (AttachedEffect* effect = galaxy->GetEntityEffects().AddMarkerEffect(placement))
    {
        rallyEffect.Hold(*effect);
        SoundSystem::Get().PlaySound(u"UI_COMMON_SHOWRALLY");
    }
}

// Ties the two both ways: this object points at the effect, and the effect points back so that it
// can report its end through OnEffectDestroyed. An effect held before is let go first, or it would
// go on pointing here.
void IPlanet::ReferenceToRallyEffect::Hold(AttachedEffect& newEffect)
{
    Stop();
    effect = &newEffect;
    effect->reference = this;
}

void IPlanet::ReferenceToRallyEffect::Stop()
{
    if (!effect)
        return;
    // The way back is cut before the effect is stopped, so that its end is no longer reported to
    // this object.
    effect->reference = nullptr;
    effect->StopKeptAlive();
    effect = nullptr;
}

// Without this the pointer would outlive the effect. Word of some other effect is ignored, so the
// one now held is not dropped by mistake. The cast brings both pointers to the same base type
// before they are compared.
void IPlanet::ReferenceToRallyEffect::OnEffectDestroyed(EffectWithReference& destroyed)
{
    if (effect && static_cast<EffectWithReference*>(effect) == &destroyed)
        effect = nullptr;
}

// Gives a ship its first errand toward the rally point. Ships that take no orders or cannot move
// are left alone, and the rest go to the exact offset or to within arrival distance of the target,
// leaving their formation.
void IPlanet::SendShipToRallyPoint(Entity& ship)
{
    IOrder* orders = ship.GetIOrder();
    if (!orders || !orders->CanAcceptOrders() || !CanEntityMove(ship))
        return;
    const IChild* child = ship.GetIChild();
    const Entity* shipBody = child ? child->GetOrbitBody() : nullptr;
    // A target that orbits something stands for the body that it orbits; any other target, such as
    // a planet or star, stands for itself. With no target this is null.
    const Entity* targetBody =
        rallyTarget && rallyTarget->GetIChild() ? rallyTarget->GetIChild()->GetOrbitBody() : rallyTarget;
    const IFleetMember* member = ship.GetIFleetMember();
    // A ship in a fleet is sent off only when the rally point lies at another body. For a point at
    // the ship's own body, or none at all, it stays with its fleet.
    if ((!rallyTarget || !targetBody || targetBody == shipBody) && member && member->GetFleet())
        return;

    // Module constructors and cargo ships are not sent to the rally point, and without a target
    // there is nowhere to go. Such a ship just remembers where it is, unless a formation already
    // decides its place.
    if (!rallyTarget || IsModuleConstructor(ship) || IsEntityCargoShip(&ship))
    {
        const IFormationMember* formation = ship.GetIFormationMember();
        if (!formation || !formation->GetFormation())
            orders->RememberPreAutoActionPosition();
        return;
    }
    if (useRallyOffset)
    {
        orders->PushMoveArbitraryOrder(rallyTarget, rallyOffset, IOrder::replaceAndLeaveFormation);
        return;
    }
    const IMove* move = ship.GetIMove();
    const float radius = move ? move->GetArrivalRadius(rallyTarget) : 0.0f;
    orders->PushMoveToleranceOrder(rallyTarget, radius, IOrder::replaceAndLeaveFormation);
    // The position remembered for the ship is on the line between it and the target, at the same
    // radius that the move order tolerates: a radius of 300 gives an offset 300 long. Without a
    // movement part the radius is 0 and the offset vanishes.
    const Vector3 away = GetVectorBetweenEntities(*rallyTarget, ship).GetNormalized();
    orders->SetPreAutoAction(rallyTarget, GalaxyPositionOffset(CoordinateSpace::Galaxy, away * radius));
}

void IPlanet::ResetHealthAndAllegiance()
{
    health = GetMaxHealth();
    allegiance = GetBaseAllegiance(homePlanetDistance);
}

// Draws from the shared simulation stream, which shifts every later draw made from it. A caller
// with a stream of its own passes it to the other overload.
GalaxyPositionOffset IPlanet::FindSurfaceImpactPoint(const Vector3& direction, float coneAngle, bool useShield) const
{
    return FindSurfaceImpactPoint(direction, coneAngle, useShield, RandomStreams::Get().simulation);
}

// Picks a random direction in the cone around the given one and returns the point where it leaves
// the surface, in the planet's own space, so that the point turns with the planet.
GalaxyPositionOffset IPlanet::FindSurfaceImpactPoint(const Vector3& direction, float coneAngle, bool useShield,
                                                     RandomStream& random) const
{
    const Vector3 galaxyDirection = random.GetDirectionInCone(direction.GetNormalized(), coneAngle);
    const ISpatial* spatial = owner.GetISpatial();
    // The transpose of a rotation is its inverse, so this takes the direction from galaxy space
    // into the planet's. Without a spatial part the two are taken to be the same.
    const Vector3 localDirection =
        spatial ? galaxyDirection * spatial->GetBasis().rotation.GetTranspose() : galaxyDirection;
    return GalaxyPositionOffset(CoordinateSpace::Local, localDirection * GetSurfaceDistance(localDirection, useShield));
}

// The direction must have length 1, since the ray's start and its hit are measured along it. A
// shield counts as a sphere of its bounding radius, while the planet's own mesh is hit exactly. A
// missing mesh gives 0, which puts the impact at the centre.
float IPlanet::GetSurfaceDistance(const Vector3& localDirection, bool useShield) const
{
    if (useShield)
    {
        const IShield* shield = owner.GetIShield();
        const Mesh* shieldMesh = shield ? shield->GetShieldMesh() : nullptr;
        return shieldMesh ? shieldMesh->GetData().boundingRadius : 0.0f;
    }
    const IMesh* look = owner.GetIMesh();
    const Mesh* mesh = look ? look->GetMesh() : nullptr;
    if (!mesh)
        return 0.0f;
    // From outside the mesh toward its centre, so that the first hit is the outer surface.
    const Vector3 origin = localDirection * float(2.0 * double(mesh->GetData().boundingRadius));
    // With a bounding radius of 500 the ray starts 1000 out; a hit after 520 leaves a point 480
    // from the centre. A ray that finds no triangle gives 0.
    const std::optional<MeshData::RayHit> hit = mesh->GetData().IntersectsRay(origin, -localDirection);
    return hit ? (origin - localDirection * hit->distance).GetLength() : 0.0f;
}

// The infrastructure stage supplies the base and the planet's bonuses add to it, as far as the
// artifact level stage counts them. The maximum thus moves with upgrades, which is why health is
// held to it again in Update.
float IPlanet::GetMaxHealth() const
{
    const float stageHealth =
        planetUpgrade.GetPath(PlanetUpgradePathType::Infrastructure).GetCurrentStageDef().maxHealth;
    return float(double(stageHealth) +
                 bonuses.GetBonusValue(PlanetBonusType::AdditivePlanetHealth, GetArtifactLevelStage()));
}

// A check for after a load, once the upgrades and bonuses that make up the maximum have been read
// as well. It reports and returns false but does not change health; being exactly at the maximum
// is fine.
bool IPlanet::IsHealthWithinItsMaximum() const
{
    const float maximum = GetMaxHealth();
    if (health <= maximum)
        return true;
    // Has to stay in scope while the error is reported: it ties the report to the place where
    // health was read, not to wherever reading has got to since.
    const UIDMap::PlaceOfReport place(healthPlace);
    ReportError("health is %g, more than the planet's greatest health, %g\n", health, maximum);
    return false;
}

// A fraction despite its name: 150 of 200 gives 0.75. It is not clamped, and a maximum of 0 gives
// 0 in place of a division by zero.
float IPlanet::GetHealthPerc() const
{
    const float maximum = GetMaxHealth();
    return maximum > 0.0f ? float(double(health) / maximum) : 0.0f;
}

int IPlanet::GetArtifactLevelStage() const
{
    return planetUpgrade.GetPath(PlanetUpgradePathType::ArtifactLevel).GetCurrentStage();
}

int IPlanet::GetHighestArtifactLevelReached(int playerIndex) const
{
    return planetUpgrade.GetPath(PlanetUpgradePathType::ArtifactLevel).GetHighestLevelReached(playerIndex);
}

void IPlanet::CreateDustClouds(RandomStream& random)
{
    BuildDustClouds(dustClouds, random, GetDustCloudTemplateName(), owner);
}

void IPlanet::BuildAsteroidBelt(RandomStream& random)
{
    // The qualified name is needed: inside the class the plain one would find this method and not
    // the free function.
    Velk::BuildAsteroidBelt(GetAsteroidTemplateName(), asteroidBelt, random, owner);
}

void IPlanet::InitResources(RandomStream& random)
{
    // The draw is made whatever the chance is, so planets with and without a chance of rings take
    // the same number of draws from the stream here.
    hasRings = definition.ringsChance > random.GetFloat();
    resources.SpawnAllResourceAsteroids(definition.planetResourceSetupInfo);
}

// Distances past the end of the table, and the negative one for no known path, take its last
// entry. With five entries, 2 reads entry 2, while 7 and -1 both read entry 4. The table must have
// at least one entry.
float IPlanet::GetBaseAllegiance(int homePlanetDistance)
{
    const auto& table = GameplayConstantsSystem::Get().planetData.planetBaseAllegianceAtDistance;
    const int last = int(table.size()) - 1;
    const int entry = homePlanetDistance < 0 || homePlanetDistance > last ? last : homePlanetDistance;
    return table[entry];
}

// A path cannot make more jumps than there are bodies: in a galaxy of 10, a distance of 10 passes
// and 12 is reported. The -1 for no path passes as well. The count is the caller's to supply,
// since it is not known while the planet is being read.
bool IPlanet::IsHomePlanetDistanceAPath(int orbitBodyCount) const
{
    if (homePlanetDistance <= orbitBodyCount)
        return true;
    const UIDMap::PlaceOfReport place(homePlanetDistancePlace);
    ReportError("homePlanetDistance is %d, more jumps than the galaxy's %d orbit bodies make\n", homePlanetDistance,
                orbitBodyCount);
    return false;
}

// The highest that culture can lift allegiance: a base of 0.5, a culture gain of 0.25 and research
// of 0.1 make 0.85. An owner unknown to the relations gets no research share.
float IPlanet::GetMaxAllegiance(const PlayerRelations& players) const
{
    const PlanetData& rules = GameplayConstantsSystem::Get().planetData;
    const int ownerIndex = GetOwnerIndex();
    const float base = GetBaseAllegiance(homePlanetDistance);
    if (!players.HasPlayer(ownerIndex))
        return float(double(base) + rules.allegianceGainFromCultureMax);
    return float(double(base) + rules.allegianceGainFromCultureMax +
                 players.GetResearchFloatModifier(ownerIndex, ResearchFloatModifierType::AllegianceFromCultureMaxPerc));
}

// First picks one rate of change per second from the culture and from where allegiance stands
// between base and maximum, then applies it for dt. The loss rates are constants with their own
// minus sign, so they are added like the gains.
void IPlanet::UpdateAllegiance(float dt, const PlayerRelations& players)
{
    const PlanetData& rules = GameplayConstantsSystem::Get().planetData;
    const int ownerIndex = GetOwnerIndex();

    const float base = GetBaseAllegiance(homePlanetDistance);
    const float maximum = GetMaxAllegiance(players);

    const IOrbitBody* body = owner.GetIOrbitBody();
    const float culture = body ? body->GetAverageCulturePerc(ownerIndex, players) : 0.0f;
    float cultureRate = 0.0f;
    // Culture scales the full rate in either direction: at 0.5 the gain is half the greatest one.
    // For negative culture the sign is turned, so that the product keeps the sign of the loss
    // constant.
    if (culture > 0.0f)
        cultureRate = rules.allegianceFriendlyMaxGainRate * culture;
    else if (culture < 0.0f)
        cultureRate = -culture * rules.allegianceEnemyMaxLossRate;

    const float current = allegiance;
    float rate = 0.0f;
    std::optional<float> cap;
    std::optional<float> floor;
    // Under hostile culture allegiance has no floor here and can fall through the base to 0 and
    // below, which is how a planet is lost. Above the maximum the passive loss comes on top of the
    // culture's.
    if (cultureRate < 0.0f)
        rate = current > maximum ? float(double(cultureRate) + rules.allegiancePassiveLossRate) : cultureRate;
    else if (current < base)
        rate = float(double(cultureRate) + rules.allegiancePassiveGainRate);
    else if (cultureRate > 0.0f)
    {
        // Allegiance can stand above the maximum when the maximum itself has dropped. It then
        // sinks at the passive rate even under friendly culture, instead of being cut down at once
        // by the cap.
        if (current > maximum)
            rate = rules.allegiancePassiveLossRate;
        else
        {
            rate = cultureRate;
            cap = maximum;
        }
    }
    else
    {
        // Without any culture, allegiance settles at the base. A passive gain from below may step
        // slightly past the base, since that branch sets no cap; the next tick's loss brings it
        // back, and this floor stops it exactly there.
        floor = base;
        if (current > base)
            rate = rules.allegiancePassiveLossRate;
        else
            cap = maximum;
    }

    // Kept because UpdateCultureLoss uses it to work out where allegiance stood before this tick.
    // It is the chosen rate, before the cap or floor has its say.
    allegianceRate = rate;
    allegiance = float(double(current) + double(rate) * dt);
    if (cap)
        allegiance = std::min(allegiance, *cap);
    if (floor)
        allegiance = std::max(allegiance, *floor);
}

// Must follow UpdateAllegiance with the same dt, as it steps back over that change to find out
// whether the warning level was crossed.
void IPlanet::UpdateCultureLoss(float dt, PlanetNotices& notices)
{
    const float warning = GameplayConstantsSystem::Get().planetData.planetCultureTakeOverPercWarning;
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    const GalaxyViewer& viewer = GetViewerOf(owner);
    // Fires on the tick of the crossing and not on each tick below the level. With a level of
    // 0.25, an allegiance of 0.24, a rate of -0.02 and a dt of 1, the value before was 0.26, so it
    // fires; a tick later the value before is 0.24 and it stays quiet.
    if (allegiance <= warning && warning < float(double(allegiance) - double(allegianceRate) * dt) &&
        viewer.HearsEventsOf(GetOwnerIndex()))
    {
        text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERPLANETSOONLOSTTOCULTURE"),
                                GetEntityName(owner));
        notices.RaiseGameEvent(GetOwnerIndex(), GameEventType::PlayerPlanetSoonLostToCulture, text.View(), &owner);
    }

    // Exactly 0 is already lost.
    if (allegiance > 0.0f)
        return;
    owner.GetIPlayerOwned()->SetPlayerIndex(-1, lostToCulture);

    const IOrbitBody* body = owner.GetIOrbitBody();
    if (!body)
        return;
    // Credits the players whose culture leads on a phase lane of the planet, from either end. The
    // return inside the loop leaves the lambda, so a player who leads on several lanes is told
    // once. Each lane has an IPlanetConnection, as AddConnection demands, and is used without a
    // test.
    viewer.ForEachHeardPlayer([&](int playerIndex) {
        for (Entity* lane : body->GetPhaseLaneConnections())
        {
            const IPlanetConnection& connection = *lane->GetIPlanetConnection();
            if (connection.GetLeaderCultureInfoFromA().playerIndex == playerIndex ||
                connection.GetLeaderCultureInfoFromB().playerIndex == playerIndex)
            {
                text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERCULTUREFLIPPEDENEMYPLANET"),
                                        GetEntityName(owner));
                // The event takes the player to the planet only while the player sees it.
                const Galaxy* galaxy = owner.GetGalaxy();
                const bool seen = galaxy && galaxy->GetCombatPlayers().IsEntityDetected(playerIndex, owner);
                notices.RaiseGameEvent(playerIndex, GameEventType::PlayerCultureFlippedEnemyPlanet, text.View(),
                                       seen ? &owner : nullptr);
                return;
            }
        }
    });
}

bool IPlanet::IsLocalPlayers() const
{
    return GetViewerOf(owner).IsPlayer(GetOwnerIndex());
}

// The definition's rate times a factor for recent bombing and one for the owner's research: a rate
// of 2 with factors of 0.5 and 1.2 gives 1.2 a second. An unowned planet has a research factor of
// 1.
float IPlanet::GetHealthRegenRate(const PlayerRelations& players) const
{
    const double bombed =
        WasRecentlyBombed(true) ? GameplayConstantsSystem::Get().planetData.healthRegenRatePercWhenBombed : 1.0;
    const int ownerIndex = GetOwnerIndex();
    const double research = ownerIndex == -1
                                ? 1.0
                                : PercentModifierFactor(players.GetResearchFloatModifier(
                                      ownerIndex, ResearchFloatModifierType::PlanetHealthRegenRateAdjustment));
    return float(definition.healthRegenRate * bombed * research);
}

// Healing and population growth each have their own period, chosen by the flag. hasBeenBombed is
// needed besides the timer, which starts with the planet: a new planet would otherwise count as
// bombed.
bool IPlanet::WasRecentlyBombed(bool forHealthRegen) const
{
    const PlanetData& rules = GameplayConstantsSystem::Get().planetData;
    const float period =
        forHealthRegen ? rules.considerBeingBombedTimeForHealthRegen : rules.considerBeingBombedTimeForPopulationGrowth;
    return hasBeenBombed && hasBeenBombedTimer.GetElapsedTime() < period;
}

// Looks for a fight from the owner's side: recent bombing, then the owner's capital ships and
// frigates here, then the owner's modules. Other players' ships in combat at the planet do not
// count.
bool IPlanet::IsInCombat() const
{
    if (WasRecentlyBombed(true))
        return true;
    const IParent* parent = owner.GetIParent();
    if (!parent)
        return false;
    const int ownerIndex = GetOwnerIndex();
    for (Entity* ship : parent->GetCapitalShipsAndFrigates())
    {
        const IAttacker* attacker = ship->GetIAttacker();
        if (GetOwnerPlayerIndex(ship) == ownerIndex && attacker && attacker->IsInCombat())
            return true;
    }
    for (Entity* child : parent->GetChildren())
    {
        if (!child->GetIPlanetModule() || GetOwnerPlayerIndex(child) != ownerIndex)
            continue;
        // A module that can attack is judged by its attacker part alone, so damage to it is not
        // asked about. Recent damage is what counts for a module without one.
        const IAttacker* attacker = child->GetIAttacker();
        const IDamage* damage = child->GetIDamage();
        if (attacker ? attacker->IsInCombat() : damage && damage->WasRecentlyDamaged())
            return true;
    }
    return false;
}

int IPlanet::GetPopulationLightCount() const
{
    // Floating-point operands matter here: with whole numbers 20 / 350 would be 0. A population of
    // 175 comes to 10 before the conversion.
    constexpr double lightsPerPopulation = 20.0 / 350.0;
    return GetOwnerIndex() == -1 ? 0 : ToInt(resources.GetPopulation() * lightsPerPopulation);
}

int IPlanet::GetPopulationDisplayCount() const
{
    if (GetOwnerIndex() == -1)
        return 0;
    // A straight line from 0 at no population up to the full scale set above; a population of 87.5
    // lies at 5.
    return ToInt(MapRange(0.0f, 0.0f, populationDisplayCountAtFullScale, populationAtFullDisplayScale,
                          resources.GetPopulation()));
}

Vector3 IPlanet::GetRandomModuleHeightOffset(RandomStream& random) const
{
    // The range is not centred on the planet's plane: a draw of 0.5 gives 333.3 upward, along the
    // planet's own axis and not the galaxy's. The draw is made even when there is no spatial part
    // and the offset comes out as zero.
    const float height = float(2000.0 * random.GetFloat() - 666.6666);
    const ISpatial* spatial = owner.GetISpatial();
    return spatial ? spatial->GetBasis().rotation.up * height : Vector3();
}

// Supplies the relations and notices of the planet's own galaxy. Without a galaxy the bombing has
// no effect.
bool IPlanet::ApplyBombingDamage(Entity* bomber, float damage, float populationKilled)
{
    Galaxy* galaxy = owner.GetGalaxy();
    return galaxy && ApplyBombingDamage(bomber, damage, populationKilled, galaxy->GetCombatPlayers(),
                                        galaxy->GetPlanetSystem().GetNotices());
}

// Lowers population and health, notes the bomber, and then tells the statistics, the players and
// the owner's diplomacy. The notes come before the telling because those methods read
// lastBomberPlayerIndex and health. Nothing happens to an unowned planet, to one whose owner the
// relations do not know, or while damage is switched off.
bool IPlanet::ApplyBombingDamage(Entity* bomber, float damage, float populationKilled, const PlayerRelations& players,
                                 PlanetNotices& notices)
{
    const int ownerIndex = GetOwnerIndex();
    if (ownerIndex == -1 || !players.HasPlayer(ownerIndex) || DebugSwitches::Get().damageDisabled)
        return false;
    using enum ResearchFloatModifierType;

    double absorbed = 0.0;
    if (const IBuffContainer* buffs = owner.GetIBuffContainer())
    {
        const IBuffContainer::BuffFloatPerConstraint& absorption =
            buffs->GetFloatModifier(BuffEntityModifierType::PlanetBombingDamageAbsorption);
        absorbed = double(absorption[0]) + absorption[1];
    }
    // Buffs and the owner's research add up, and the cap of 1 keeps the loss from turning into
    // growth. With 0.3 absorbed by buffs and 0.2 by research, a bomb that would kill 10 kills 5.
    const double populationAbsorbed = std::min(
        1.0, absorbed + players.GetResearchFloatModifier(ownerIndex, BombingPopulationKilledPercAsDamageTarget));
    resources.ReducePopulation(float(double(populationKilled) * (1.0 - populationAbsorbed)));

    // Buffs alone reduce this figure, which is also the one given to the statistics; the research
    // adjustment below applies to health alone.
    const float healthDamage = float(double(damage) * (1.0 - std::min(1.0, absorbed)));
    // With damage of 100, a quarter absorbed and an adjustment of -0.2, healthDamage is 75, the
    // scale 0.8 and the loss of health 60. An adjustment of -1 or lower gives a scale of 0, so
    // that bombing cannot heal.
    const double scale =
        std::max(0.0, 1.0 + players.GetResearchFloatModifier(ownerIndex, BombingDamageAsDamageTargetAdjustment));
    // Stops at 0 and leaves the owner in place. The next Update finds the health gone and calls
    // OnDestroyed, so the notices and the grudge below still have an owner to work with.
    health = std::max(0.0f, float(double(health) - scale * healthDamage));

    hasBeenBombed = true;
    hasBeenBombedTimer.Start();
    lastBomberPlayerIndex = GetOwnerPlayerIndex(bomber);

    CountBombingDamage(healthDamage);
    TellOfBombing(players, notices);
    BearGrudgeAgainstBomber();
    return false;
}

void IPlanet::CountBombingDamage(float healthDamage)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    PlayerStats::AddMiscStat(&owner, PlayerMiscStat::PlanetBombingDamageTaken, healthDamage);
    PlayerStats::AddMiscStatForPlayer(galaxy->GetPlayerSystem().FindPlayer(lastBomberPlayerIndex),
                                      PlayerMiscStat::PlanetBombingDamageDone, healthDamage);
}

// The owner is told without further conditions. Another player hears of it when at peace with the
// owner and able to detect the planet, and the taunt from the ally goes to the viewer alone.
void IPlanet::TellOfBombing(const PlayerRelations& players, PlanetNotices& notices)
{
    const GalaxyViewer& viewer = GetViewerOf(owner);
    Galaxy* galaxy = owner.GetGalaxy();
    const int ownerIndex = GetOwnerIndex();
    viewer.ForEachHeardPlayer([&](int playerIndex) {
        FixedString<512> text;
        if (playerIndex == ownerIndex)
        {
            text.GetBuffer().Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_PLAYERPLANETUNDERATTACK"),
                                    GetEntityName(owner));
            notices.RaiseGameEvent(playerIndex, GameEventType::PlayerPlanetUnderAttack, text.View(), &owner);
            return;
        }
        if (!galaxy || !players.IsAtPeaceWith(playerIndex, ownerIndex) ||
            !galaxy->GetCombatPlayers().IsEntityDetected(playerIndex, owner))
            return;
        text.GetBuffer().Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_ALLYPLANETUNDERATTACK"),
                                GetEntityName(owner));
        notices.RaiseGameEvent(playerIndex, GameEventType::AllyPlanetUnderAttack, text.View(), &owner);
        if (viewer.IsPlayer(playerIndex))
            SendTauntFromPlayer(*galaxy, ownerIndex, TauntKind::AllyPlanetUnderAttack, GetEntityName(owner));
    });
}

// Relies on health being already reduced by this hit, since whether any is left decides how grave
// the act is. Without an owning player there is nobody to bear the grudge.
void IPlanet::BearGrudgeAgainstBomber()
{
    Entity* player = GetOwnerPlayer(&owner);
    if (!player)
        return;
    // A deeper grudge for a planet bombed out, which every player's quests about the owner hear of.
    player->GetIPlayer()->GetAI().GetDiplomacy().ApplyHappinessPenalty(
        lastBomberPlayerIndex, health > 0.0f ? HostileActKind::BombedPlanet : HostileActKind::BombedOutPlanet);
    if (!(health > 0.0f))
        owner.GetGalaxy()->GetPlayerSystem().OnPlanetBombedOut(lastBomberPlayerIndex, owner);
}

// Takes the vehicle off the list first and then out of the game. One that is already on its way
// out is not removed a second time.
void IPlanet::RemoveIncomingEntryVehicle(Entity& vehicle)
{
    incomingEntryVehicles.Remove(&vehicle);
    Galaxy* galaxy = vehicle.GetGalaxy();
    if (galaxy && !galaxy->IsEntityPendingRemoval(vehicle))
        galaxy->RemoveEntity(vehicle);
}

void IPlanet::RemoveAllIncomingEntryVehicles()
{
    // The front is fetched anew each time because removal changes the list. The loop ends because
    // the vehicle leaves the list whether or not the galaxy still has to remove it.
    while (!incomingEntryVehicles.IsEmpty())
        RemoveIncomingEntryVehicle(*incomingEntryVehicles.Front());
}

// Drops what the planet holds on to among other entities. The incoming vehicles are also removed
// from the galaxy, unlike in ClearEntityReference, which deals with one entity that is leaving by
// itself.
void IPlanet::LetGoOfAllEntities()
{
    ClearRallyPoint();
    modules.LetGoOfConstructors();
    RemoveAllIncomingEntryVehicles();
    resources.LetGoOfAsteroids();
}

void IPlanet::ClearEntityReference(Entity& entity)
{
    // Clearing the whole rally point also stops the marker, which would otherwise stay behind for
    // a target that is gone.
    if (rallyTarget == &entity)
        ClearRallyPoint();
    modules.ClearEntityReference(entity);
    incomingEntryVehicles.Remove(&entity);
    resources.ClearEntityReference(entity);
}

// One description serves reading, writing and the checksum, so names and order must suit all of
// them. The rally marker and its placement are not among the fields.
void IPlanet::DescribeState(Fields& fields)
{
    fields.Nested("shipManagement", [&] { shipManagement.Describe(fields); });
    fields.Nested("incomingEntryVehicles", [&] {
        fields("numEntities", ArchivableEntityPtrList(incomingEntryVehicles, EntityKinds::entryVehicle));
    });
    fields("hasBeenBombed", hasBeenBombed);
    // The timer itself stays out of the checksum and its elapsed time goes in instead; the same is
    // done for beingColonizedTimer below.
    fields.Unsummed("hasBeenBombedTimer", hasBeenBombedTimer);
    fields.SumOnly(hasBeenBombedTimer.GetElapsedTime());
    fields("lastBomberPlayerIndex", lastBomberPlayerIndex);
    fields.Nested("planetAI", [] {}); // The planet AI keeps no state.
    fields.Unsummed("beingColonizedTimer", beingColonizedTimer);
    fields.SumOnly(beingColonizedTimer.GetElapsedTime());
    fields("timeUntilColonized", timeUntilColonized, GameClock::timeBounds);
    fields("colonizingPlayerIndex", colonizingPlayerIndex);
    fields("ruin", ruin);
    fields("resources", resources);
    fields("modules", modules);
    fields("bonuses", bonuses);
    fields("artifacts", artifacts);
    fields("lastTimePlayerOwnerChanged", lastTimePlayerOwnerChanged, GameClock::timeBounds);
    fields("useRallyOffset", useRallyOffset);
    DescribeEntityRef(fields, "rallyTarget", rallyTarget, EntityKinds::spatial);
    fields("rallyOffset", rallyOffset, galaxyDistance);
    fields("health", health, notNegative);
    // The lower limit is checked on reading, but the upper one depends on upgrades that are read
    // further down. The place is kept so that IsHealthWithinItsMaximum can still point to it
    // later.
    if (fields.IsReading())
        healthPlace = UIDMap::ReadPlace::Here();
    fields("allegiance", allegiance, allegianceBounds);
    fields("allegianceRate", allegianceRate, allegianceRateBounds);
    fields("hasRings", hasRings);
    fields.Nested("planetUpgrade", [&] { planetUpgrade.Describe(fields); });
    // The least value is -1, for no path. The upper limit depends on the number of orbit bodies in
    // the galaxy, so its place is kept as well, for IsHomePlanetDistanceAPath.
    fields("homePlanetDistance", homePlanetDistance, {.least = -1.0});
    if (fields.IsReading())
        homePlanetDistancePlace = UIDMap::ReadPlace::Here();
    // Comes last because the highest artifact level is taken from planetUpgrade, which must have
    // been read by then, as must the artifacts that are being restored.
    if (fields.IsReading())
        artifacts.RestoreCountedPlayer(GetOwnerIndex(), GetHighestArtifactLevelReached(GetOwnerIndex()));
}

} // namespace Velk
