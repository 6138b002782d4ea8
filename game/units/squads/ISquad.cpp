/*
 * Holds the ordered list of a squad's fighters and derives from it the squad's strength, parent,
 * position and size. AddFighter and RemoveFighter keep the list, the fighter's squad pointer, its
 * parent and the battle statistics in step. The front of the list is the lead, whose flight sets
 * the squad's extent. A squad owner and an illusion owner are kept apart: a squad without the
 * first wears down its real fighters and leaves the galaxy once it is empty. Code that kills
 * fighters either empties the list first or walks a copy, since a death can change the list.
 */
#include "game/units/squads/ISquad.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IStats.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

IFighter& FighterOf(Entity& fighter)
{
    // Only fighters join a squad.
    return *fighter.GetIFighter();
}

// A null entity, or one without statistics, is passed over, so callers can hand in an absent squad
// owner.
void AddBattleStat(Entity* entity, IStats::StatType stat)
{
    if (IStats* stats = entity ? entity->GetIStats() : nullptr)
        stats->AddToStat(stat, 1.0f);
}

int GetPlayerIndexOf(Entity* entity)
{
    const IPlayerOwned* owned = entity ? entity->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetPlayerIndex() : -1;
}

} // namespace

void ReparentEntity(Entity& child, Entity* newParent)
{
    IChild* link = child.GetIChild();
    if (!link)
        return;
    // The old link goes before the new one is made, so the child is not listed under two parents.
    // With a null new parent it ends up under none.
    if (Entity* parent = link->GetParent())
        parent->GetIParent()->RemoveChild(child);
    if (IParent* parent = newParent ? newParent->GetIParent() : nullptr)
        parent->AddChild(child);
}

ISquad::ISquad(Entity& owner, const ISquadDefinition& definition) : owner(owner), definition(definition) {}

ISquad::~ISquad()
{
    // Whatever still flies dies with the squad; their own destruction follows at the galaxy's flush.
    while (!fighters.IsEmpty())
    {
        Entity& fighter = *fighters.Front();
        fighters.PopFront();
        // The pointer is cleared before the kill, so the fighter's own destructor, which runs
        // later, does not call RemoveFighter on a squad that is gone.
        FighterOf(fighter).SetSquad(nullptr);
        KillFighterWithoutKiller(fighter);
    }
}

Entity* ISquad::GetFirstUndockedFighter() const
{
    for (Entity* fighter : fighters)
        if (!FighterOf(*fighter).IsDocked())
            return fighter;
    return nullptr;
}

int ISquad::GetMaxNumFighters() const
{
    const ISquadOwner* keeper = squadOwner ? squadOwner->GetISquadOwner() : nullptr;
    const double bonus = keeper ? keeper->GetFightersPerSquadBonus() : 0.0;
    // A fractional bonus counts once it adds up to a whole fighter: a base of 5 with a bonus of
    // 1.5 gives 6.
    return FloorToInt(float(double(definition.baseMaxFighterCount) + bonus));
}

int ISquad::GetRealFighterCount() const
{
    int count = 0;
    for (Entity* fighter : fighters)
        if (!FighterOf(*fighter).IsIllusion())
            ++count;
    return count;
}

float ISquad::GetTotalHullPoints() const
{
    double total = 0.0;
    for (Entity* fighter : fighters)
        total += fighter->GetIDamage()->GetCurrentHullPoints();
    return float(total);
}

float ISquad::GetFullMaxHullPoints() const
{
    double total = 0.0;
    for (Entity* fighter : fighters)
        total += fighter->GetIDamage()->GetMaxHullPoints();

    // Illusions in the list fill places here, unlike in GetRealFighterCount. With a maximum of 6
    // and 4 fighters of 100 hull, 2 are missing; at 100 each from the prototype the result is 600.
    // A squad at or over its maximum adds nothing.
    const int missing = GetMaxNumFighters() - fighters.GetCount();
    if (missing <= 0)
        return float(total);
    Entity* prototype = EntitySystem::Get().ResolveDefName(definition.fighterType, GetPlayerIndexOf(squadOwner));
    const IDamage* prototypeDamage = prototype ? prototype->GetIDamage() : nullptr;
    if (prototypeDamage)
        total += double(missing) * prototypeDamage->GetMaxHullPoints();
    return float(total);
}

