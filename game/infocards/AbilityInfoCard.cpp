/*
 * Builds the ability part of an entity's info card. AddAbilityInfoCardSection passes over entities
 * without an ability and otherwise builds a short-lived AbilityInfoCard, whose Build appends to
 * the shared layout from top to bottom, so the order of its calls is the order on the card. Costs
 * and cooldown come from the ability's definition, while the target count, duration, repetitions
 * and effects may come from buffs applied only indirectly. Those searches start at the buff of the
 * ability's action and recurse through BuffTreeWalk, whose record of visited buffs ends cycles.
 */
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/abilities/buffs/records/BuffFinishCondition.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/buffs/records/BuffPeriodicAction.h"
#include "game/abilities/records/UseCostType.h"
#include "game/abilities/targeting/records/TargetConstraintType.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/BuffValueLines.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/view/colors/HUDColor.h"

#include <array>
#include <functional>
#include <optional>

namespace Velk
{
namespace
{

constexpr StringView targetFilterStartId = u"IDS_TARGETFILTER_START";
constexpr StringView sentenceEndId = u"IDS_SENTENCEEND";
constexpr StringView constraintsStartId = u"IDS_TARGETFILTER_CONSTRAINTSSTART";
constexpr StringView antiMatterCostId = u"IDS_INFOCARD_LABEL_ABILITYANTIMATTERCOST";
constexpr StringView cooldownId = u"IDS_INFOCARD_LABEL_ABILITYCOOLDOWN";
constexpr StringView rangeId = u"IDS_INFOCARD_LABEL_ABILITYRANGE";
constexpr StringView maxTargetsId = u"IDS_INFOCARD_LABEL_MAXTARGETS";
constexpr StringView durationId = u"IDS_INFOCARD_LABEL_ABILITYDURATION";
constexpr StringView periodicCountId = u"IDS_INFOCARD_LABEL_PERIODICACTIONCOUNT";
constexpr StringView costId = u"IDS_INFOCARD_STRINGINFO_COST";

// InTable indexes this by the numeric value of the ownership, so the order of the ids must follow
// the enum.
constexpr std::array<StringView, 5> ownershipIds = {u"IDS_TARGETOWNERSHIP_PLAYER", u"IDS_TARGETOWNERSHIP_ALLIED",
                                                    u"IDS_TARGETOWNERSHIP_FRIENDLY", u"IDS_TARGETOWNERSHIP_ENEMY",
                                                    u"IDS_TARGETOWNERSHIP_NOOWNER"};

/// PlaceHolderPlanetModule has no word.
constexpr std::array<StringView, 7> objectIds = {u"IDS_TARGETOBJECT_CAPITALSHIP", u"IDS_TARGETOBJECT_FRIGATE",
                                                 u"IDS_TARGETOBJECT_FIGHTER",     u"IDS_TARGETOBJECT_PLANET",
                                                 u"IDS_TARGETOBJECT_ORBITMODULE", {},
                                                 u"IDS_TARGETOBJECT_STAR"};

// One Sentence holds the whole filter text, so owners, objects and constraints share this
// capacity.
constexpr int sentenceCapacity = 256;
using Sentence = FixedString<sentenceCapacity>;

/// The words of a list, each after its separator. `findId` gives an entry's string id: none for an entry stored as
/// Invalid, which is left out as if it were not listed, and an empty one for an entry without a word, which still
/// counts in the places of the others.
template<class List, class FindId>
void AppendListWords(Sentence& sentence, const List& entries, FindId findId)
{
    // The separator of a word depends on the total as well as on its place, so the entries are
    // counted before the first word is written.
    int count = 0;
    for (const auto entry : entries)
        count += findId(entry).has_value();
    int position = 0;
    for (const auto entry : entries)
    {
        const std::optional<StringView> id = findId(entry);
        if (!id)
            continue;
        // An entry without a word writes neither separator nor text but still moves the position
        // on. For a capital ship, a placed module and a frigate the count is 3, and the two words
        // take the separators of places 0 and 2.
        if (!id->empty())
        {
            sentence.Append(GetItemSeparator(position, count));
            sentence.Append(GetInfoCardText(*id));
        }
        ++position;
    }
}

/// The string id of an entry in a table of ids by value; none outside the table.
template<std::size_t Size>
auto InTable(const std::array<StringView, Size>& ids)
{
    // The closure keeps a reference to the table, so it must not outlive it. The tables passed
    // here are constants at namespace scope and last as long as the program.
    return [&ids](auto entry) -> std::optional<StringView> {
        const int value = int(entry);
        // The range is checked while the value is still signed, since -1 cast to an unsigned index
        // would become a huge one. In the table of objects, -1 and 7 give no id, while 5 gives an
        // empty one, which still takes a place.
        if (value < 0 || value >= int(Size))
            return std::nullopt;
        return ids[std::size_t(value)];
    };
}

/// The buff that an action puts on an entity. An action that ends a buff keeps that buff's name in the same field,
/// but the buff it ends is none of its effects.
const EntityDefName& GetAppliedBuffType(const BuffInstantAction& action)
{
    // Static because the function returns a reference and GetAppliedBuffs keeps its address after
    // the call.
    static const EntityDefName none;
    return action.type == BuffInstantActionType::RemoveBuffOfType ? none : action.buffType;
}

/// The buffs that a buff hands on: those of its instant actions, then those of its periodic actions' own.
std::vector<const EntityDefName*> GetAppliedBuffs(const IBuffDef& buff)
{
    // The pointers lead into the buff's own definition or to the shared unset name, so they hold
    // only while that definition lives. Unset names are listed too, and BuffTreeWalk::Visit turns
    // them away.
    std::vector<const EntityDefName*> names;
    for (const BuffInstantAction& action : buff.instantActions)
        names.push_back(&GetAppliedBuffType(action));
    for (const BuffPeriodicAction& periodic : buff.periodicActions)
        names.push_back(&GetAppliedBuffType(periodic.instantAction));
    return names;
}

// One level above zero is enough: a table of 0, 0, 2 passes even while the ability is at its first
// level, where the value is still 0.
bool IsAnyAbove0(const BuffLevelFloatTable& table)
{
    return std::ranges::any_of(table.values, [](float value) { return value > 0.0f; });
}

/// Walks the buffs reached from a name, each once: an empty or unknown name and a buff already met end their branch.
class BuffTreeWalk
{
public:
    explicit BuffTreeWalk(int localPlayer) : localPlayer(localPlayer) {}

