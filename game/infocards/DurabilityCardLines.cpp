#include "game/infocards/DurabilityCardLines.h"

#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

constexpr StringView hullId = u"IDS_INFOCARD_STRINGINFO_HULL";
constexpr StringView shieldsId = u"IDS_INFOCARD_STRINGINFO_SHIELDS";
constexpr StringView antiMatterId = u"IDS_INFOCARD_STRINGINFO_ANTIMATTER";
constexpr StringView armorId = u"IDS_INFOCARD_STRINGINFO_ARMOR";
constexpr StringView shieldBonusId = u"IDS_INFOCARD_STRINGINFO_SHIELDBONUS";
constexpr StringView maxHullId = u"IDS_INFOCARD_STRINGINFO_MAXHULL";
constexpr StringView maxArmorId = u"IDS_INFOCARD_STRINGINFO_MAXARMOR";
constexpr StringView maxShieldsId = u"IDS_INFOCARD_STRINGINFO_MAXSHIELDS";
constexpr StringView maxAntiMatterId = u"IDS_INFOCARD_STRINGINFO_MAXANTIMATTER";
constexpr StringView bombingDamageId = u"IDS_INFOCARD_STRINGINFO_BOMBINGDAMAGE";
constexpr StringView experienceForDestroyingId = u"IDS_INFOCARD_STRINGINFO_EXPERIENCEFORDESTROYING";
constexpr StringView bountyForDestroyingId = u"IDS_INFOCARD_STRINGINFO_BOUNTYREWARDFORDESTROYING";

InfoCardStringInfo MakeWholeValueItem(float value, const Color& colour)
{
    return MakeInfoCardNumberItem("%d", FloorToInt(value), colour);
}

Color GetNormal(float alpha)
{
    return HUDColor::Get().GetNormalColor(alpha);
}

} // namespace

InfoCardStringInfo MakeHullValueItem(Entity& entity, float alpha)
{
    const IDamage* damage = entity.GetIDamage();
    return MakeWholeValueItem(damage ? damage->GetCurrentHullPoints() : 0.0f,
                              HUDColor::Get().GetHullColor(damage ? damage->GetHullPercent() : 0.0f, alpha));
}

InfoCardStringInfo MakeMaxHullValueItem(Entity& entity, float alpha)
{
    const IDamage* damage = entity.GetIDamage();
    return MakeWholeValueItem(damage ? damage->GetMaxHullPoints() : 0.0f, GetNormal(alpha));
}

InfoCardStringInfo MakeShieldValueItem(Entity& entity, float alpha)
{
    const IDamage* damage = entity.GetIDamage();
    return MakeWholeValueItem(damage ? damage->GetCurrentShieldPoints() : 0.0f,
                              HUDColor::Get().GetShieldsColor(damage ? damage->GetShieldPercent() : 0.0f, alpha));
}

InfoCardStringInfo MakeMaxShieldValueItem(Entity& entity, float alpha)
{
    const IDamage* damage = entity.GetIDamage();
    return MakeWholeValueItem(damage ? damage->GetMaxShieldPoints() : 0.0f, GetNormal(alpha));
}

InfoCardStringInfo MakeAntiMatterValueItem(Entity& entity, float alpha)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    return MakeWholeValueItem(pool ? pool->GetAntiMatter() : 0.0f,
                              HUDColor::Get().GetAntiMatterColor(pool ? pool->GetAntiMatterPerc() : 0.0f, alpha));
}

InfoCardStringInfo MakeMaxAntiMatterValueItem(Entity& entity, float alpha)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    return MakeWholeValueItem(pool ? pool->GetMaxAntiMatter() : 0.0f, GetNormal(alpha));
}

InfoCardStringInfo MakePlanetHealthValueItem(Entity& entity, float alpha)
{
    const IPlanet* planet = entity.GetIPlanet();
    return MakeWholeValueItem(planet ? planet->GetHealth() : 0.0f,
                              HUDColor::Get().GetHullColor(planet ? planet->GetHealthPerc() : 0.0f, alpha));
}

