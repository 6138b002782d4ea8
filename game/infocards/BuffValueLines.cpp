/*
 * Turns the effects of a buff into coloured card rows. A source with an entity reads the entity's
 * buff container; otherwise the figures come from one buff definition at up to two levels.
 * AddBuffEffectLines checks that this data exists, then walks constant tables that pair a kind
 * with a string id and a tone. The Get functions turn a kind into BuffLevelValues, and
 * AddBuffValueLines writes the row or skips it when there is nothing but zero to show. The `added`
 * flag runs through the calls of a group so that EndGroup adds a gap just after groups that wrote.
 */
#include "game/infocards/BuffValueLines.h"

#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/abilities/buffs/records/BuffEntityBoolModifierType.h"
#include "game/abilities/buffs/records/BuffEntityModifier.h"
#include "game/abilities/buffs/records/BuffEntityModifierType.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velk
{
namespace
{

using BoolType = BuffEntityBoolModifierType;
using ModifierType = BuffEntityModifierType;
using OverTimeKind = BuffOverTimeAction::ValueKind;
using InstantKind = BuffInstantAction::ValueKind;

// The row built on this id takes four values in a fixed order: label, current value, arrow, next
// value.
constexpr StringView buffValuesId = u"IDS_INFOCARD_STRINGINFO_BUFFVALUES";
// Takes a label and a signed rate. The label is itself a string id, hullRestoreStatusId, wrapped
// in an item.
constexpr StringView buffRateId = u"IDS_INFOCARD_STRINGINFO_BUFFRATE";
constexpr StringView hullRestoreStatusId = u"IDS_INFOCARD_BUFFSTATUS_HULLRESTORERATE";
// Takes the name of the player who receives the share, then the share as a percentage.
constexpr StringView productionStolenId = u"IDS_INFOCARD_STRINGINFO_BUFFPLANETPRODUCTIONSTOLEN";
constexpr StringView proxySensorId = u"IDS_INFOCARD_STRINGINFO_BUFFPROXYSENSOR";

/// Whether a line reads well in the positive colour or the negative one.
enum class Tone
{
    Positive,
    Negative
};

/// A row of a table of buff values: what it shows, its text, and the tone of the row, or for a modifier's adjustment
/// the tone of a rise.
template<class Kind>
struct ToneLine
{
    // The key handed to the lookup for this table: a flag, an action's value kind or a modifier
    // type.
    Kind kind;
    StringView id;
    // Rows that leave the tone out count as Positive, which most modifier rows rely on. A new
    // adjustment whose rise hurts the owner must state Negative.
    Tone tone = Tone::Positive;
};

using FlagLine = ToneLine<BoolType>;
using OverTimeLine = ToneLine<OverTimeKind>;
using InstantLine = ToneLine<InstantKind>;
using ModifierLine = ToneLine<ModifierType>;

/// The flags that buffs switch on, in the card's order. PhaseDodge reads as a weakness here and as a strength in the
/// second group.
constexpr std::array firstFlagLines = {
    FlagLine{BoolType::CannotBeDamaged, u"IDS_INFOCARD_BUFFBOOL_CANNOTBEDAMAGED", Tone::Positive},
    FlagLine{BoolType::CanBeCaptured, u"IDS_INFOCARD_BUFFBOOL_CANBECAPTURED", Tone::Positive},
    FlagLine{BoolType::CannotBeScuttled, u"IDS_INFOCARD_BUFFBOOL_CANNOTBESCUTTLED", Tone::Positive},
    FlagLine{BoolType::InstantBuildFighters, u"IDS_INFOCARD_BUFFBOOL_INSTANTBUILDFIGHTERS", Tone::Positive},
    FlagLine{BoolType::DisableAbilities, u"IDS_INFOCARD_BUFFBOOL_DISABLEABILITIES", Tone::Negative},
    FlagLine{BoolType::DisableAbilitiesUltimate, u"IDS_INFOCARD_BUFFBOOL_DISABLEABILITIES", Tone::Negative},
    FlagLine{BoolType::DisableConstruction, u"IDS_INFOCARD_BUFFBOOL_DISABLECONSTRUCTION", Tone::Negative},
    FlagLine{BoolType::DisableFighterLaunch, u"IDS_INFOCARD_BUFFBOOL_DISABLEFIGHTERLAUNCH", Tone::Negative},
    FlagLine{BoolType::DisableModuleFunctionality, u"IDS_INFOCARD_BUFFBOOL_DISABLEMODULEFUNCTIONALITY", Tone::Negative},
    FlagLine{BoolType::JumpBlockerImmune, u"IDS_INFOCARD_BUFFBOOL_JUMPBLOCKERIMMUNE", Tone::Positive},
    FlagLine{BoolType::DisablePhaseJump, u"IDS_INFOCARD_BUFFBOOL_DISABLEPHASEJUMP", Tone::Negative},
    FlagLine{BoolType::DisableLinearEngines, u"IDS_INFOCARD_BUFFBOOL_DISABLELINEARENGINES", Tone::Negative},
    FlagLine{BoolType::DisableAngularEngines, u"IDS_INFOCARD_BUFFBOOL_DISABLEANGULARENGINES", Tone::Negative},
    FlagLine{BoolType::DisableRegeneration, u"IDS_INFOCARD_BUFFBOOL_DISABLEREGENERATION", Tone::Negative},
    FlagLine{BoolType::DisableWeapons, u"IDS_INFOCARD_BUFFBOOL_DISABLEWEAPONS", Tone::Negative},
    FlagLine{BoolType::DisableWeaponsUltimate, u"IDS_INFOCARD_BUFFBOOL_DISABLEWEAPONS", Tone::Negative},
    FlagLine{BoolType::PhaseDodge, u"IDS_INFOCARD_BUFFBOOL_PHASEDODGE", Tone::Negative},
    FlagLine{BoolType::PhaseOut, u"IDS_INFOCARD_BUFFBOOL_PHASEOUT", Tone::Negative},
    FlagLine{BoolType::ApplyProxySensor, u"IDS_INFOCARD_BUFFBOOL_APPLYPROXYSENSOR", Tone::Positive},
    FlagLine{BoolType::IsPhaseGateEndPoint, u"IDS_INFOCARD_BUFFBOOL_ISPHASEGATEENDPOINT", Tone::Positive},
    FlagLine{BoolType::HasTauntTarget, u"IDS_INFOCARD_BUFFBOOL_HASTAUNTTARGET", Tone::Negative},
};

// Kept apart from the first table because each table is closed by its own gap. An active
// PhaseDodge gets a row in both groups, first in the negative colour and then in the positive one.
constexpr std::array secondFlagLines = {
    FlagLine{BoolType::DetectIncomingHyperspacingEntities, u"IDS_INFOCARD_BUFFBOOL_DETECTINCOMINGHYPERSPACINGENTITIES",
             Tone::Positive},
    FlagLine{BoolType::PhaseDodge, u"IDS_INFOCARD_BUFFBOOL_PHASEDODGE", Tone::Positive},
};

/// Rates per second, with one decimal.
constexpr std::array overTimeRateLines = {
    OverTimeLine{OverTimeKind::DamageRateToTarget, u"IDS_INFOCARD_BUFFOVERTIME_DAMAGERATETOTARGET", Tone::Negative},
    OverTimeLine{OverTimeKind::RestoreAntiMatterRate, u"IDS_INFOCARD_BUFFOVERTIME_RESTOREANTIMATTER", Tone::Positive},
    OverTimeLine{OverTimeKind::RestoreShieldsRate, u"IDS_INFOCARD_BUFFOVERTIME_RESTORESHIELDSRATE", Tone::Positive},
    OverTimeLine{OverTimeKind::RestoreHullRate, u"IDS_INFOCARD_BUFFOVERTIME_RESTOREHULLRATE", Tone::Positive},
    OverTimeLine{OverTimeKind::CreditRate, u"IDS_INFOCARD_BUFFOVERTIME_CREDITRATE", Tone::Positive},
    OverTimeLine{OverTimeKind::ResourceRate, u"IDS_INFOCARD_BUFFOVERTIME_RESOURCERATE", Tone::Positive},
    OverTimeLine{OverTimeKind::DamageRateToPlanet, u"IDS_INFOCARD_BUFFOVERTIME_DAMAGERATETOPLANET", Tone::Negative},
    OverTimeLine{OverTimeKind::DamageRate, u"IDS_INFOCARD_BUFFOVERTIME_DAMAGERATE", Tone::Negative},
    OverTimeLine{OverTimeKind::DrainAntiMatterRate, u"IDS_INFOCARD_BUFFOVERTIME_DRAINANTIMATTERRATE", Tone::Negative},
};

/// Shares of a planet's maximum each second.
constexpr std::array overTimePercentLines = {
    OverTimeLine{OverTimeKind::DamageRatePercToPlanet, u"IDS_INFOCARD_BUFFOVERTIME_DAMAGERATEPERCTOPLANET",
                 Tone::Negative},
    OverTimeLine{OverTimeKind::PopulationKilledRatePerc, u"IDS_INFOCARD_BUFFOVERTIME_POPULATIONKILLEDRATEPERC",
                 Tone::Negative},
};

// Written as whole numbers. These rows come from definitions alone, since GetInstantValues returns
// nothing for a live entity.
constexpr std::array instantValueLines = {
    InstantLine{InstantKind::Damage, u"IDS_INFOCARD_BUFFVALUE_DAMAGE", Tone::Negative},
    InstantLine{InstantKind::PopulationKilled, u"IDS_INFOCARD_BUFFVALUE_POPULATIONKILLED", Tone::Negative},
    InstantLine{InstantKind::AntiMatterRestored, u"IDS_INFOCARD_BUFFVALUE_ANTIMATTERRESTORED", Tone::Positive},
    InstantLine{InstantKind::AntiMatterRemoved, u"IDS_INFOCARD_BUFFVALUE_ANTIMATTERREMOVED", Tone::Negative},
    InstantLine{InstantKind::AntiMatterStolen, u"IDS_INFOCARD_BUFFVALUE_ANTIMATTERSTOLEN", Tone::Negative},
    InstantLine{InstantKind::HullPointsRestored, u"IDS_INFOCARD_BUFFVALUE_HULLPOINTSRESTORED", Tone::Positive},
    InstantLine{InstantKind::ShieldPointsRestored, u"IDS_INFOCARD_BUFFVALUE_SHIELDPOINTSRESTORED", Tone::Positive},
    InstantLine{InstantKind::ResourceExtractorsSpawned, u"IDS_INFOCARD_BUFFVALUE_SPAWNRESOURCEEXTRACTORS",
                Tone::Positive},
    InstantLine{InstantKind::BountyApplied, u"IDS_INFOCARD_BUFFVALUE_BOUNTYAPPLIED", Tone::Negative},
};

// Fractions, not percentages: a value of 0.25 is written as 25 percent.
constexpr std::array instantPercentLines = {
    InstantLine{InstantKind::DamageRetaliationPerc, u"IDS_INFOCARD_BUFFVALUE_DAMAGERETALIATIONPERC", Tone::Negative},
    InstantLine{InstantKind::AntiMatterRestoredPercFromDamage,
                u"IDS_INFOCARD_BUFFVALUE_ANTIMATTERRESTOREDPERCFROMDAMAGE", Tone::Positive},
};

// Shown as one net figure from GetEntityModifierValues, unlike the adjustments below, which split
// increases from decreases.
constexpr std::array modifierValueLines = {
    ModifierLine{ModifierType::ArmorAsDamageTarget, u"IDS_INFOCARD_BUFFADJUSTMENT_ARMOR"},
    ModifierLine{ModifierType::FightersPerSquadron, u"IDS_INFOCARD_BUFFVALUE_FIGHTERSPERSQUADRON"},
};

// The tone here is that of a rise. ShipBuildTime is Negative, so its increases take the negative
// colour and its decreases the positive one. Changing a tone swaps both the colours and the order
// of the two rows. The values are fractions and are written as percentages.
constexpr std::array modifierAdjustmentLines = {
    ModifierLine{ModifierType::AbilityCooldownRate, u"IDS_INFOCARD_BUFFADJUSTMENT_ABILITYCOOLDOWN"},
    ModifierLine{ModifierType::AntimatterCostOfNonUltimates, u"IDS_INFOCARD_BUFFADJUSTMENT_ABILITYANTIMATTERCOST",
                 Tone::Negative},
    ModifierLine{ModifierType::PlanetBombingCooldown, u"IDS_INFOCARD_BUFFADJUSTMENT_PLANETBOMBINGCOOLDOWN",
                 Tone::Negative},
    ModifierLine{ModifierType::WeaponCooldown, u"IDS_INFOCARD_BUFFADJUSTMENT_WEAPONCOOLDOWN", Tone::Negative},
    ModifierLine{ModifierType::EnergyWeaponCooldown, u"IDS_INFOCARD_BUFFADJUSTMENT_ENERGYWEAPONCOOLDOWN",
                 Tone::Negative},
    ModifierLine{ModifierType::WeaponRange, u"IDS_INFOCARD_BUFFADJUSTMENT_WEAPONRANGE"},
    ModifierLine{ModifierType::DamageAsDamageDealer, u"IDS_INFOCARD_BUFFADJUSTMENT_DAMAGEOUTPUT"},
    ModifierLine{ModifierType::PhysicalDamageAsDamageDealer, u"IDS_INFOCARD_BUFFADJUSTMENT_PHYSICALDAMAGEOUTPUT"},
    ModifierLine{ModifierType::EnergyDamageAsDamageDealer, u"IDS_INFOCARD_BUFFADJUSTMENT_ENERGYDAMAGEOUTPUT"},
    ModifierLine{ModifierType::ChanceToIgnoreShieldsAsDamageDealer,
                 u"IDS_INFOCARD_BUFFADJUSTMENT_CHANCETOIGNORESHIELDS"},
    ModifierLine{ModifierType::ChanceToHitAsDamageDealer, u"IDS_INFOCARD_BUFFADJUSTMENT_CHANCETOHIT"},
    ModifierLine{ModifierType::ChanceToChangeAttackerTargetAsDamageTarget,
                 u"IDS_INFOCARD_BUFFADJUSTMENT_CHANCETOCHANGEATTACKERTARGET"},
    ModifierLine{ModifierType::DamageAsDamageTarget, u"IDS_INFOCARD_BUFFADJUSTMENT_DAMAGEREDUCTION", Tone::Negative},
    ModifierLine{ModifierType::HullPointRestoreRate, u"IDS_INFOCARD_BUFFADJUSTMENT_HULLPOINTRESTORERATE"},
    ModifierLine{ModifierType::ShieldPointRestoreRate, u"IDS_INFOCARD_BUFFADJUSTMENT_SHIELDPOINTRESTORERATE"},
    ModifierLine{ModifierType::ChanceToIgnoreShieldsAsDamageTarget,
                 u"IDS_INFOCARD_BUFFADJUSTMENT_CHANCETOABSORBWITHSHIELDS", Tone::Negative},
    ModifierLine{ModifierType::ChanceToHitAsDamageTarget, u"IDS_INFOCARD_BUFFADJUSTMENT_CHANCETODODGE", Tone::Negative},
    ModifierLine{ModifierType::DamageSharing, u"IDS_INFOCARD_BUFFADJUSTMENT_DAMAGESHARING"},
    ModifierLine{ModifierType::LinearMaxSpeed, u"IDS_INFOCARD_BUFFADJUSTMENT_MAXSPEED"},
    ModifierLine{ModifierType::LinearThrust, u"IDS_INFOCARD_BUFFADJUSTMENT_ACCELERATION"},
    ModifierLine{ModifierType::AngularThrust, u"IDS_INFOCARD_BUFFADJUSTMENT_TURNRATE"},
    ModifierLine{ModifierType::HyperspaceSpeed, u"IDS_INFOCARD_BUFFADJUSTMENT_HYPERSPACESPEED"},
    ModifierLine{ModifierType::GravityWellRangeForHyperspace, u"IDS_INFOCARD_BUFFADJUSTMENT_HYPERSPACEEXITDISTANCE",
                 Tone::Negative},
    ModifierLine{ModifierType::ShipBuildTime, u"IDS_INFOCARD_BUFFADJUSTMENT_SHIPBUILDTIME", Tone::Negative},
    ModifierLine{ModifierType::PlanetModuleBuildTime, u"IDS_INFOCARD_BUFFADJUSTMENT_MODULEBUILDTIME", Tone::Negative},
    ModifierLine{ModifierType::PlanetResourceOutput, u"IDS_INFOCARD_BUFFADJUSTMENT_RESOURCEOUTPUT"},
    ModifierLine{ModifierType::PlanetPopulationGrowthRate, u"IDS_INFOCARD_BUFFADJUSTMENT_POPULATIONGROWTHRATE"},
    ModifierLine{ModifierType::ShieldMitigation, u"IDS_INFOCARD_BUFFADJUSTMENT_SHIELDMITIGATION"},
    ModifierLine{ModifierType::HyperspaceChargeUpRate, u"IDS_INFOCARD_BUFFADJUSTMENT_HYPERSPACECHARGEUPRATE"},
    ModifierLine{ModifierType::PlanetUpgradeCost, u"IDS_INFOCARD_BUFFADJUSTMENT_PLANETUPGRADECOST", Tone::Negative},
    ModifierLine{ModifierType::PropagateWeaponDamagePerc, u"IDS_INFOCARD_BUFFADJUSTMENT_PROPAGATEWEAPONDAMAGEPERC",
                 Tone::Negative},
};

/// Entries of a container's modifier sums.
constexpr int positivePart = 0;
// Both constants index the pair that GetFloatModifier returns, and they also tell
// GetEntityModifierPartValues which sign to look for in a definition.
constexpr int negativePart = 1;

// The entity alone decides the mode: when a source carries both an entity and a definition, the
// definition is not read.
bool IsLive(const BuffValueSource& source)
{
    return source.entity != nullptr;
}

// Null has two causes, no entity or an entity without a container, so a caller that must tell them
// apart asks IsLive first.
IBuffContainer* FindContainer(const BuffValueSource& source)
{
    return source.entity ? source.entity->GetIBuffContainer() : nullptr;
}

// Uses the source's alpha, while the labels in AddBuffValueLines use the card's.
Color GetToneColor(const BuffValueSource& source, Tone tone)
{
    const HUDColor& colors = HUDColor::Get();
    return tone == Tone::Positive ? colors.GetPositiveColor(source.alpha) : colors.GetNegativeColor(source.alpha);
}

/// The values of a definition's figure at the source's two levels.
template<class ValueAt>
BuffLevelValues GetDefinitionValues(const BuffValueSource& source, ValueAt valueAt)
{
    // Starts with both flags false, so a level outside the table leaves its half marked as absent
    // rather than as a value of 0.
    BuffLevelValues values;
    // This assignment replaces the whole struct, so it has to come before the next value is filled
    // in.
    if (IsLevelInTable(source.level))
        values = {.hasCurrent = true, .current = valueAt(source.level)};
    if (IsLevelInTable(source.nextLevel))
    {
        // With level 0 and nextLevel 1 both halves are filled; with nextLevel -1 this block is
        // skipped and the row gets no arrow brush.
        values.hasNext = true;
        values.next = valueAt(source.nextLevel);
    }
    return values;
}

// A live entity has no next level to preview, so hasNext stays false. A value of 0 still counts as
// present here; AddBuffValueLines is what drops the row.
BuffLevelValues GetLiveValue(float value)
{
    return {.hasCurrent = true, .current = value};
}

// In a definition a flag is active when it is listed, whatever the level. On a live entity the
// answer comes from the container, through a dedicated query where one is used below and through
// the plain flag otherwise.
bool IsBuffFlagActive(const BuffValueSource& source, BoolType flag)
{
    if (!IsLive(source))
    {
        // Needs a definition; AddBuffEffectLines returns early when a source has neither an entity
        // nor a definition.
        const auto& flags = source.buffDefinition->entityBoolModifiers;
        return std::ranges::find(flags, flag) != flags.end();
    }
    IBuffContainer* container = FindContainer(source);
    if (!container)
        return false;
    // The disabled states also weigh phasing out and immunities.
    switch (flag)
    {
    case BoolType::DisableAbilities:
        return container->AreAbilitiesDisabled();
    case BoolType::DisableConstruction:
        return container->IsConstructionDisabled();
    case BoolType::DisableModuleFunctionality:
        return container->IsModuleFunctionalityDisabled();
    case BoolType::DisablePhaseJump:
        return container->IsPhaseJumpDisabled();
    case BoolType::DisableLinearEngines:
        return container->AreLinearEnginesDisabled();
    case BoolType::DisableAngularEngines:
        return container->AreAngularEnginesDisabled();
    case BoolType::DisableRegeneration:
        return container->IsRegenerationDisabled();
    case BoolType::DisableWeapons:
        return container->AreWeaponsDisabled();
    // These two share their string ids with DisableAbilities and DisableWeapons. Answering false
    // on a live entity keeps the same label from appearing twice; the plain flags' rows speak for
    // the state.
    case BoolType::DisableAbilitiesUltimate:
    case BoolType::DisableWeaponsUltimate:
        return false;
    // A flag without a case of its own is read directly, so a new table row works without a change
    // here unless its state depends on more than the flag.
    default:
        return container->GetBoolModifier(flag);
    }
}

/// The sum of the actions' values of the kind at the level.
template<class Actions, class Kind>
float SumValuesOfKind(const Actions& actions, int level, Kind kind)
{
    // Adds in double and narrows once at the end, so several small values lose less to rounding.
    // An empty list gives 0, which later hides the row.
    double sum = 0.0;
    for (const auto& action : actions)
        sum += action.GetValueOfKind(level, kind);
    return float(sum);
}

BuffLevelValues GetOverTimeValues(const BuffValueSource& source, OverTimeKind kind)
{
    if (IsLive(source))
    {
        const IBuffContainer* container = FindContainer(source);
        // The container already combines its buffs' rates, so nothing is summed here.
        return GetLiveValue(container ? container->GetOverTimeValueOfKind(kind) : 0.0f);
    }
    return GetDefinitionValues(
        source, [&](int level) { return SumValuesOfKind(source.buffDefinition->overTimeActions, level, kind); });
}

/// Instant actions are not kept on a live entity: they have acted.
BuffLevelValues GetInstantValues(const BuffValueSource& source, InstantKind kind)
{
    // The empty result has neither half set, so AddBuffValueLines writes no row. That lets
    // AddValueGroup run the instant tables in both modes without a branch.
    if (IsLive(source))
        return {};
    return GetDefinitionValues(
        source, [&](int level) { return SumValuesOfKind(source.buffDefinition->instantActions, level, kind); });
}

// Gives the net effect as one signed number. The live figure adds the container's two parts; a
// definition gives the value of its first modifier of the type, or 0 when it has none.
BuffLevelValues GetEntityModifierValues(const BuffValueSource& source, ModifierType type)
{
    if (IsLive(source))
    {
        const IBuffContainer* container = FindContainer(source);
        if (!container)
            return GetLiveValue(0.0f);
        const auto& sums = container->GetFloatModifier(type);
        // Parts of 3 and -1 give 2. Parts that cancel give 0, and the row disappears.
        return GetLiveValue(float(double(sums[positivePart]) + sums[negativePart]));
    }
    const auto& modifiers = source.buffDefinition->entityModifiers;
    const auto first = std::ranges::find(modifiers, type, &BuffEntityModifier::buffEntityModifierType);
    // The lambda refers to locals of this function, which holds because GetDefinitionValues calls
    // it before returning and does not keep it.
    return GetDefinitionValues(
        source, [&](int level) { return first != modifiers.end() ? first->value.GetValue(level) : 0.0f; });
}

/// The increases, or the decreases, of a modifier: on a live entity their sum, in a definition the last modifier
/// of the type whose value at the level has that sign.
BuffLevelValues GetEntityModifierPartValues(const BuffValueSource& source, ModifierType type, int part)
{
    if (IsLive(source))
    {
        const IBuffContainer* container = FindContainer(source);
        return GetLiveValue(container ? container->GetFloatModifier(type)[part] : 0.0f);
    }
    return GetDefinitionValues(source, [&](int level) {
        // Stays 0 when no modifier matches, so that half of the adjustment gets no row unless its
        // other level has a value.
        float found = 0.0f;
        for (const BuffEntityModifier& modifier : source.buffDefinition->entityModifiers)
        {
            const float value = modifier.value.GetValue(level);
            // The sign is judged at the level asked for, so a modifier may count as an increase at
            // one level and as a decrease at the next. Zero falls on the positive side.
            const bool hasSign = part == positivePart ? value >= 0.0f : value < 0.0f;
            // There is no break, so a later match replaces an earlier one. Values 0.1, 0.3 and
            // -0.2 of one type give 0.3 for the positive part and -0.2 for the negative one.
            if (modifier.buffEntityModifierType == type && hasSign)
                found = value;
        }
        return found;
    });
}

// Drops the signs and leaves the two presence flags alone. It is applied after the part has been
// chosen by sign, because afterwards an increase and a decrease look the same.
BuffLevelValues GetMagnitudes(BuffLevelValues values)
{
    values.current = std::fabs(values.current);
    values.next = std::fabs(values.next);
    return values;
}

/// Closes a group with its gap when it wrote.
void EndGroup(const BuffValueSource& source, bool& added)
{
    if (added)
        source.card.AddCategoryGap();
    // Resetting lets the next group start fresh; otherwise an empty group after a full one would
    // add a second gap.
    added = false;
}

void AddBuffFlagLines(const BuffValueSource& source, std::span<const FlagLine> lines, bool& added)
{
    for (const FlagLine& line : lines)
        if (IsBuffFlagActive(source, line.kind))
        {
            // Set only when a row is written. The flag is never cleared here, so an inactive last
            // line cannot hide that an earlier one wrote.
            added = true;
            AddInfoCardStringRowInColor(line.id, GetToneColor(source, line.tone), source.card);
        }
}

// Shows the net hull restore modifier as a signed rate, in addition to the percentage rows that
// the same modifier gets among the adjustments.
void AddHullRestoreRateStatusLine(const BuffValueSource& source, bool& added)
{
    const IBuffContainer* container = FindContainer(source);
    if (!container)
        return;
    const auto& sums = container->GetFloatModifier(ModifierType::HullPointRestoreRate);
    const float rate = float(double(sums[positivePart]) + sums[negativePart]);
    // Increases and decreases that cancel, such as 0.5 and -0.5, write no row here, though the
    // adjustment table still lists both halves.
    if (rate == 0.0f)
        return;
    added = true;
    const std::array values = {
        MakeInfoCardStringIdItem(hullRestoreStatusId, HUDColor::Get().GetNormalColor(source.alpha)),
        MakeSignedNumberItem(rate, source.alpha)};
    // White is the colour of the row itself; the label and the number carry their own colours.
    AddInfoCardStringRowInColorWithValues(buffRateId, Color(NamedColor::White), values, source.card);
}

// Writes the rates, amounts and adjustments as one group: all calls share `added`, and the caller
// closes them with a single gap. A new table can be added with one more addLines call if its rows
// have kind, id and tone.
void AddValueGroup(const BuffValueSource& source, bool& added)
{
    InfoCardLayout& card = source.card;
    // Works for any table whose kind the given function accepts, so the table, its lookup and its
    // format must be chosen together. A percent table written as Whole would show 0.25 as 0.
    const auto addLines = [&](const auto& lines, const auto& getValues, BuffValueFormat format) {
        for (const auto& line : lines)
            AddBuffValueLines(card, added, getValues(source, line.kind), line.id, GetToneColor(source, line.tone),
                              format);
    };
    addLines(overTimeRateLines, GetOverTimeValues, BuffValueFormat::OneDecimal);
    addLines(overTimePercentLines, GetOverTimeValues, BuffValueFormat::Percent);
    // Comes right after the rates. On a live entity the instant tables that follow write nothing,
    // so the modifier values are next.
    if (IsLive(source))
        AddHullRestoreRateStatusLine(source, added);
    addLines(instantValueLines, GetInstantValues, BuffValueFormat::Whole);
    addLines(instantPercentLines, GetInstantValues, BuffValueFormat::Percent);
    addLines(modifierValueLines, GetEntityModifierValues, BuffValueFormat::Whole);
    for (const ModifierLine& line : modifierAdjustmentLines)
    {
        // The change for the better first, in the positive colour; the colour alone tells the two apart.
        const bool isRiseBetter = line.tone == Tone::Positive;
        // For WeaponCooldown a rise is worse, so the negative part is the better one. A live part
        // of -0.2 becomes 0.2 and is written as 20 percent in the positive colour, ahead of any
        // increase in the negative colour.
        const int better = isRiseBetter ? positivePart : negativePart;
        const int worse = isRiseBetter ? negativePart : positivePart;
        AddBuffValueLines(card, added, GetMagnitudes(GetEntityModifierPartValues(source, line.kind, better)), line.id,
                          GetToneColor(source, Tone::Positive), BuffValueFormat::Percent);
        AddBuffValueLines(card, added, GetMagnitudes(GetEntityModifierPartValues(source, line.kind, worse)), line.id,
                          GetToneColor(source, Tone::Negative), BuffValueFormat::Percent);
    }
}

// Expects a live entity with a container, which AddBuffEffectLines has checked; the pointer is
// used without another test.
void AddProductionStolenLines(const BuffValueSource& source)
{
    const IBuffContainer* container = FindContainer(source);
    const auto& sums = container->GetFloatModifier(ModifierType::PlanetProductionStolen);
    // Testing the total first spares the search through the players when nothing is stolen.
    if (double(sums[positivePart]) + sums[negativePart] == 0.0)
        return;
    const PlayerSystem& players = source.card.environment.players;
    // Rows follow the player index, not the size of the share, and indices from normalPlayerCount
    // upwards get none.
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = players.FindPlayer(index);
        const float share =
            player ? container->GetEntityModifierSumFromPlayer(ModifierType::PlanetProductionStolen, player, true)
                   : 0.0f;
        // Also covers a missing player, whose share was set to 0 above, so the name below is read
        // only from a player that exists.
        if (share == 0.0f)
            continue;
        const std::array values = {MakeInfoCardTextItem(player->GetIPlayer()->GetName(),
                                                        HUDColor::Get().GetPlayerColor(players, index, source.alpha)),
                                   MakeInfoCardPercentItem(share, GetToneColor(source, Tone::Negative))};
        AddInfoCardStringRowInColorWithValues(productionStolenId, Color(NamedColor::White), values, source.card);
    }
}

// Relies on the caller for a container, as the production rows do.
void AddProxySensorLine(const BuffValueSource& source)
{
    const IBuffContainer* container = FindContainer(source);
    Entity* local = source.card.environment.GetLocalPlayer();
    // The row depends on who is looking: it appears only if the local player is among the
    // container's proxy sensor players. Without a local player there is nothing to show.
    if (!local || !container->GetProxySensorPlayers().Contains(local))
        return;
    AddInfoCardStringRowInColor(proxySensorId, GetToneColor(source, Tone::Positive), source.card);
    // Adds its gap directly because the group has this single row and no `added` flag.
    source.card.AddCategoryGap();
}

InfoCardStringInfo MakeValueItem(float value, const Color& colour, BuffValueFormat format)
{
    switch (format)
    {
    case BuffValueFormat::OneDecimal:
        return MakeInfoCardNumberItem("%.1f", value, colour);
    case BuffValueFormat::Percent:
        return MakeInfoCardPercentItem(value, colour);
    case BuffValueFormat::Whole:
        // Whole leaves the switch for the shared return below, so the function returns an item on
        // every path. With 2.46, Whole writes 2 and OneDecimal writes 2.5.
        break;
    }
    return MakeInfoCardNumberItem("%.0f", value, colour);
}

} // namespace

