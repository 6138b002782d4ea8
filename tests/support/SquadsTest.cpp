/*
 * Builds a small war at one planet: carriers, frigates and squads are created, given to players
 * and attached to their parents, then flushed into the galaxy before the caller gets them. The
 * fixture lends its player rules to the galaxy for its own lifetime. The AI pass walks the
 * galaxy's entity lists by type and drives orders first, then fighters.
 */
#include "tests/support/SquadsTest.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

bool WarringPlayers::IsEnemyEntity(int playerIndex, Entity& entity) const
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    // An entity that can't be owned is treated like one without an owner, and neither is an enemy.
    // For player 0, owner 1 is an enemy, while owners 0 and -1 are not.
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    return owner != -1 && owner != playerIndex;
}

void SquadAIPass::RunPass(GalaxyTickStep, int tick, float)
{
    constexpr int fastPeriod = 50;
    // Runs at ticks 0, 50 and 100; tick 75 leaves a remainder of 25 and returns.
    if (tick % fastPeriod != 0)
        return;
    for (EntityType type : {EntityType::CapitalShip, EntityType::Frigate, EntityType::Squad})
        for (Entity* unit : galaxy.GetEntities(type))
            if (!IsEntityDead(*unit))
            {
                unit->GetIOrder()->UpdateFast(0.0f);
                unit->GetIOrder()->GetOrderAI().UpdateSlow();
            }
    for (Entity* fighter : galaxy.GetEntities(EntityType::Fighter))
        if (!IsEntityDead(*fighter))
        {
            fighter->GetIFighter()->UpdateAIFast();
            fighter->GetIAttacker()->UpdateTargets();
        }
}

SquadsTest::SquadsTest(const std::function<void()>& alsoBeforeLoading) : ShipsTest(alsoBeforeLoading)
{
    AddPlayers();
    GetGalaxy().SetCombatPlayers(&players);
    planet = &CreatePlanetWithoutMesh("PlanetTerran");
}

SquadsTest::~SquadsTest()
{
    // The galaxy belongs to a base class and outlives the players member, so it is emptied and its
    // pointer to them withdrawn here.
    GetGalaxy().Clear();
    GetGalaxy().SetCombatPlayers(nullptr);
}

Entity& SquadsTest::CreateCarrier(int ownerIndex, const Vector3& position)
{
    // Starts without an owner, because OnBuilt hands the carrier to its player.
    Entity& carrier = CreateShip(carrierName, -1, position);
    carrier.GetICapitalShip()->OnBuilt(ownerIndex);
    planet->GetIParent()->AddChild(carrier);
    GetGalaxy().FlushAddedEntities();
    return carrier;
}

Entity& SquadsTest::CreateFrigateAt(int ownerIndex, const Vector3& position, std::string_view definitionName)
{
    Entity& frigate = CreateShip(definitionName, ownerIndex, position);
    planet->GetIParent()->AddChild(frigate);
    IDamage& damage = *frigate.GetIDamage();
    // Filled to this frigate's own maximum, whichever definition was asked for.
    damage.SetHullAndShieldPoints(damage.GetMaxHullPoints(), damage.GetMaxShieldPoints());
    frigate.GetIWeaponOwner()->SetupWeapons(true);
    GetGalaxy().FlushAddedEntities();
    return frigate;
}

Entity& SquadsTest::AddSquad(Entity& carrier, int type, int count)
{
    return AttachNewSquad(GetGalaxy(), carrier, type, count);
}

Entity& AttachNewSquad(Galaxy& galaxy, Entity& carrier, int type, int count)
{
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    // The type is an index into the owner's squad types and must be one that its definition has.
    Entity& squad = *galaxy.CreateEntity(keeper.GetSquadOwnerDefinition().squadTypes[type].squad);
    keeper.AttachSquad(squad);
    ++keeper.GetSquadTypeInfo(type).requested;
    const ISquadDefinition& definition = squad.GetISquad()->GetSquadDefinition();
    for (int i = 0; i < count; ++i)
    {
        Entity& fighter = *galaxy.CreateEntity(definition.fighterType);
        // Fighters copy the squad's player, so the squad has to be attached to its owner before
        // this loop.
        fighter.GetIPlayerOwned()->SetPlayerIndex(squad.GetIPlayerOwned()->GetPlayerIndex());
        IDamage& damage = *fighter.GetIDamage();
        // Full hull but no shield. A count of 0 skips the loop and leaves a squad without
        // fighters.
        damage.SetHullAndShieldPoints(damage.GetMaxHullPoints(), 0.0f);
        squad.GetISquad()->AddFighter(fighter);
    }
    galaxy.FlushAddedEntities();
    return squad;
}

} // namespace Velk