InfoCardStringInfo MakeMaxPlanetHealthValueItem(Entity& entity, float alpha)
{
    const IPlanet* planet = entity.GetIPlanet();
    return MakeWholeValueItem(planet ? planet->GetMaxHealth() : 0.0f, GetNormal(alpha));
}

bool AddDurabilityLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const IDamage* damage = entity.GetIDamage();
    if (context.isPrototype || !damage)
        return false;
    const float alpha = context.alpha;
    if (entity.GetICapitalShip())
        context.AddCategoryGap();
    context.AddRow(hullId, {MakeHullValueItem(entity, alpha), MakeMaxHullValueItem(entity, alpha)});
    const bool hasShields = damage->GetMaxShieldPoints() > 0.0f;
    if (hasShields)
        context.AddRow(shieldsId, {MakeShieldValueItem(entity, alpha), MakeMaxShieldValueItem(entity, alpha)});
    if (HasAntiMatterPool(entity))
        context.AddRow(antiMatterId,
                       {MakeAntiMatterValueItem(entity, alpha), MakeMaxAntiMatterValueItem(entity, alpha)});
    context.AddCategoryGap();
    context.AddRow(armorId, {MakeWholeValueItem(damage->GetArmorPoints(), context.GetHighlightColor())});
    if (const float mitigation = damage->GetShieldMitigation(); mitigation > 0.0f && hasShields)
    {
        context.AddRow(shieldBonusId, {MakeInfoCardPercentItem(mitigation, context.GetHighlightColor())});
    }
    return true;
}

bool AddMaxDurabilityLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const IDamage* damage = entity.GetIDamage();
    if (!context.isPrototype || !damage)
        return false;
    const Color highlight = context.GetHighlightColor();
    context.AddRow(maxHullId, {MakeWholeValueItem(damage->GetMaxHullPoints(), highlight)});
    context.AddRow(maxArmorId, {MakeWholeValueItem(damage->GetArmorPoints(), highlight)});
    if (damage->GetMaxShieldPoints() > 0.0f)
        context.AddRow(maxShieldsId, {MakeWholeValueItem(damage->GetMaxShieldPoints(), highlight)});
    if (HasAntiMatterPool(entity) && entity.GetIAntiMatterPool()->GetMaxAntiMatter() > 0.0f)
        context.AddRow(maxAntiMatterId,
                       {MakeWholeValueItem(entity.GetIAntiMatterPool()->GetMaxAntiMatter(), highlight)});
    return true;
}

bool AddBombingDamageLine(EntityInfoCardContext& context)
{
    if (!context.isPrototype || !CanEntityBomb(&context.entity))
        return false;
    context.AddRow(bombingDamageId, {MakeInfoCardNumberItem("%.0f", context.entity.GetIBombPlanet()->GetBombDamage(),
                                                            context.GetHighlightColor())});
    return true;
}

bool AddDestroyRewardLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    Entity* localPlayer = context.GetLocalPlayer();
    if (context.isPrototype || !entity.GetIPlayerOwned() || entity.GetIResourceAsteroid() || !localPlayer)
        return false;
    if (!localPlayer->GetIPlayer()->GetAlliance().IsEnemyEntity(entity))
        return false;
    const IDamage* damage = entity.GetIDamage();
    if (!damage && !entity.GetIPlanet())
        return false;

    const float experience = damage ? damage->GetExperiencePointsForDestroying() : 0.0f;
    const float bounty = context.GetPlayers().GetCollectibleBounty(&entity, context.GetLocalPlayerIndex());
    if (experience > 0.0f)
        context.AddRow(experienceForDestroyingId, {MakeWholeValueItem(experience, context.GetHighlightColor())});
    if (bounty > 0.0f)
        context.AddRow(bountyForDestroyingId, {MakeWholeValueItem(bounty, context.GetHighlightColor())});
    return experience > 0.0f || bounty > 0.0f;
}

} // namespace Velk
