/*
 * Adds the info card rows about building something: price, build time, slots, unmet research,
 * present permission to build, and construction progress. The functions share one card context;
 * apart from the helper that writes a given ship status, they first test whether their row suits
 * the entity and leave the card untouched if not. Prototypes get the build rows, live unfinished
 * modules the progress row, and research subjects the prerequisite rows whether prototype or not.
 * Price and build time come from the planet in the context, whereas the two permission rows ask
 * the planet that the selection would act through.
 */
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/planets/CanBuildPlanetModuleStatus.h"
#include "game/planets/CanRequestShipStatus.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"

namespace Velk
{
namespace
{

constexpr StringView costId = u"IDS_INFOCARD_STRINGINFO_COST";
constexpr StringView buildTimeId = u"IDS_INFOCARD_STRINGINFO_BUILDTIME";
constexpr StringView moduleSlotsId = u"IDS_INFOCARD_STRINGINFO_PLANETMODULESLOTDETAILS";
constexpr StringView civilianSlotId = u"IDS_PLANETUPGRADEMODULESLOTTYPE_CIVILIAN";
constexpr StringView tacticalSlotId = u"IDS_PLANETUPGRADEMODULESLOTTYPE_TACTICAL";
constexpr StringView shipSlotsId = u"IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS";
// Wording for an unmet prerequisite: the first serves a needed level of exactly 1, the second
// every other level.
constexpr StringView prerequisiteOnePointId = u"IDS_INFOCARD_STRINGINFO_PREREQUISITENOTMETONEPOINT";
constexpr StringView prerequisiteManyPointsId = u"IDS_INFOCARD_STRINGINFO_PREREQUISITENOTMETMANYPOINTS";
constexpr StringView canBuildModuleId = u"IDS_INFOCARD_STRINGINFO_CANBUILDPLANETMODULESTATUS";
constexpr StringView canRequestShipId = u"IDS_INFOCARD_STRINGINFO_CANREQUESTSHIPSTATUS";
constexpr StringView constructionId = u"IDS_INFOCARD_STRINGINFO_PLANETMODULECONSTRUCTIONPERCENTAGE";

const EntityDefName& GetDefName(const EntityInfoCardContext& context)
{
    return context.entity.GetDefinition().GetName();
}

// A caller that gets true may take an entity that is neither a capital ship nor a frigate for a
// planet module; the price and build time branches rely on this.
bool IsBuildablePrototype(const EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    return context.isPrototype && (entity.GetICapitalShip() || entity.GetIFrigate() || entity.GetIPlanetModule());
}

/// The planet that would build the prototype, while a build button gives one.
const IPlanet* FindBuildingPlanet(const EntityInfoCardContext& context)
{
    // A non-null result also proves that context.planet is set, so AddCostLine can dereference it
    // without a test of its own. The result is null too when context.planet has no planet part.
    return IsBuildablePrototype(context) && context.planet ? context.planet->GetIPlanet() : nullptr;
}

// The result points into the entity's definition, so nothing is copied. Null means that the entity
// is neither a planet module nor a research subject, as with ships; an empty list is a separate
// case.
const ResearchPrerequisites* FindPrerequisites(Entity& entity)
{
    if (const IPlanetModule* module = entity.GetIPlanetModule())
        return &module->GetDefinition().prerequisites;
    if (const IResearchSubject* subject = entity.GetIResearchSubject())
        return &subject->GetDefinition().prerequisites;
    return nullptr;
}

} // namespace

void AddCostLine(EntityInfoCardContext& context)
{
    const IPlanet* planet = FindBuildingPlanet(context);
    if (!planet)
        return;
    Entity& entity = context.entity;
    const IPlayerOwned* owned = context.planet->GetIPlayerOwned();
    // A planet without an ownership part is priced for player index -1.
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    const bool pending = context.GetEnvironment().arePendingValuesShown;
    Price price;
    // GetShipPrice takes the capital ship's name first and the frigate's second, and the one that
    // does not apply is passed empty. The final branch can only be a module, because
    // FindBuildingPlanet has turned away all other kinds.
    if (entity.GetICapitalShip())
        price = planet->GetShipManagement().GetShipPrice(GetDefName(context), {}, owner, false, pending);
    else if (entity.GetIFrigate())
        price = planet->GetShipManagement().GetShipPrice({}, GetDefName(context), owner, false, pending);
    else
        price = planet->GetModules().GetModulePrice(GetDefName(context));
    InfoCardStringInfo item;
    item.InitPrice(price, false);
    context.AddRow(costId, {item});
    context.AddCategoryGap();
}

// Starts from the same planet test as the price row, so a prototype that shows one of the two
// shows the other as well.
void AddBuildTimeLine(EntityInfoCardContext& context)
{
    const IPlanet* planet = FindBuildingPlanet(context);
    if (!planet)
        return;
    Entity& entity = context.entity;
    float time = 0.0f;
    // Once modules and capital ships are handled, a frigate is all that can be left, so the last
    // branch has no test.
    if (entity.GetIPlanetModule())
        time = planet->GetModules().GetModuleBuildTime(GetDefName(context));
    else if (entity.GetICapitalShip())
        time = planet->GetShipManagement().GetCapitalShipBuildTime(GetDefName(context));
    else
        time = planet->GetShipManagement().GetFrigateBuildTime(GetDefName(context));
    context.AddRow(buildTimeId, {MakeInfoCardNumberItem("%.0f", time, context.GetHighlightColor())});
    context.AddCategoryGap();
}

// Reads only the module's definition, so unlike the price it needs no building planet and also
// shows when the context has none.
void AddModuleSlotLine(EntityInfoCardContext& context)
{
    const IPlanetModule* module = context.entity.GetIPlanetModule();
    if (!context.isPrototype || !module)
        return;
    const IPlanetModuleDefinition& definition = module->GetDefinition();
    // Remains a default item if the slot type is neither Civilian nor Tactical; the row with the
    // slot count is added all the same.
    InfoCardStringInfo type;
    if (definition.slotType == PlanetUpgradeSlotType::Civilian)
        type = MakeInfoCardStringIdItem(civilianSlotId, context.GetNormalColor());
    else if (definition.slotType == PlanetUpgradeSlotType::Tactical)
        type = MakeInfoCardStringIdItem(tacticalSlotId, context.GetNormalColor());
    context.AddRow(moduleSlotsId,
                   {MakeInfoCardNumberItem("%.0f", definition.slotCount, context.GetHighlightColor()), type});
    context.AddCategoryGap();
}

void AddShipSlotLine(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    if (!context.isPrototype)
        return;
    float slots = 0.0f;
    // Returning for other kinds keeps a prototype that is no ship from getting a row that reads 0
    // slots.
    if (const IFrigate* frigate = entity.GetIFrigate())
        slots = frigate->GetFrigateDefinition().slotCount;
    else if (const ICapitalShip* ship = entity.GetICapitalShip())
        slots = ship->GetCapitalShipDefinition().slotCount;
    else
        return;
    context.AddRow(shipSlotsId, {MakeInfoCardNumberItem("%.0f", slots, context.GetHighlightColor())});
    context.AddCategoryGap();
}

// Writes one row for each prerequisite that the local player has not reached, and needs a local
// player to compare with. A live module gets no rows, but a live research subject does.
void AddPrerequisiteLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    if (!context.isPrototype && !entity.GetIResearchSubject())
        return;
    const ResearchPrerequisites* prerequisites = FindPrerequisites(entity);
    Entity* localPlayer = context.GetLocalPlayer();
    if (!prerequisites || !localPlayer)
        return;

