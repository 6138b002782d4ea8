/*
 * Keeps one fighter's link to its squad and carrier, its docked state, its places at launch and in
 * formation, and its fast AI step. The carrier is not stored here: it is looked up through the
 * squad, so hangar and launch places follow a change of owner. A launch place builds on the hangar
 * basis and then adds the formation offset. ISquad sets the squad pointer, and the destructor
 * hands the fighter back to it.
 */
#include "game/units/squads/IFighter.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IMove.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

IFighter::IFighter(Entity& owner) : owner(owner), fighterAI(owner) {}

IFighter::~IFighter()
{
    // RemoveFighter puts the fighter under the squad's orbit body, so the parent is cleared after
    // it, not before. A squad that has already dropped the fighter left a null pointer here, and
    // no loss is counted.
    if (ISquad* group = squad ? squad->GetISquad() : nullptr)
        group->RemoveFighter(owner);
    ReparentEntity(owner, nullptr);
}

Entity* IFighter::GetCarrier() const
{
    return GetCarrierOfFighter(&owner);
}

void IFighter::SetDocked(bool isDocked)
{
    // The flag is set before the galaxy is looked up, so it holds for a fighter outside a galaxy
    // too.
    docked = isDocked;
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    Entity* carrier = GetCarrier();
    if (!isDocked)
        galaxy->GetSensorSystem().ForgetVisibleEntity(owner);
    else if (carrier)
        galaxy->GetListener().HandOverCameraFromFighter(owner, carrier);
}

void IFighter::MakeIllusion(float expiryTime)
{
    isIllusion = true;
    illusionExpiryTime = expiryTime;
}

bool IFighter::GetHangarBasis(GalaxyBasis& basis) const
{
    Entity* carrier = GetCarrier();
    const ISquadOwner* keeper = carrier ? carrier->GetISquadOwner() : nullptr;
    if (!keeper || keeper->GetHangarPoints().IsEmpty())
        return false;

    const auto& points = keeper->GetHangarPoints();
    // The ID picks the point, so a fighter keeps the same one while the points stay the same: ID
    // 14 with 4 points takes index 2. Fighters beyond the number of points share them.
    const PointInfo& point = points[owner.GetID() % points.GetCount()];
    const GalaxyBasis& carrierBasis = carrier->GetISpatial()->GetBasis();
    basis.position = carrierBasis.position.Add(point.position * carrierBasis.rotation);
    basis.rotation = point.rotation * carrierBasis.rotation;
    // The product of two rotations gathers rounding errors, so its axes are made square and of
    // unit length again.
    basis.rotation.Orthonormalize();
    return true;
}

Vector3 IFighter::GetLaunchOffset() const
{
    GalaxyBasis hangar;
    Entity* carrier = GetCarrier();
    if (!carrier || !GetHangarBasis(hangar))
        return {};
    const ISpatial& carrierSpatial = *carrier->GetISpatial();
    const GalaxyPosition exit = hangar.position.Add(hangar.rotation.forward * carrierSpatial.GetRadius());
    return GalaxyPosition::GetVectorToAbsolute(carrierSpatial.GetBasis().position, exit) + GetFormationOffset();
}

Vector3 IFighter::GetFormationOffset() const
{
    const ISquad* group = squad ? squad->GetISquad() : nullptr;
    // The lead is looked up at each call. When it leaves, the next fighter in the list becomes the
    // lead and flies at zero, whatever offset it drew.
    if (group && group->GetFirstFighter() == &owner)
        return {};
    return formationOffset;
}

void IFighter::RandomizeFormationOffset()
{
    formationOffset = RandomStreams::Get().simulation.GetUnitVector() * formationOffsetLength;
}

void IFighter::UpdateAIFast()
{
    if (IMove* move = owner.GetIMove())
        move->Update();
    IAttacker* attacker = owner.GetIAttacker();
    if (attacker && IWeaponOwner::GetWeaponCount(owner) > 0 && attacker->GetCurrentTarget())
        attacker->UpdateWeapons();
    fighterAI.Update();
}

void IFighter::DescribeState(Fields& fields)
{
    fields("squad", ArchivableEntityPtr(squad, EntityKinds::squad));
    fighterAI.DescribeState(fields);
    fields("formationOffset", formationOffset, galaxyDistance);
    fields("isIllusion", isIllusion);
    fields("illusionExpiryTime", illusionExpiryTime, GameClock::timeBounds);
}

void IFighter::DescribeDocked(Fields& fields)
{
    // A fighter in flight loads in flight.
    fields.Unsummed("isDocked", docked);
}

} // namespace Velk