    /// The buff's definition when the walk has not met it yet; null otherwise.
    const IBuffDef* Visit(const EntityDefName& name)
    {
        if (!name.IsSet())
            return nullptr;
        Entity* prototype = EntitySystem::Get().ResolveDefName(name, localPlayer);
        const IBuff* buff = prototype ? prototype->GetIBuff() : nullptr;
        // Buffs are told apart by their resolved prototype, not by name. A name that resolves to
        // something other than a buff ends the branch here as well.
        if (!buff || visited.Contains(prototype))
            return nullptr;
        // Recorded before the caller goes on to the buffs that this one applies. If A applies B
        // and B applies A, the walk gives A, then B, then null, and the recursion ends.
        visited.PushBack(prototype);
        return &buff->GetDefinition();
    }

private:
    int localPlayer = -1;
    EntityList visited;
};

/// The first table that `examine` finds at a buff reached from the name, each buff examined before those it applies.
const BuffLevelFloatTable* FindInBuffTree(const EntityDefName& start, int localPlayer,
                                          const std::function<const BuffLevelFloatTable*(const IBuffDef&)>& examine)
{
    BuffTreeWalk walk(localPlayer);
    const BuffLevelFloatTable* found = nullptr;
    // A std::function because the lambda calls itself by this name, which a lambda held by auto
    // could not do in its own initializer.
    const std::function<void(const EntityDefName&)> search = [&](const EntityDefName& name) {
        // Once a table is found, the remaining calls return here without visiting anything, so the
        // loops of the callers further up need no exit of their own.
        const IBuffDef* buff = found ? nullptr : walk.Visit(name);
        if (!buff)
            return;
        found = examine(*buff);
        for (const EntityDefName* applied : GetAppliedBuffs(*buff))
            search(*applied);
    };
    search(start);
    return found;
}

/// The part of an entity's card that tells what an ability does: whom it may be used on, in one sentence; its costs,
/// cooldown, range, targets, duration and repetitions; then the effects of every buff that it applies, directly or
/// through other buffs, each buff once. An upgrade preview shows each value beside that of the next level.
class AbilityInfoCard
{
public:
    AbilityInfoCard(InfoCardLayout& card, Entity& ability, bool isUpgradePreview);

    void Build();

    /// The table's values at the ability's level, and at the next one on a preview.
    BuffLevelValues GetLevelValues(const BuffLevelFloatTable& table) const;

    /// -1 unless the card previews an upgrade that the ability can still take.
    int GetNextLevel() const;

private:
    void AddTargetFilterText();
    void AddAntiMatterCostLine(bool& added);
    void AddResourceCostLine();
    void AddCooldownLine(bool& added);
    void AddRangeLine(bool& added);
    void AddMaxTargetsLine(bool& added);
    void AddDurationLine(bool& duration);
    void AddExpiryTimeLine(bool& added);
    void AddPeriodicActionCountLine(bool& added);
    void AddBuffSections();

