/*
 * Turns a research subject's float modifiers into info card rows, then works out which entities
 * those modifiers improve. While the value rows are written, the target of each modifier is
 * gathered into one selector, so the second section depends on the first having gone through the
 * whole list. That selector is tested against prototypes resolved for the active player, and each
 * list of definitions ends up as nothing, one word for all, or joined names. Separate rows cover
 * an unlocked entity and a queued subject. Nothing is kept between calls; rows are added through
 * the layout in the order of the calls.
 */
#include "game/infocards/ResearchInfoCard.h"

#include "engine/foundation/text/FixedString.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/records/ResearchFloatModifierTable.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/cargo/ICargoShipDef.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{

/// The names of improved entities fill one block of at most this many characters.
constexpr int maxImprovedNamesLength = 255;

/// How a modifier is shown and what it acts on. A module role is appended to the roles; a kind replaces the kind.
struct ModifierDisplay
{
    NumberStyle style = NumberStyle::Percent;
    ResearchTargetKind kind = ResearchTargetKind::None;
    FixedArray<PlanetModuleRoleType, 2> roles{PlanetModuleRoleType::Invalid, PlanetModuleRoleType::Invalid};
    bool isWeapon = false; ///< Acts on a linked weapon class where the entry names one, else on every weapon.
};

// For modifiers tied to no module role. With the kind left at None, the modifier still gets its
// value row but adds nothing to the selector.
ModifierDisplay Shown(NumberStyle style, ResearchTargetKind kind = ResearchTargetKind::None)
{
    return {style, kind};
}

// The kind stays None, so Apply takes only the roles from this display. With a single role the
// second entry is Invalid, which Apply skips.
ModifierDisplay OnRoles(NumberStyle style, PlanetModuleRoleType first,
                        PlanetModuleRoleType second = PlanetModuleRoleType::Invalid)
{
    return {style, ResearchTargetKind::None, {first, second}};
}

// Types without a case of their own fall to the default: a percentage with no target. A subject
// that holds only such modifiers gets value rows and no list of improved entities, so a type that
// is not a percentage, or that acts on entities, needs a case here.
ModifierDisplay GetModifierDisplay(ResearchFloatModifierType type)
{
    using enum ResearchFloatModifierType;
    using enum ResearchTargetKind;
    using Role = PlanetModuleRoleType;
    constexpr NumberStyle whole = NumberStyle::Floor;
    constexpr NumberStyle oneDecimal = NumberStyle::OneDecimal;
    constexpr NumberStyle percent = NumberStyle::Percent;
    switch (type)
    {
    case ArmorBaseAdjustment:
    case CultureAntimatterRegenAmount:
        return Shown(oneDecimal);
    case CapitalShipMaxSlots:
    case PlanetSlotsCivilianIncrease:
    case PlanetSlotsTacticalIncrease:
    case ShipMaxSlots:
        return Shown(whole);
    case CapitalShipMaxTrainableLevel:
    case ExperienceConstantGainLevelCap:
        return Shown(whole, CapitalShip);
    case ExperienceConstantGainRate:
        return Shown(NumberStyle::TwoDecimals, CapitalShip);
    case CapitalShipAngularThrustAdjustment:
    case ExperienceAwardedAdjustment:
        return Shown(percent, CapitalShip);
    case HullPointsMaxAdjustment:
    case HullPointsRegenAdjustment:
        return Shown(percent, Hull);
    case ShieldPointsMaxAdjustment:
    case ShieldPointsRegenAdjustment:
    case ShieldMaxMitigationAdjustment:
        return Shown(percent, Shields);
    case AntimatterCapacityAdjustment:
    case AntimatterRegenAdjustment:
        return Shown(percent, AntiMatter);
    case BombingDamageAsDamageDealerAdjustment:
    case BombingPopulationKilledAsDamageDealerAdjustment:
    case BombingRangeAdjustment:
        return Shown(percent, Bombing);
    case HyperspaceAntimatterCostAdjustment:
    case HyperspaceChargeUpRateAdjustment:
    case HyperspaceExitDistanceAdjustment:
    case HyperspaceBetweenSystemSpeedAdjustment:
    case HyperspaceInSystemSpeedAdjustment:
        return Shown(percent, Hyperspace);
    case CargoShipCapacityAdjustment:
        return Shown(percent, CargoShip);
    case TradeGoodsValueAdjustment:
        return Shown(percent, TradeShip);
    case ScuttleRateAdjustment:
    case ScuttleValueAdjustment:
        return Shown(percent, Scuttle);
    case ModuleCostForSimilarTypesAdjustment:
        return Shown(percent, SimilarModuleCost);
    case WeaponDamageAdjustment:
    case WeaponIgnoresShieldsAdjustment:
    case WeaponRangeAdjustment:
    case WeaponRateOfFireAdjustment:
        // Built in full because neither helper sets isWeapon. The Weapons kind given here is used
        // only when the entry links no weapon class.
        return {percent, Weapons, {Role::Invalid, Role::Invalid}, true};
    case CultureSpreadDecayAdjustment:
    case CultureSpreadRateAdjustment:
        return OnRoles(percent, Role::Culture);
    case ExtractionRateMetalAdjustment:
        return OnRoles(percent, Role::MetalExtractor);
    case ExtractionRateCrystalAdjustment:
        return OnRoles(percent, Role::CrystalExtractor);
    case HyperspaceSpeedPhaseGateAdjustment:
        return OnRoles(percent, Role::PhaseGate);
    case ShipBuildRateAdjustment:
        // The two roles are alternatives: a module matches when it has either of them.
        return OnRoles(percent, Role::FrigateFactory, Role::CapitalShipFactory);
    case HangarFightersPerSquadAdjustment:
        return OnRoles(whole, Role::HangarDefense);
    default:
        return Shown(percent);
    }
}

