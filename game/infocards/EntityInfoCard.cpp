/*
 * Builds the info card of one entity by running a fixed sequence of section functions over a
 * shared context. The context is filled once in its constructor, which settles whether the entity
 * is a prototype, owned by the local player and visible to it; the sections read those flags and
 * write their rows through the context into the card layout. Some sections return whether they
 * wrote, and that decides where a category gap follows. The item helpers turn texts, numbers and
 * string identifiers into coloured values for the rows.
 */
#include "game/infocards/EntityInfoCard.h"

#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/records/LevelSourceType.h"
#include "game/entity/Entity.h"
#include "game/entity/IHUD.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/infocards/BuffValueLines.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/PlanetDetailsCard.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquad.h"
#include "game/view/colors/HUDColor.h"

#include <vector>

namespace Velk
{
namespace
{

constexpr StringView entityLevelId = u"IDS_INFOCARD_ENTITYLEVEL";

// Index -1 stands for no player, so it is ruled out first. Otherwise an entity whose owner index
// is also -1 would count as owned while there is no local player.
bool IsOwnedBy(Entity& entity, int playerIndex)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return playerIndex != -1 && owned && owned->GetPlayerIndex() == playerIndex;
}

/// The durability group closes with one gap when any of its sections wrote.
void AddDurabilityGroup(EntityInfoCardContext& context)
{
    bool wrote = AddDurabilityLines(context);
    // Each call stands to the left of the ||. The other way round, a section that wrote would
    // short-circuit the rest, and their lines would be missing from the card.
    wrote = AddMaxDurabilityLines(context) || wrote;
    wrote = AddDestroyRewardLines(context) || wrote;
    wrote = AddCapitalShipExperienceLine(context) || wrote;
    wrote = AddCapitalShipCultureProtectRateLine(context) || wrote;
    if (wrote)
        context.AddCategoryGap();
}

} // namespace

// An entity without a galaxy is taken for a prototype. The alpha is copied from the card here, so
// a later change to the card's alpha does not reach the colours this context gives.
EntityInfoCardContext::EntityInfoCardContext(InfoCardLayout& card, Entity& entity, Entity* planet,
                                             bool isUpgradePreview, int actionId, int actionParameter)
    : card(card), entity(entity), planet(planet), isUpgradePreview(isUpgradePreview),
      isPrototype(entity.GetGalaxy() == nullptr), alpha(card.alpha), actionId(actionId),
      actionParameter(actionParameter)
{
    isOwnedByLocalPlayer = IsOwnedBy(entity, GetLocalPlayerIndex());
    const Galaxy* galaxy = entity.GetGalaxy();
    // A prototype has no galaxy whose sensors could be asked, so it counts as not visible.
    isVisibleToLocalPlayer = galaxy && galaxy->GetSensorSystem().IsVisibleToActivePlayer(entity);
}

const InfoCardEnvironment& EntityInfoCardContext::GetEnvironment() const
{
    return card.environment;
}

const PlayerSystem& EntityInfoCardContext::GetPlayers() const
{
    return card.environment.players;
}

int EntityInfoCardContext::GetLocalPlayerIndex() const
{
    return GetPlayers().GetActivePlayerIndex();
}

Entity* EntityInfoCardContext::GetLocalPlayer() const
{
    return GetPlayers().GetActivePlayer();
}

Color EntityInfoCardContext::GetNormalColor() const
{
    return HUDColor::Get().GetNormalColor(alpha);
}

Color EntityInfoCardContext::GetPositiveColor() const
{
    return HUDColor::Get().GetPositiveColor(alpha);
}

Color EntityInfoCardContext::GetNegativeColor() const
{
    return HUDColor::Get().GetNegativeColor(alpha);
}

Color EntityInfoCardContext::GetHighlightColor() const
{
    return HUDColor::Get().GetHighlightColor(alpha);
}

Color EntityInfoCardContext::GetSubValueColor() const
{
    return HUDColor::Get().GetSubValueColor(alpha);
}

void EntityInfoCardContext::AddRow(StringView stringId, std::initializer_list<InfoCardStringInfo> values) const
{
    AddRowInColor(stringId, Color(NamedColor::White), values);
}

void EntityInfoCardContext::AddRowInColor(StringView stringId, const Color& colour,
                                          std::initializer_list<InfoCardStringInfo> values) const
{
    AddInfoCardStringRowInColorWithValues(stringId, colour, {values.begin(), values.size()}, card);
}

void EntityInfoCardContext::AddCategoryGap() const
{
    card.AddCategoryGap();
}

InfoCardStringInfo MakeInfoCardTextItem(StringView text, const Color& colour)
{
    InfoCardStringInfo item;
    item.InitFromText(text, colour);
    return item;
}

InfoCardStringInfo MakeInfoCardPercentItem(float fraction, const Color& colour)
{
    // The format rounds to a whole number and nothing clamps the fraction: 0.256 shows "26%",
    // 0.996 shows "100%" and 1.2 shows "120%".
    return MakeInfoCardNumberItem("%.0f%%", double(fraction) * 100.0, colour);
}

