/*
 * Turns a request for a card, a kind plus a resource number, into rows of text, icons and figures
 * in two stages. A show call only stores the request and hands this object to the detailed card
 * window, if there is one; the rows come later, when BuildInfoCard is called back with a layout.
 * That call puts the layout in a member which the private builders and value helpers use
 * unchecked, so they run only inside it. The resource card goes from totals through planet rows to
 * upkeep and final rate, the slot cards from free slots to what takes them up.
 */
#include "game/infocards/EconomyInfoCard.h"

#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/player/EntityGroup.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerEconomyRates.h"
#include "game/player/economy/PlayerEconomyShipSlots.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velk
{
namespace
{

/// Amounts closer to 0 than this count as none: neither earning nor losing.
constexpr float noIncome = 0.0001f;

// Indexed directly by the resource number, 0 to 2, so the order must stay credits, metal, crystal.
constexpr std::array<StringView, 3> resourceTitleIds = {u"IDS_INFOCARD_TITLE_CREDITS", u"IDS_INFOCARD_TITLE_METAL",
                                                        u"IDS_INFOCARD_TITLE_CRYSTAL"};

// The brush may be null: the planet and ship rows pass null for an entity without a HUD part,
// which keeps the number of values in the row the same.
InfoCardStringInfo MakeIconItem(const InfoCardLayout& layout, const Brush* brush)
{
    InfoCardStringInfo item;
    item.InitIcon(layout.environment, brush);
    return item;
}

/// The icon of the research level that gives the slots now; none outside the table or where the level has no icon.
const Brush* GetFleetLevelIcon(const PlayerResearch::BrushRefPerFleetSubjectLevel& icons, float level)
{
    // The level is a float because it comes from a research modifier; a fraction counts as the
    // level below it, so 2.7 picks entry 2.
    const float index = std::floor(level);
    // The range is tested on the float, before the cast, since casting a negative or too large
    // float to an unsigned index is undefined. Written as a negated "inside" test, it also turns
    // away NaN, for which both comparisons are false.
    if (!(index >= 0.0f && index < float(icons.size())))
        return nullptr;
    const BrushRef* icon = icons[std::size_t(index)];
    return icon ? icon->GetBrush() : nullptr;
}

/// The title of a slot card, with the icon of the research level that gives the slots now, and its gap.
void AddSlotsCardTitle(InfoCardLayout& layout, StringView titleId, const IPlayer* player, bool isCapitalShips)
{
    const Brush* icon = nullptr;
    if (player)
    {
        using enum ResearchFloatModifierType;
        const PlayerResearch& research = player->GetResearch();
        // The flag picks the icon table and the modifier together: the level of one must not index
        // the table of the other, as capital-ship slots and supply slots follow separate research.
        icon = isCapitalShips ? GetFleetLevelIcon(research.GetCapitalShipSlotBrushPerFleetLevel(),
                                                  research.GetFloatModifier(CapitalShipMaxSlotLevel))
                              : GetFleetLevelIcon(research.GetShipSlotBrushPerFleetLevel(),
                                                  research.GetFloatModifier(ShipMaxSlotLevel));
    }
    AddInfoCardTitle(GetInfoCardText(titleId), layout, icon);
    layout.AddCategoryGap();
}

/// Free slots as a whole number, never below 0.
void AddFreeSlotsRow(InfoCardLayout& layout, StringView stringId, float free)
{
    // A part of a slot can't be used, so it is rounded down: 3.8 free shows 3 in the positive
    // colour, while 0.6 shows 0 in the muted one. More slots used than allowed gives a negative
    // number, and -2 also shows 0.
    const float whole = std::floor(free);
    const int shown = whole > 0.0f ? int(whole) : 0;
    const HUDColor& colors = HUDColor::Get();
    const Color colour = shown > 0 ? colors.GetPositiveColor(layout.alpha) : colors.GetSubValueColor(layout.alpha);
    AddInfoCardStringRow(stringId, MakeInfoCardNumberItem("%d", shown, colour), layout);
}

} // namespace

void EconomyInfoCard::Show(EconomyInfoCardKind kind, int resource)
{
    layout = nullptr;
    // The request is stored before the window gets the card, because a build reads both fields.
    // Without a window they still change, and nothing is shown.
    cardKind = kind;
    resourceType = resource;
    if (DetailedInfoCardWindow* window = DetailedInfoCardWindow::Find())
        window->Show(InitContextCallbackInfoCardSubject(*this));
}

void EconomyInfoCard::ShowResourceCard(int resource)
{
    Show(EconomyInfoCardKind::Resource, resource);
}

void EconomyInfoCard::ShowShipSlotsCard()
{
    Show(EconomyInfoCardKind::ShipSlots, -1);
}

void EconomyInfoCard::ShowCapitalShipSlotsCard()
{
    Show(EconomyInfoCardKind::CapitalShipSlots, -1);
}

void EconomyInfoCard::BuildInfoCard(InfoCardLayout& newLayout)
{
    // The builders reach the layout through the member instead of a parameter. It belongs to the
    // caller and is borrowed for this call alone, hence the reset after the switch; a new case has
    // to leave by break, not return, to reach that reset.
    layout = &newLayout;
    Entity* localPlayer = newLayout.environment.GetLocalPlayer();
    // Null both when there is no local player entity and when that entity has no player part; the
    // builders then stop after the title.
    const IPlayer* player = localPlayer ? localPlayer->GetIPlayer() : nullptr;
    switch (cardKind)
    {
    case EconomyInfoCardKind::Resource:
        BuildEconomyResourceCard(player);
        break;
    case EconomyInfoCardKind::ShipSlots:
        BuildEconomyShipSlotsCard(player);
        break;
    case EconomyInfoCardKind::CapitalShipSlots:
        BuildEconomyCapitalShipSlotsCard(player);
        break;
    }
    layout = nullptr;
}

// The band around 0 keeps rounding noise in the rates from being coloured as a gain or a loss:
// 0.00005 is muted, 0.5 positive, -0.5 negative. The limits themselves count as none.
Color EconomyInfoCard::GetEconomyValueColor(float value) const
{
    const HUDColor& colors = HUDColor::Get();
    if (value > noIncome)
        return colors.GetPositiveColor(layout->alpha);
    if (value < -noIncome)
        return colors.GetNegativeColor(layout->alpha);
    return colors.GetSubValueColor(layout->alpha);
}

InfoCardStringInfo EconomyInfoCard::MakeValueItem(float value) const
{
    // The sign is dropped from the number and told by the colour alone: -3.5 reads 3.5 in the
    // negative colour.
    return MakeInfoCardNumberItem("%.1f", std::fabs(value), GetEconomyValueColor(value));
}

// The resource card.

void EconomyInfoCard::BuildEconomyResourceCard(const IPlayer* player)
{
    const auto resource = ResourceType(resourceType);
    const bool isCredits = resource == ResourceType::Credits;
    // Guards the title table below, which is indexed with the raw number. Another number, such as
    // the -1 of the slot cards, leaves the card empty, without even a title.
    if (!isCredits && resource != ResourceType::Metal && resource != ResourceType::Crystal)
        return;
    const HUDBrushes brushes(layout->environment.players);
    AddInfoCardTitle(GetInfoCardText(resourceTitleIds[std::size_t(resourceType)]), *layout,
                     brushes.GetResourceHUDIconBrush(resource));
    if (!player)
        return;

    const PlayerEconomyRates& rates = player->GetEconomyRates();
    if (isCredits)
    {
        AddResourceTotalRow(u"IDSEconomyInfoCardTotalPlanetIncome",
                            brushes.GetHUDBrush(HUDBrushId::InfoCardIconCombinedPlanetIncome),
                            rates.GetNetPlanetIncomeRate(false));
        // The planets come straight after the total that they explain, and the gap closes the
        // block. The -1 is a filler, since tax income is looked up without a resource.
        AddIndividualPlanetIncomeRows(player->GetOwnedPlanets(), {PlanetIncomeSourceKind::Tax, -1});
        layout->AddCategoryGap();
        // Without a trade port the whole block is left out, total included, whereas the planet
        // total above stands even at 0. Refineries are treated the same way below.
        if (!player->GetOwnedTradePorts().IsEmpty())
        {
            AddResourceTotalRow(u"IDSEconomyInfoCardTotalTradeNetworkIncome",
                                brushes.GetHUDBrush(HUDBrushId::InfoCardIconTradeShip),
                                rates.GetTradeIncomeRate(false));
            AddIndividualPlanetIncomeRows(player->GetOwnedTradePortPlanets(), {PlanetIncomeSourceKind::Trade, -1});
            layout->AddCategoryGap();
        }
    }
    else
    {
        AddResourceTotalRow(u"IDSEconomyInfoCardTotalResourceExtractionIncome",
                            brushes.GetResourceInfoCardIconBrush(resource),
                            rates.GetExtractionIncomeRate(resource, false));
        AddIndividualPlanetIncomeRows(player->GetOwnedResourceExtractorPlanets(),
                                      {PlanetIncomeSourceKind::Extraction, resourceType});
        layout->AddCategoryGap();
        if (!player->GetOwnedRefineries().IsEmpty())
        {
            AddResourceTotalRow(u"IDSEconomyInfoCardTotalResourceRefineryIncome",
                                brushes.GetHUDBrush(HUDBrushId::InfoCardIconRefineryShip),
                                rates.GetRefineryIncomeRate(resource, false));
            AddIndividualPlanetIncomeRows(player->GetOwnedRefineryPlanets(),
                                          {PlanetIncomeSourceKind::Refinery, resourceType});
            layout->AddCategoryGap();
        }
    }

    // What the upkeep of the fleet takes is the difference that the income loss makes to the whole rate.
    const float incomeLost = player->GetResearch().GetFloatModifier(ResearchFloatModifierType::IncomePercLost);
    const float withLoss = rates.GetIncomeRate(resource, true);
    // With a rate of 12.0 before the loss and 9.0 after it, upkeep is 3.0. It is a positive amount
    // that the player pays, so its colour is chosen from -upkeep, which makes it show as a loss.
    const float upkeep = float(double(rates.GetIncomeRate(resource, false)) - withLoss);
    const InfoCardStringInfo upkeepValues[] = {
        MakeIconItem(*layout, brushes.GetHUDBrush(HUDBrushId::InfoCardIconFleetUpkeep)),
        MakeInfoCardPercentItem(incomeLost, GetInfoCardHighlightColor(*layout)),
        MakeInfoCardNumberItem("%.1f", upkeep, GetEconomyValueColor(-upkeep))};
    AddInfoCardStringRowInColorWithValues(u"IDSEconomyInfoCardFleetUpkeep", GetInfoCardNormalColor(*layout),
                                          upkeepValues, *layout);
    layout->AddCategoryGap();

    // The rate after the loss, so the last row already has the upkeep row above it taken off; it
    // can be negative and is then coloured as a loss.
    AddInfoCardStringRow(u"IDSEconomyInfoCardTotalIncomeRate", MakeValueItem(withLoss), *layout);
    layout->AddCategoryGap();
}

void EconomyInfoCard::AddResourceTotalRow(StringView stringId, const Brush* icon, float rate)
{
    AddInfoCardStringRowWithTwoValues(stringId, MakeIconItem(*layout, icon), MakeValueItem(rate), *layout);
}

// Gives the signed rate of one planet from the source that the card is listing. An entity without
// a planet part yields 0, which the caller drops as no income, so it gets no row.
float EconomyInfoCard::GetPlanetIncome(PlanetIncomeSource source, Entity& planet) const
{
    const PlayerSystem& players = layout->environment.players;
    const IPlanet* part = planet.GetIPlanet();
    if (!part)
        return 0.0f;
    // Used by extraction and refineries only; for tax and trade it holds the filler -1 and isn't
    // read.
    const auto resource = ResourceType(source.resourceType);
    switch (source.kind)
    {
    case PlanetIncomeSourceKind::Tax:
        return part->GetResources().GetTaxIncomeInfo(players, players.GetGameOptions().incomeSpeed).GetTaxIncome();
    case PlanetIncomeSourceKind::Trade:
        // Trade, extraction and refinery rates are asked for the active player of the player
        // system, not for the player whose planet list is being walked.
        return GetPlanetTradePortIncomeRate(planet, players.GetActivePlayerIndex());
    case PlanetIncomeSourceKind::Extraction:
        return part->GetResources().GetExtractionRate(resource, players.GetActivePlayer());
    case PlanetIncomeSourceKind::Refinery:
        return GetPlanetRefineryIncomeRate(planet, players.GetActivePlayerIndex(), resource);
    }
    return 0.0f;
}

void EconomyInfoCard::AddIndividualPlanetIncomeRows(const EntityList& planets, PlanetIncomeSource source)
{
    // The two lists are members shared by all calls, and a card may call this twice, so they are
    // emptied first. Clearing keeps their storage, and the rows are added before this returns, so
    // nothing is needed from them afterwards.
    earning.clear();
    losing.clear();
    for (Entity* planet : planets)
    {
        // A planet within the band around 0 lands in neither list: it gets no row and doesn't
        // count towards the limit.
        const float income = GetPlanetIncome(source, *planet);
        if (income > noIncome)
            earning.push_back({planet, income});
        else if (income < -noIncome)
            losing.push_back({planet, income});
    }
    // Sorting by size and not by signed value puts the heaviest loss first: -5.0 comes before
    // -2.0, which a plain descending sort would turn round. The sorts are stable, so planets with
    // equal income keep the order of the player's list and don't swap places between builds.
    const auto byMagnitude = [](const PlanetIncome& income) { return std::fabs(income.income); };
    std::ranges::stable_sort(earning, std::ranges::greater{}, byMagnitude);
    std::ranges::stable_sort(losing, std::ranges::greater{}, byMagnitude);

    // Past the limit, the rows that must go are shared between the lists, the earning list giving up the larger half.
    const int earningCount = int(earning.size());
    // The sizes are made signed because the limit is subtracted from them: 3 earning and 1 losing
    // against a limit of 10 must give -6, where unsigned sizes would wrap to a huge overflow.
    const int losingCount = int(losing.size());
    const int overflow = earningCount + losingCount - layout->environment.def.maxIndividualPlanetIncomeItems;
    int earningShare = earningCount;
    int losingShare = losingCount;
    if (overflow > 0)
    {
        const int earningCut = (overflow + 1) / 2;
        earningShare = earningCount - earningCut;
        losingShare = losingCount - (overflow - earningCut);
    }
    AddPlanetIncomeRows(earning, earningShare);
    AddPlanetIncomeRows(losing, losingShare);
    // A single closing line tells that planets were left out, after both lists and without saying
    // how many.
    if (overflow > 0)
        AddInfoCardStringRowInColor(u"IDSEconomyInfoCardIndividualPlanetIncomeOverflow",
                                    GetInfoCardNormalColor(*layout), *layout);
}

// Adds the first `count` incomes in the order given, so the list must be sorted already. The index
// isn't checked against the list, so `count` must not exceed its size; 0 or less adds nothing.
void EconomyInfoCard::AddPlanetIncomeRows(const std::vector<PlanetIncome>& incomes, int count)
{
    const PlayerSystem& players = layout->environment.players;
    for (int index = 0; index < count; ++index)
    {
        Entity& planet = *incomes[std::size_t(index)].planet;
        const IHUD* hud = planet.GetIHUD();
        AddInfoCardStringRowWithThreeValues(
            u"IDSEconomyInfoCardIndividualPlanetIncome", MakeIconItem(*layout, hud ? hud->GetInfoCardIcon() : nullptr),
            MakeInfoCardTextItem(GetEntityDisplayName(&planet),
                                 HUDColor::Get().GetEntityDisplayColor(players, &planet, layout->alpha)),
            MakeValueItem(incomes[std::size_t(index)].income), *layout);
    }
}

// The slot cards.

void EconomyInfoCard::BuildEconomyShipSlotsCard(const IPlayer* player)
{
    // The title comes before the player check, and a null player merely costs it the icon.
    AddSlotsCardTitle(*layout, u"IDSEconomyInfoCardShipSlots", player, false);
    if (!player)
        return;

    const PlayerEconomyShipSlots& slots = player->GetEconomy().GetShipSlots();
    // The environment decides whether pending use counts as used, and the free and used rows share
    // this one figure so that they agree.
    const float used = slots.GetUsedSupplySlots(layout->environment.arePendingValuesShown);
    // Free and used are rounded down separately: with 100 slots and 37.5 used, the rows read 62
    // and 37, which together make one less than the maximum.
    AddFreeSlotsRow(*layout, u"IDSEconomyInfoCardAvailableShipSlots", float(double(slots.maxSupplySlots) - used));
    if (used > 0.0f)
    {
        layout->AddCategoryGap();
        AddInfoCardStringRow(u"IDSEconomyInfoCardUsedShipSlots",
                             MakeInfoCardNumberItem("%d", int(std::floor(used)), GetInfoCardNegativeColor(*layout)),
                             *layout);
    }
    layout->AddCategoryGap();

    // One group for each list keeps frigates and capital ships in separate blocks, frigates first.
    // The loop holds pointers to the player's own lists, so no list is copied.
    for (const EntityList* ships : {&player->GetOwnedFrigates(), &player->GetOwnedCapitalShips()})
    {
        EntityGroup group;
        group.AddEntities(*ships, true);
        BuildEntityGroupInfoCard({*layout, group, layout->alpha}, EntityGroupValueKind::ShipSlots, false, true);
    }
    AddQueuedShipRows(*player);
}

// Ships still queued aren't in the owned lists walked before this, so the slots they hold get rows
// of their own. Counts and slots come from two separate queries of the economy, and the count
// decides whether a row appears: a kind with none queued has no row.
void EconomyInfoCard::AddQueuedShipRows(const IPlayer& player)
{
    const PlayerEconomy& economy = player.GetEconomy();
    const PlayerEconomy::QueuedShipCounts counts = economy.CountQueuedShips();
    const PlayerEconomy::QueuedShips supply = economy.GetQueuedShipSupply();
    const HUDBrushes brushes(layout->environment.players);
    const auto addRow = [&](StringView nameId, float slots, HUDBrushId icon, int count) {
        AddEntityGroupItemRowWithCount(*layout, MakeInfoCardStringIdItem(nameId, GetInfoCardNormalColor(*layout)),
                                       MakeInfoCardNumberItem("%.0f", slots, GetInfoCardNegativeColor(*layout)),
                                       InfoCardStringInfo(), brushes.GetHUDBrush(icon), count, layout->alpha);
    };
    if (counts.capitalShips > 0)
        addRow(u"IDSEconomyInfoCardShipSlotsLostToCapitalShipConstruction", supply.capitalShips,
               HUDBrushId::InfoCardIconCapitalShip, counts.capitalShips);
    if (counts.frigates > 0)
        addRow(u"IDSEconomyInfoCardShipSlotsLostToFrigateConstruction", supply.frigates,
               HUDBrushId::InfoCardIconFrigate, counts.frigates);
}

void EconomyInfoCard::BuildEconomyCapitalShipSlotsCard(const IPlayer* player)
{
    AddSlotsCardTitle(*layout, u"IDSEconomyInfoCardCapitalShipSlots", player, true);
    if (!player)
        return;

    const PlayerEconomyShipSlots& slots = player->GetEconomy().GetShipSlots();
    const int used = slots.GetUsedCapitalShipSlots(layout->environment.arePendingValuesShown);
    // Both figures are whole, so the conversion to float only fits the shared row. With 4 slots
    // and 5 used the difference is -1, which the row shows as 0.
    AddFreeSlotsRow(*layout, u"IDSEconomyInfoCardAvailableCapitalShipSlots", float(slots.maxCapitalShipSlots - used));
    layout->AddCategoryGap();
    AddCapitalShipList(*player);
}

void EconomyInfoCard::AddCapitalShipList(const IPlayer& player)
{
    const EntityList& owned = player.GetOwnedCapitalShips();
    // Without capital ships the header goes too, so that it never stands over an empty list.
    if (owned.IsEmpty())
        return;
    AddInfoCardTextLine(GetInfoCardNormalColor(*layout), *layout,
                        GetInfoCardText(u"IDSEconomyInfoCardCapitalShipListHeader"));
    layout->AddCategoryGap();

    // Sorting works on a copy of the pointers, as the player's list is read-only here and its
    // order must stay. The member's storage is reused from build to build.
    capitalShips.assign(owned.begin(), owned.end());
    // Highest level first, with ships of equal level in the order in which the player's list holds
    // them. An entity without a capital-ship part counts as -1 and so falls behind level 0.
    std::ranges::stable_sort(capitalShips, std::ranges::greater{}, [](Entity* ship) {
        const ICapitalShip* part = ship->GetICapitalShip();
        return part ? part->GetExperienceLevel() : -1;
    });
    const PlayerSystem& players = layout->environment.players;
    const HUDColor& colors = HUDColor::Get();
    int number = 1;
    for (Entity* ship : capitalShips)
    {
        // The count starts at 1, so the limit itself still gets a row: with a limit of 3 and 5
        // ships, three are listed and the fourth pass writes the overflow line and stops. Exactly
        // 3 ships give no such line.
        if (number > layout->environment.def.maxIndividualCapitalShips)
        {
            AddInfoCardStringRowInColor(u"IDSEconomyInfoCardCapitalShipListOverflowItem",
                                        GetInfoCardNormalColor(*layout), *layout);
            break;
        }
        const IHUD* hud = ship->GetIHUD();
        const ICapitalShip* part = ship->GetICapitalShip();
        // Levels count from 0 but are shown from 1, so a ship at level 0 reads 1; an entity
        // without the capital-ship part reads 0. The order of the four values is the order handed
        // to the row: icon, name, level, type.
        const std::array<InfoCardStringInfo, 4> values = {
            MakeIconItem(*layout, hud ? hud->GetInfoCardIcon() : nullptr),
            MakeInfoCardTextItem(GetEntityDisplayName(ship),
                                 colors.GetEntityDisplayColor(players, ship, layout->alpha)),
            MakeInfoCardNumberItem("%d", part ? part->GetExperienceLevel() + 1 : 0, GetInfoCardHighlightColor(*layout)),
            MakeInfoCardTextItem(GetEntityDefDisplayName(ship->GetDefinition().GetName(), players),
                                 GetInfoCardNormalColor(*layout))};
        AddEconomyCapitalShipListRow(values, *layout);
        ++number;
    }
    layout->AddCategoryGap();
}

} // namespace Velk