    void AddValueLine(bool& added, const BuffLevelFloatTable& table, StringView stringId);
    int GetLevel() const;

    // The card, the entity and its ability part are borrowed, so the object must not outlive them.
    InfoCardLayout& card;
    Entity& ability;
    const IAbility& part;
    bool isUpgradePreview = false;
};

} // namespace

// The ability part is dereferenced without a check: the entity must have one, which
// AddAbilityInfoCardSection tests before it constructs this.
AbilityInfoCard::AbilityInfoCard(InfoCardLayout& card, Entity& ability, bool isUpgradePreview)
    : card(card), ability(ability), part(*ability.GetIAbility()), isUpgradePreview(isUpgradePreview)
{}

int AbilityInfoCard::GetLevel() const
{
    // The level follows the card's setting for pending values, and the lines with values by level
    // take it from here, so they agree with one another.
    return part.GetLevel(card.environment.arePendingValuesShown);
}

int AbilityInfoCard::GetNextLevel() const
{
    const int level = GetLevel();
    // Levels count from 0. With maxNumLevels at 3, a preview at level 0 or 1 gives 1 or 2, while
    // level 2 is the last and gives -1.
    return isUpgradePreview && level < part.GetDefinition().maxNumLevels - 1 ? level + 1 : -1;
}

BuffLevelValues AbilityInfoCard::GetLevelValues(const BuffLevelFloatTable& table) const
{
    BuffLevelValues values;
    // The level is tested before the table is read, so a level outside the table leaves the
    // current value unset. The next level is handled apart from it, and a card can show either one
    // alone.
    if (const int level = GetLevel(); IsLevelInTable(level))
        values = {.hasCurrent = true, .current = table.GetValue(level)};
    if (const int next = GetNextLevel(); IsLevelInTable(next))
    {
        values.hasNext = true;
        values.next = table.GetValue(next);
    }
    return values;
}

void AbilityInfoCard::Build()
{
    AddTargetFilterText();
    // Collects whether any of the lines that take it was added, so that no gap is left where none
    // of them had anything to show.
    bool added = false;
    AddAntiMatterCostLine(added);
    AddResourceCostLine();
    AddCooldownLine(added);
    AddRangeLine(added);
    AddMaxTargetsLine(added);
    // A flag of its own, because `added` may already be true from the lines above and could not
    // tell whether the duration was found.
    bool hasDuration = false;
    AddDurationLine(hasDuration);
    // The expiry time is the duration of an ability whose buffs tell none.
    if (hasDuration)
        added = true;
    else
        AddExpiryTimeLine(added);
    AddPeriodicActionCountLine(added);
    if (added)
        card.AddCategoryGap();
    AddBuffSections();
}

void AbilityInfoCard::AddTargetFilterText()
{
    const TargetFilter& filter = part.GetDefinition().action.targetFilter;
    // Without a filter that was read there is neither a sentence nor the gap after it.
    if (!filter.isRead)
        return;
    const HUDColor& colors = HUDColor::Get();
    Color colour = colors.GetNormalColor(card.alpha);
    // Only a filter with exactly one ownership is coloured by it. With two, such as Player and
    // Enemy, the sentence keeps the normal colour, as it does for a single ownership that the
    // switch doesn't name.
    if (filter.ownerships.GetCount() == 1)
        switch (filter.ownerships[0])
        {
        case TargetOwnershipType::Player:
            colour = colors.GetMaxAllianceActivePlayerColor(1.0f).WithAlpha(card.alpha);
            break;
        case TargetOwnershipType::Allied:
        case TargetOwnershipType::Friendly:
            colour = colors.GetMaxAllianceFriendlyColor(1.0f).WithAlpha(card.alpha);
            break;
        case TargetOwnershipType::Enemy:
            colour = colors.GetMaxAllianceEnemyColor(1.0f).WithAlpha(card.alpha);
            break;
        default:
            break;
        }

    Sentence sentence = GetInfoCardText(targetFilterStartId);
    AppendListWords(sentence, filter.ownerships, InTable(ownershipIds));
    sentence.Append(u" ");
    // A placed module has no word, yet it counts in the places of the others.
    AppendListWords(sentence, filter.objects, InTable(objectIds));
    sentence.Append(GetInfoCardText(sentenceEndId));
    if (!filter.constraints.IsEmpty())
    {
        sentence.Append(GetInfoCardText(constraintsStartId));
        AppendListWords(sentence, filter.constraints, [](TargetConstraintType constraint) {
            // A constraint without a string id is given as none rather than as an empty id, so
            // unlike a wordless object it doesn't count in the places of the others.
            const StringView id = GetTargetConstraintStringId(constraint);
            return id.empty() ? std::nullopt : std::optional(id);
        });
        sentence.Append(GetInfoCardText(sentenceEndId));
    }
    AddInfoCardWrappedText(colour, card, sentence);
    card.AddCategoryGap();
}

void AbilityInfoCard::AddValueLine(bool& added, const BuffLevelFloatTable& table, StringView stringId)
{
    AddBuffValueLines(card, added, GetLevelValues(table), stringId, HUDColor::Get().GetHighlightColor(card.alpha),
                      BuffValueFormat::Whole);
}

void AbilityInfoCard::AddAntiMatterCostLine(bool& added)
{
    const IAbilityDefinition& definition = part.GetDefinition();
    // The test of the cost type keeps the antimatter table of an ability that is paid for in
    // another way off the card.
    if (definition.useCostType == UseCostType::AntiMatter)
        AddValueLine(added, definition.antiMatterCost, antiMatterCostId);
}

void AbilityInfoCard::AddResourceCostLine()
{
    const IAbilityDefinition& definition = part.GetDefinition();
    if (definition.useCostType != UseCostType::Resources)
        return;
    // The price is one fixed amount rather than a table by level, so it bypasses AddValueLine and
    // an upgrade preview shows no second value beside it.
    InfoCardStringInfo price;
    price.InitPrice(definition.resourceCost, false);
    AddInfoCardStringRowInColorWithValues(costId, Color(NamedColor::White), {&price, 1}, card);
}

void AbilityInfoCard::AddCooldownLine(bool& added)
{
    const IAbilityDefinition& definition = part.GetDefinition();
    // A passive ability is never used by hand, so a cooldown in its definition would mean nothing
    // to the player.
    if (definition.useCostType != UseCostType::Passive)
        AddValueLine(added, definition.cooldownTime, cooldownId);
}

void AbilityInfoCard::AddRangeLine(bool& added)
{
    bool found = false;
    BuffLevelFloatTable range;
    // The search writes its result into `found` and `range`. The table is used only when `found`
    // is set, since an empty one would otherwise pass for a range.
    FindActionTargetRange(part.GetDefinition().action, found, range, 0);
    if (found)
        AddValueLine(added, range, rangeId);
}

void AbilityInfoCard::AddMaxTargetsLine(bool& added)
{
    const BuffInstantAction& action = part.GetDefinition().action;
    // The ability's own action takes precedence, and the buffs are searched only when its table is
    // 0 or less at all levels.
    if (IsAnyAbove0(action.maxTargetCount))
    {
        AddValueLine(added, action.maxTargetCount, maxTargetsId);
        return;
    }
    const BuffLevelFloatTable* found = FindInBuffTree(
        GetAppliedBuffType(action), card.environment.players.GetActivePlayerIndex(), [](const IBuffDef& buff) {
            for (const BuffInstantAction& instant : buff.instantActions)
                if (IsAnyAbove0(instant.maxTargetCount))
                    return &instant.maxTargetCount;
            for (const BuffPeriodicAction& periodic : buff.periodicActions)
                if (IsAnyAbove0(periodic.instantAction.maxTargetCount))
                    return &periodic.instantAction.maxTargetCount;
            // The cast gives this return the same pointer type as the others. The lambda's return
            // type is deduced, and a plain nullptr would conflict with them.
            return static_cast<const BuffLevelFloatTable*>(nullptr);
        });
    if (found)
        AddValueLine(added, *found, maxTargetsId);
}

void AbilityInfoCard::AddDurationLine(bool& duration)
{
    // FindInBuffTree doesn't serve here, as it examines a buff before those it applies, while the
    // duration is looked for the other way round.
    BuffTreeWalk walk(card.environment.players.GetActivePlayerIndex());
    bool isFound = false;
    // Set by any visited buff that acts periodically or over time or modifies the entity. A finish
    // time without such a buff is not shown as a duration.
    bool isLasting = false;
    BuffLevelFloatTable table;
    // A buff nested deeper tells the duration before the buff that applies it.
    const std::function<void(const EntityDefName&)> search = [&](const EntityDefName& name) {
        const IBuffDef* buff = walk.Visit(name);
        if (!buff)
            return;
        if (!isFound)
        {
            for (const BuffInstantAction& instant : buff->instantActions)
                search(GetAppliedBuffType(instant));
            // Periodic actions are searched only if the instant ones gave no duration, and the
            // buff's own conditions only if neither did. If A ends after 10 seconds and applies B,
            // which ends after 5, B sets the table first and 5 is shown.
            if (!isFound)
                for (const BuffPeriodicAction& periodic : buff->periodicActions)
                    search(GetAppliedBuffType(periodic.instantAction));
            if (!isFound)
                for (const BuffFinishCondition& condition : buff->finishConditions)
                    if (condition.finishConditionType == FinishConditionType::TimeElapsed)
                    {
                        // There is no break, so of several elapsed-time conditions on one buff the
                        // last one counts.
                        table = condition.time;
                        isFound = true;
                    }
        }
        // Outside the test of isFound, so that a buff visited after the duration was found, and
        // the buffs on the way back up, can still mark the effect as lasting.
        if (!buff->periodicActions.IsEmpty() || !buff->overTimeActions.IsEmpty() || !buff->entityModifiers.IsEmpty() ||
            !buff->entityBoolModifiers.IsEmpty())
            isLasting = true;
    };
    search(GetAppliedBuffType(part.GetDefinition().action));
    // When either half is missing, `duration` stays false and Build turns to the expiry time
    // instead.
    if (isFound && isLasting)
        AddValueLine(duration, table, durationId);
}

void AbilityInfoCard::AddExpiryTimeLine(bool& added)
{
    const BuffInstantAction& action = part.GetDefinition().action;
    // The value at level 0 alone decides whether the action has an expiry time, while the line
    // itself shows the ability's level.
    if (action.expiryTime.GetValue(0) > 0.0f)
    {
        AddValueLine(added, action.expiryTime, durationId);
        return;
    }
    BuffTreeWalk walk(card.environment.players.GetActivePlayerIndex());
    const BuffLevelFloatTable* found = nullptr;
    // Declared ahead of its body because `test` and `search` call each other. It must be assigned
    // before the first call, as an empty std::function throws when called.
    std::function<void(const EntityDefName&)> search;
    const auto test = [&](const BuffInstantAction& instant) {
        // The action's own expiry time comes before those in the buff that it applies, so the
        // search goes deeper only where the action has none.
        if (!found && instant.expiryTime.GetValue(0) > 0.0f)
            found = &instant.expiryTime;
        if (!found)
            search(GetAppliedBuffType(instant));
    };
    search = [&](const EntityDefName& name) {
        const IBuffDef* buff = found ? nullptr : walk.Visit(name);
        if (!buff)
            return;
        for (const BuffInstantAction& instant : buff->instantActions)
            test(instant);
        for (const BuffPeriodicAction& periodic : buff->periodicActions)
            test(periodic.instantAction);
    };
    search(GetAppliedBuffType(action));
    if (found)
        AddValueLine(added, *found, durationId);
}

void AbilityInfoCard::AddPeriodicActionCountLine(bool& added)
{
    const BuffLevelFloatTable* found =
        FindInBuffTree(GetAppliedBuffType(part.GetDefinition().action), card.environment.players.GetActivePlayerIndex(),
                       [](const IBuffDef& buff) {
                           // Only a finite count can be shown as a number, so periodic actions of
                           // other kinds are passed over and the search goes on.
                           for (const BuffPeriodicAction& periodic : buff.periodicActions)
                               if (periodic.actionCountType == ActionCountType::Finite)
                                   return &periodic.actionCount;
                           return static_cast<const BuffLevelFloatTable*>(nullptr);
                       });
    if (found)
        AddValueLine(added, *found, periodicCountId);
}

void AbilityInfoCard::AddBuffSections()
{
    // One walk serves the whole tree. If A applies B and C, and B applies C too, the sections come
    // as A, B, C, and the second C is skipped.
    BuffTreeWalk walk(card.environment.players.GetActivePlayerIndex());
    const int level = GetLevel();
    const int next = GetNextLevel();
    const std::function<void(const EntityDefName&)> walkTree = [&](const EntityDefName& name) {
        const IBuffDef* buff = walk.Visit(name);
        if (!buff)
            return;
        AddBuffEffectLines(
            {.card = card, .alpha = card.alpha, .buffDefinition = buff, .level = level, .nextLevel = next});
        for (const EntityDefName* applied : GetAppliedBuffs(*buff))
            walkTree(*applied);
    };
    walkTree(GetAppliedBuffType(part.GetDefinition().action));
}

void AddAbilityInfoCardSection(EntityInfoCardContext& context)
{
    if (!context.entity.GetIAbility())
        return;
    AbilityInfoCard(context.card, context.entity, context.isUpgradePreview).Build();
}

} // namespace Velk
