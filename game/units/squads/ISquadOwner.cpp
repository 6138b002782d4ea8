/*
 * Brings the squads of a carrier or hangar to the requested number per type, builds their
 * fighters, and docks or relaunches them around a jump. Update compares each type's list with its
 * request, makes or scuttles squads, and then advances one fighter in each squad that is short. A
 * further list holds the owner's squads together; AttachSquadAs and DetachSquad change both lists
 * and the squad's owner pointer as one step. New fighters, real or illusory, go through
 * CreateFighter and AddNewFighter into ISquad::AddFighter. SpawnSquad works outside the lists and
 * ties its squad to the owner as an illusion owner.
 */
#include "game/units/squads/ISquadOwner.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/entitytypes/ships/SquadDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/Progress.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr StringView hangarPointName = u"Hangar";
constexpr float hangarAxisLength = 10.0f;

ISquad& SquadOf(Entity& squad)
{
    // Only squads are kept in the lists.
    return *squad.GetISquad();
}

bool IsValidType(int type)
{
    // As an unsigned number, -1 becomes a very large one, so a single comparison refuses both
    // negative types and those past the end.
    return unsigned(type) < unsigned(ISquadOwner::squadTypeCount);
}

/// The local player's requests that have been sent and not yet carried out count, unless the developer asks for the
/// simulation's own values.
bool ShowsPendingRequests(bool includeRequested)
{
    return includeRequested && !DebugSwitches::Get().forceShowSimulationValues;
}

bool IsScuttling(Entity& squad)
{
    const IScuttle* scuttle = squad.GetIScuttle();
    return scuttle && scuttle->IsScuttleActive();
}

OrderType GetFrontOrderType(Entity& entity)
{
    const IOrder* order = entity.GetIOrder();
    return order ? order->GetCurrentOrderType() : OrderType::None;
}

bool IsComputerControlled(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!owned || !galaxy || owned->GetPlayerIndex() == -1)
        return false;
    // The factions beyond the lobby's slots are always played by the computer.
    const PlayerSetup& setup = galaxy->GetPlayerSystem().GetCurrentSetup();
    const PlayerSetupSlot* slot = setup.FindSlot(owned->GetPlayerIndex());
    // A lobby slot answers by its status. An index without a slot counts as the computer's when a
    // player stands behind it.
    return slot ? slot->status == PlayerSetupSlotStatus::AI : owned->GetPlayer() != nullptr;
}

} // namespace

void SquadTypeInfo::Describe(Fields& fields)
{
    // The list and the request are saved together, since Update acts on the difference between
    // them. The pending requests are not part of this state.
    fields("numSquads", ArchivableEntityPtrList(squads, EntityKinds::squad));
    fields("numRequested", requested, notNegative);
}

ISquadOwner::ISquadOwner(Entity& owner, const ISquadOwnerDefinition& definition) : owner(owner), definition(definition)
{}

ISquadOwner::~ISquadOwner()
{
    // The squads outlive this owner, so their pointers to it have to be cleared while the lists
    // still exist.
    ReleaseSquads();
}

