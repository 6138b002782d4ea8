/*
 * Adds the rows about hull, shields, antimatter, armor, bombing damage and the rewards for
 * destruction to an entity's card. Each Add function decides for itself whether it applies and
 * returns false without having added a row if it does not. The prototype flag of the context
 * divides them: prototypes get greatest values and bombing damage, while other entities get
 * current values beside the greatest and, if they are enemies, the rewards. Most figures pass
 * through MakeWholeValueItem, which floors them.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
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

/// What the durability rows show of an entity.
enum class DurabilityKind
{
    Hull,
    Shields,
    // Read from the antimatter pool, so an entity can have it without having IDamage.
    AntiMatter,
    // Read from the planet's own interface, not from IDamage, and coloured like a hull.
    PlanetHealth
};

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

// Floors instead of rounding, so a hull at 99.9 of 100 reads as 99 and does not pass for
// undamaged.
InfoCardStringInfo MakeWholeValueItem(float value, const Color& colour)
{
    return MakeInfoCardNumberItem("%d", FloorToInt(value), colour);
}

/// A quantity as the entity has it now, its greatest value and the fraction of that it holds; nothing without the
/// feature.
struct DurabilityReading
{
    float current = 0.0f;
    float maximum = 0.0f;
    // Taken from the entity's own getter, not divided here, so a greatest value of 0 needs no
    // special case.
    float fraction = 0.0f;
};

// Takes all three figures from the one interface that carries the kind. If the entity lacks that
// interface, the case breaks out to the zeros at the end.
DurabilityReading ReadDurability(Entity& entity, DurabilityKind kind)
{
    const IDamage* damage = entity.GetIDamage();
    switch (kind)
    {
    case DurabilityKind::Hull:
        if (damage)
            return {damage->GetCurrentHullPoints(), damage->GetMaxHullPoints(), damage->GetHullPercent()};
        break;
    case DurabilityKind::Shields:
        if (damage)
            return {damage->GetCurrentShieldPoints(), damage->GetMaxShieldPoints(), damage->GetShieldPercent()};
        break;
    case DurabilityKind::AntiMatter:
        if (const IAntiMatterPool* pool = entity.GetIAntiMatterPool())
            return {pool->GetAntiMatter(), pool->GetMaxAntiMatter(), pool->GetAntiMatterPerc()};
        break;
    case DurabilityKind::PlanetHealth:
        if (const IPlanet* planet = entity.GetIPlanet())
            return {planet->GetHealth(), planet->GetMaxHealth(), planet->GetHealthPerc()};
        break;
    }
    return {};
}

Color GetFractionColor(DurabilityKind kind, float fraction, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    // Lists every kind and has no default, so that a compiler can warn when a kind is added. Hull
    // and planet health leave the switch for the hull colour below it.
    switch (kind)
    {
    case DurabilityKind::Shields:
        return colors.GetShieldsColor(fraction, alpha);
    case DurabilityKind::AntiMatter:
        return colors.GetAntiMatterColor(fraction, alpha);
    case DurabilityKind::Hull:
    case DurabilityKind::PlanetHealth:
        break;
    }
    return colors.GetHullColor(fraction, alpha);
}

/// The armor that a build card promises: a module holds none of its base armor until it is built, and a module
/// prototype is never built.
float GetArmorOnceBuilt(Entity& entity, const IDamage& damage)
{
    float armor = damage.GetArmorPoints();
    // The base is added only while construction is unfinished, since a finished module already
    // counts it. An unfinished module with 1 point now and a base of 4 promises 5; once it is
    // finished, its own 5 is used as it stands.
    if (const IPlanetModule* module = entity.GetIPlanetModule(); module && !module->IsConstructionFinished())
        armor += module->GetDefinition().baseArmorPoints;
    return armor;
}

// The current and greatest value of the kind as items of a row, floored to whole points: a current value in the
// colour of its fraction, a greatest one in the normal colour, each faded by `alpha`. An entity without the feature
// gives an item of 0.
InfoCardStringInfo MakeDurabilityValueItem(Entity& entity, DurabilityKind kind, float alpha)
{
    const DurabilityReading reading = ReadDurability(entity, kind);
    return MakeWholeValueItem(reading.current, GetFractionColor(kind, reading.fraction, alpha));
}

InfoCardStringInfo MakeMaxDurabilityValueItem(Entity& entity, DurabilityKind kind, float alpha)
{
    return MakeWholeValueItem(ReadDurability(entity, kind).maximum, HUDColor::Get().GetNormalColor(alpha));
}

} // namespace

// For entities that are not prototypes; AddMaxDurabilityLines takes the prototypes, so at most one
// of the two adds rows to a card.
bool AddDurabilityLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const IDamage* damage = entity.GetIDamage();
    if (context.isPrototype || !damage)
        return false;
    const float alpha = context.alpha;
    if (entity.GetICapitalShip())
        context.AddCategoryGap();
    // Each row holds the current value first and the greatest second, the order in which the row's
    // string receives them: a hull of 99.9 out of 150 gives 99 and 150.
    const auto addRow = [&](StringView id, DurabilityKind kind) {
        context.AddRow(id,
                       {MakeDurabilityValueItem(entity, kind, alpha), MakeMaxDurabilityValueItem(entity, kind, alpha)});
    };
    addRow(hullId, DurabilityKind::Hull);
    // Judged by the greatest value, not the current one, so shields that are shot down keep their
    // row and read 0.
    const bool hasShields = damage->GetMaxShieldPoints() > 0.0f;
    if (hasShields)
        addRow(shieldsId, DurabilityKind::Shields);
    if (HasAntiMatterPool(entity))
        addRow(antiMatterId, DurabilityKind::AntiMatter);
    context.AddCategoryGap();
    context.AddRow(armorId, {MakeWholeValueItem(damage->GetArmorPoints(), context.GetHighlightColor())});
    // Mitigation is left out for an entity without shields, even if it reports some.
    if (const float mitigation = damage->GetShieldMitigation(); mitigation > 0.0f && hasShields)
    {
        context.AddRow(shieldBonusId, {MakeInfoCardPercentItem(mitigation, context.GetHighlightColor())});
    }
    return true;
}

// Shows what a prototype will have, so the rows carry one value each and no current one.
bool AddMaxDurabilityLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const IDamage* damage = entity.GetIDamage();
    if (!context.isPrototype || !damage)
        return false;
    const Color highlight = context.GetHighlightColor();
    context.AddRow(maxHullId, {MakeWholeValueItem(damage->GetMaxHullPoints(), highlight)});
    // Raised by the base armor for modules, whose prototypes would otherwise show too little.
    context.AddRow(maxArmorId, {MakeWholeValueItem(GetArmorOnceBuilt(entity, *damage), highlight)});
    if (damage->GetMaxShieldPoints() > 0.0f)
        context.AddRow(maxShieldsId, {MakeWholeValueItem(damage->GetMaxShieldPoints(), highlight)});
    // The pool must be confirmed first, because the next call dereferences it. A pool whose
    // greatest value is 0 gets no row here, whereas AddDurabilityLines shows a row for any pool.
    if (HasAntiMatterPool(entity) && entity.GetIAntiMatterPool()->GetMaxAntiMatter() > 0.0f)
        context.AddRow(maxAntiMatterId,
                       {MakeWholeValueItem(entity.GetIAntiMatterPool()->GetMaxAntiMatter(), highlight)});
    return true;
}

bool AddBombingDamageLine(EntityInfoCardContext& context)
{
    // CanEntityBomb has to pass before the bombing interface is dereferenced below.
    if (!context.isPrototype || !CanEntityBomb(&context.entity))
        return false;
    // Rounded to the nearest whole number, unlike the floored rows: 12.6 reads as 13 here and
    // would read as 12 there.
    context.AddRow(bombingDamageId, {MakeInfoCardNumberItem("%.0f", context.entity.GetIBombPlanet()->GetBombDamage(),
                                                            context.GetHighlightColor())});
    return true;
}

bool AddDestroyRewardLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    Entity* localPlayer = context.GetLocalPlayer();
    // Without a local player there is nobody to earn a reward, and the alliance check that follows
    // needs one. Resource asteroids are left out even when they have an owner.
    if (context.isPrototype || !entity.GetIPlayerOwned() || entity.GetIResourceAsteroid() || !localPlayer)
        return false;
    if (!localPlayer->GetIPlayer()->GetAlliance().IsEnemyEntity(entity))
        return false;
    const IDamage* damage = entity.GetIDamage();
    // Either interface is enough: a planet without IDamage yields no experience but may still
    // carry a bounty.
    if (!damage && !entity.GetIPlanet())
        return false;

    const float experience = damage ? damage->GetExperiencePointsForDestroying() : 0.0f;
    // Asked for on behalf of the local player, so it is what this player could collect, not the
    // whole sum set on the target.
    const float bounty = context.GetPlayers().GetCollectibleBounty(&entity, context.GetLocalPlayerIndex());
    if (experience > 0.0f)
        context.AddRow(experienceForDestroyingId, {MakeWholeValueItem(experience, context.GetHighlightColor())});
    if (bounty > 0.0f)
        context.AddRow(bountyForDestroyingId, {MakeWholeValueItem(bounty, context.GetHighlightColor())});
    // Repeats the conditions of the two rows, so the result is true exactly when at least one was
    // added.
    return experience > 0.0f || bounty > 0.0f;
}

} // namespace Velk
