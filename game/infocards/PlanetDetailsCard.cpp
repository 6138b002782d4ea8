/*
 * Fills a planet's card with what the local player may know of it, from the reason it can't be
 * colonised down to its artifact. AddPlanetDetails is the driver: it fixes the order of the
 * sections and uses the visibility to choose which lines to ask for. The line functions then test
 * what is particular to them, such as an owner or a local player, and add nothing when it is
 * missing. They all append to the one card in the context, so the order of calls is the order on
 * screen. Values are read from the planet at each call and none is kept between builds.
 */
#include "game/infocards/PlanetDetailsCard.h"

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/NumberFormat.h"
#include "game/entity/Entity.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/planets/CanColonizeStatus.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetArtifacts.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/view/colors/HUDColor.h"

#include <cmath>

namespace Velk
{
namespace
{

constexpr StringView notColonizableId = u"IDS_PLANETDETAILSINFOCARD_CANNOTCOLONIZEASPLANETISNOTCOLONIZABLE";
constexpr StringView needsResearchId = u"IDS_PLANETDETAILSINFOCARD_CANNOTCOLONIZEASREQUIRESRESEARCH";
constexpr StringView cultureTakeoverRefusalId = u"IDS_PLANETDETAILSINFOCARD_CANNOTCOLONIZEASHASCULTURETAKEOVER";
constexpr StringView debuffRefusalId = u"IDS_PLANETDETAILSINFOCARD_CANNOTCOLONIZEASHASDEBUFF";
constexpr StringView almostLostFriendlyId = u"IDS_PLANETDETAILSINFOCARD_CULTURETAKEOVERSTATUS_ALMOSTLOSTFRIENDLY";
constexpr StringView almostLostEnemyId = u"IDS_PLANETDETAILSINFOCARD_CULTURETAKEOVERSTATUS_ALMOSTLOSTENEMY";
constexpr StringView allegianceId = u"IDSPlanetInfoCardAllegianceStatus";
constexpr StringView healthId = u"IDS_PLANETDETAILSINFOCARD_PLANETHEALTH";
constexpr StringView populationId = u"IDS_PLANETDETAILSINFOCARD_PLANETPOPULATION";
constexpr StringView cultureId = u"IDS_PLANETDETAILSINFOCARD_CULTURE";
constexpr StringView taxRateId = u"IDS_PLANETDETAILSINFOCARD_TAXRATE";
constexpr StringView moduleSlotsId = u"IDS_PLANETDETAILSINFOCARD_MODULESLOTS";
constexpr StringView civilianSlotsId = u"IDS_PLANETUPGRADEMODULESLOTTYPE_CIVILIAN";
constexpr StringView tacticalSlotsId = u"IDS_PLANETUPGRADEMODULESLOTTYPE_TACTICAL";
constexpr StringView artifactLevelId = u"IDS_PLANETUPGRADEINFOCARD_ARTIFACTLEVEL";
constexpr StringView asteroidNameId = u"IDS_PLANETDETAILSINFOCARD_ASTEROIDNAME";
constexpr StringView asteroidId = u"IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID";
constexpr StringView bonusId = u"IDS_PLANETDETAILSINFOCARD_PLANETBONUS";
constexpr StringView bonusValueId = u"IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE";
constexpr StringView moduleConstructorsLabelId = u"IDSPlanetBonusValueModuleConstructors";
constexpr StringView unknownArtifactId = u"IDS_PLANETDETAILSINFOCARD_UNKNOWNARTIFACT";

/// Each value that a bonus may change, with its label and how its amount reads, in the order of the rows.
struct BonusValueRow
{
    // Also the index into the definition's floatBonuses.
    PlanetBonusType type;
    // Points at a string literal, which lives as long as the program, so the table needs no
    // ownership.
    const char16_t* labelStringId;
    NumberDisplayType display;
};

// AddPlanetBonusLines walks this table for each bonus, so a float bonus without an entry here
// never gets a row. The module constructors are missing because they are an integer bonus with a
// line of their own.
constexpr BonusValueRow bonusValueRows[] = {
    {PlanetBonusType::AdditiveCultureSpreadPerc, u"IDSPlanetBonusValueAdditiveCultureSpreadPerc",
     NumberDisplayType::Percent},
    {PlanetBonusType::AdditivePopulation, u"IDSPlanetBonusValueAdditivePopulation", NumberDisplayType::Floor},
    {PlanetBonusType::AdditivePlanetHealth, u"IDSPlanetBonusValueAdditivePlanetHealth", NumberDisplayType::Floor},
    {PlanetBonusType::AdditiveSlotsCivilian, u"IDSPlanetBonusValueAdditiveSlotsCivilian", NumberDisplayType::Floor},
    {PlanetBonusType::AdditiveSlotsTactical, u"IDSPlanetBonusValueAdditiveSlotsTactical", NumberDisplayType::Floor},
    {PlanetBonusType::AdditiveTaxIncome, u"IDSPlanetBonusValueAdditiveTaxIncome", NumberDisplayType::OneDecimal},
    {PlanetBonusType::AdditiveTradeIncomePerc, u"IDSPlanetBonusValueAdditiveTradeIncomePerc",
     NumberDisplayType::Percent},
    {PlanetBonusType::MetalIncomePerc, u"IDSPlanetBonusValueMetalIncomePerc", NumberDisplayType::Percent},
    {PlanetBonusType::CrystalIncomePerc, u"IDSPlanetBonusValueCrystalIncomePerc", NumberDisplayType::Percent},
    {PlanetBonusType::GravityWellRadiusPerc, u"IDSPlanetBonusValueGravityWellRadiusPerc", NumberDisplayType::Percent},
    {PlanetBonusType::ModuleBuildCostPerc, u"IDSPlanetBonusValueModuleBuildCostPerc", NumberDisplayType::Percent},
    {PlanetBonusType::ModuleBuildRatePerc, u"IDSPlanetBonusValueModuleBuildRatePerc", NumberDisplayType::Percent},
    {PlanetBonusType::PlanetUpgradeBuildCostPerc, u"IDSPlanetBonusValuePlanetUpgradeBuildCostPerc",
     NumberDisplayType::Percent},
    {PlanetBonusType::PlanetUpgradeBuildRatePerc, u"IDSPlanetBonusValuePlanetUpgradeBuildRatePerc",
     NumberDisplayType::Percent},
    {PlanetBonusType::PopulationGrowthPerc, u"IDSPlanetBonusValuePopulationGrowthPerc", NumberDisplayType::Percent},
};

// The context's entity must be a planet; the interface is dereferenced without a test, and nearly
// every line below goes through here.
IPlanet& GetPlanet(const PlanetInfoCardContext& context)
{
    return *context.planet.GetIPlanet();
}

const PlayerSystem& GetPlayers(const PlanetInfoCardContext& context)
{
    return context.card.environment.players;
}

// Explored planets count as known although they may be out of sight now. Any other visibility,
// including one added later, counts as unknown until it is listed here.
bool IsKnown(PlanetDetailsVisibility visibility)
{
    return visibility == PlanetDetailsVisibility::Visible || visibility == PlanetDetailsVisibility::Explored;
}

/// A gap only where something was added since the last one.
void AddConditionalGap(InfoCardLayout& card)
{
    // With categoryTop at 120, a height of 120 adds nothing and a height of 138 adds a gap. A
    // section whose lines all stayed away therefore leaves no double space.
    if (card.size.height != card.categoryTop)
        card.AddCategoryGap();
}

// The brush is borrowed, and it is null when the bonus or the artifact's subject has no HUD
// interface.
InfoCardStringInfo MakeIconItem(const PlanetInfoCardContext& context, const Brush* brush)
{
    InfoCardStringInfo item;
    item.InitIcon(context.card.environment, brush);
    return item;
}

InfoCardStringInfo MakeNearestItem(float value, const Color& colour)
{
    return MakeInfoCardTextItem(FormatNumber(NumberStyle::Nearest, value), colour);
}

// The list is handed on as pointer and size. Its items live until the end of the caller's
// statement, which covers this call but nothing that would keep the view longer.
void AddRow(const PlanetInfoCardContext& context, StringView stringId, const Color& colour,
            std::initializer_list<InfoCardStringInfo> values)
{
    AddInfoCardStringRowInColorWithValues(stringId, colour, {values.begin(), values.size()}, context.card);
}

/// The text of the refusal to colonise for the status; empty for a status that refuses nothing that the player could
/// not see by itself.
FixedString<1024> GetColonizeRefusalText(const PlanetInfoCardContext& context, CanColonizeStatus status)
{
    FixedString<1024> text;
    switch (status)
    {
    case CanColonizeStatus::NotColonizable:
        // The localised text is itself the format, so its placeholder has to match this one
        // argument in every language.
        text.Format(GetInfoCardText(notColonizableId), GetInfoCardText(GetPlanet(context).GetTypeNameStringID()));
        break;
    case CanColonizeStatus::NeedPrerequisiteResearch:
    {
        // Looks for the research from the active player's side. When none is found the name is
        // empty, but the refusal is still told.
        Entity* research = GetPlanet(context).FindColonizeResearch(GetPlayers(context).GetActivePlayer());
        const StringView name =
            research ? GetInfoCardText(research->GetIResearchSubject()->GetDefinition().nameStringID) : StringView();
        text.Format(GetInfoCardText(needsResearchId), name);
        break;
    }
    case CanColonizeStatus::HasTakeOverCulture:
        text = GetInfoCardText(cultureTakeoverRefusalId);
        break;
    case CanColonizeStatus::HasDebuff:
        text = GetInfoCardText(debuffRefusalId);
        break;
    // Leaves the text empty, which AddColonizeRefusalLine takes as nothing to tell. A new status
    // that should explain itself needs a case above.
    default:
        break;
    }
    return text;
}

/// Whether the bonus or the artifact may be shown although the local player has not explored the planet to it.
bool IsAllRevealed()
{
    // A debug switch, read at each call. It lifts the artifact level test for bonuses and the
    // availability test for the artifact, but not the visibility test in AddPlanetDetails.
    return DebugSwitches::Get().allEntitiesVisible;
}

} // namespace

// Like the four getters after it, asks HUDColor anew with the context's alpha, so the text fades
// together with the card.
Color PlanetInfoCardContext::GetNormalColor() const
{
    return HUDColor::Get().GetNormalColor(alpha);
}

Color PlanetInfoCardContext::GetPositiveColor() const
{
    return HUDColor::Get().GetPositiveColor(alpha);
}

Color PlanetInfoCardContext::GetNegativeColor() const
{
    return HUDColor::Get().GetNegativeColor(alpha);
}

Color PlanetInfoCardContext::GetHighlightColor() const
{
    return HUDColor::Get().GetHighlightColor(alpha);
}

Color PlanetInfoCardContext::GetSubValueColor() const
{
    return HUDColor::Get().GetSubValueColor(alpha);
}

int PlanetInfoCardContext::GetLocalPlayerIndex() const
{
    // The lines below treat -1 as no local player.
    return card.environment.players.GetActivePlayerIndex();
}

int PlanetInfoCardContext::GetLocalArtifactLevelSeen() const
{
    // A negative result means that no level was seen: AddArtifactLevelLine then stays away, and
    // even a bonus that needs level 0 is held back.
    return planet.GetIPlanet()->GetHighestArtifactLevelReached(GetLocalPlayerIndex());
}

void AddPlanetDetails(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility)
{
    const bool isVisible = visibility == PlanetDetailsVisibility::Visible;
    // Stands outside the visible block because a planet that is explored but out of sight can also
    // refuse; the function tests the visibility itself.
    AddColonizeRefusalLine(context, visibility);
    // These five lines show live state and do not test the visibility themselves, so a caller has
    // to do it for them.
    if (isVisible)
    {
        AddCultureTakeoverWarningLine(context);
        AddAllegianceLine(context);
        AddPlanetHealthAndPopulationLines(context);
        AddCultureLine(context);
        AddTaxRateLine(context);
    }
    AddConditionalGap(context.card);

    // AddModuleSlotsLine tests neither sight nor owner, so both are settled here; an unowned
    // planet shows no slots.
    if (isVisible && GetPlanet(context).GetOwnerIndex() != -1)
    {
        AddModuleSlotsLine(context, int(PlanetUpgradeSlotType::Tactical));
        AddModuleSlotsLine(context, int(PlanetUpgradeSlotType::Civilian));
    }
    AddArtifactLevelLine(context, visibility);
    AddConditionalGap(context.card);

    // One pass for each resource puts all metal asteroids ahead of the crystal ones, whatever
    // their order on the planet.
    AddResourceAsteroidLines(context, visibility, ResourceType::Metal);
    AddResourceAsteroidLines(context, visibility, ResourceType::Crystal);
    AddConditionalGap(context.card);

    if (IsKnown(visibility))
    {
        // Asks for the bonuses without their descriptions, which keeps this card short; the
        // artifact's description is shown regardless.
        AddPlanetBonusLines(context, false);
        AddPlanetArtifactLines(context);
    }
    // Each bonus and artifact closes with its own gap, so this call matters only if something was
    // added after the last one.
    AddConditionalGap(context.card);
}

void AddColonizeRefusalLine(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility)
{
    const int local = context.GetLocalPlayerIndex();
    // Without a local player nobody asks to colonise, so there is no refusal to tell.
    if (!IsKnown(visibility) || local == -1 || GetPlanet(context).GetOwnerIndex() == local)
        return;
    // The status is asked for the local player, while the wording comes from the planet's type or
    // the missing research.
    const FixedString<1024> text =
        GetColonizeRefusalText(context, GetPlanet(context).GetCanColonizeStatus(local, true));
    // Leaving here also skips the gap, so a planet that can be colonised starts its card without a
    // blank space.
    if (text.IsEmpty())
        return;
    AddInfoCardWrappedText(context.GetNegativeColor(), context.card, text);
    context.card.AddCategoryGap();
}

// Warns while an owned planet's allegiance is both low and still falling. Either alone is not
// enough: a low value that recovers gives no warning.
void AddCultureTakeoverWarningLine(const PlanetInfoCardContext& context)
{
    const IPlanet& planet = GetPlanet(context);
    const int owner = planet.GetOwnerIndex();
    const int local = context.GetLocalPlayerIndex();
    const float warningLevel = GameplayConstantsSystem::Get().planetData.planetCultureTakeOverPercWarning;
    // With a warning level of 0.25, an allegiance of 0.2 at a rate of -0.01 warns, and so does
    // exactly 0.25. At 0.2 with a rate of 0, or at 0.3 and falling, nothing is shown.
    if (owner == -1 || local == -1 || !(planet.GetAllegianceRate() < 0.0f) || planet.GetAllegiance() > warningLevel)
        return;
    // The same fall is bad news for a friendly planet and good news for an enemy one, hence the
    // opposite colours. The local player's own planet goes through this test as well.
    if (GetPlayers(context).IsAtPeaceWith(local, owner))
        AddInfoCardStringRowInColor(almostLostFriendlyId, context.GetNegativeColor(), context.card);
    else
        AddInfoCardStringRowInColor(almostLostEnemyId, context.GetPositiveColor(), context.card);
    context.card.AddCategoryGap();
}

void AddAllegianceLine(const PlanetInfoCardContext& context)
{
    const IPlanet& planet = GetPlanet(context);
    if (planet.GetOwnerIndex() == -1)
        return;
    const float allegiance = planet.GetAllegiance();
    // One fraction gives both the percentage and its colour, so the two can't disagree.
    AddInfoCardStringRow(allegianceId,
                         MakeInfoCardPercentItem(allegiance, HUDColor::Get().GetHullColor(allegiance, context.alpha)),
                         context.card);
    context.card.AddCategoryGap();
}

void AddPlanetHealthAndPopulationLines(const PlanetInfoCardContext& context)
{
    const IPlanet& planet = GetPlanet(context);
    if (planet.GetOwnerIndex() == -1)
        return;
    const HUDColor& colors = HUDColor::Get();
    // The order of the values is the order that the localised text fills in: the current amount
    // first, then the maximum. The first is coloured by its share of the maximum, the second stays
    // neutral.
    AddRow(context, healthId, Color(NamedColor::White),
           {MakeNearestItem(planet.GetHealth(), colors.GetHullColor(planet.GetHealthPerc(), context.alpha)),
            MakeNearestItem(planet.GetMaxHealth(), context.GetNormalColor())});

    const float population = planet.GetResources().GetPopulation();
    // The limit comes from the planet's upgrades, not from its resources, which hold just the
    // current population.
    const float maxPopulation = planet.GetUpgrade().GetPopulationValues().scaledMaxPopulation;
    // A population of 50 out of 200 gives 0.25. A maximum of zero would divide by zero, so it
    // counts as a share of 0 and takes the colour of an empty bar.
    const float share = maxPopulation > 0.0f ? population / maxPopulation : 0.0f;
    AddRow(context, populationId, Color(NamedColor::White),
           {MakeNearestItem(population, colors.GetHullColor(share, context.alpha)),
            MakeNearestItem(maxPopulation, context.GetNormalColor())});
}

void AddCultureLine(const PlanetInfoCardContext& context)
{
    // Shows the strongest culture at the planet, whichever player it belongs to. Unlike the lines
    // around it, this one asks for no owner.
    const PlanetModules& modules = GetPlanet(context).GetModules();
    const int player = modules.GetHighestCultureRatePlayerIndex();
    const auto& rates = modules.GetCultureRatesPerConnection();
    // A saved index may name no player slot: it shows nothing.
    if (player < 0 || player >= int(rates.size()))
        return;
    // The card shows ten times the rate, so 0.25 reads 2.5. The index is converted to unsigned
    // only after the range test above; a negative one would become huge.
    const float culture = float(double(rates[std::size_t(player)]) * 10.0);
    // Without culture there is no row at all, rather than one that reads 0.0.
    if (culture > 0.0f)
        AddInfoCardStringRow(cultureId, MakeInfoCardNumberItem("%.1f", culture, context.GetPositiveColor()),
                             context.card);
}

void AddTaxRateLine(const PlanetInfoCardContext& context)
{
    const IPlanet& planet = GetPlanet(context);
    if (planet.GetOwnerIndex() == -1)
        return;
    const PlayerSystem& players = GetPlayers(context);
    // The income depends on the game's income speed option, so it is passed in along with the
    // players.
    const float tax =
        planet.GetResources().GetTaxIncomeInfo(players, players.GetGameOptions().incomeSpeed).GetTaxIncome();
    // The text drops the sign and the colour carries it: -1.5 reads 1.5 in the negative colour.
    // Zero counts as positive.
    const Color colour = tax >= 0.0f ? context.GetPositiveColor() : context.GetNegativeColor();
    AddInfoCardStringRow(taxRateId, MakeInfoCardNumberItem("%.1f", std::fabs(tax), colour), context.card);
}

void AddModuleSlotsLine(const PlanetInfoCardContext& context, int slotType)
{
    // The type arrives as an int and is cast back unchecked, so callers must pass a
    // PlanetUpgradeSlotType value.
    const auto type = PlanetUpgradeSlotType(slotType);
    const IPlanet& planet = GetPlanet(context);
    const float used = planet.GetModules().GetUsedModuleSlots(type, true);
    const float maximum = planet.GetUpgrade().GetMaxModuleSlotCount(type, false);
    // Anything but Civilian gets the tactical name, so a third slot type would need its own label
    // here.
    const StringView name = type == PlanetUpgradeSlotType::Civilian ? civilianSlotsId : tacticalSlotsId;
    AddRow(context, moduleSlotsId, Color(NamedColor::White),
           {MakeInfoCardStringIdItem(name, context.GetNormalColor()),
            MakeInfoCardNumberItem("%.0f", used, context.GetHighlightColor()),
            MakeInfoCardNumberItem("%.0f", maximum, context.GetNormalColor())});
}

void AddArtifactLevelLine(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility)
{
    // The test for a local player comes first, so that -1 is not used to ask for the level seen,
    // nor for the level's share below.
    if (!IsKnown(visibility) || context.GetLocalPlayerIndex() == -1 || context.GetLocalArtifactLevelSeen() < 0)
        return;
    // The share is the one for the local player, not the planet's owner, so two players may read
    // different values on the same planet.
    const float level = GetPlanet(context)
                            .GetUpgrade()
                            .GetPath(PlanetUpgradePathType::ArtifactLevel)
                            .GetLevelPercForPlayer(context.GetLocalPlayerIndex());
    AddInfoCardStringRow(artifactLevelId,
                         MakeInfoCardPercentItem(level, HUDColor::Get().GetHullColor(level, context.alpha)),
                         context.card);
}

void AddResourceAsteroidLines(const PlanetInfoCardContext& context, PlanetDetailsVisibility visibility,
                              ResourceType resource)
{
    if (!IsKnown(visibility))
        return;
    // The context supplies the same players to the extractor's colour and to the peace test, so
    // both judge by one state.
    const PlayerSystem& players = GetPlayers(context);
    const int local = context.GetLocalPlayerIndex();
    Entity* localPlayer = players.GetActivePlayer();
    const bool isVisible = visibility == PlanetDetailsVisibility::Visible;
    for (Entity* asteroidEntity : GetPlanet(context).GetResources().GetResourceAsteroids())
    {
        const IResourceAsteroid& asteroid = *asteroidEntity->GetIResourceAsteroid();
        if (asteroid.GetDefinition().resource != resource)
            continue;
        Entity* extractor = asteroid.GetExtractor();
        // A hidden placeholder is treated as no extractor. Otherwise the colour of the name would
        // give away that somebody plans to build there.
        if (extractor && extractor->GetIPlanetModule()->IsHiddenPlaceHolder())
            extractor = nullptr;

        // There are three cases: a free asteroid keeps the normal colour, a taken one in sight
        // wears its extractor's display colour, and a taken one out of sight is drawn in the sub
        // value colour, which doesn't tell whose it is.
        Color nameColour = context.GetNormalColor();
        if (extractor)
            nameColour = isVisible ? HUDColor::Get().GetEntityDisplayColor(players, extractor, context.alpha)
                                   : context.GetSubValueColor();
        const int extractorOwner = extractor ? GetOwnerPlayerIndex(extractor) : -1;
        // Needs current sight, so an extractor on a planet that is merely explored never counts as
        // friendly. The tests before the call also keep out a missing extractor and a missing
        // local player.
        const bool isFriendly = isVisible && extractor && local != -1 && players.IsAtPeaceWith(local, extractorOwner);
        // The rate is asked for the local player, who may be null, and not for the extractor's
        // owner.
        AddResourceAsteroidRow(context.card, MakeInfoCardStringIdItem(asteroidNameId, nameColour),
                               asteroid.GetExtractionRate(localPlayer), isFriendly, resource);
    }
}

// Takes the bare card instead of the planet context, so its colours use the card's own alpha.
void AddResourceAsteroidRow(InfoCardLayout& card, const InfoCardStringInfo& name, float rate, bool isFriendly,
                            ResourceType resource)
{
    InfoCardStringInfo icon;
    icon.InitIcon(card.environment, HUDBrushes(card.environment.players).GetResourceInfoCardIconBrush(resource));
    const HUDColor& colors = HUDColor::Get();
    // A friendly rate is coloured by its sign; all others, including those of free asteroids, are
    // muted.
    const Color rateColour = isFriendly ? colors.GetSignColor(rate, card.alpha) : colors.GetSubValueColor(card.alpha);
    // Icon, name and rate must stay in this order, since the row's text refers to them by
    // position.
    const InfoCardStringInfo values[] = {icon, name, MakeInfoCardNumberItem("%.2f", rate, rateColour)};
    AddInfoCardStringRowInColorWithValues(asteroidId, Color(NamedColor::White), values, card);
}

void AddPlanetBonusLines(const PlanetInfoCardContext& context, bool showDescriptions)
{
    const int levelSeen = context.GetLocalArtifactLevelSeen();
    for (Entity* bonusEntity : GetPlanet(context).GetBonuses().GetBonuses())
    {
        const IPlanetBonus& bonus = *bonusEntity->GetIPlanetBonus();
        // A bonus that needs level 2 stays hidden from a player who has seen level 1. It is
        // skipped without a hint, so the card does not tell that there is more to find.
        if (bonus.GetUpgradeLevelNeeded() > levelSeen && !IsAllRevealed())
            continue;
        const IPlanetBonusDefinition& definition = bonus.GetDefinition();
        const IHUD* hud = bonusEntity->GetIHUD();
        AddRow(context, bonusId, Color(NamedColor::White),
               {MakeIconItem(context, hud ? hud->GetSmallHUDIcon() : nullptr),
                MakeInfoCardStringIdItem(definition.nameStringID, context.GetNormalColor())});
        // Every entry of the table is tried, and those that the bonus leaves at zero add nothing,
        // so the card lists just what this bonus changes.
        for (const BonusValueRow& row : bonusValueRows)
            AddPlanetBonusValueLine(context, definition, row.type, row.labelStringId, row.display);
        AddPlanetBonusModuleConstructorsLine(context, definition);
        if (showDescriptions)
            AddInfoCardWrappedText(context.GetHighlightColor(), context.card, GetInfoCardText(definition.descStringID));
        // Added for each bonus, so that its values stay grouped under its name.
        context.card.AddCategoryGap();
    }
}

void AddPlanetBonusValueLine(const PlanetInfoCardContext& context, const IPlanetBonusDefinition& bonus,
                             PlanetBonusType type, const char16_t* labelStringId, NumberDisplayType display)
{
    const float value = bonus.floatBonuses[type];
    // The exact comparison is meant for values left at zero; any other amount gets a row, however
    // small.
    if (value == 0.0f)
        return;
    const Color colour = value > 0.0f ? context.GetPositiveColor() : context.GetNegativeColor();
    // The amount is printed without its sign, so 0.1 and -0.1 read the same and differ in colour
    // alone.
    AddRow(context, bonusValueId, Color(NamedColor::White),
           {MakeInfoCardStringIdItem(labelStringId, context.GetNormalColor()),
            MakeInfoCardTextItem(FormatNumberByDisplayType(display, std::fabs(value)), colour)});
}

void AddPlanetBonusModuleConstructorsLine(const PlanetInfoCardContext& context, const IPlanetBonusDefinition& bonus)
{
    const int count = bonus.intBonuses[PlanetIntBonusType::ModuleConstructors];
    if (count == 0)
        return;
    const Color colour = count > 0 ? context.GetPositiveColor() : context.GetNegativeColor();
    // Unlike the float bonuses this one prints its sign: 2 reads +2 and -1 reads -1.
    AddRow(context, bonusValueId, Color(NamedColor::White),
           {MakeInfoCardStringIdItem(moduleConstructorsLabelId, context.GetNormalColor()),
            MakeInfoCardNumberItem("%+d", count, colour)});
}

// Has three outcomes: an artifact known to the local player is named and described, one that some
// player has discovered is reported as unknown, and an undiscovered one is not mentioned at all.
void AddPlanetArtifactLines(const PlanetInfoCardContext& context)
{
    const PlanetArtifacts& artifacts = GetPlanet(context).GetArtifacts();
    if (!artifacts.HasArtifact())
        return;
    const int local = context.GetLocalPlayerIndex();
    // Depends on the player as well as on the level seen, so exploring deeper can turn the unknown
    // text into the full one.
    const bool isKnown = artifacts.IsArtifactAvailableTo(local, context.GetLocalArtifactLevelSeen());
    if (isKnown || IsAllRevealed())
    {
        Entity* localPlayer = GetPlayers(context).GetActivePlayer();
        // The planet stores just the artifact's definition name; its title, icon and description
        // come from the matching subject in the local player's research.
        Entity* subject =
            localPlayer ? localPlayer->GetIPlayer()->GetResearch().FindResearchSubject(artifacts.GetArtifactDefName())
                        : nullptr;
        // Without a local player or a matching subject nothing is shown, and the unknown text is
        // not used in its place.
        if (!subject)
            return;
        const IResearchSubjectDefinition& definition = subject->GetIResearchSubject()->GetDefinition();
        const IHUD* hud = subject->GetIHUD();
        AddRow(context, bonusId, Color(NamedColor::White),
               {MakeIconItem(context, hud ? hud->GetSmallHUDIcon() : nullptr),
                MakeInfoCardStringIdItem(definition.nameStringID, context.GetPositiveColor())});
        AddInfoCardWrappedText(context.GetHighlightColor(), context.card,
                               GetInfoCardText(definition.descriptionStringID));
        context.card.AddCategoryGap();
    }
    else if (artifacts.HasBeenDiscoveredByAnyPlayer())
    {
        // Uses the negative colour to set this notice apart from a known artifact, whose name is
        // drawn in the positive one.
        AddInfoCardWrappedText(context.GetNegativeColor(), context.card, GetInfoCardText(unknownArtifactId));
        context.card.AddCategoryGap();
    }
}

} // namespace Velk