    for (const ResearchPrerequisite& prerequisite : *prerequisites)
    {
        Entity* subject = localPlayer->GetIPlayer()->GetResearch().FindResearchSubject(prerequisite.subject);
        // A needed level of 2 against an effective level of 1 gives a row; at an effective level
        // of 2 the prerequisite is met and skipped. A subject that the player's research does not
        // hold is skipped as well.
        if (!subject || prerequisite.level <= subject->GetIResearchSubject()->GetEffectiveLevel())
            continue;
        // The subject found above supplies the level, while the name comes from whatever the def
        // name resolves to for the local player. If that is no research subject, the row still
        // appears, with an empty name.
        Entity* named = EntitySystem::Get().ResolveDefName(prerequisite.subject, context.GetLocalPlayerIndex());
        const IResearchSubject* namedSubject = named ? named->GetIResearchSubject() : nullptr;
        const StringView name =
            namedSubject ? GetInfoCardText(namedSubject->GetDefinition().nameStringID) : StringView();
        context.AddRowInColor(prerequisite.level == 1 ? prerequisiteOnePointId : prerequisiteManyPointsId,
                              context.GetNegativeColor(),
                              {MakeInfoCardNumberItem("%d", prerequisite.level, context.GetHighlightColor()),
                               MakeInfoCardTextItem(name, context.GetHighlightColor())});
    }
    // The gap depends on the list having entries, not on rows having been written, and research
    // subjects get none here.
    if (!prerequisites->IsEmpty() && !entity.GetIResearchSubject())
        context.AddCategoryGap();
}

