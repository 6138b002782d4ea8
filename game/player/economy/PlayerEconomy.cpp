/*
 * Keeps a player's stocks of credits, metal and crystal, and works out the figures by which its
 * purchases, fleet and bounties are judged. Payments, refunds, gifts and bought bounties all reach
 * the stocks through AddResource, which also books them in the player's statistics. The checks of
 * affordability change nothing, and Pay does not repeat them, so a caller asks first and pays
 * afterwards. The Recalculate methods build their figures from scratch out of the race's
 * definitions or the owned entities, and the results hold until those change. What concerns other
 * players, the market or the pirates goes through the galaxy.
 */
#include "game/player/economy/PlayerEconomy.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IRefinery.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/race/records/TauntKind.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velk
{
namespace
{

bool IsNormalPlayerIndex(int index)
{
    return index >= 0 && index < normalPlayerCount;
}

/// Calls `visit` with each definition of the race's list that is of the wanted kind.
template<class Definition>
void ForEachDefinitionOf(const auto& names, auto isOfType, auto visit)
{
    const EntitySystem& system = EntitySystem::Get();
    for (const EntityDefName& name : names)
    {
        const EntityDef* definition = system.ResolveDefinition(name);
        // The type is tested before the cast because static_cast checks nothing at run time: a
        // definition of another kind would be read as the wrong class. A name that resolves to no
        // definition is skipped.
        if (definition && isOfType(definition->GetEntityType()))
            visit(static_cast<const Definition&>(*definition));
    }
}

auto IsType(EntityType wanted)
{
    return [wanted](EntityType type) { return type == wanted; };
}

} // namespace

// One description serves both the saved state and GetCheckSum, so a field added, removed or moved
// here changes both. Of the three stocks only `value` is described; their pending changes enter
// neither.
void PlayerEconomy::DescribeState(Fields& fields)
{
    fields("credits", credits.value, resourceStock);
    fields("metal", metal.value, resourceStock);
    fields("crystal", crystal.value, resourceStock);
    fields("shipSlots", shipSlots);
    fields("bounty", bounty);
    fields("highestPurchasePrice", highestPurchasePrice);
    fields("highestFrigatePrice", highestFrigatePrice);
    fields("highestCapitalShipSlotCost", highestCapitalShipSlotCost, amount);
    fields("highestFrigateSlotCost", highestFrigateSlotCost, amount);
    // "type" is the count of the array, as it has always been stored.
    fields.Array("type", "HighestModuleSlotCostArray", highestModuleSlotCosts, amount);
    fields("population", population, amount);
    fields("marketBucket", marketBucket);
    fields("hasBuiltFirstCapitalShip", hasBuiltFirstCapitalShip);
}

std::uint32_t PlayerEconomy::GetCheckSum()
{
    CheckSumArchive archive;
    Fields fields = Fields::Summing(archive);
    DescribeState(fields);
    return archive.GetSum();
}

void PlayerEconomy::WriteSyncDump(File& file)
{
    // "Po" holds the module slot costs: each by the rule of a float, those two integers added as floats, and the sum
    // by the rule of a float again, as the line has always been written.
    const float modules = float(double(float(CalculateCheckSumOfFloat(highestModuleSlotCosts[0]))) +
                                double(float(CalculateCheckSumOfFloat(highestModuleSlotCosts[1]))));
    // The first number sums the whole described state, and the others narrow a difference down to
    // a field. When only the first differs, the cause is a field without a number of its own, such
    // as the population or the market bucket. "Cr" stands twice: first for the credits, then for
    // the crystal.
    file.Printf("PlayerEconomy%d Cr%d Me%d Cr%d Ss%d Bo%d Hp%d Hfp%d LS%d LM%d Po%d\n", int(GetCheckSum()),
                int(CalculateCheckSumOfFloat(credits.value)), int(CalculateCheckSumOfFloat(metal.value)),
                int(CalculateCheckSumOfFloat(crystal.value)), int(shipSlots.GetCheckSum()),
                int(bounty.amountOnPlayers.GetCheckSum()), int(highestPurchasePrice.GetCheckSum()),
                int(highestFrigatePrice.GetCheckSum()), int(CalculateCheckSumOfFloat(highestCapitalShipSlotCost)),
                int(CalculateCheckSumOfFloat(highestFrigateSlotCost)), int(CalculateCheckSumOfFloat(modules)));
}

// The one place that maps a kind of resource to its stock. A kind without a stock, such as
// Invalid, gives null, which the callers test before they use it.
UISimulationValue<float>* PlayerEconomy::FindStock(ResourceType resource)
{
    switch (resource)
    {
    case ResourceType::Credits:
        return &credits;
    case ResourceType::Metal:
        return &metal;
    case ResourceType::Crystal:
        return &crystal;
    default:
        return nullptr;
    }
}

const UISimulationValue<float>* PlayerEconomy::FindStock(ResourceType resource) const
{
    // The cast only lets both overloads share one switch. The other overload changes nothing, and
    // the pointer becomes const again on return.
    return const_cast<PlayerEconomy&>(*this).FindStock(resource);
}

float PlayerEconomy::GetResource(ResourceType resource) const
{
    const UISimulationValue<float>* stock = FindStock(resource);
    // The -1 for an unknown kind is no unique mark, since a stock may itself be below 0: neither
    // Pay nor AddResource stops at 0.
    return stock ? stock->value : -1.0f;
}

// The same -1 for an unknown kind as in GetResource, but this one can count the pending changes as
// well. CanAfford and FindShortfall read the stocks through it.
float PlayerEconomy::GetDisplayResource(ResourceType resource, bool includePending) const
{
    const UISimulationValue<float>* stock = FindStock(resource);
    return stock ? stock->Get(includePending) : -1.0f;
}

float PlayerEconomy::GetHighestModuleSlotCost(int slotType) const
{
    return slotType >= 0 && slotType < int(highestModuleSlotCosts.size()) ? highestModuleSlotCosts[slotType] : 0.0f;
}

// Tests credits, then metal, then crystal, and stops at the first that falls short, so at most one
// notice is raised. With 400 credits and 50 metal, a price of 500 credits and 100 metal reports
// the credits alone. Without `notices` the answer is the same, but silent.
bool PlayerEconomy::CanAfford(const Price& price, bool includePending, EconomyNotices* notices) const
{
    struct Shortfall
    {
        ResourceType resource;
        GameEventType event;
        StringView textId;
    };
    static constexpr Shortfall shortfalls[] = {
        {ResourceType::Credits, GameEventType::BuyNoCredits, u"IDS_GAMEMESSAGE_NOCREDITS"},
        {ResourceType::Metal, GameEventType::BuyNoMetal, u"IDS_GAMEMESSAGE_NOMETAL"},
        {ResourceType::Crystal, GameEventType::BuyNoCrystal, u"IDS_GAMEMESSAGE_NOCRYSTAL"},
    };
    for (const Shortfall& shortfall : shortfalls)
    {
        const float cost = price.GetAmount(shortfall.resource);
        // Written as a negation so that a cost that is not a number is skipped like one of 0 or
        // less. A stock that equals the cost is enough.
        if (!(cost > 0.0f) || GetDisplayResource(shortfall.resource, includePending) >= cost)
            continue;
        if (notices)
            notices->RaiseGameEvent(owner.GetIPlayer()->GetIndex(), shortfall.event,
                                    StringSystem::Get().GetString(shortfall.textId));
        return false;
    }
    return true;
}

// The first resource that falls short, in the same order as in CanAfford, but without skipping
// costs of 0: a metal stock of -5 is short even for a price without metal, while CanAfford passes
// over it.
ResourceType PlayerEconomy::FindShortfall(const Price& price, bool includePending) const
{
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        if (GetDisplayResource(resource, includePending) < price.GetAmount(resource))
            return resource;
    return ResourceType::Invalid;
}

// Takes the price without asking whether the stocks hold it, so they can fall below 0. The caller
// has to ask CanAfford beforehand where that matters.
void PlayerEconomy::Pay(const Price& price, ResourceChangeContext context)
{
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        AddResource(resource, -price.GetAmount(resource), context);
    // AddResource drops an amount that is not finite by itself; the credits handed to the player
    // system need the same test here.
    if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && std::isfinite(price.credits))
        galaxy->GetPlayerSystem().PayDerivativeCredits(price.credits, owner.GetIPlayer()->GetIndex());
}

