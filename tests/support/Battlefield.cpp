/*
 * Sets up a battle around one planet, with player 0 attacking and player 1 defending, and plugs
 * its own rules and orders into the galaxy for it. DeployPlanet has to run before Place, which
 * makes each entity a child of the planet. The rules find targets among those children, and the
 * orders pass updates the units' orders during the galaxy's AI step. CountForces tells how many
 * fighters a side has left.
 */
#include "tests/support/Battlefield.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <cstdlib>

namespace Velk
{
namespace
{

/// A beam, a missile and a projectile frigate in turn.
constexpr std::string_view frigates[] = {"FrigateTechHeavy", "FrigateTechLongRange", "FrigateTechLight"};

// Used across, upwards and in depth alike, so a full row of 20 spans 19 gaps, or 7600.
constexpr float lineSpacing = 400.0f;

} // namespace

Battlefield::Battlefield(Galaxy& galaxy) : galaxy(galaxy)
{
    galaxy.SetCombatPlayers(&rules);
    galaxy.BindPass(GalaxyTickStep::AI, orders);
}

Battlefield::~Battlefield()
{
    // The rules are a member and end with this object, so the galaxy must let go of them first.
    // The galaxy therefore has to outlive the battlefield.
    galaxy.SetCombatPlayers(nullptr);
}

Entity& Battlefield::Place(std::string_view definitionName, int owner, const Vector3& position)
{
    FixedString<80> name;
    name.GetBuffer().AssignUtf8(definitionName);
    Entity* entity = galaxy.CreateEntity(EntityDefName(name));
    // The function returns a reference and has no way to report a failure, so a definition that
    // yields no entity ends the whole program.
    if (!entity)
        std::abort();
    galaxy.FlushAddedEntities();
    entity->GetIPlayerOwned()->SetPlayerIndex(owner);
    GalaxyBasis& basis = entity->GetISpatialModification()->GetModifiableBasis();
    basis.position = GalaxyPosition().Add(position);
    // GetEnemyTargetsAt looks only at an orbit body's children, so an entity left out here would
    // not be found as a target around the planet.
    planet->GetIParent()->AddChild(*entity);
    // A capital ship is made ready by OnBuilt. Anything else that can take damage has its hull and
    // shields set to their maximum and its weapons, if it has them, set up here.
    if (ICapitalShip* capitalShip = entity->GetICapitalShip())
        capitalShip->OnBuilt(owner);
    else if (IDamage* damage = entity->GetIDamage())
    {
        damage->SetHullAndShieldPoints(damage->GetMaxHullPoints(), damage->GetMaxShieldPoints());
        if (IWeaponOwner* weapons = entity->GetIWeaponOwner())
            weapons->SetupWeapons(true);
    }
    // A module fights only once it is built.
    if (IPlanetModule* module = entity->GetIPlanetModule())
        module->FinishConstructionInstantly(nullptr);
    return *entity;
}

// The planet is not made through Place, which needs it as the parent. It belongs to player 1, the
// defender.
void Battlefield::DeployPlanet()
{
    FixedString<80> planetName;
    planetName.GetBuffer().AssignUtf8("PlanetTerran");
    planet = galaxy.CreateEntity(EntityDefName(planetName));
    // It takes its look once it is made, as in a new galaxy.
    if (IMesh* mesh = planet->GetIMesh())
        mesh->SetupMesh();
    galaxy.FlushAddedEntities();
    planet->GetIPlayerOwned()->SetPlayerIndex(1);
}

void Battlefield::Deploy(int attackingFrigates, int defendingFrigates, int defences)
{
    DeployPlanet();
    // Each side in ranks of 20 across, 5 high and as deep as it needs, facing the other.
    const auto rank = [](int index, float front, float depthStep) {
        // Index 125 is column 5, layer 1 and rank 1, which gives x = -2000, y = 400 and one depth
        // step behind the front. For an attacker that is z = 11900. The columns run from -4000 to
        // 3600.
        return Vector3{float(index % 20 - 10) * lineSpacing, float(index / 20 % 5) * lineSpacing,
                       front + float(index / 100) * depthStep};
    };
    // Four defences stand at x = -800, -400, 0 and 400.
    for (int index = 0; index < defences; ++index)
        Place("PlanetModuleTechWeaponDefense", 1, {float(index - defences / 2) * lineSpacing, 0.0f, 6000.0f});
    for (int index = 0; index < defendingFrigates; ++index)
        Place(frigates[index % std::size(frigates)], 1, rank(index, 6500.0f, -lineSpacing));
    // The attacker gets this ship whatever the arguments are, so even Deploy(0, 0, 0) leaves
    // player 0 with a force to count.
    Place("CapitalShipTechBattleship", 0, {0.0f, 0.0f, 11000.0f});
    for (int index = 0; index < attackingFrigates; ++index)
        Place(frigates[index % std::size(frigates)], 0, rank(index, 11500.0f, lineSpacing));
    galaxy.FlushAddedEntities();
}

int Battlefield::CountForces(int playerIndex) const
{
    int count = 0;
    // The planet is of none of these types and is not counted. An entity can be dead and still be
    // listed, hence the check below.
    for (EntityType type : {EntityType::CapitalShip, EntityType::Frigate, EntityType::PlanetModuleWeaponDefense})
        for (Entity* entity : galaxy.GetEntities(type))
            if (GetOwnerPlayerIndex(entity) == playerIndex && !IsEntityDead(*entity))
                ++count;
    return count;
}

// The rules.

CombatPlayers& Battlefield::Rules::GetPlayerSystem() const
{
    return galaxy.GetPlayerSystem();
}

bool Battlefield::Rules::HasPlayer(int playerIndex) const
{
    return GetPlayerSystem().HasPlayer(playerIndex);
}

bool Battlefield::Rules::IsEnemyEntity(int playerIndex, Entity& entity) const
{
    const int owner = GetOwnerPlayerIndex(&entity);
    // An owner of -1 means nobody, and such an entity is no one's enemy. Any other player's entity
    // is, with no regard to alliances.
    return owner != -1 && owner != playerIndex;
}

const EntityList* Battlefield::Rules::GetEnemyTargetsAt(int playerIndex, Entity& orbitBody) const
{
    // One list serves all calls and players, so a result holds only until the next call. A body
    // with no children gives an empty list, not null.
    targets.Clear();
    if (const IParent* scene = orbitBody.GetIParent())
        for (Entity* child : scene->GetChildren())
            if (child->GetIDamage() && !IsEntityDead(*child) && IsEnemyEntity(playerIndex, *child))
                targets.PushBack(child);
    return &targets;
}

float Battlefield::Rules::GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const
{
    return GetPlayerSystem().GetResearchFloatModifier(playerIndex, type);
}

const PlayerShieldData& Battlefield::Rules::GetShieldData(int playerIndex) const
{
    return GetPlayerSystem().GetShieldData(playerIndex);
}

void Battlefield::Rules::RecordDamage(Entity& victim, Entity* dealer, float shieldDamage, float hullDamage)
{
    GetPlayerSystem().RecordDamage(victim, dealer, shieldDamage, hullDamage);
}

void Battlefield::Rules::RecordEntityDestroyed(Entity& victim, Entity* killer)
{
    GetPlayerSystem().RecordEntityDestroyed(victim, killer);
}

void Battlefield::Rules::CollectBounty(int playerIndex, Entity& victim)
{
    GetPlayerSystem().CollectBounty(playerIndex, victim);
}

void Battlefield::Rules::PaySalvage(int playerIndex, const Price& salvage)
{
    GetPlayerSystem().PaySalvage(playerIndex, salvage);
}

// The orders.

void Battlefield::OrdersPass::RunPass(GalaxyTickStep, int, float)
{
    // The pass ignores its arguments, so each call covers every living unit of these types that
    // has an order.
    for (EntityType type : {EntityType::PlanetModuleWeaponDefense, EntityType::CapitalShip, EntityType::Frigate})
        for (Entity* entity : galaxy.GetEntities(type))
            if (IOrder* order = entity->GetIOrder(); order && !IsEntityDead(*entity))
            {
                order->UpdateFast(0.0f);
                order->GetOrderAI().UpdateSlow();
            }
}

} // namespace Velk