InfoCardStringInfo MakeInfoCardStringIdItem(StringView stringId, const Color& colour)
{
    return MakeInfoCardTextItem(GetInfoCardText(stringId), colour);
}

StringView GetInfoCardText(StringView stringId)
{
    return StringSystem::Get().GetString(stringId);
}

void AddEntityCardTitle(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    // An entity without a HUD gets neither the title nor the gap after it.
    if (!entity.GetIHUD())
        return;

    // -1 means no level and leaves levelText empty, as it does for a prototype. Levels count from
    // zero in the code and from one on the card, so a ship at experience level 0 shows 1.
    int level = -1;
    if (!context.isPrototype)
    {
        if (const ICapitalShip* ship = entity.GetICapitalShip())
            level = ship->GetExperienceLevel() + 1;
        // An ability shows a level only if its definition gives the level source as intrinsic. The
        // environment decides whether pending values are included in it.
        if (const IAbility* ability = entity.GetIAbility();
            ability && ability->GetDefinition().levelSourceType == LevelSourceType::Intrinsic)
            level = ability->GetLevel(context.GetEnvironment().arePendingValuesShown) + 1;
    }
    FixedString<256> levelText;
    if (level != -1)
        levelText.Format(GetInfoCardText(entityLevelId), level);
    AddEntityInfoCardTitle(entity, context.card, GetEntityDisplayName(&entity), levelText);
    context.AddCategoryGap();
}

void AddBuffValueSection(EntityInfoCardContext& context)
{
    // The visibility test keeps the buffs of an entity that the player cannot see now out of the
    // card.
    if (context.isPrototype || !context.isVisibleToLocalPlayer || !context.entity.GetIBuffContainer())
        return;
    AddBuffEffectLines({.card = context.card, .alpha = context.alpha, .entity = &context.entity});
}

void AddPlanetDetailsSection(EntityInfoCardContext& context)
{
    if (context.isPrototype || !context.entity.GetIPlanet())
        return;
    PlanetDetailsVisibility visibility = PlanetDetailsVisibility::Unexplored;
    const Galaxy* galaxy = context.entity.GetGalaxy();
    const IOrbitBody* body = context.entity.GetIOrbitBody();
    const PlayerOrbitBodyInfo* record = body ? body->GetLocalPlayerInfo() : nullptr;
    // What is seen now wins over what was explored earlier. Full visibility of the sensors counts
    // as seeing the planet, and a planet without a record for the local player otherwise stays
    // unexplored.
    if (context.isVisibleToLocalPlayer || (galaxy && galaxy->GetSensorSystem().IsFullVisibilityActive()))
        visibility = PlanetDetailsVisibility::Visible;
    else if (record && record->isExplored)
        visibility = PlanetDetailsVisibility::Explored;
    AddPlanetDetails({context.card, context.entity, context.alpha}, visibility);
}

void BuildEntityInfoCard(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const bool isLive = !context.isPrototype;

    // The sections write as they are called, so the order of the calls is the order of the rows on
    // the card.
    AddEntityCardTitle(context);
    AddResearchLabsNeededLine(context);
    AddArtifactStatusLine(context);
    AddPrerequisiteLines(context);
    AddResearchSubjectSection(context);
    AddPlanetTypeLine(context);
    AddUnexploredLine(context);
    AddPlanetDetailsSection(context);
    AddLastObservedLines(context);
    AddCanBuildModuleLine(context);
    AddCanRequestShipLine(context);
    AddModuleConstructionLine(context);
    AddCapitalShipTypeLine(context);
    AddCanUseAbilityLine(context);
    AddAbilityAutoCastLine(context);
    AddAbilityInfoCardSection(context);
    AddScuttleProgressLine(context);
    AddOrderLines(context);
    AddCostLine(context);
    AddBuildTimeLine(context);
    AddModuleSlotLine(context);
    AddShipSlotLine(context);
    AddDurabilityGroup(context);
    // The live test for modules and squads is made here, before their sections are called, so a
    // prototype's card leaves these rows out.
    if (isLive && entity.GetIPlanetModule())
        AddPlanetModuleInfoCardRows(context);
    if (isLive && entity.GetISquad())
    {
        AddSquadConstructionLines(context);
        AddFighterDetailLines(context);
    }
    AddSquadOwnerLines(context);
    AddCapitalShipAbilityPointLines(context);
    // Weapons and bombing each close with a gap of their own, unlike the durability sections,
    // which share one.
    if (AddWeaponLines(context))
        context.AddCategoryGap();
    if (AddBombingDamageLine(context))
        context.AddCategoryGap();
    AddBuffValueSection(context);
    AddCapitalShipAbilityDescriptionLines(context);
    AddResourceAsteroidRateLine(context);
    AddCounterDescriptionLine(context);
    AddDescriptionLine(context);
    AddUserInputActionLines(context);
}

} // namespace Velk