float ISquad::GetHullPercent() const
{
    const float full = GetFullMaxHullPoints();
    // The missing fighters are part of the divisor, so a squad of 4 unhurt fighters out of 6 alike
    // stands at two thirds, not at full.
    return full > 0.0f ? float(double(GetTotalHullPoints()) / full) : 0.0f;
}

void ISquad::AddFighter(Entity& fighter)
{
    fighters.PushBack(&fighter);
    IFighter& craft = FighterOf(fighter);
    // The pointer is set before the parent, and from here on the fighter finds its carrier through
    // the squad. The first to join an empty squad is its lead.
    craft.SetSquad(&owner);
    craft.RandomizeFormationOffset();
    ReparentEntity(fighter, &owner);
    AddBattleStat(&owner, IStats::StatType::NumFightersBuilt);
    AddBattleStat(squadOwner, IStats::StatType::NumFightersBuilt);
}

void ISquad::RemoveFighter(Entity& fighter)
{
    // A fighter that is not in the list changes nothing, so a second call counts no second loss.
    if (!fighters.Remove(&fighter))
        return;
    FighterOf(fighter).SetSquad(nullptr);
    const IChild* link = owner.GetIChild();
    ReparentEntity(fighter, link ? link->GetOrbitBody() : nullptr);
    AddBattleStat(&owner, IStats::StatType::NumFightersLost);
    AddBattleStat(squadOwner, IStats::StatType::NumFightersLost);
    // This comes last, because the check needs the list without the fighter, and the squad may
    // leave the galaxy here.
    RemoveIfAbandoned();
}

void ISquad::RemoveIfAbandoned()
{
    Galaxy* galaxy = owner.GetGalaxy();
    // The test for a pending removal keeps a squad from being removed, and recorded as destroyed,
    // twice.
    if (squadOwner || !fighters.IsEmpty() || !galaxy || galaxy->IsEntityPendingRemoval(owner))
        return;
    galaxy->RemoveEntity(owner);
    PlayerStats::RecordEntityDestroyed(owner, nullptr);
}

void ISquad::SetFightersPlayerIndex()
{
    const int playerIndex = GetPlayerIndexOf(&owner);
    for (Entity* fighter : fighters)
        if (IPlayerOwned* owned = fighter->GetIPlayerOwned())
            owned->SetPlayerIndex(playerIndex);
}

void ISquad::DockAllFighters()
{
    for (Entity* fighter : fighters)
        if (IFighter& craft = FighterOf(*fighter); !craft.IsDocked())
            craft.SetDocked(true);
}

void ISquad::UpdateParent()
{
    Entity* newParent = nullptr;
    if (GetFirstUndockedFighter())
    {
        // The squad owner goes before the illusion owner. With neither, the squad's own orbit body
        // is used, so a stranded squad in flight stays where it is.
        Entity* anchor = squadOwner ? squadOwner : illusionOwner ? illusionOwner : &owner;
        const IChild* link = anchor->GetIChild();
        newParent = link ? link->GetOrbitBody() : nullptr;
    }

    const IChild* link = owner.GetIChild();
    // An unchanged parent ends the pass here, so a squad that stays docked is not reported again
    // each time.
    if (link && link->GetParent() == newParent)
        return;
    ReparentEntity(owner, newParent);
    if (!newParent)
        if (Galaxy* galaxy = owner.GetGalaxy())
            galaxy->GetListener().OnSquadDocked(owner);
}

void ISquad::UpdateLastKnownBasis()
{
    const GalaxyBasis* source = nullptr;
    if (Entity* lead = GetFirstUndockedFighter())
        source = &lead->GetISpatial()->GetBasis();
    else if (const ISpatial* keeper = squadOwner ? squadOwner->GetISpatial() : nullptr)
        source = &keeper->GetBasis();
    // With no fighter out and no owner that has a place, the former basis stands; hence "last
    // known".
    if (!source)
        return;
    lastKnownBasis.position = source->position;
    lastKnownBasis.rotation = lastKnownRotation.For(source->rotation);
}

void ISquad::DecayWithoutOwner(float dt)
{
    if (squadOwner)
        return;
    // Killing a fighter takes it out of the list, so the walk goes over a copy.
    EntityList walk;
    walk.Append(fighters);
    for (Entity* fighter : walk)
    {
        // Illusions end by their expiry time instead, so a squad made by SpawnSquad, which has no
        // squad owner, does not wear down here.
        if (FighterOf(*fighter).IsIllusion())
            continue;
        IDamage& damage = *fighter->GetIDamage();
        // The loss follows the full hull, not what is left, so it is even over time: 200 hull at a
        // rate of 0.05 loses 5 in half a second.
        const double loss = double(damage.GetMaxHullPoints()) * definition.decayWithoutOwnerRate * dt;
        damage.AddHullPoints(float(-loss));
        if (damage.GetCurrentHullPoints() <= 0.0f)
            damage.Kill();
    }
}