/// What the rows of section one gather for section two.
struct SelectorState
{
    ResearchTargetKind kind = ResearchTargetKind::None;
    WeaponClassType weaponClass = WeaponClassType::Invalid;
    // The capacity equals the size of the selector's moduleRoles, so Pick can copy the whole
    // vector without a bounds check.
    FixedVector<PlanetModuleRoleType, ResearchTargetSelector::maxModuleRoles> roles;

    // Runs once per shown entry, in list order. A later kind or weapon class overwrites an earlier
    // one, while roles add up. For example, HullPointsMaxAdjustment followed by
    // ShieldPointsMaxAdjustment leaves Shields as the kind.
    void Apply(const ModifierDisplay& display, const ResearchFloatModifierTable& entry)
    {
        // The two branches exclude each other: an entry that links a weapon class does not also
        // set the Weapons kind. A weapon entry without a class does set it, yet Pick still prefers
        // a class left by another entry.
        if (display.isWeapon && entry.linkedWeaponClass != WeaponClassType::Invalid)
            weaponClass = entry.linkedWeaponClass;
        else if (display.kind != ResearchTargetKind::None)
            kind = display.kind;
        // Once four roles are held, further ones are dropped. Repeats are kept: the culture spread
        // rate and decay modifiers together store Culture twice, which takes up two places but
        // does not change which modules match.
        for (PlanetModuleRoleType role : display.roles)
            if (role != PlanetModuleRoleType::Invalid && !roles.IsFull())
                roles.PushBack(role);
    }

    /// A weapon class wins over module roles, and roles over a kind.
    std::optional<ResearchTargetSelector> Pick() const
    {
        // The selector starts with kind None and Invalid roles. When no entry named a target, an
        // empty optional is returned in its place, and the caller then leaves out the second
        // section.
        ResearchTargetSelector selector;
        if (weaponClass != WeaponClassType::Invalid)
        {
            selector.kind = ResearchTargetKind::WeaponClass;
            selector.weaponClass = weaponClass;
        }
        else if (!roles.IsEmpty())
        {
            selector.kind = ResearchTargetKind::ModuleRole;
            // Only the filled places are overwritten. With two gathered roles, entries 0 and 1 are
            // set while 2 and 3 stay Invalid.
            std::copy(roles.begin(), roles.end(), selector.moduleRoles.begin());
        }
        else if (kind != ResearchTargetKind::None)
            selector.kind = kind;
        else
            return std::nullopt;
        return selector;
    }
};

// Definitions are resolved to prototypes under this index. It comes from the environment's player
// system, not from the context's localPlayer pointer.
int GetLocalPlayerIndex(const ResearchInfoCardContext& context)
{
    return context.layout.environment.players.GetActivePlayerIndex();
}