int ISquadOwner::GetOwnerPlayerIndex() const
{
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// Queries.

int ISquadOwner::GetSquadCount(bool includeRequested) const
{
    const bool pending = ShowsPendingRequests(includeRequested);
    int count = 0;
    for (const SquadTypeInfo& type : squadTypes)
    {
        // Requests are counted, not squads that exist, so a squad still to be made already takes
        // up its place. With requests of 2 and 1 and one pending change of +1, the count is 4 with
        // pending requests and 3 without.
        count += type.requested;
        if (pending)
            for (int change : type.pendingRequests)
                count += change;
    }
    return count;
}

CanRequestSquadStatus ISquadOwner::GetCanRequestSquadStatus(int type, bool includeRequested) const
{
    // The type is checked before it is used as an index, and a type without a squad is refused
    // before the places are counted.
    if (!IsValidType(type) || !definition.squadTypes[type].squad.IsSet())
        return CanRequestSquadStatus::NoSquadDefinition;
    if (GetSquadCount(includeRequested) >= GetMaxSquadCount())
        return CanRequestSquadStatus::MaxSquadsReached;
    return CanRequestSquadStatus::Allowed;
}

Entity* ISquadOwner::GetSquadTypePrototype(int type) const
{
    if (!IsValidType(type))
        return nullptr;
    return EntitySystem::Get().ResolveDefName(definition.squadTypes[type].squad, GetOwnerPlayerIndex());
}

Entity* ISquadOwner::GetFirstSquadNeedingFighters() const
{
    for (Entity* squad : squads)
        if (SquadOf(*squad).GetRealFighterCount() < SquadOf(*squad).GetMaxNumFighters())
            return squad;
    return nullptr;
}

const SquadTypeInfo* ISquadOwner::FindSquadTypeInfo(const Entity& squad) const
{
    // This goes by the list the squad is filed in, whereas FindSquadTypeIndex goes by definition
    // name. The two can differ when two types share one definition.
    for (const SquadTypeInfo& type : squadTypes)
        if (type.squads.Contains(const_cast<Entity*>(&squad)))
            return &type;
    return nullptr;
}

int ISquadOwner::FindSquadTypeIndex(const Entity& squad) const
{
    const EntityDefName& name = squad.GetDefinition().GetName();
    for (int type = 0; type < squadTypeCount; ++type)
        if (definition.squadTypes[type].squad == name)
            return type;
    return -1;
}

bool ISquadOwner::CanLaunchSquads(bool notify) const
{
    // The refusal message goes out when the caller asks for it, so the test can be repeated
    // quietly.
    if (!HasBuffBoolModifier(&owner, BuffEntityBoolModifierType::DisableFighterLaunch))
        return true;
    const Galaxy* galaxy = owner.GetGalaxy();
    if (notify && galaxy)
        galaxy->GetListener().TellOfRefusal(owner, GameEventType::LaunchSquadsDisabledByDebuff,
                                            "IDS_GAMEMESSAGE_LAUNCHSQUADSDISABLEDBYDEBUFF");
    return false;
}

// Requests.

void ISquadOwner::RequestSquad(int type)
{
    if (!IsValidType(type))
        return;
    // The limit is not tested here; RequestAutomatically asks GetCanRequestSquadStatus first.
    // Nothing is created either: a later Update sees the list fall short of the number and makes
    // the squad.
    ++squadTypes[type].requested;
    if (Galaxy* galaxy = owner.GetGalaxy())
    {
        galaxy->GetListener().RefreshCommandSlots(owner);
        galaxy->GetTutorialEvents().NotifyEvent(GalaxyTutorialEventKind::SquadRequested,
                                                definition.squadTypes[type].squad, GetOwnerPlayerIndex());
    }
}

void ISquadOwner::CancelSquadRequest(int type)
{
    if (!IsValidType(type))
        return;
    // A squad that already exists stays for now. A later Update finds more squads than requested
    // and starts to scuttle the surplus.
    --squadTypes[type].requested;
    if (const Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetListener().RefreshCommandSlots(owner);
}

// Set-up and the squad pass.

void ISquadOwner::SetupHangarPoints(const Mesh* mesh)
{
    // Clearing first lets the set-up run again for another mesh without doubled points. Matching
    // points beyond maxHangarPoints are passed over, and a null mesh leaves none.
    hangarPoints.Clear();
    if (!mesh)
        return;
    for (const MeshPoint& point : mesh->GetPoints())
        if (point.dataString.View() == hangarPointName && hangarPoints.GetCount() < maxHangarPoints)
            hangarPoints.PushBack(PointInfo::FromMeshPoint(point));
}

void ISquadOwner::Update(float dt)
{
    if (!CanProduceSquads())
        return;
    // Automatic requests come first, so a squad asked for in this pass is also made in it.
    RequestAutomatically();
    for (int type = 0; type < squadTypeCount; ++type)
    {
        SquadTypeInfo& info = squadTypes[type];
        while (info.squads.GetCount() < info.requested)
        {
            Entity* squad = CreateSquadOfType(type);
            // A failed creation leaves the list as short as it was, so without the break the loop
            // would not end. The next pass tries again.
            if (!squad)
                break;
            PlayerStats::RecordEntityCreated(*squad);
        }
        if (info.squads.GetCount() > info.requested)
            AdjustScuttling(type);
        BuildFighters(type, dt);
    }
}

void ISquadOwner::RequestAutomatically()
{
    if (!IsComputerControlled(owner))
        return;
    // The draw is taken before the free places are looked at, so the simulation stream moves on by
    // one number at each call for a computer's owner, whether or not a squad is requested.
    const float draw = RandomStreams::Get().simulation.GetFloat();
    // Draws below 0.5 give type 0 and the rest type 1. The minimum keeps a draw of exactly 1 from
    // giving 2.
    const int type = std::min(1, FloorToInt(float(double(draw) * 2.0)));
    // Pending requests are local to one player's machine, so they are left out of a decision that
    // belongs to the simulation.
    if (GetCanRequestSquadStatus(type, false) == CanRequestSquadStatus::Allowed)
        RequestSquad(type);
}

Entity* ISquadOwner::CreateSquadOfType(int type)
{
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* squad = galaxy ? galaxy->CreateEntity(definition.squadTypes[type].squad) : nullptr;
    if (!squad || !squad->GetISquad())
        return nullptr;
    // Filed under the type being filled, so that two types of one definition each reach their number.
    AttachSquadAs(*squad, type);
    return squad;
}

void ISquadOwner::AdjustScuttling(int type)
{
    SquadTypeInfo& info = squadTypes[type];
    int surplus = info.squads.GetCount() - info.requested;
    // Squads already being scuttled are part of the surplus: with 5 squads, 3 requested and 1
    // scuttling, one more is picked, not two.
    for (Entity* squad : info.squads)
        if (IsScuttling(*squad))
            --surplus;

    for (Entity* squad : info.squads)
    {
        IScuttle* scuttle = squad->GetIScuttle();
        // A squad that cannot be scuttled is passed over, and the surplus goes to the next one in
        // the list.
        if (!scuttle)
            continue;
        if (!scuttle->IsScuttleActive() && surplus > 0)
        {
            scuttle->SetScuttleActive();
            --surplus;
        }
        else if (scuttle->IsScuttleActive() && surplus < 0)
        {
            scuttle->SetScuttleActive();
            ++surplus;
        }
    }
}

void ISquadOwner::BuildFighters(int type, float dt)
{
    // A fighter that is made joins its squad at once, and no squad leaves the list while it is walked.
    for (Entity* squad : squadTypes[type].squads)
    {
        ISquad& group = SquadOf(*squad);
        const int maxFighters = group.GetMaxNumFighters();
        // A squad on its way out gets no new fighters, and illusions do not stop a squad from
        // replacing its real ones.
        if (IsScuttling(*squad) || group.GetRealFighterCount() >= maxFighters)
            continue;
        // A fighter is paid for when its construction starts. The exact comparison holds because
        // progress is set to 0 itself after each fighter. If the price cannot be met, progress
        // stays at 0 and payment is tried again in the next pass.
        if (group.GetConstructionProgress() == 0.0f && definition.squadTypes[type].antiMatterCost > 0.0f &&
            !PayForFighter(type, maxFighters))
            continue;

        const bool instant = DebugSwitches::Get().instantBuildTimes ||
                             HasBuffBoolModifier(&owner, BuffEntityBoolModifierType::InstantBuildFighters);
        const float buildTime = group.GetSquadDefinition().fighterConstructionTime;
        // At rate 1, a step of 0.5 seconds toward a build time of 20 adds 0.025, so the fighter
        // takes 40 passes; at rate 0.5 it takes 80.
        const float step = instant ? 1.0f : float(double(GetBuildRate()) * dt / buildTime);
        group.SetConstructionProgress(float(double(group.GetConstructionProgress()) + step));
        if (!HasProgressReachedEnd(group.GetConstructionProgress(), step))
            continue;

        // Progress beyond the end is dropped, not carried over, so a pass builds at most one
        // fighter in each squad.
        group.SetConstructionProgress(0.0f);
        if (Entity* fighter = CreateFighter(*squad, false))
            PlayerStats::RecordEntityCreated(*fighter);
    }
}

bool ISquadOwner::PayForFighter(int type, int maxFighters)
{
    IAntiMatterPool* pool = owner.GetIAntiMatterPool();
    if (!pool || pool->GetBaseMaxAntiMatter() <= 0.0f || maxFighters <= 0)
        return false;
    // The type's cost is that of a full squad: 60 for 5 fighters is 12 each. A bonus that raises
    // the maximum to 6 lowers the price to 10.
    const float price = float(double(definition.squadTypes[type].antiMatterCost) / maxFighters);
    // The price is taken whole or not at all, and a pool that holds exactly the price is enough.
    if (price > pool->GetAntiMatter())
        return false;
    pool->SpendAntiMatter(price);
    return true;
}

float ISquadOwner::GetBuildRate()
{
    const IDamage* damage = owner.GetIDamage();
    // Recent damage to the owner, not to the squad, changes the rate, and it does so for all its
    // squads alike.
    if (damage && damage->WasRecentlyDamaged())
        return GameplayConstantsSystem::Get().damageData.inCombatFighterBuildRatePenalty;
    return 1.0f;
}

Entity* ISquadOwner::CreateFighter(Entity& squad, bool illusion)
{
    const ISquadDefinition& squadDefinition = SquadOf(squad).GetSquadDefinition();
    const EntityDefName& name = illusion ? squadDefinition.illusionFighterType : squadDefinition.fighterType;
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* fighter = galaxy ? galaxy->CreateEntity(name) : nullptr;
    if (!fighter || !fighter->GetIFighter())
        return nullptr;
    AddNewFighter(squad, *fighter);
    return fighter;
}

void ISquadOwner::AddNewFighter(Entity& squad, Entity& fighter)
{
    // The fighter follows the squad's player, so the squad's index has to be set before its
    // fighters are made. A squad whose fighters can be owned must have an IPlayerOwned itself.
    if (IPlayerOwned* owned = fighter.GetIPlayerOwned())
        owned->SetPlayerIndex(squad.GetIPlayerOwned()->GetPlayerIndex());
    if (IDamage* damage = fighter.GetIDamage())
    {
        damage->SetHullAndShieldPoints(damage->GetMaxHullPoints(), damage->GetMaxShieldPoints());
        if (damage->GetMaxHullPoints() <= 0.0f)
            damage->Kill();
    }
    if (IWeaponOwner* weapons = fighter.GetIWeaponOwner())
        weapons->SetupWeapons(true);
    // The fighter joins last, with its player, hull and weapons in place, so the squad does not
    // take in a half-made one.
    SquadOf(squad).AddFighter(fighter);
}

// The squads.

void ISquadOwner::AttachSquad(Entity& squad)
{
    // A squad whose definition fits no type gives -1. It then joins the common list alone, where
    // it can be ordered and docked, but Update neither builds fighters for it nor counts it toward
    // a request.
    AttachSquadAs(squad, FindSquadTypeIndex(squad));
}

void ISquadOwner::AttachSquadAs(Entity& squad, int type)
{
    squads.PushBack(&squad);
    if (IsValidType(type))
        squadTypes[type].squads.PushBack(&squad);
    ISquad& group = SquadOf(squad);
    // The owner is set before UpdateParent, which reads the owner's orbit body to place a squad in
    // flight.
    group.SetSquadOwner(&owner);
    group.UpdateParent();
    if (IPlayerOwned* owned = squad.GetIPlayerOwned())
        owned->SetPlayerIndex(GetOwnerPlayerIndex());

    const IMove* move = owner.GetIMove();
    IOrder* order = squad.GetIOrder();
    // An owner with a hyperspace segment in its movement is about to leave or on its way, so a
    // squad that joins now is called aboard at once.
    if (move && order && move->GetHyperspaceSegment())
        order->PushAutoDockOrder();
}

void ISquadOwner::DetachSquad(Entity& squad)
{
    // A squad that is not in the list ends the call, so detaching twice has no effect.
    if (!squads.Remove(&squad))
        return;
    // The request stays as it was. A squad that was lost thus leaves a gap that Update fills,
    // while one that was cancelled had its request lowered beforehand.
    for (SquadTypeInfo& type : squadTypes)
        type.squads.Remove(&squad);
    ISquad& group = SquadOf(squad);
    group.SetSquadOwner(nullptr);
    group.UpdateParent();

    Galaxy* galaxy = squad.GetGalaxy();
    // A squad with fighters lives on without an owner, and ISquad::DecayWithoutOwner wears its
    // real ones down. An empty one has nothing left to do and goes at once.
    if (group.GetFighters().IsEmpty() && galaxy && !galaxy->IsEntityPendingRemoval(squad))
    {
        galaxy->RemoveEntity(squad);
        PlayerStats::RecordEntityDestroyed(squad, nullptr);
    }
}

void ISquadOwner::ReleaseSquads()
{
    // DetachSquad takes the squad out of this list, which is what ends the loop; a walk over the
    // list would be upset by it.
    while (!squads.IsEmpty())
        DetachSquad(*squads.Front());
}

bool ISquadOwner::HandleSquadsBeforeHyperspace()
{
    bool mustDock = false;
    const IMove* move = owner.GetIMove();
    const IMove::MoveSegment* front = move ? move->GetFrontSegment() : nullptr;
    if (front && front->hyperspaceToPosition)
    {
        mustDock = true;
        const IShipPhysics* physics = owner.GetIShipPhysics();
        const IHyperspace* hyperspace = owner.GetIHyperspace();
        // The time left to call squads home is the flight to the jump point less the charge-up: 30
        // seconds less 12 leaves 18. A squad 20 seconds away is recalled now, one 10 seconds away
        // flies on until a later call. Without physics the flight counts as 0, so the recall comes
        // at once.
        const float timeToJump =
            float(double(physics ? physics->GetTimeToReach(front->GetDestinationPosition()) : 0.0f) -
                  (hyperspace ? hyperspace->GetChargeUpTime() : 0.0f));
        const GalaxyPosition& home = owner.GetISpatial()->GetBasis().position;
        for (Entity* squad : squads)
        {
            const OrderType order = GetFrontOrderType(*squad);
            Entity* lead = SquadOf(*squad).GetFirstFighter();
            // A squad under a Dock order is already coming home, and keeping that order also keeps
            // RelaunchAutoDockedSquads from sending it out again. A squad without fighters has
            // nothing to recall.
            if (order == OrderType::Dock || !lead)
                continue;
            const IShipPhysics* leadPhysics = lead->GetIShipPhysics();
            // The first fighter's flight time stands for the whole squad, even when others are
            // farther out.
            const float timeHome = leadPhysics ? leadPhysics->GetTimeToReach(home) : 0.0f;
            if (timeToJump <= timeHome && order != OrderType::AutoDock)
                squad->GetIOrder()->PushAutoDockOrder();
        }
    }

    if (HasBuffBoolModifier(&owner, BuffEntityBoolModifierType::DisableFighterLaunch))
    {
        for (Entity* squad : squads)
        {
            const OrderType order = GetFrontOrderType(*squad);
            // No flight time is weighed here: while launches are barred, squads are recalled at
            // once. Those already docking are left alone, so orders do not pile up at repeated
            // calls.
            if (order != OrderType::Dock && order != OrderType::AutoDock)
                squad->GetIOrder()->PushAutoDockOrder();
        }
        mustDock = true;
    }
    return mustDock;
}

void ISquadOwner::RelaunchAutoDockedSquads()
{
    for (Entity* squad : squads)
        if (GetFrontOrderType(*squad) == OrderType::AutoDock)
            squad->GetIOrder()->PushLaunchOrder(IOrder::replaceAndLeaveFormation);
}

void ISquadOwner::DockAllSquads()
{
    for (Entity* squad : squads)
        SquadOf(*squad).DockAllFighters();
}

void ISquadOwner::SetSquadsPlayerIndex()
{
    const int playerIndex = GetOwnerPlayerIndex();
    // This changes the squads themselves; their fighters take the index through
    // ISquad::SetFightersPlayerIndex.
    for (Entity* squad : squads)
        if (IPlayerOwned* owned = squad->GetIPlayerOwned())
            owned->SetPlayerIndex(playerIndex);
}

// Craft made for a limited time.

void ISquadOwner::CreateIllusionFighters(int count, float duration)
{
    // An owner without squads calls up one of the second kind; without that kind it asks for nothing, since a request
    // that can never be met would hold one of its places for ever.
    constexpr int illusionType = 1;
    if (squads.IsEmpty() && definition.squadTypes[illusionType].squad.IsSet())
    {
        // The request goes with the creation, so the list and the number agree. A squad without a
        // request would be a surplus, and the next Update would start to scuttle it.
        RequestSquad(illusionType);
        CreateSquadOfType(illusionType);
    }
    const int squadCount = squads.GetCount();
    // This also guards the division below, since the squad above may not have come into being.
    if (squadCount == 0 || count <= 0)
        return;

    const float expiry = float(GameClock::Get().GetGameTime() + duration);
    const int each = count / squadCount;
    const int extra = count % squadCount;
    int index = 0;
    for (Entity* squad : squads)
    {
        // The first squads take one more each until the remainder is used up: 7 fighters over 3
        // squads become 3, 2 and 2.
        const int share = each + (index++ < extra ? 1 : 0);
        for (int i = 0; i < share; ++i)
            if (Entity* fighter = CreateFighter(*squad, true))
                fighter->GetIFighter()->MakeIllusion(expiry);
    }
}

void ISquadOwner::SpawnSquad(const EntityDef& squadDefinition, float duration)
{
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* squad = galaxy ? galaxy->CreateEntity(squadDefinition) : nullptr;
    if (!squad || !squad->GetISquad())
        return;
    if (IPlayerOwned* owned = squad->GetIPlayerOwned())
        owned->SetPlayerIndex(GetOwnerPlayerIndex());
    const IChild* link = owner.GetIChild();
    ReparentEntity(*squad, link ? link->GetOrbitBody() : nullptr);

    // The squad has no owner yet, so no owner's bonus counts toward its number.
    ISquad& group = SquadOf(*squad);
    const float expiry = float(GameClock::Get().GetGameTime() + duration);
    // The loop counts the fighters in the list, not the real ones: each is made an illusion at
    // once, so GetRealFighterCount would stay at 0 and the loop would not end.
    while (group.GetFighters().GetCount() < group.GetMaxNumFighters())
    {
        // These are craft of the normal fighter type, not of the illusion type; the expiry time
        // alone makes them temporary.
        Entity* fighter = CreateFighter(*squad, false);
        if (!fighter)
            break;
        fighter->GetIFighter()->MakeIllusion(expiry);
    }
    // With an illusion owner in place of a squad owner, the squad takes up none of this owner's
    // places, yet its fighters still find a carrier. The pointer is set before UpdateParent, which
    // falls back on it for the orbit body.
    group.SetIllusionOwner(&owner);
    group.UpdateParent();
}

void ISquadOwner::DrawHangarPoints(const Vector3& position) const
{
    const Matrix33& orientation = owner.GetISpatial()->GetBasis().rotation;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const PointInfo& point : hangarPoints)
        batch.AddAxes(position + point.position * orientation, point.rotation * orientation, hangarAxisLength);
    batch.Stop();
}

void ISquadOwner::DescribeState(Fields& fields)
{
    fields("numSquads", ArchivableEntityPtrList(squads, EntityKinds::squad));
    // The two lists are saved separately, since a squad that fits no type stands in the first
    // alone.
    fields.Array("numSquadTypes", "squadTypeInfo", squadTypes);
    fields.List("numHangarPoints", "hangarPoint", hangarPoints);
}

bool CanEntityHaveSquads(Entity& entity)
{
    const ISquadOwner* keeper = entity.GetISquadOwner();
    return keeper && keeper->CanHaveSquads();
}

} // namespace Velk