void PlayerEconomy::AddResource(ResourceType resource, float amount, ResourceChangeContext context)
{
    UISimulationValue<float>* stock = FindStock(resource);
    // One infinite amount or one that is not a number would spoil the stock for good, since every
    // later sum would carry it on. Such a change is dropped whole, from the statistics too.
    if (!stock || !std::isfinite(amount))
        return;
    // The amount is signed: costs arrive as negative numbers, and the statistics receive the same
    // sign. No lower limit is applied here; callers that need one clamp the amount first, as
    // TradeResource and AddBountyOnPlayer do.
    stock->value += amount;
    owner.GetIPlayer()->GetStats().GetResourceChangeTotals().AddResourceChange(resource, context, amount);
}

// Gives part of a stock to another player. All conditions are tested before the first change, so
// that a gift without a receiver takes nothing from the giver.
void PlayerEconomy::TradeResource(int receiverIndex, ResourceType resource, float amount)
{
    const UISimulationValue<float>* stock = FindStock(resource);
    Galaxy* galaxy = owner.GetGalaxy();
    if (!stock || !std::isfinite(amount) || !IsNormalPlayerIndex(receiverIndex) || !galaxy)
        return;
    Entity* receiver = galaxy->GetPlayerSystem().GetNormalPlayer(receiverIndex);
    if (!receiver)
        return;

    // Neither a negative amount nor a stock below 0 may take from the receiver.
    const float given = std::max(0.0f, std::min(amount, stock->value));
    AddResource(resource, -given, ResourceChangeContext::LostToPlayerTransfer);
    IPlayer& receiverPart = *receiver->GetIPlayer();
    const float lost = receiverPart.GetResearch().GetFloatModifier(ResearchFloatModifierType::IncomePercLost);
    // The receiver's own research decides how much of the gift is lost on the way. If 500 are
    // offered from a stock of 300 and the loss is 0.1, the giver pays 300 and the receiver gains
    // 270.
    receiverPart.GetEconomy().AddResource(resource, float(double(given) - double(given) * lost),
                                          ResourceChangeContext::GainedFromPlayerTransfer);
    // The quests are told what was given, not what arrived: in the example above 300, not 270.
    Price gift;
    (resource == ResourceType::Credits ? gift.credits
     : resource == ResourceType::Metal ? gift.metal
                                       : gift.crystal) = given;
    const int giverIndex = owner.GetIPlayer()->GetIndex();
    QuestManager& quests = receiverPart.GetAI().GetDiplomacy().GetQuests();
    quests.OnResourcesGiven(gift, giverIndex);
    // Only the local user is thanked, and a gift that a quest asked for is thanked by the quest's end.
    if (giverIndex != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    const IQuest* quest = quests.FindQuestForReceiver(giverIndex);
    if (!quest || quest->GetDefinition().questType != QuestType::GiveResources)
        SendTauntFromPlayer(*galaxy, receiverIndex, TauntKind::AllyResourcesReceived);
}

// The part not yet built is refunded in full, the built part only by its health and the salvage
// rate. With a salvage rate of 0.5, a price of 1000 gives 750 when half built: 500 for the open
// half and 250 for the built one. Finished and with 300 of 400 hull points, it gives 0.75 * 0.5 *
// 1000 = 375.
Price PlayerEconomy::GetRefund(const Price& price, float builtFraction, Entity* entity) const
{
    // Clamp could not be relied on to turn a fraction that is not a number into one from 0 to 1,
    // so such a fraction refunds nothing.
    if (!std::isfinite(builtFraction))
        return Price();
    const float built = Clamp(builtFraction, 0.0f, 1.0f);

    float health = 1.0f;
    // Damage counts only for a finished entity; while it is being built, health stays 1. The exact
    // comparison works because the clamp gives exactly 1 for a fraction of 1 or more.
    if (IDamage* damage = entity && built == 1.0f ? entity->GetIDamage() : nullptr)
    {
        const float maxHull = damage->GetMaxHullPoints() * built;
        // Without this test a maximum of 0 would divide by 0. Health then stays 1, as for an
        // entity that has no hull at all.
        if (maxHull > 0.0f)
            health = std::max(0.0f, damage->GetCurrentHullPoints()) / maxHull;
    }
    // The research value is added to the basic rate, not multiplied with it: 0.25 and 0.1 give
    // 0.35.
    const float salvage =
        float(double(GameplayConstantsSystem::Get().economyData.defaultSalvageRefundPercent) +
              owner.GetIPlayer()->GetResearch().GetFloatModifier(ResearchFloatModifierType::ScuttleValueAdjustment));

    const auto refund = [&](float amount) {
        return float((1.0 - double(built)) * amount + double(built) * health * salvage * amount);
    };
    return Price(refund(price.credits), refund(price.metal), refund(price.crystal));
}

void PlayerEconomy::Refund(const Price& price, float builtFraction, Entity* entity)
{
    // The whole refund is worked out before the first stock changes, and then booked as a gain
    // from a refund, one resource at a time.
    const Price refund = GetRefund(price, builtFraction, entity);
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        AddResource(resource, refund.GetAmount(resource), ResourceChangeContext::GainedFromRefund);
}

void PlayerEconomy::RecalculateHighestPrices()
{
    const PlayerDefEntities& race = owner.GetIPlayer()->GetRace().entities;
    // Both start from an empty price, because the steps below only ever raise them: a value kept
    // from an earlier run could never go down.
    highestPurchasePrice = Price();
    highestFrigatePrice = Price();
    // Only the first page of the race's capital ships is searched, here and for the slot costs.
    ForEachDefinitionOf<CapitalShipDef>(
        race.capitalShipInfo.pages[0], IsType(EntityType::CapitalShip),
        [&](const CapitalShipDef& ship) { highestPurchasePrice.SetToMax(ship.capitalShip.basePrice); });
    // A frigate counts toward both prices; capital ships and planet modules count toward the
    // purchase price alone.
    ForEachDefinitionOf<FrigateDef>(race.frigateInfo.allFrigates, IsType(EntityType::Frigate),
                                    [&](const FrigateDef& frigate) {
                                        highestPurchasePrice.SetToMax(frigate.frigate.basePrice);
                                        highestFrigatePrice.SetToMax(frigate.frigate.basePrice);
                                    });
    ForEachDefinitionOf<PlanetModuleOrbitDef>(
        race.planetModuleInfo.allModules, IsPlanetModuleType,
        [&](const PlanetModuleOrbitDef& module) { highestPurchasePrice.SetToMax(module.planetModule.basePrice); });
}

void PlayerEconomy::RecalculateHighestSlotCosts()
{
    const PlayerDefEntities& race = owner.GetIPlayer()->GetRace().entities;
    // As with the prices, the maxima start again from 0, so that what an earlier run or a loaded
    // state left behind cannot outlive the definitions it came from.
    highestCapitalShipSlotCost = 0.0f;
    highestFrigateSlotCost = 0.0f;
    highestModuleSlotCosts = {};
    ForEachDefinitionOf<CapitalShipDef>(
        race.capitalShipInfo.pages[0], IsType(EntityType::CapitalShip), [&](const CapitalShipDef& ship) {
            highestCapitalShipSlotCost = Max(highestCapitalShipSlotCost, ship.capitalShip.slotCount);
        });
    ForEachDefinitionOf<FrigateDef>(race.frigateInfo.allFrigates, IsType(EntityType::Frigate),
                                    [&](const FrigateDef& frigate) {
                                        highestFrigateSlotCost = Max(highestFrigateSlotCost, frigate.frigate.slotCount);
                                    });
    // The array is indexed by slot type, so a new type without a place in it has to stop the build
    // rather than write past the end. WriteSyncDump names entries 0 and 1 by hand and would not
    // show a third.
    static_assert(std::tuple_size_v<decltype(highestModuleSlotCosts)> == std::size_t(PlanetUpgradeSlotType::Count));
    ForEachDefinitionOf<PlanetModuleOrbitDef>(race.planetModuleInfo.allModules, IsPlanetModuleType,
                                              [&](const PlanetModuleOrbitDef& module) {
                                                  const PlanetUpgradeSlotType slotType = module.planetModule.slotType;
                                                  // A module without a valid slot type has no entry to
                                                  // raise, and its value must not be used as an index:
                                                  // a negative one would become a huge number in the
                                                  // cast.
                                                  if (IsValid(slotType))
                                                  {
                                                      float& highest = highestModuleSlotCosts[std::size_t(slotType)];
                                                      highest = Max(highest, module.planetModule.slotCount);
                                                  }
                                              });
}

// Raises the bounty on a player, paid from the stock or, without `payFromCredits`, for nothing. An
// index out of range or an amount that is not finite changes nothing.
void PlayerEconomy::AddBountyOnPlayer(int playerIndex, float amount, bool payFromCredits)
{
    if (!IsNormalPlayerIndex(playerIndex) || !std::isfinite(amount))
        return;
    // A bounty is never bought with less than nothing, nor with credits that the player does not hold.
    amount = std::max(0.0f, amount);
    if (payFromCredits)
    {
        // The inner maximum covers a stock below 0, which would otherwise make the amount
        // negative, so that the payment would add credits and the bounty would shrink.
        amount = std::min(amount, std::max(0.0f, credits.value));
        AddResource(ResourceType::Credits, -amount, ResourceChangeContext::LostToBountyIncrease);
    }
    // Research scales what is placed, not what is paid. If 500 are asked for with 300 credits in
    // stock and the factor is 1.2, the player pays 300 and the bounty grows by 360.
    const float scaled = float(double(amount) * owner.GetIPlayer()->GetResearch().GetPercentModifierFactor(
                                                    ResearchFloatModifierType::BountyBoughtAdjustment));
    bounty.amountOnPlayers[playerIndex] += scaled;
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    // The pirates choose their target anew only after the new bounty is in place, and only when it
    // has grown.
    if (scaled > 0.0f)
        galaxy->GetPirateRaidSystem().ChooseTargetPlayer();
    NoteBountyChange(*galaxy, playerIndex, scaled);
}

void PlayerEconomy::NoteBountyChange(Galaxy& galaxy, int playerIndex, float amount)
{
    if (!galaxy.IsRunning())
        return;
    // The note goes to the economy of the player who carries the bounty, not of the one who placed
    // it. Increases from several players thus add up there to one announcement. Before the galaxy
    // runs, nothing is noted.
    if (Entity* target = galaxy.GetPlayerSystem().GetNormalPlayer(playerIndex))
        target->GetIPlayer()->GetEconomy().bounty.NoteChange(amount);
}

// Announces the growth of the bounty on this player. The increase was noted by NoteBountyChange,
// called from the economies of those who changed their bounties; here it is weighed against the
// total and against the local player's own share.
void PlayerEconomy::UpdateBountyMessages()
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    const IPlayer& player = *owner.GetIPlayer();
    const int index = player.GetIndex();
    const float total = players.GetTotalBountyOnPlayer(index, false);
    const bool raidImminent = galaxy->GetPirateRaidSystem().IsRaidImminent();
    Entity* localPlayer = players.GetActivePlayer();
    const float mine =
        localPlayer ? localPlayer->GetIPlayer()->GetEconomy().bounty.GetAmountOnPlayer(index, false) : 0.0f;
    float amount = 0.0f;
    // The order matters: ShouldReportIncrease forgets the increase when it answers yes, so it may
    // be asked only once the total is known to be large enough. With 500 noted and a total of 400,
    // nothing is announced and the 500 stay noted.
    if (total < bounty.GetUnreportedIncrease() || !bounty.ShouldReportIncrease(amount, raidImminent, mine))
        return;

    EconomyNotices& notices = players.GetNotices();
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    text.Format(strings.GetString(u"IDS_GAMEMESSAGE_BOUNTYINCREASEDOTHER"), player.GetName());
    // The player who carries the bounty gets the message addressed to it; the other heard players
    // get the one with its name.
    galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        if (playerIndex == index)
            notices.RaisePirateGameEvent(playerIndex, GameEventType::BountyIncreasedPlayer,
                                         strings.GetString(u"IDS_GAMEMESSAGE_BOUNTYINCREASEDPLAYER"));
        else
            notices.RaisePirateGameEvent(playerIndex, GameEventType::BountyIncreasedOther, text.View());
    });
    // The taunt comes from the player whose bounty has grown, so there is none when that is the
    // local player.
    if (index != IPlayer::noIndex && index != players.GetActivePlayerIndex())
        SendTauntFromPlayer(*galaxy, index, TauntKind::BountyIncreasedOther);
}

