/*
 * Runs a toggled countdown on an entity and carries out what happens at its end. SetScuttleActive
 * flips the state and restarts the timer, Update waits for the remaining time to reach zero, and
 * Complete then kills, disowns or removes the entity. The total time is not stored but worked out
 * on each query, so a change in the owner's research shifts a countdown that is already under way.
 * The timer runs from construction on, so remaining time and progress mean something only while a
 * scuttle is active.
 */
#include "game/units/combat/IScuttle.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IDamage.h"

#include <cmath>

namespace Velk
{
namespace
{

// Null both for an entity without an owner and for an owner that is no player, so callers must
// test the result.
PlayerEconomy* FindOwnerEconomy(Entity& entity)
{
    Entity* player = GetOwnerPlayer(&entity);
    IPlayer* identity = player ? player->GetIPlayer() : nullptr;
    return identity ? &identity->GetEconomy() : nullptr;
}

} // namespace

IScuttle::IScuttle(Entity& owner) : owner(owner), timer(ArchivableTimer::Started()) {}

void IScuttle::SetScuttleActive()
{
    // Only an owner scuttles what it owns.
    if (GetOwnerPlayerIndex(&owner) == -1)
        return;
    // The test stands before the toggle, so a buff gained during a countdown also prevents
    // stopping it. It does not halt the countdown, because Update does not ask the buffs.
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    if (buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::CannotBeScuttled))
        return;

    active = !active;
    // Only a start resets the timer, so a scuttle that was stopped begins again with the full
    // time.
    if (active)
        timer.Start();
    TellOwner(active);
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetShipNotices().RefreshSelection(owner);
}

IScuttle::TimeInfo IScuttle::GetScuttleTimeInfo() const
{
    TimeInfo info;
    info.baseTime = GetScuttleTime();
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    const Galaxy* galaxy = owner.GetGalaxy();
    if (ownerIndex != -1 && galaxy)
    {
        const float research = galaxy->GetCombatPlayers().GetResearchFloatModifier(
            ownerIndex, ResearchFloatModifierType::ScuttleRateAdjustment);
        const float factor = PercentModifierFactor(research);
        // The factor speeds the countdown up, so its inverse scales the time: a factor of 1.25
        // gives a rate of 0.8, and 60 base seconds become 48. A factor of zero or below would
        // divide by zero or turn the time negative, and leaves the rate at 1.
        if (factor > 0.0f)
            info.rateFactor = float(1.0 / double(factor));
    }
    info.totalTime = float(double(info.rateFactor) * info.baseTime);
    return info;
}

float IScuttle::GetScuttleTimeRemaining() const
{
    const float total = DebugSwitches::Get().instantBuildTimes ? 0.0f : GetScuttleTimeInfo().totalTime;
    return Max(float(double(total) - timer.GetElapsedTime()), 0.0f);
}

float IScuttle::GetScuttleProgress() const
{
    const float total = DebugSwitches::Get().instantBuildTimes ? 0.0f : GetScuttleTimeInfo().totalTime;
    // Also keeps the division below from a zero total. With a total of 48 seconds and 12
    // remaining, the progress is 0.75.
    if (total <= 0.0f)
        return 1.0f;
    return float(1.0 - double(GetScuttleTimeRemaining()) / total);
}

void IScuttle::Update()
{
    if (active && GetScuttleTimeRemaining() <= 0.0f)
        Complete();
}

void IScuttle::Complete()
{
    // Cleared first, because a planet outlives its scuttle: its timer stays run out, and the next
    // Update would complete it again.
    active = false;
    // The owner can be lost while the countdown runs; the scuttle then ends without any effect.
    if (GetOwnerPlayerIndex(&owner) == -1)
        return;
    if (IDamage* damage = owner.GetIDamage())
    {
        // The refund is worked out from the owner and the construction state, so it comes before
        // the kill.
        if (PlayerEconomy* economy = FindOwnerEconomy(owner))
            economy->Refund(GetScuttleRefund(owner), GetScuttleCompletedFraction(owner), &owner);
        damage->Kill();
        return;
    }
    // Reached only by an entity without hull. The index -1 stands for no owner.
    if (owner.GetIPlanet())
    {
        owner.GetIPlayerOwned()->SetPlayerIndex(-1, false);
        return;
    }
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->RemoveEntity(owner);
}

Price IScuttle::GetScuttleRefund(Entity& entity)
{
    // The casts rely on the entity type telling the class of the definition, so a new priced kind
    // needs its own matching case.
    switch (entity.GetEntityType())
    {
    case EntityType::CapitalShip:
        return static_cast<const CapitalShipDef&>(entity.GetDefinition()).capitalShip.basePrice;
    case EntityType::Frigate:
        return static_cast<const FrigateDef&>(entity.GetDefinition()).frigate.basePrice;
    default:
        if (const IPlanetModule* module = entity.GetIPlanetModule())
            return module->GetPrice();
        return {};
    }
}

float IScuttle::GetScuttleCompletedFraction(Entity& entity)
{
    const IPlanetModule* module = entity.GetIPlanetModule();
    return module ? module->GetConstructionPerc() : 1.0f;
}

Price IScuttle::GetScuttleRefundPreview() const
{
    const IDamage* damage = owner.GetIDamage();
    // Exactly -1 marks an entity that lasts; any other expiry time yields an empty price.
    if (!damage || damage->GetExpiryTime() != -1.0f)
        return {};
    const PlayerEconomy* economy = FindOwnerEconomy(owner);
    if (!economy)
        return {};
    return economy->GetRefund(GetScuttleRefund(owner), GetScuttleCompletedFraction(owner), &owner);
}

void IScuttle::TellOwner(bool started) const
{
    const TimeInfo info = GetScuttleTimeInfo();
    const Galaxy* galaxy = owner.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (!galaxy || !galaxy->GetViewer().HearsEventsOf(ownerIndex) || info.totalTime <= 0.0f)
        return;

    // Whatever is not a planet, modules and squads included, uses the ship messages.
    const bool planet = owner.GetIPlanet() != nullptr;
    GameEventType type = GameEventType::ScuttleShipStarted;
    StringView id = u"IDS_GAMEMESSAGE_SCUTTLESHIPSTARTED";
    if (planet)
    {
        type = started ? GameEventType::ScuttlePlanetStarted : GameEventType::ScuttlePlanetStopped;
        id = started ? u"IDS_GAMEMESSAGE_SCUTTLEPLANETSTARTED" : u"IDS_GAMEMESSAGE_SCUTTLEPLANETSTOPPED";
    }
    else if (!started)
    {
        type = GameEventType::ScuttleShipStopped;
        id = u"IDS_GAMEMESSAGE_SCUTTLESHIPSTOPPED";
    }

    FixedString<512> text;
    const StringView format = StringSystem::Get().GetString(id);
    // The started text takes the name and the whole seconds, so 47.6 is shown as 48; the stopped
    // text takes the name alone.
    if (started)
        text.GetBuffer().Format(format, GetScuttleName(), ToInt(std::round(info.totalTime)));
    else
        text.GetBuffer().Format(format, GetScuttleName());
    galaxy->GetShipNotices().RaiseGameEvent(ownerIndex, type, text.View(), &owner);
}

void IScuttle::DescribeState(Fields& fields)
{
    fields("IsScuttled", active);
    if (!fields.IsSumming())
        fields.Nested("ScuttleTimer", [&] { timer.Describe(fields, GameClock::timeBounds); });
    // Summed even while no scuttle runs, so the start time set in the constructor counts too.
    fields.SumOnly(timer.GetElapsedTime());
}

} // namespace Velk
