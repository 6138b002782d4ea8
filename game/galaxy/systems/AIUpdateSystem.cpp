/*
 * Spreads AI work over the ticks by giving each kind of entity a staggered list, set up in the
 * constructor with a fast callback, a slow callback and their paces. An entity is filed by the
 * first feature it answers to, and a lobby player is filed twice, once for its AI and once for
 * alliance offers. On each tick the lists run one after another, and the callbacks pass the work
 * on to the entity's own AI. Only the cursors are saved, so they can be restored only after the
 * entities have joined again.
 */
#include "game/galaxy/systems/AIUpdateSystem.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/player/PlayerAI.h"
#include "game/ai/units/OrderAI.h"
#include "game/entity/Entity.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"

namespace Velk
{
namespace
{

using enum AIUpdateSystem::Updater;

constexpr int everyTick = 1;
constexpr int oneEntity = 1;

bool IsLobbyPlayer(Entity& entity)
{
    // One comparison covers both ends of the range: as unsigned, an index of -1 becomes 4294967295
    // and fails as one that is too large does.
    return unsigned(entity.GetIPlayer()->GetIndex()) < unsigned(normalPlayerCount);
}

} // namespace

void AIUpdateSystem::FastOrderAIUpdateCallback::Update(Entity& entity)
{
    // The dead are skipped here because an entity stays in the galaxy while its death sequence
    // plays.
    if (!IsEntityDead(entity))
        if (IOrder* order = entity.GetIOrder())
            order->UpdateFast(0.0f);
}

void AIUpdateSystem::SlowOrderAIUpdateCallback::Update(Entity& entity)
{
    if (!IsEntityDead(entity))
        if (IOrder* order = entity.GetIOrder())
            order->GetOrderAI().UpdateSlow();
}

void AIUpdateSystem::SlowPlanetAIUpdateCallback::Update(Entity& entity)
{
    if (!IsEntityDead(entity))
        if (IPlanet* planet = entity.GetIPlanet())
            planet->GetAI().UpdateSlow();
}

void AIUpdateSystem::FastFighterAIUpdateCallback::Update(Entity& entity)
{
    if (!IsEntityDead(entity))
        if (IFighter* fighter = entity.GetIFighter())
            fighter->UpdateAIFast();
}

void AIUpdateSystem::SlowFighterAIUpdateCallback::Update(Entity& entity)
{
    if (!IsEntityDead(entity))
        if (IAttacker* attacker = entity.GetIAttacker())
            attacker->UpdateTargets();
}

void AIUpdateSystem::PlayerAIUpdateCallback::Update(Entity& entity)
{
    // Called for each listed player, including one that has lost or that a human controls; the
    // alliance offers below do test for that.
    entity.GetIPlayer()->GetAI().Update();
}

void AIUpdateSystem::PlayerAIUpdateAllianceOffersCallback::Update(Entity& entity)
{
    IPlayer& player = *entity.GetIPlayer();
    if (!DebugSwitches::Get().aiDisabled && !player.HasLost() && player.GetAI().IsPlayerAIControlActive())
        player.GetAI().GetDiplomacy().UpdateAllianceOffers();
}

AIUpdateSystem::AIUpdateSystem()
{
    // A slow interval of 1 gives one entity of the list its turn each tick, so 200 frigates need
    // 200 ticks for a round. With the planets' interval of 5, a round of 40 planets takes 200
    // ticks as well.
    SetUp(Modules, &fastOrderAI, orderAIFastPeriod, &slowOrderAI, everyTick);
    SetUp(CapitalShips, &fastOrderAI, orderAIFastPeriod, &slowOrderAI, everyTick);
    SetUp(Frigates, &fastOrderAI, orderAIFastPeriod, &slowOrderAI, everyTick);
    SetUp(Planets, nullptr, 1, &slowPlanetAI, planetAISlowInterval);
    SetUp(Squads, &fastOrderAI, orderAIFastPeriod, &slowOrderAI, everyTick);
    SetUp(Fighters, &fastFighterAI, orderAIFastPeriod, &slowFighterAI, everyTick);
    SetUp(NormalPlayers, nullptr, 1, &allianceOffers, allianceOffersSlowInterval);
    SetUp(AllPlayers, &playerAI, playerAIFastPeriod, nullptr, 1);
}

void AIUpdateSystem::SetUp(Updater updater, EntityStaggerUpdateCallback* fast, int fastPeriod,
                           EntityStaggerUpdateCallback* slow, int slowInterval)
{
    updaters[updater] = std::make_unique<EntityStaggerUpdater>(fast ? *fast : noUpdate, slow ? *slow : noUpdate);
    // A list without a slow callback gets a slow count of 0. The two flags below make `UpdateList`
    // leave out the missing pass altogether.
    updaters[updater]->SetUp(fastPeriod, slowInterval, slow ? oneEntity : 0);
    hasFast[updater] = fast != nullptr;
    hasSlow[updater] = slow != nullptr;
}

AIUpdateSystem::Updater AIUpdateSystem::FindUpdater(Entity& entity) const
{
    // The first match wins, so the order of the tests decides where an entity with several
    // features goes. Adding and removing both ask here, so the answer must not change while the
    // entity is listed. `NormalPlayers` is never the answer, which is why the callers handle that
    // list themselves.
    if (entity.GetIPlanetModule())
        return Modules;
    if (entity.GetICapitalShip())
        return CapitalShips;
    if (entity.GetIFrigate())
        return Frigates;
    if (entity.GetIPlanet())
        return Planets;
    if (entity.GetISquad())
        return Squads;
    if (entity.GetIFighter())
        return Fighters;
    if (entity.GetIPlayer())
        return AllPlayers;
    return Invalid;
}

void AIUpdateSystem::AddEntity(Entity& entity)
{
    const Updater updater = FindUpdater(entity);
    if (updater == Invalid)
        return;
    updaters[updater]->AddEntity(entity);
    if (updater == AllPlayers && IsLobbyPlayer(entity))
        updaters[NormalPlayers]->AddEntity(entity);
}

void AIUpdateSystem::RemoveEntity(Entity& entity)
{
    const Updater updater = FindUpdater(entity);
    if (updater == Invalid)
        return;
    updaters[updater]->RemoveEntity(entity);
    // The index is not tested here, unlike in `AddEntity`: it may have changed since the player
    // joined, and a test of the new one could leave the player behind in the list.
    if (updater == AllPlayers)
        updaters[NormalPlayers]->RemoveEntity(entity);
}

void AIUpdateSystem::LetGoOfAllEntities()
{
    for (const std::unique_ptr<EntityStaggerUpdater>& updater : updaters)
        if (updater)
            updater->Clear();
}

void AIUpdateSystem::RefilePlayer(Entity& player)
{
    EntityStaggerUpdater& normal = *updaters[NormalPlayers];
    // Membership is compared with the current index, and only a mismatch changes the list. A
    // player that was and still is a lobby player therefore keeps its place.
    const bool listed = normal.GetEntities().Contains(&player);
    if (listed && !IsLobbyPlayer(player))
        normal.RemoveEntity(player);
    else if (!listed && IsLobbyPlayer(player))
        normal.AddEntity(player);
}

void AIUpdateSystem::RunPass(GalaxyTickStep, int tick, float)
{
    // The step is not looked at, so each call runs all the lists once.
    Update(tick);
}

void AIUpdateSystem::Update(int tick)
{
    // The order differs from that of the enum: squads and fighters run before the planets here,
    // but come after them in the saved game.
    for (Updater updater : passOrder)
        UpdateList(updater, tick);
}

void AIUpdateSystem::UpdateList(Updater updater, int tick)
{
    if (hasFast[updater])
        updaters[updater]->UpdateFast();
    if (hasSlow[updater])
        updaters[updater]->UpdateSlow(tick);
}

std::uint32_t AIUpdateSystem::GetCheckSum() const
{
    // Unsigned addition wraps round, so a large sum is harmless, and the order of the lists does
    // not affect it.
    std::uint32_t sum = 0;
    for (const auto& updater : updaters)
        sum += std::uint32_t(updater->GetSlowIndex()) + std::uint32_t(updater->GetFastIndex()) +
               CalculateCheckSumOfFloat(updater->GetFastCarry());
    return sum;
}

void AIUpdateSystem::Describe(Fields& fields)
{
    // Walks the enum and not `passOrder`. The names from `NamesOf` are the keys, so `Modules` is
    // stored under "moduleUpdater", and renaming one changes the saved layout.
    for (Updater updater : EnumValues<Updater>())
        fields.Nested(EnumName(updater), [&] { updaters[updater]->DescribeState(fields); });
}

void AIUpdateSystem::RestoreCursors()
{
    for (const auto& updater : updaters)
        updater->RestoreCursors();
}

} // namespace Velk