// What destroying the entity is worth: its experience points times a rate that follows the total
// bounty on its owner. If the rate runs from 1 at a total of 0 to 3 at 1000, a total of 500 gives
// 2, and 40 points are worth 80. Outside the two thresholds the rate stays at its limits.
float PlayerEconomy::GetEntityBountyValue(Entity& entity) const
{
    const GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    float experience = 0.0f;
    // An entity that can take damage brings its own experience, a planet without that part a
    // constant; anything else stays at 0 and is worth nothing.
    if (const IDamage* damage = entity.GetIDamage())
        experience = damage->GetExperiencePointsForDestroying();
    else if (entity.GetEntityType() == EntityType::Planet)
        experience = constants.planetData.experienceGainedForDestroying;

    const Galaxy* galaxy = owner.GetGalaxy();
    const float total =
        galaxy ? galaxy->GetPlayerSystem().GetTotalBountyOnPlayer(GetOwnerPlayerIndex(&entity), false) : 0.0f;
    const EconomyData& economy = constants.economyData;
    const float perPoint = MapRangeClamped(economy.bountyPerExperiencePointMin, economy.bountyThresholdMin,
                                           economy.bountyPerExperiencePointMax, economy.bountyThresholdMax, total);
    return perPoint * experience;
}

void PlayerEconomy::RemoveBountyOnPlayer(int playerIndex, float amount)
{
    if (!IsNormalPlayerIndex(playerIndex) || !std::isfinite(amount))
        return;
    float& placed = bounty.amountOnPlayers[playerIndex];
    const float old = placed;
    // A negative amount removes nothing, and a bounty stops at 0: removing 500 from 300 leaves 0.
    // No credits flow back to the player.
    placed = std::max(0.0f, placed - std::max(0.0f, amount));
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    // The pirates choose again only when the bounty has really moved; removing from a bounty of 0
    // does not disturb their choice.
    if (placed != old)
        galaxy->GetPirateRaidSystem().ChooseTargetPlayer();
    NoteBountyChange(*galaxy, playerIndex, -std::max(0.0f, amount));
}