void AddCanBuildModuleLine(EntityInfoCardContext& context)
{
    if (!context.isPrototype || !context.entity.GetIPlanetModule())
        return;
    // The planet is the one the selection would use for this action, which need not be
    // context.planet. Without such a planet there is nobody to ask, so the row is left out.
    Entity* acting = GetEntityForAction(Selection::Get(), ActionKind::BuildModule);
    const IPlanet* planet = acting ? acting->GetIPlanet() : nullptr;
    if (!planet)
        return;
    const CanBuildPlanetModuleStatus status = planet->GetModules().GetCanBuildModuleStatus(GetDefName(context), {});
    const bool canBuild = status == CanBuildPlanetModuleStatus::CanBuild;
    context.AddRow(canBuildModuleId,
                   {MakeInfoCardStringIdItem(GetCanBuildPlanetModuleStatusStringId(status),
                                             canBuild ? context.GetPositiveColor() : context.GetNegativeColor())});
    context.AddCategoryGap();
}

// Writes the row for a status that the caller has already worked out, and adds it without
// conditions. CanRequest is the one value shown in the positive colour.
void AddShipRequestStatusLine(EntityInfoCardContext& context, CanRequestShipStatus status)
{
    const bool canRequest = status == CanRequestShipStatus::CanRequest;
    context.AddRow(canRequestShipId,
                   {MakeInfoCardStringIdItem(GetCanRequestShipStatusStringId(status),
                                             canRequest ? context.GetPositiveColor() : context.GetNegativeColor())});
    context.AddCategoryGap();
}

void AddCanRequestShipLine(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    if (!context.isPrototype || (!entity.GetICapitalShip() && !entity.GetIFrigate()))
        return;
    const bool isCapitalShip = entity.GetICapitalShip() != nullptr;
    // Capital ships and frigates are separate actions, so the selection may offer a planet for one
    // and none for the other.
    Entity* acting =
        GetEntityForAction(Selection::Get(), isCapitalShip ? ActionKind::BuildCapitalShip : ActionKind::BuildFrigate);
    const IPlanet* planet = acting ? acting->GetIPlanet() : nullptr;
    if (!planet)
        return;
    const PlanetCapitalShipManagement& ships = planet->GetShipManagement();
    const bool pending = context.GetEnvironment().arePendingValuesShown;
    AddShipRequestStatusLine(
        context, isCapitalShip ? ships.GetCanRequestCapitalShipStatus(GetDefName(context), {.includePending = pending})
                               : ships.GetCanRequestFrigateStatus(GetDefName(context), {.includePending = pending}));
}

// The counterpart of the prototype rows: it applies to a module that stands in the world, and
// disappears once construction is finished.
void AddModuleConstructionLine(EntityInfoCardContext& context)
{
    const IPlanetModule* module = context.entity.GetIPlanetModule();
    if (context.isPrototype || !module || module->IsConstructionFinished())
        return;
    context.AddRow(constructionId,
                   {MakeInfoCardPercentItem(module->GetConstructionPerc(), context.GetHighlightColor())});
    context.AddCategoryGap();
}

} // namespace Velk