void ISquad::ExpireIllusionFighters()
{
    const double now = GameClock::Get().GetGameTime();
    const auto hasExpired = [now](Entity* fighter) {
        const IFighter& craft = FighterOf(*fighter);
        // The comparison is strict, so an illusion still lives at the exact moment of its expiry.
        // Fighters that are already dead are left out, so that none is killed twice.
        return craft.IsIllusion() && craft.GetIllusionExpiryTime() < now && !IsEntityDead(*fighter);
    };
    // Killing a fighter takes it out of the list, so the walk goes over a copy, made only when one is to die.
    if (std::ranges::none_of(fighters, hasExpired))
        return;
    EntityList walk;
    walk.Append(fighters);
    for (Entity* fighter : walk)
        if (hasExpired(fighter))
            KillFighterWithoutKiller(*fighter);
}

void ISquad::KillFighterWithoutKiller(Entity& fighter)
{
    if (IDamage* damage = fighter.GetIDamage())
        damage->Kill();
}

void ISquad::Destroy()
{
    while (!fighters.IsEmpty())
    {
        Entity& fighter = *fighters.Front();
        fighters.PopFront();
        // Clearing the pointer first keeps these deaths out of RemoveFighter, and so out of the
        // count of lost fighters.
        FighterOf(fighter).SetSquad(nullptr);
        KillFighterWithoutKiller(fighter);
    }
    // The owner is told after the list is empty. DetachSquad then also takes the squad out of the
    // galaxy, unless its removal is already pending.
    if (ISquadOwner* keeper = squadOwner ? squadOwner->GetISquadOwner() : nullptr)
        keeper->DetachSquad(owner);
}

float ISquad::GetExtent() const
{
    Entity* lead = GetFirstFighter();
    const IShipPhysics* physics = lead ? lead->GetIShipPhysics() : nullptr;
    if (!physics || physics->GetDestination().goal != DestinationGoal::PassThrough)
        return baseExtent;
    const float speed = lead->GetILinearVelocity()->GetCurrentLinearVelocity().GetLength();
    // A lead that passes through at speed 350 gives an extent of 350; at 150 the base of 200
    // holds.
    return speed >= baseExtent ? speed : baseExtent;
}

float ISquad::GetInterfaceExtent() const
{
    Entity* lead = GetFirstFighter();
    const IUserInterface* face = lead ? lead->GetIUserInterface() : nullptr;
    return face ? face->GetMinZoomDistance() : GetExtent();
}

void ISquad::GetDebugText(DebugTextRender& text) const
{
    const IOrder* order = owner.GetIOrder();
    text.Print("order:%s", EnumName(order ? order->GetCurrentOrderType() : OrderType::None));
    text.Print("fighterDef:%s", definition.fighterType.GetName());
    text.Print("numFighters:%d", fighters.GetCount());
    for (Entity* fighter : fighters)
        text.Print("[%d] IsDocked?%d", fighter->GetID(), int(FighterOf(*fighter).IsDocked()));
}

void ISquad::DescribeState(Fields& fields)
{
    // The names are the keys of the saved state and differ from the members: "numFighters" carries
    // the whole list, not just a number.
    fields("owner", ArchivableEntityPtr(squadOwner, EntityKinds::squadOwner));
    fields("illusionOwner", ArchivableEntityPtr(illusionOwner, EntityKinds::spatial));
    fields("numFighters", ArchivableEntityPtrList(fighters, EntityKinds::fighter));
    fields("lastKnownBasis", lastKnownBasis);
    fields("fighterConstructionPerc", constructionProgress, proportion);
}

Entity* GetCarrierOfFighter(Entity* entity)
{
    const IFighter* craft = entity ? entity->GetIFighter() : nullptr;
    Entity* squad = craft ? craft->GetSquad() : nullptr;
    const ISquad* group = squad ? squad->GetISquad() : nullptr;
    if (!group)
        return nullptr;
    // The squad owner wins when both are set; the result is null when neither is.
    return group->GetSquadOwner() ? group->GetSquadOwner() : group->GetIllusionOwner();
}

} // namespace Velk