bool IsLevelInTable(int level)
{
    // The lower bound turns away -1, the mark for no level; the upper one is exclusive, so the
    // last level with a value is levelCount - 1.
    return level >= 0 && level < BuffLevelFloatTable::levelCount;
}

void AddBuffValueLines(InfoCardLayout& card, bool& added, const BuffLevelValues& values, StringView stringId,
                       const Color& valueColour, BuffValueFormat format)
{
    // A value counts as showing only if it is present and not 0. One such value is enough for the
    // row, and the other is then written even if it is 0: a current 0 with a next 5 shows both.
    const bool showsCurrent = values.hasCurrent && values.current != 0.0f;
    const bool showsNext = values.hasNext && values.next != 0.0f;
    if (!showsCurrent && !showsNext)
        return;
    added = true;
    InfoCardStringInfo arrow;
    // The arrow follows hasNext rather than showsNext, so an upgrade that brings a value down to 0
    // still gets its arrow.
    arrow.InitIcon(card.environment, values.hasNext ? card.environment.def.nextResearchValueIcon.GetBrush() : nullptr);
    // The array keeps four entries in all cases. A missing value is filled with a default item, so
    // the ones after it do not move into its place in the string.
    const std::array items = {
        MakeInfoCardStringIdItem(stringId, HUDColor::Get().GetNormalColor(card.alpha)),
        values.hasCurrent ? MakeValueItem(values.current, valueColour, format) : InfoCardStringInfo(), arrow,
        values.hasNext ? MakeValueItem(values.next, valueColour, format) : InfoCardStringInfo()};
    AddInfoCardStringRowInColorWithValues(buffValuesId, Color(NamedColor::White), items, card);
}

// The entry point: both checks below must pass before a helper runs, since several helpers use the
// definition or the container without testing it.
void AddBuffEffectLines(const BuffValueSource& source)
{
    if (!IsLive(source) && !source.buffDefinition)
        return;
    // An entity without a container gets no rows at all, and the live helpers further down depend
    // on this.
    if (IsLive(source) && !FindContainer(source))
        return;
    // One flag serves the three groups in turn; each EndGroup must run before the next group
    // starts, or the gap between them would be lost.
    bool added = false;
    AddBuffFlagLines(source, firstFlagLines, added);
    EndGroup(source, added);
    AddBuffFlagLines(source, secondFlagLines, added);
    EndGroup(source, added);
    AddValueGroup(source, added);
    EndGroup(source, added);
    // Stolen production and the proxy sensor come from a container's own queries, for which a
    // definition has no counterpart here.
    if (!IsLive(source))
        return;
    AddProductionStolenLines(source);
    AddProxySensorLine(source);
}

} // namespace Velk