// Whether the player may change its bounty on another. The other must exist and still be in the
// game, and no committed mutual peace treaty may hold between them; a cease fire alone does not
// prevent it.
bool PlayerEconomy::CanChangeBountyOn(int playerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    Entity* target = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    if (!target || target->GetIPlayer()->HasLost())
        return false;
    if (owner.GetIPlayer()->GetAlliance().HasMutualAlliance(playerIndex, AllianceType::PeaceTreaty, false))
        return false;
    // A player that has lost may go on only while the teams are locked. The galaxy cannot be null
    // here, since the target was found through it.
    return !owner.GetIPlayer()->HasLost() || galaxy->GetPlayerSystem().GetGameOptions().areTeamsLocked;
}

// The price as credits, with metal and crystal at what this player would pay for them on the
// market. At 4 for metal and 6 for crystal, 100 credits, 50 metal and 20 crystal come to 100 + 200
// + 120 = 420. Without a galaxy there is no market, and only the credits count.
float PlayerEconomy::GetValueInCredits(const Price& price) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return price.credits;
    const Market& market = galaxy->GetMarket();
    const int index = owner.GetIPlayer()->GetIndex();
    const float metalPrice = ApplyPercentModifier(market.FindState(ResourceType::Metal)->GetBuyPrice(*galaxy, index));
    const float crystalPrice =
        ApplyPercentModifier(market.FindState(ResourceType::Crystal)->GetBuyPrice(*galaxy, index));
    return float(double(price.credits) + double(price.metal) * metalPrice + double(price.crystal) * crystalPrice);
}