bool HasWeaponOfClass(Entity& prototype, WeaponClassType weaponClass)
{
    // An entity without this part is not an error, it just does not match. Otherwise one weapon of
    // the class is enough.
    const IWeaponOwner* owner = prototype.GetIWeaponOwner();
    if (!owner)
        return false;
    const auto& weapons = owner->GetWeaponOwnerDefinition().weapons;
    return std::any_of(weapons.begin(), weapons.end(),
                       [&](const IWeaponDefinition& weapon) { return weapon.damageEnums.weaponClass == weaponClass; });
}

bool HasAbilityNeedingSubject(Entity& prototype, const EntityDefName& subject)
{
    const IAbilityContainer* abilities = prototype.GetIAbilityContainer();
    if (!abilities)
        return false;
    // Slots can be empty and an entity in a slot may lack the ability part, so both are tested.
    // The search stops at the first ability that has the subject among its prerequisites.
    for (int slot = 0; slot < IAbilityContainer::slotCount; ++slot)
    {
        Entity* ability = abilities->GetAbility(slot);
        const IAbility* part = ability ? ability->GetIAbility() : nullptr;
        if (part && part->GetDefinition().researchPrerequisites.ContainsSubject(subject))
            return true;
    }
    return false;
}

bool HasModuleRole(Entity& prototype, const ResearchTargetSelector& selector)
{
    const IPlanetModule* module = prototype.GetIPlanetModule();
    if (!module)
        return false;
    const PlanetModuleRoleType role = module->GetDefinition().roleType;
    // The test for Invalid is needed because unused entries of moduleRoles are Invalid as well.
    // Without it, a module that has no role would match each selector that names fewer than four
    // roles.
    return role != PlanetModuleRoleType::Invalid &&
           std::find(selector.moduleRoles.begin(), selector.moduleRoles.end(), role) != selector.moduleRoles.end();
}

bool IsTradeShip(Entity& prototype)
{
    // Being a cargo ship is not enough here, the cargo must be trade credits. The CargoShip kind
    // skips that second test and so also takes ships with other cargo.
    const ICargoShip* cargo = prototype.GetICargoShip();
    return IsEntityCargoShip(&prototype) && cargo &&
           cargo->GetCargoShipDefinition().cargoType == CargoType::TradeCredits;
}

/// The five lists of section two, in their order, with their headers.
struct ImprovedList
{
    std::span<const EntityDefName> definitions;
    StringView headerId;
};

// The spans only refer to the containers of the race definition and of the entity system, so the
// result must not outlive those or be kept across a change to them. The order of the array is the
// order on the card.
std::array<ImprovedList, 5> GetImprovedLists(Entity& player)
{
    const PlayerDefEntities& race = player.GetIPlayer()->GetRace().entities;
    // Only the first page of the capital ship info is listed, and it is also the total against
    // which "all capital ships" is measured.
    const auto& capitalShips = race.capitalShipInfo.pages[0];
    // Planets do not belong to a race, so this list holds the planet definitions known to the
    // entity system.
    const auto& planets = EntitySystem::Get().GetAllDefNames().planets;
    return {{{{capitalShips.begin(), capitalShips.end()}, u"IDS_RESEARCHINFOCARD_CAPITALSHIPSIMPROVED"},
             {{race.frigateInfo.allFrigates.begin(), race.frigateInfo.allFrigates.end()},
              u"IDS_RESEARCHINFOCARD_FRIGATESIMPROVED"},
             {{race.planetModuleInfo.allModules.begin(), race.planetModuleInfo.allModules.end()},
              u"IDS_RESEARCHINFOCARD_MODULESIMPROVED"},
             {{race.fighterTypes.begin(), race.fighterTypes.end()}, u"IDS_RESEARCHINFOCARD_FIGHTERSIMPROVED"},
             {{planets.begin(), planets.end()}, u"IDS_RESEARCHINFOCARD_PLANETSIMPROVED"}}};
}

/// The targets' names, one separator text between two, cut to the block's length.
FixedString<maxImprovedNamesLength + 1> JoinTargetNames(const EntityList& targets)
{
    const StringView separator = GetInfoCardText(u"IDS_RESEARCHINFOCARD_ENTITIESSEPERATOR");
    FixedString<maxImprovedNamesLength + 1> names;
    bool isFirst = true;
    for (Entity* target : targets)
    {
        if (!isFirst)
            names.Append(separator);
        names.Append(GetEntityDisplayName(target));
        isFirst = false;
    }
    return names;
}

} // namespace

