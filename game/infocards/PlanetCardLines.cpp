/*
 * Builds the planet, star and extractor lines of an entity's info card. Each Add function takes
 * the shared EntityInfoCardContext, decides from exploration, sight and ownership whether it has
 * something to tell, and otherwise returns without a row or a gap; a prototype gets none of these
 * lines. Rows land on context.card in the order of the calls. The type line needs an explored body
 * and the unexplored line an unexplored one, so a planet gets at most one of the two.
 */
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchFloatModifierType.h"

namespace Velk
{
namespace
{

constexpr StringView homePlanetTypeId = u"IDS_INFOCARD_STRINGINFO_HOMEPLANETTYPE";
constexpr StringView homeWordId = u"IDS_INFOCARD_STRINGINFO_HOMEPLANETTYPE_HOMESTRING";
constexpr StringView planetTypeId = u"IDS_INFOCARD_STRINGINFO_PLANETTYPE";
constexpr StringView planetUnexploredId = u"IDS_INFOCARD_STRINGINFO_PLANETUNEXPLORED";
constexpr StringView starUnexploredId = u"IDS_INFOCARD_STRINGINFO_STARUNEXPLORED";
constexpr StringView lastObservedId = u"IDS_INFOCARD_STRINGINFO_PLANETLASTOBSERVEDTIMEELAPSED";
constexpr StringView fromExtractorId = u"IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID_FROMEXTRACTOR";
constexpr StringView refineryUsageId = u"IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID_REFINERYUSAGE";
constexpr StringView resourceFocusRateId = u"IDS_PLANETDETAILSINFOCARD_RESOURCEASTEROID_RESOURCEFOCUSRATE";

// Compares by address with the home planet of the entity's owner. An entity without ownership, or
// whose owner index finds no player, is not a home planet.
bool IsOwnersHomePlanet(const EntityInfoCardContext& context)
{
    const IPlayerOwned* owned = context.entity.GetIPlayerOwned();
    Entity* owner = owned ? context.GetPlayers().FindPlayer(owned->GetPlayerIndex()) : nullptr;
    return owner && owner->GetIPlayer()->GetHomePlanet() == &context.entity;
}

/// The local player sees the module's extraction: its own, or that of an owner sharing its planets' sight.
bool IsExtractionShown(const EntityInfoCardContext& context, int owner)
{
    const int local = context.GetLocalPlayerIndex();
    if (owner == local)
        return true;
    Entity* localPlayer = context.GetLocalPlayer();
    return localPlayer &&
           localPlayer->GetIPlayer()->GetAlliance().GetIsAlliedToward(owner, AllianceType::InternalVision, true);
}

} // namespace

void AddPlanetTypeLine(EntityInfoCardContext& context)
{
    const IPlanet* planet = context.entity.GetIPlanet();
    // The planet test must stay ahead of the orbit body call, whose result is dereferenced
    // unchecked: the code relies on every planet being an orbit body too.
    if (context.isPrototype || !planet || !context.entity.GetIOrbitBody()->IsExploredByLocalPlayer())
        return;
    const InfoCardStringInfo type = MakeInfoCardStringIdItem(planet->GetTypeNameStringID(), context.GetNormalColor());
    // The home wording also needs current sight. An explored home planet that is out of sight gets
    // the plain type row, so the card does not tell that it is a home.
    if (IsOwnersHomePlanet(context) && context.isVisibleToLocalPlayer)
        context.AddRowInColor(homePlanetTypeId, context.GetNormalColor(),
                              {type, MakeInfoCardStringIdItem(homeWordId, context.GetHighlightColor())});
    else
        context.AddRow(planetTypeId, {type});
    context.AddCategoryGap();
}

void AddUnexploredLine(EntityInfoCardContext& context)
{
    const IOrbitBody* body = context.entity.GetIOrbitBody();
    if (context.isPrototype || !body || body->IsExploredByLocalPlayer())
        return;
    // A body that is neither planet nor star leaves before the row and the gap, so it adds no
    // empty space.
    StringView id;
    if (context.entity.GetIPlanet())
        id = planetUnexploredId;
    else if (context.entity.GetIStar())
        id = starUnexploredId;
    else
        return;
    context.AddRowInColor(id, context.GetHighlightColor());
    context.AddCategoryGap();
}

void AddLastObservedLines(EntityInfoCardContext& context)
{
    const IOrbitBody* body = context.entity.GetIOrbitBody();
    const PlayerOrbitBodyInfo* record = body && !context.isPrototype ? body->GetLocalPlayerInfo() : nullptr;
    // The lines are for a planet that was explored earlier and is out of sight now; while it is
    // visible the live state is shown instead of the record.
    if (!record || context.isVisibleToLocalPlayer || !record->isExplored)
        return;
    context.AddRow(lastObservedId,
                   {MakeInfoCardNumberItem("%.0f", record->GetTimeSinceDetected(), context.GetHighlightColor())});
    // Draws the group stored at the last detection, which may differ from what is there now, into
    // the same card below the elapsed time.
    BuildEntityGroupInfoCard({context.card, record->lastDetectedEntityGroup, context.alpha}, EntityGroupValueKind::None,
                             true, false);
}

void AddPlanetModuleInfoCardRows(EntityInfoCardContext& context)
{
    const IPlanetModule* module = context.entity.GetIPlanetModule();
    // Planet and asteroid are both dereferenced unchecked further down, so both must be tested
    // here.
    if (context.isPrototype || !module || !module->GetPlanet() || !module->GetResourceAsteroid())
        return;
    // A placeholder that is not friendly ends the rows here, before its asteroid or owner is read.
    if (module->IsPlaceHolder() && !module->IsFriendlyPlaceHolder())
        return;
    const IPlayerOwned* owned = context.entity.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    if (!IsExtractionShown(context, owner))
        return;

    // May be null. The rate is then asked without a player and drawn in the sub value colour, and
    // the focus row at the end is skipped.
    Entity* ownerPlayer = context.GetPlayers().FindPlayer(owner);
    const IResourceAsteroid& asteroid = *module->GetResourceAsteroid()->GetIResourceAsteroid();
    const Color rateColour = ownerPlayer ? context.GetPositiveColor() : context.GetSubValueColor();
    context.AddRow(fromExtractorId,
                   {MakeInfoCardStringIdItem(ResourceTypeToStringId(asteroid.GetDefinition().resource), rateColour),
                    MakeInfoCardNumberItem("%.2f", asteroid.GetExtractionRate(ownerPlayer), rateColour)});

    FixedString<32> refineries;
    refineries.Format("%d / %d", asteroid.GetRefineryCount(), asteroid.GetMaxRefineryCount());
    // The highlight marks an asteroid with no room for another refinery: "3 / 3" is highlighted,
    // "2 / 3" is not.
    const bool isFull = asteroid.GetRefineryCount() == asteroid.GetMaxRefineryCount();
    context.AddRow(refineryUsageId,
                   {MakeInfoCardTextItem(refineries, isFull ? context.GetHighlightColor() : context.GetNormalColor())});
    if (!ownerPlayer)
        return;
    // The owner's research modifier scales with how far the planet is set to resource focus: 0.2
    // times a scalar of 0.5 gives 0.1. The product is taken in double and narrowed once. If either
    // factor is zero there is no row.
    const float focus = float(double(ownerPlayer->GetIPlayer()->GetResearch().GetFloatModifier(
                                  ResearchFloatModifierType::ExtractionRateFromResourceFocus)) *
                              module->GetPlanet()->GetIPlanet()->GetModules().GetResourceFocusScalar(owner));
    if (focus > 0.0f)
    {
        context.AddRow(resourceFocusRateId, {MakeInfoCardPercentItem(focus, context.GetPositiveColor())});
    }
}

} // namespace Velk