// The resources come in side by side, so the slowest decides: 200 missing credits at a rate of 4
// take 50, 90 missing metal at 3 take 30, and the answer is 50. It is 0 when nothing is missing.
float PlayerEconomy::GetTimeUntilAffordable(const Price& price) const
{
    const PlayerEconomyRates& rates = owner.GetIPlayer()->GetEconomyRates();
    EnumArray<ResourceType, float> shortfall = {};
    // All shortfalls are found before the loop below starts, because CanMarketCover looks at those
    // of the other resources as well.
    for (ResourceType resource : EnumValues<ResourceType>())
        shortfall[resource] = std::max(0.0f, float(double(price.GetAmount(resource)) - GetResource(resource)));

    float longest = 0.0f;
    for (ResourceType resource : EnumValues<ResourceType>())
    {
        const float rate = rates.GetIncomeRate(resource, true);
        float time = 0.0f;
        // Income always comes before the market: with a positive rate the wait is the plain
        // quotient, even where a trade would be quicker. Without income the market either covers
        // the shortfall at once, for a wait of 0, or the wait is maxFloat, which stands for never.
        if (rate > 0.0f)
            time = shortfall[resource] / rate;
        else if (shortfall[resource] > 0.0f)
            time = CanMarketCover(resource, shortfall) ? 0.0f : maxFloat;
        longest = std::max(longest, time);
    }
    return longest;
}