// The initialisers read the parameters, which hide the members of the same name. The alpha is a
// copy taken now, while the layout and the subject are held by reference and must outlive the
// context.
ResearchInfoCardContext::ResearchInfoCardContext(InfoCardLayout& layout, Entity& subject)
    : layout(layout), alpha(layout.alpha), subject(subject), localPlayer(layout.environment.GetLocalPlayer())
{}

void AddResearchModifierRows(const ResearchInfoCardContext& context)
{
    const IResearchSubject* subject = context.subject.GetIResearchSubject();
    if (!subject)
        return;
    // Filled by the loop below and read only after it, since any later entry can still change
    // which selector is picked.
    SelectorState state;
    int rowCount = 0;
    for (const ResearchFloatModifierTable& entry : subject->GetDefinition().floatModifiers)
    {
        const DynamicString stringId = ResearchFloatModifierTypeToStringId(entry.modifierType);
        // A type without a string id is passed over completely: it gets no row, does not count
        // towards the gap, and its target is not gathered either.
        if (stringId.IsEmpty())
            continue;
        ++rowCount;
        const ModifierDisplay display = GetModifierDisplay(entry.modifierType);
        state.Apply(display, entry);
        AddResearchModifierRow(context, stringId, entry, display.style);
    }
    // The counter keeps a subject without shown modifiers from leaving an empty gap on the card.
    if (rowCount > 0)
        context.layout.AddCategoryGap();
    if (const std::optional<ResearchTargetSelector> selector = state.Pick())
        AddResearchImprovedEntityRows(context, *selector);
}

void AddResearchModifierRow(const ResearchInfoCardContext& context, StringView stringId,
                            const ResearchFloatModifierTable& entry, NumberStyle style)
{
    // Dereferenced without a test, so the context's entity must have the research subject part.
    // AddResearchModifierRows makes sure of that before it calls here.
    const IResearchSubject& subject = *context.subject.GetIResearchSubject();
    const bool includePending = context.layout.environment.arePendingValuesShown;
    // Queued levels count as if they were already researched. With an effective level of 1 and one
    // queued level, the row shows the value at level 2 and, as the next one, the value at level 3.
    const int level = subject.GetEffectiveLevel() + subject.GetQueuedLevelCount(includePending);
    const float prerequisites = subject.GetPrerequisiteChainModifierValue(entry);
    // The value grows linearly with the level, and the base and the prerequisites' share are added
    // once. With 0.5 per level, a base of 1 and 2 from the prerequisites, level 2 gives 2 * 0.5 +
    // 1 + 2 = 4 and level 3 gives 4.5. The sum is formed in double and narrowed at the end.
    const auto valueAt = [&](int atLevel) {
        return float(double(atLevel) * entry.perLevelValue + entry.baseValue + prerequisites);
    };
    const InfoCardStringInfo name = MakeInfoCardStringIdItem(stringId, GetInfoCardNormalColor(context.layout));
    const HUDColor& colors = HUDColor::Get();
    // The colour follows the modifier's type and not the sign of the value.
    const Color valueColour = entry.modifierType == ResearchFloatModifierType::IncomePercLost
                                  ? colors.GetNegativeColor(context.alpha)
                                  : colors.GetPositiveColor(context.alpha);
    const auto valueItem = [&](float value) { return MakeInfoCardTextItem(FormatNumber(style, value), valueColour); };

    const int maxLevel = subject.GetDefinition().maxNumResearchLevels;
    // Past the last level there is no next value to compare with, so this case writes a single
    // value, taken at maxLevel, and leaves before level + 1 is evaluated.
    if (subject.IsAtMaxLevelAfter(includePending))
    {
        AddInfoCardStringRowInWhite(u"IDSResearchInfoCardModifierValueAtMaxLevel", context.layout,
                                    {name, valueItem(valueAt(maxLevel))});
        return;
    }
    const float current = valueAt(level);
    InfoCardStringInfo icon;
    icon.InitIcon(context.layout.environment, context.layout.environment.def.nextResearchValueIcon.GetBrush());
    // The values are matched to the row's text by position. A current value of exactly zero, as at
    // level 0 with no base and no prerequisites, becomes an empty item and is not left out, so the
    // icon and the next value stay third and fourth.
    const std::array values = {name, current == 0.0f ? InfoCardStringInfo() : valueItem(current), icon,
                               valueItem(valueAt(level + 1))};
    AddInfoCardStringRowInColorWithValues(u"IDSResearchInfoCardModifierValue", GetInfoCardNormalColor(context.layout),
                                          values, context.layout);
}

