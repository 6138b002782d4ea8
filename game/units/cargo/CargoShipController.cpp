/*
 * Keeps one module's ships up to strength: UpdateSpawn decides when, and SpawnCargoShip makes the
 * ship and joins both ends of the link, the entry in cargoShips and the module as the ship's
 * drop-off. The two ends must be undone together, because a ship that leaves finds this list
 * through its drop-off module. Apart from the definition, the timing of a spawn depends only on
 * the list's length and respawnTime.
 */
#include "game/units/cargo/CargoShipController.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/cargo/CargoShipControllerDef.h"
#include "game/units/cargo/ICargoShip.h"

namespace Velk
{

CargoShipController::CargoShipController(Entity& module, const CargoShipControllerDef& definition)
    : module(module), definition(definition), respawnTime(float(GameClock::Get().GetGameTime()))
{}

CargoShipController::~CargoShipController()
{
    // The ships outlive their home only until the galaxy kills them; none may find this list again.
    for (Entity* ship : cargoShips)
        if (ICargoShip* cargo = ship->GetICargoShip(); cargo && cargo->GetDropoffModule() == &module)
            cargo->SetDropoffModule(nullptr);
    cargoShips.Clear();
}

double CargoShipController::GetFleetShare() const
{
    if (definition.maxCargoShipCount <= 0)
        return 0.0;
    // 3 ships of at most 4 give 0.75; dividing the integers would give 0.
    return double(cargoShips.GetCount()) / definition.maxCargoShipCount;
}

void CargoShipController::UpdateSpawn()
{
    // The time test is strict: after a spawn at 100 with an interval of 30, an update at exactly
    // 130 still waits. Losing a ship does not restart the wait, so one lost at 200 is replaced by
    // the next update.
    if (cargoShips.GetCount() < definition.maxCargoShipCount && double(respawnTime) < GameClock::Get().GetGameTime())
        SpawnCargoShip();
}

void CargoShipController::SpawnCargoShip()
{
    const int ownerIndex = GetOwnerPlayerIndex(&module);
    const IPlanetModule* part = module.GetIPlanetModule();
    Entity* planet = part ? part->GetPlanet() : nullptr;
    // respawnTime stays as it was, so the next update tries again without a wait.
    if (ownerIndex == -1 || !planet)
        return;
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(definition.cargoShipType, ownerIndex, *planet,
                                                          PlanetModuleRoleType::Invalid, &module);
    // A kind that gives no cargo ship is tried again only after the interval, so that it is told of once in each.
    respawnTime = float(GameClock::Get().GetGameTime() + definition.respawnInterval);
    if (!IsEntityCargoShip(ship))
    {
        ReportError("The cargo ship type '%s' of '%s' names no cargo ship.\n", definition.cargoShipType.GetName(),
                    module.GetDefinition().GetName().GetName());
        if (ship)
            ship->GetGalaxy()->RemoveEntity(*ship);
        return;
    }
    cargoShips.PushBack(ship);
    ship->GetICargoShip()->SetDropoffModule(&module);
}

std::uint32_t CargoShipController::GetCheckSum() const
{
    return CalculateCheckSumOfEntityList(cargoShips) + CalculateCheckSumOfFloat(respawnTime);
}

void CargoShipController::DescribeState(Fields& fields)
{
    // This is one end of the link; the ship saves its drop-off module itself.
    fields("cargoShips", ArchivableEntityPtrList(cargoShips, EntityKinds::cargoShip));
    fields("cargoShipRespawnTime", respawnTime, GameClock::timeBounds);
}

} // namespace Velk
