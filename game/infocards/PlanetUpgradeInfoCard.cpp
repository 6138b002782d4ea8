/*
 * Lays out the info card of one planet upgrade path, or a stage summary of all the paths when the
 * context names no valid path type. BuildPlanetUpgradeInfoCard picks the form and calls the row
 * builders in the order in which they appear. The price, build time and value rows each work out a
 * StageSpan, so that all of them agree on which stage counts as the next one once queued stages
 * are included. Nothing is kept between calls: the rows read the planet's current upgrade state
 * and append to the layout in the context.
 */
#include "game/infocards/PlanetUpgradeInfoCard.h"

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/planets/IPlanet.h"
#include "game/planets/upgrades/CanQueueNextStageStatus.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"
#include "game/rules/LocalPlayer.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velk
{
namespace
{

using ValueText = FixedString<256>;

// Colours taken from HUDColor here all pass through this alpha, so the rows fade together with the
// card.
float GetAlpha(const PlanetUpgradeInfoCardContext& context)
{
    return context.layout.alpha;
}

/// The stages of a path as the local player sees them, its own requests counted.
struct StageSpan
{
    // The next stage is the one that a new request would add, not simply the one after the
    // current. With current 2, one stage queued and last 5, next is 2 + 1 + 1 = 4 and isAtEnd is
    // false, as 3 < 5. With current 4 and one queued, the sum 6 is clamped to 5 and isAtEnd is
    // true, as 5 >= 5. The clamp keeps next usable as a stage index even at the end of the path.
    StageSpan(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context)
        : current(path.GetCurrentStage()), last(path.GetLastStage()),
          next(
              std::min(current + path.GetQueuedStageCount(context.layout.environment.arePendingValuesShown) + 1, last)),
          isAtEnd(current + path.GetQueuedStageCount(context.layout.environment.arePendingValuesShown) >= last)
    {}

    // Members are initialised in the order of their declaration, and next and isAtEnd are computed
    // from current and last. Keep these two first, or the others would read values that are not
    // set yet.
    int current;
    int last;
    int next;     ///< Never past the last stage.
    bool isAtEnd; ///< Every stage is reached or queued.
};

template<class Number>
ValueText FormatValue(FormatText format, Number value)
{
    ValueText text;
    text.Format(format, value);
    return text;
}

} // namespace

StringView GetPlanetUpgradePathTypeStringId(PlanetUpgradePathType type)
{
    // Indexed by the path type, so the ids must stand in the order of the enum's values. A new
    // path type needs its id at the matching position.
    static constexpr EnumArray<PlanetUpgradePathType, StringView> stringIds = {{
        u"IDS_PLANETUPGRADEPATHTYPE_POPULATION",
        u"IDS_PLANETUPGRADEPATHTYPE_CIVILIANMODULES",
        u"IDS_PLANETUPGRADEPATHTYPE_TACTICALMODULES",
        u"IDS_PLANETUPGRADEPATHTYPE_HOME",
        u"IDS_PLANETUPGRADEPATHTYPE_ARTIFACTLEVEL",
        u"IDS_PLANETUPGRADEPATHTYPE_INFRASTRUCTURE",
    }};
    // The check keeps Invalid and Count from being used as an index.
    return IsValid(type) ? stringIds[type] : StringView();
}

void BuildPlanetUpgradeInfoCard(const PlanetUpgradeInfoCardContext& context)
{
    // An entity that is no planet gets an empty card. This check also covers
    // AddPlanetUpgradePathValueRows and AddPlanetUpgradePathStageRows, which dereference
    // GetIPlanet() without testing it again, so a direct caller of those must pass a planet.
    const IPlanet* planet = context.planet.GetIPlanet();
    if (!planet)
        return;
    if (!IsValid(context.pathType))
    {
        AddPlanetUpgradePathStageRows(context);
        return;
    }
    const PlanetUpgradePath& path = planet->GetUpgrade().GetPath(context.pathType);
    AddPlanetUpgradeCanQueueRow(path, context);
    AddPlanetUpgradeCostRow(path, context);
    AddPlanetUpgradeBuildTimeRow(path, context);
    // The viewer index is the one that the entity's ownership reports for the local player, or -1
    // if the entity has no ownership interface. Of the value rows, only the artifact percentages
    // use it.
    const IPlayerOwned* owned = context.planet.GetIPlayerOwned();
    AddPlanetUpgradePathValueRows(path, context,
                                  owned ? owned->GetVisiblePlayerIndex(LocalPlayer::Get().GetIndex()) : -1);
    // The value rows add no gap of their own, because their number varies with the path type. The
    // sections before them each close themselves.
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradeCanQueueRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context)
{
    // Only CanQueue is shown in the positive colour. Any other status is a reason for refusal and
    // appears in the negative one, with its own text.
    const CanQueueNextStageStatus status =
        path.GetCanQueueNextStageStatus(context.layout.environment.arePendingValuesShown, nullptr);
    const HUDColor& colors = HUDColor::Get();
    const Color colour = status == CanQueueNextStageStatus::CanQueue ? colors.GetPositiveColor(GetAlpha(context))
                                                                     : colors.GetNegativeColor(GetAlpha(context));
    AddInfoCardStringRowInWhite(u"IDS_PLANETUPGRADEINFOCARD_CANQUEUENEXTSTAGESTATUS", context.layout,
                                {MakeInfoCardStringIdItem(GetCanQueueNextStageStatusStringId(status), colour)});
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradeCostRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context)
{
    const StageSpan stages(path, context);
    // With no stage left to queue there is nothing to buy. Returning before the gap as well avoids
    // leaving an empty space in the card.
    if (stages.isAtEnd)
        return;
    InfoCardStringInfo price;
    // The price is that of the stage after the queued ones: at stage 2 with one stage queued, the
    // player sees the price of stage 4, not of stage 3.
    price.InitPrice(path.GetStagePrice(stages.next), false);
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_COST", context.layout, {price});
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradeBuildTimeRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context)
{
    const StageSpan stages(path, context);
    // Same condition as for the price, so the price and the time appear or vanish together.
    if (stages.isAtEnd)
        return;
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_BUILDTIME", context.layout,
                                {MakeInfoCardNumberItem("%.0f", path.GetStageUpgradeTime(stages.next),
                                                        HUDColor::Get().GetHighlightColor(GetAlpha(context)))});
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradePathValueRows(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context,
                                   int viewerIndex)
{
    // The two columns can lie more than one stage apart. At stage 1 with two stages queued and a
    // last stage of 5, the row compares stage 1 with stage 4. At the end of the path, next is the
    // last stage, so the second text then holds the final value.
    const StageSpan stages(path, context);
    const PlanetUpgradePathStageDef& current = path.GetStageDef(stages.current);
    const PlanetUpgradePathStageDef& next = path.GetStageDef(stages.next);
    const PlanetUpgrade& upgrade = context.planet.GetIPlanet()->GetUpgrade();
    const auto row = [&](StringView id, const ValueText& now, const ValueText& then, bool higherIsBetter) {
        AddPlanetUpgradePathValueRow(id, now, then, higherIsBetter, path, context);
    };
    // Both module paths show a slot count for their own slot type, and then the constructor count
    // of the same stage definition, which is not split by slot type.
    const auto slotRows = [&](StringView slotId, PlanetUpgradeSlotType slotType) {
        row(slotId, FormatValue("%.0f", current.maxModuleSlotCount[slotType]),
            FormatValue("%.0f", next.maxModuleSlotCount[slotType]), true);
        row(u"IDS_PLANETUPGRADEINFOCARD_MAXMODULECONSTRUCTORCOUNT",
            FormatValue("%d", current.maxModuleConstructorCount), FormatValue("%d", next.maxModuleConstructorCount),
            true);
    };
    // The rows follow the path type recorded in the stage definition, not the one in the context.
    switch (current.pathType)
    {
    // The population limits go through the upgrade's scaling for this planet, while the growth
    // rate is shown as the stage defines it.
    case PlanetUpgradePathType::Population:
        row(u"IDS_PLANETUPGRADEINFOCARD_MAXPOPULATION",
            FormatValue("%.0f", upgrade.GetScaledMaxPopulation(current.maxPopulation)),
            FormatValue("%.0f", upgrade.GetScaledMaxPopulation(next.maxPopulation)), true);
        row(u"IDS_PLANETUPGRADEINFOCARD_POPULATIONGROWTHRATE", FormatValue("%.1f", current.populationGrowthRate),
            FormatValue("%.1f", next.populationGrowthRate), true);
        // The penalty of a Population stage is its tax rate adjustment, shown as a positive number.
        if (current.taxRateAdjustment != 0.0f)
            row(u"IDS_PLANETUPGRADEINFOCARD_DEVELOPMENTPENALTY",
                FormatValue("%.1f", std::fabs(current.taxRateAdjustment)),
                FormatValue("%.1f", std::fabs(next.taxRateAdjustment)), false);
        break;
    case PlanetUpgradePathType::CivilianModules:
        slotRows(u"IDS_PLANETUPGRADEINFOCARD_MAXCIVILIANMODULESLOTCOUNT", PlanetUpgradeSlotType::Civilian);
        break;
    case PlanetUpgradePathType::TacticalModules:
        slotRows(u"IDS_PLANETUPGRADEINFOCARD_MAXTACTICALMODULESLOTCOUNT", PlanetUpgradeSlotType::Tactical);
        break;
    case PlanetUpgradePathType::Home:
        row(u"IDS_PLANETUPGRADEINFOCARD_HOMEPLANETTAXRATEBONUS", FormatValue("%.1f", current.taxRateAdjustment),
            FormatValue("%.1f", next.taxRateAdjustment), true);
        break;
    // These values come from the path, worked out for the viewer, rather than from the stage
    // definitions. They are fractions: 0.25 becomes 25.0 and is printed as "25%".
    case PlanetUpgradePathType::ArtifactLevel:
        row(u"IDS_PLANETUPGRADEINFOCARD_UPGRADEARTIFACTLEVEL",
            FormatValue("%.0f%%", double(path.GetLevelPercForPlayer(viewerIndex)) * 100.0),
            FormatValue("%.0f%%", double(path.GetNextLevelPercForPlayer(viewerIndex)) * 100.0), true);
        break;
    case PlanetUpgradePathType::Infrastructure:
        row(u"IDS_PLANETUPGRADEINFOCARD_MAXHEALTH", FormatValue("%.0f", current.maxHealth),
            FormatValue("%.0f", next.maxHealth), true);
        break;
    // Listed instead of a default case, so that a compiler with switch warnings enabled can point
    // out a path type that has no rows yet.
    case PlanetUpgradePathType::Invalid:
    case PlanetUpgradePathType::Count:
        break;
    }
}

void AddPlanetUpgradePathValueRow(StringView stringId, StringView currentText, StringView nextText, bool higherIsBetter,
                                  const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context)
{
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha(context);
    const InfoCardStringInfo name = MakeInfoCardStringIdItem(stringId, colors.GetNormalColor(alpha));
    // Once every stage is reached or queued, a comparison has no meaning, so a single value is
    // shown. It must be nextText: with the last stage queued but not yet reached, currentText
    // still holds the older, lower stage's value.
    if (StageSpan(path, context).isAtEnd)
    {
        AddInfoCardStringRowInWhite(u"IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_MAXSTAGE", context.layout,
                                    {name, MakeInfoCardTextItem(nextText, colors.GetHighlightColor(alpha))});
        return;
    }
    // One colour serves both numbers. It tells whether a rising value is good for the player, not
    // whether this value rises; the development penalty is the row that passes false.
    const Color colour = higherIsBetter ? colors.GetPositiveColor(alpha) : colors.GetNegativeColor(alpha);
    const InfoCardEnvironment& environment = context.layout.environment;
    InfoCardStringInfo icon;
    icon.InitIcon(environment, environment.def.nextResearchValueIcon.GetBrush());
    AddInfoCardStringRowInWhite(
        u"IDS_PLANETUPGRADEINFOCARD_PATHVALUEITEM_NEXTSTAGE", context.layout,
        {name, MakeInfoCardTextItem(currentText, colour), icon, MakeInfoCardTextItem(nextText, colour)});
}

void AddPlanetUpgradePathStageRows(const PlanetUpgradeInfoCardContext& context)
{
    const PlanetUpgrade& upgrade = context.planet.GetIPlanet()->GetUpgrade();
    // The cast needs the path types to run from 0 to Count without holes, with Invalid outside
    // that range.
    for (int type = 0; type < int(PlanetUpgradePathType::Count); ++type)
    {
        const PlanetUpgradePathType pathType = PlanetUpgradePathType(type);
        AddPlanetUpgradePathStageRow(upgrade.GetPath(pathType), GetPlanetUpgradePathTypeStringId(pathType), context);
    }
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradePathStageRow(const PlanetUpgradePath& path, StringView pathTypeStringId,
                                  const PlanetUpgradeInfoCardContext& context)
{
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha(context);
    // Queued stages do not count here, unlike in the rows of a single path: at stage 2 of 5 with
    // one queued, the text is "2 / 5". The highlight therefore appears only when the last stage is
    // really reached.
    const int current = path.GetCurrentStage();
    const int last = path.GetLastStage();
    ValueText stages;
    stages.Format("%d / %d", current, last);
    const Color colour = current == last ? colors.GetHighlightColor(alpha) : colors.GetNormalColor(alpha);
    AddInfoCardStringRowInWhite(u"IDS_PLANETUPGRADEINFOCARD_STAGE", context.layout,
                                {MakeInfoCardStringIdItem(pathTypeStringId, colors.GetNormalColor(alpha)),
                                 MakeInfoCardTextItem(stages, colour)});
}

} // namespace Velk