void AddResearchImprovedEntityRows(const ResearchInfoCardContext& context, const ResearchTargetSelector& selector)
{
    // The lists are the local race's; without a local player there is nothing to list.
    if (!context.localPlayer)
        return;
    const std::array<ImprovedList, 5> lists = GetImprovedLists(*context.localPlayer);
    const int playerIndex = GetLocalPlayerIndex(context);
    // One mixed list changes the form of all five. If all 8 frigates and no other entities match,
    // the card is uniform and each list fits on one row; if 3 of the 8 match, even a fully
    // improved list gets a header row, a separate row for its text and its own gap.
    const bool isUniform = std::all_of(lists.begin(), lists.end(), [&](const ImprovedList& list) {
        return AreNoneOrAllResearchTargets(list.definitions, selector, playerIndex);
    });
    bool hasRows = false;
    // The call stands to the left of the || on purpose: with hasRows first, the short circuit
    // would skip the remaining lists after the first one that added rows.
    for (const ImprovedList& list : lists)
        hasRows =
            AddResearchImprovedEntityListRows(selector, list.definitions, list.headerId, context, isUniform) || hasRows;
    // Uniform rows follow each other without gaps, so one is added after the last. In the other
    // form each list has already closed itself with a gap.
    if (hasRows && isUniform)
        context.layout.AddCategoryGap();
}

bool AddResearchImprovedEntityListRows(const ResearchTargetSelector& selector,
                                       std::span<const EntityDefName> definitions, StringView headerStringId,
                                       const ResearchInfoCardContext& context, bool isUniform)
{
    EntityList targets;
    CollectResearchTargets(definitions, selector, GetLocalPlayerIndex(context), targets);
    if (targets.IsEmpty())
        return false;
    InfoCardLayout& layout = context.layout;
    // The empty case has returned above, so this cannot be true merely because both counts are
    // zero.
    const bool isAll = targets.GetCount() == int(definitions.size());
    const InfoCardStringInfo all =
        MakeInfoCardStringIdItem(u"IDS_RESEARCHINFOCARD_ALLENTITIES", GetInfoCardPositiveColor(context.layout));
    // The short form puts the word for all on the header's own row, and leaves the closing gap to
    // the caller.
    if (isAll && isUniform)
    {
        AddInfoCardStringRowInWhite(headerStringId, layout, {all});
        return true;
    }
    AddInfoCardStringRowInWhite(headerStringId, layout);
    if (isAll)
        AddInfoCardStringRowInColorWithValues(u"IDS_RESEARCHINFOCARD_ALLENTITIES",
                                              GetInfoCardPositiveColor(context.layout), {}, layout);
    else
        AddInfoCardWrappedText(GetInfoCardPositiveColor(context.layout), layout, JoinTargetNames(targets));
    layout.AddCategoryGap();
    return true;
}

// A list without definitions yields no targets and therefore counts as "none", so it does not
// break the uniform form.
bool AreNoneOrAllResearchTargets(std::span<const EntityDefName> definitions, const ResearchTargetSelector& selector,
                                 int playerIndex)
{
    EntityList targets;
    CollectResearchTargets(definitions, selector, playerIndex, targets);
    return targets.IsEmpty() || targets.GetCount() == int(definitions.size());
}

// Appends to targets without clearing it, so callers that compare the count with the number of
// definitions must pass an empty list.
void CollectResearchTargets(std::span<const EntityDefName> definitions, const ResearchTargetSelector& selector,
                            int playerIndex, EntityList& targets)
{
    for (const EntityDefName& definition : definitions)
    {
        // A definition that does not resolve for this player is skipped but still counts in
        // definitions.size(). Such a list can then no longer count as fully improved and is shown
        // by names.
        Entity* prototype = EntitySystem::Get().ResolveDefName(definition, playerIndex);
        if (prototype && DoesEntityMatchResearchTarget(*prototype, selector))
            targets.PushBack(prototype);
    }
}