// Whether one trade could make up for the missing resource. Nothing is traded here, and without a
// galaxy the answer is no.
bool PlayerEconomy::CanMarketCover(ResourceType resource, const EnumArray<ResourceType, float>& shortfall) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return false;
    const Market& market = galaxy->GetMarket();
    const auto surplus = [&](ResourceType kind) {
        return std::max(0.0f, float(double(GetResource(kind)) - shortfall[kind]));
    };
    if (resource == ResourceType::Credits)
    {
        // Metal or crystal has to cover the credits alone; what both would bring together is not
        // added up. If 100 are missing and each would bring 60, the answer is no.
        for (ResourceType kind : {ResourceType::Metal, ResourceType::Crystal})
            if (double(surplus(kind)) * market.FindState(kind)->GetSellPrice() >= shortfall[resource])
                return true;
        return false;
    }
    const float price =
        ApplyPercentModifier(market.FindState(resource)->GetBuyPrice(*galaxy, owner.GetIPlayer()->GetIndex()));
    // Only whole units are counted: a surplus of 100 credits at a price of 30 buys 3, which covers
    // a shortfall of 3 but not one of 3.2. The test of the price comes first, as it keeps the
    // division from a price of 0.
    return price > 0.0f && std::floor(double(surplus(ResourceType::Credits)) / price) >= shortfall[resource];
}

void PlayerEconomy::RecalculatePopulation()
{
    // Added up in double and rounded to float once at the end, so that many small planets do not
    // each lose a little. The result is part of the state that GetCheckSum sums.
    double sum = 0.0;
    for (Entity* planet : owner.GetIPlayer()->GetOwnedPlanets())
        if (IPlanet* part = planet->GetIPlanet())
            sum += part->GetResources().GetPopulation();
    population = float(sum);
}

PlayerEconomy::QueuedShips PlayerEconomy::GetQueuedShipSupply() const
{
    QueuedShips supply;
    for (Entity* planet : owner.GetIPlayer()->GetOwnedPlanets())
        if (const IPlanet* part = planet->GetIPlanet())
        {
            // Unlike the population, this sum is rounded to float after each planet. Rounding only
            // at the end could change its last digits.
            supply.frigates = float(double(supply.frigates) + part->GetShipManagement().GetSlotsUsedByFrigates());
            supply.capitalShips =
                float(double(supply.capitalShips) + part->GetShipManagement().GetSlotsUsedByCapitalShips());
        }
    return supply;
}

PlayerEconomy::QueuedShipCounts PlayerEconomy::CountQueuedShips() const
{
    QueuedShipCounts count;
    for (Entity* planet : owner.GetIPlayer()->GetOwnedPlanets())
        if (const IPlanet* part = planet->GetIPlanet())
        {
            const PlanetCapitalShipManagement& queue = part->GetShipManagement();
            // Frigates are counted in the two groups 0 and 1, capital ships in group 0 alone. The
            // last argument for capital ships is true here and false in RecalculateUsedShipSlots,
            // so the two counts need not agree.
            count.frigates += queue.CountQueuedShips(false, 0, false) + queue.CountQueuedShips(false, 1, false);
            count.capitalShips += queue.CountQueuedShips(true, 0, true);
        }
    return count;
}

// Counts the supply and capital ship slots in use and finds their limits, once with the finished
// research and once with the queued. Ships in the planets' queues count beside those already
// built.
void PlayerEconomy::RecalculateUsedShipSlots()
{
    using enum ResearchFloatModifierType;

    const IPlayer& player = *owner.GetIPlayer();
    const PlayerResearch& research = player.GetResearch();
    const Galaxy* galaxy = owner.GetGalaxy();
    const FleetSupply supply =
        galaxy ? galaxy->GetPlayerSystem().GetGameOptions().fleetSupplyScalar : FleetSupply::Normal;
    const float scalar = GameplayConstantsSystem::Get().fleetSupplyData[supply].fleetSupplyScalar;
    const auto maxSupply = [&](const ResearchModifierSet& set) {
        // With 100 slots, an adjustment factor of 1.2 and a scalar of 1.5 from the game's options,
        // the limit is 180.
        return float(double(set.GetFloat(ShipMaxSlots)) *
                     PercentModifierFactor(set.GetFloat(PlanetSlotsShipsAdjustment)) * scalar);
    };

    // Everything below adds to the counters, so they have to be reset first; otherwise each call
    // would count the same ships once more.
    shipSlots.ResetCounters();
    shipSlots.maxSupplySlots = maxSupply(research.GetModifiers());
    shipSlots.maxQueuedSupplySlots = maxSupply(research.GetQueuedModifiers());
    for (Entity* planet : player.GetOwnedPlanets())
        if (const IPlanet* part = planet->GetIPlanet())
        {
            const PlanetCapitalShipManagement& queue = part->GetShipManagement();
            // A ship takes up its supply from the moment it is queued, not only when it is
            // finished.
            shipSlots.supplySlotsUsedByCapitalShips.value += queue.GetSlotsUsedByCapitalShips();
            shipSlots.supplySlotsUsedByFrigates.value += queue.GetSlotsUsedByFrigates();
            shipSlots.usedCapitalShipSlots.value += queue.CountQueuedShips(true, 0, false);
        }
    // A dead ship no longer takes a slot, even while it is still in the owner's list. Nor does one
    // with an expiry time of 0 or more: a negative time marks a ship that stays. A ship without a
    // damage part counts.
    const auto counts = [](Entity& ship) {
        const IDamage* damage = ship.GetIDamage();
        return !damage || (!damage->IsDead() && damage->GetExpiryTime() < 0.0f);
    };
    // A capital ship takes one capital ship slot and its supply besides; the frigates below take
    // supply alone.
    for (Entity* ship : player.GetOwnedCapitalShips())
        if (counts(*ship))
        {
            ++shipSlots.usedCapitalShipSlots.value;
            shipSlots.supplySlotsUsedByCapitalShips.value +=
                static_cast<const CapitalShipDef&>(ship->GetDefinition()).capitalShip.slotCount;
        }
    for (Entity* ship : player.GetOwnedFrigates())
        if (counts(*ship))
            shipSlots.supplySlotsUsedByFrigates.value +=
                static_cast<const FrigateDef&>(ship->GetDefinition()).frigate.slotCount;
    // Research may add up to a fraction, which gives no further ship: 3.9 slots are 3.
    shipSlots.maxCapitalShipSlots = FloorToInt(research.GetModifiers().GetFloat(CapitalShipMaxSlots));
    shipSlots.maxQueuedCapitalShipSlots = FloorToInt(research.GetQueuedModifiers().GetFloat(CapitalShipMaxSlots));
}

DynamicString PlayerEconomy::GetDebugText() const
{
    DynamicString text;
    for (ResourceType resource : EnumValues<ResourceType>())
        text.AppendFormat("%s: %.1f\n", EnumName(resource), double(GetResource(resource)));
    const Galaxy* galaxy = owner.GetGalaxy();
    // Without a galaxy there are no allies to ask about, and the combined income reads 0.0.
    text.AppendFormat("Value: %.1f Combined: %.1f\n",
                      double(owner.GetIPlayer()->GetEconomyRates().GetTotalIncomeValue()),
                      galaxy ? double(galaxy->GetPlayerSystem().GetAlliedIncome(owner)) : 0.0);
    return text;
}

Price ApplyPlayerCostModifiers(const Price& price, Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    const int owner = GetOwnerPlayerIndex(&entity);
    // Without a galaxy there is no research to look up, and an entity that nobody owns pays the
    // plain price.
    if (!galaxy || owner == -1)
        return price;
    return ApplyPlayerCostModifiers(price, galaxy->GetPlayerSystem(), owner);
}

Price ApplyPlayerCostModifiers(const Price& price, const PlayerRelations& players, int playerIndex)
{
    if (!players.HasPlayer(playerIndex))
        return price;
    const float credits = PercentModifierFactor(
        players.GetResearchFloatModifier(playerIndex, ResearchFloatModifierType::CreditCostAdjustment));
    const float resources = PercentModifierFactor(
        players.GetResearchFloatModifier(playerIndex, ResearchFloatModifierType::ResourceCostAdjustment));
    // The price is divided by the factor, not multiplied: a factor of 1.25 turns 100 into 80, one
    // of 0.8 turns it into 125. Credits have a modifier of their own, while metal and crystal
    // share one.
    return Price(price.credits / credits, price.metal / resources, price.crystal / resources);
}