// Most kinds ask only whether the prototype has a certain part, and the returned pointer turns
// into true when it is not null. The weaponClass, moduleRoles and researchSubjectName of the
// selector are read only by the kind they belong to.
bool DoesEntityMatchResearchTarget(Entity& prototype, const ResearchTargetSelector& selector)
{
    using enum ResearchTargetKind;
    const IDamage* damage = prototype.GetIDamage();
    switch (selector.kind)
    {
    case Damageable:
    case Hull:
        return damage;
    case Shields:
        // An entity can take damage and yet have no shields, so the part alone does not decide and
        // the maximum must be above zero.
        return damage && damage->GetMaxShieldPoints() > 0.0f;
    case AntiMatter:
        return HasAntiMatterPool(prototype);
    case Weapons:
        // An owner part with an empty weapon list does not count as armed.
        return prototype.GetIWeaponOwner() &&
               !prototype.GetIWeaponOwner()->GetWeaponOwnerDefinition().weapons.IsEmpty();
    case WeaponClass:
        return HasWeaponOfClass(prototype, selector.weaponClass);
    case Bombing:
        return CanEntityBomb(&prototype);
    case Hyperspace:
        return prototype.GetIHyperspace() && CanEntityMove(prototype);
    case AbilityResearch:
        return HasAbilityNeedingSubject(prototype, selector.researchSubjectName);
    case ModuleRole:
        return HasModuleRole(prototype, selector);
    case CapitalShip:
        return prototype.GetICapitalShip();
    case CargoShip:
        return IsEntityCargoShip(&prototype);
    case TradeShip:
        return IsTradeShip(prototype);
    case Planet:
        return prototype.GetIPlanet();
    case Scuttle:
        return prototype.GetIScuttle();
    case SimilarModuleCost:
    {
        const IPlanetModule* module = prototype.GetIPlanetModule();
        // Whether a module's cost falls under this research is a flag of its definition,
        // independent of its role.
        return module && module->GetDefinition().isAffectedBySimilarModuleCostResearch;
    }
    case None:
        return false;
    }
    return false;
}

void AddResearchUnlockRow(const ResearchInfoCardContext& context)
{
    const IResearchSubject* subject = context.subject.GetIResearchSubject();
    Entity* unlocked = subject ? subject->GetDefinition().unlockedEntity : nullptr;
    const StringView name = unlocked ? GetEntityDisplayName(unlocked) : StringView();
    // A missing subject part, no unlocked entity and an empty name all end here, with neither row
    // nor gap. Past this point unlocked cannot be null, because only a real entity can have
    // supplied the name.
    if (name.empty())
        return;
    const IHUD* hud = unlocked->GetIHUD();
    // Stays an empty item when the entity has no HUD part or no icon, so that the name remains the
    // second value of the row.
    InfoCardStringInfo icon;
    if (const Brush* brush = hud ? hud->GetInfoCardIcon() : nullptr)
        icon.InitIcon(context.layout.environment, brush);
    const std::array values = {icon, MakeInfoCardTextItem(name, GetInfoCardPositiveColor(context.layout))};
    AddInfoCardStringRowInColorWithValues(u"IDSResearchInfoCardUnlock", GetInfoCardNormalColor(context.layout), values,
                                          context.layout);
    context.layout.AddCategoryGap();
}

void AddQueuedResearchSubjectRow(InfoCardLayout& layout, Entity& subject, bool showProgress)
{
    const HUDColor& colors = HUDColor::Get();
    const IResearchSubject* research = subject.GetIResearchSubject();
    // Without progress an empty text takes its place, since the row's text is given two values in
    // both cases.
    const InfoCardStringInfo progress =
        showProgress && research
            ? MakeInfoCardPercentItem(research->GetUpgradeProgress(), colors.GetPositiveColor(layout.alpha))
            : MakeInfoCardTextItem({}, colors.GetPositiveColor(layout.alpha));
    AddInfoCardStringRowInWhite(
        u"IDS_RESEARCHINFOCARD_QUEUEDRESEARCHSUBJECTSTATUS", layout,
        {MakeInfoCardTextItem(GetEntityDisplayName(&subject), colors.GetNormalColor(layout.alpha)), progress});
}

} // namespace Velk