namespace
{

/// The refinery serves the owner's extractors on the planet's resource asteroids.
void AddRefineryAsteroidsOfPlanet(Entity& refinery, Entity& planet)
{
    const int ownerIndex = GetOwnerPlayerIndex(&refinery);
    for (Entity* asteroidEntity : planet.GetIPlanet()->GetResources().GetResourceAsteroids())
    {
        IResourceAsteroid* asteroid = asteroidEntity->GetIResourceAsteroid();
        Entity* extractor = asteroid ? asteroid->GetExtractor() : nullptr;
        if (!extractor || GetOwnerPlayerIndex(extractor) != ownerIndex)
            continue;
        // The asteroid's count and the refinery's list must grow together, as
        // AreRefineriesCountedByTheirAsteroids compares the two. The count has to be 0 when the
        // first refinery arrives, which RecalculateRefineryAsteroids sees to.
        asteroid->SetRefineryCount(asteroid->GetRefineryCount() + 1);
        refinery.GetIRefinery()->AddResourceExtractor(*extractor);
    }
}

} // namespace

// Links the player's refineries with its extractors afresh. A refinery reaches its own planet and
// those one connection away, so an extractor within reach of two refineries is in both lists, and
// its asteroid counts 2. Nothing is linked until the galaxy runs.
void PlayerEconomy::RecalculateRefineryAsteroids()
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || !galaxy->IsRunning())
        return;
    const IPlayer& player = *owner.GetIPlayer();
    // All counts are cleared in a pass of their own before the first refinery adds to them.
    // Clearing them during the second pass would wipe out what earlier refineries had added to a
    // shared asteroid.
    for (Entity* extractor : player.GetOwnedResourceExtractors())
    {
        const IPlanetModule* module = extractor->GetIPlanetModule();
        Entity* asteroid = module ? module->GetResourceAsteroid() : nullptr;
        if (IResourceAsteroid* part = asteroid ? asteroid->GetIResourceAsteroid() : nullptr)
            part->SetRefineryCount(0);
    }
    for (Entity* refinery : player.GetOwnedRefineries())
    {
        IRefinery* part = refinery->GetIRefinery();
        if (!part)
            continue;
        // Cleared before the planet is tested, so that a refinery without a planet ends with an
        // empty list and not with its old one.
        part->ClearResourceExtractors();
        Entity* planet = refinery->GetIPlanetModule()->GetPlanet();
        if (!planet || !planet->GetIPlanet())
            continue;
        AddRefineryAsteroidsOfPlanet(*refinery, *planet);
        for (Entity* connection : planet->GetIOrbitBody()->GetAllConnections())
        {
            Entity* other = connection->GetIPlanetConnection()->GetOtherEndPoint(*planet);
            // The other end of a connection need not be a planet; such an end has no asteroids and
            // is passed over.
            if (other && other->GetIPlanet())
                AddRefineryAsteroidsOfPlanet(*refinery, *other);
        }
    }
}

// Checks without changing anything that the two sides of RecalculateRefineryAsteroids agree: how
// often the refineries list an extractor, and how many refineries its asteroid counts. One
// disagreement is enough for false; a player without extractors gets true.
bool PlayerEconomy::AreRefineriesCountedByTheirAsteroids() const
{
    // A refinery lists only its owner's extractors, and the asteroid of each is counted afresh whenever the lists are.
    const IPlayer& player = *owner.GetIPlayer();
    std::vector<const Entity*> served;
    for (Entity* refinery : player.GetOwnedRefineries())
        if (const IRefinery* part = refinery->GetIRefinery())
            served.insert(served.end(), part->GetResourceExtractors().begin(), part->GetResourceExtractors().end());
    // In any order that keeps an extractor's listings together: it only counts them.
    std::sort(served.begin(), served.end());
    for (Entity* extractor : player.GetOwnedResourceExtractors())
    {
        const IPlanetModule* module = extractor->GetIPlanetModule();
        Entity* asteroid = module ? module->GetResourceAsteroid() : nullptr;
        const IResourceAsteroid* part = asteroid ? asteroid->GetIResourceAsteroid() : nullptr;
        // A dying extractor no longer stands on its asteroid, which only its successor's refineries count.
        if (!part || part->GetExtractor() != extractor)
            continue;
        // The sorted list holds equal entries side by side, so the length of their range is the
        // number of refineries that list this extractor. In A, B, B, C the range of B runs from 1
        // to 3, which makes 2. An extractor that no refinery lists has an empty range, and its
        // asteroid is asked about 0.
        const auto [first, last] = std::equal_range(served.begin(), served.end(), extractor);
        if (!part->CountsItsRefineries(int(last - first)))
            return false;
    }
    return true;
}

} // namespace Velk
