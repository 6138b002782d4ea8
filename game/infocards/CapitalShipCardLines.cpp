/*
 * Adds the info card rows for capital ships and for abilities, and supplies the separator text for
 * item lists. Live ships show their type and culture rate to everyone, but experience and ability
 * points only to their owner; prototypes list the abilities they can have instead. The live
 * ability rows tell about autocast and why an ability cannot be used now. The functions work on
 * one shared card context, and the environment's setting for pending values decides whether
 * ability levels, points and states include them. Two functions return a bool, so that the caller
 * learns whether the row's subject applied.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/CanUseAbilityStatus.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"

#include <vector>

namespace Velk
{
namespace
{

constexpr StringView capitalShipClassId = u"IDS_CAPITALSHIPCLASS";
constexpr StringView capitalShipTypeId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPTYPE";
constexpr StringView capitalShipTypeAskingId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPTYPEASKING";
constexpr StringView experienceId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPEXPERIENCE";
// AddCapitalShipAbilityPointLines uses the looked-up texts as format strings with a single int
// argument, so a placeholder in either has to fit one int.
constexpr StringView unspentOnePointId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPUNSPENTABILITYONEPOINT";
constexpr StringView unspentManyPointsId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPUNSPENTABILITYMANYPOINTS";
constexpr StringView abilityPointHeaderId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYPOINTDETAILSHEADER";
constexpr StringView abilityLevelId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYLEVEL";
constexpr StringView abilityDescriptionId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYDESCRIPTION";
constexpr StringView cultureProtectRateId = u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPCULTUREPROTECTRATE";
constexpr StringView autoCastStatusId = u"IDS_INFOCARD_STRINGINFO_ABILITYAUTOCASTSTATUS";
constexpr StringView autoCastEnabledId = u"IDS_INFOCARD_AUTOCAST_ENABLED";
constexpr StringView autoCastDisabledId = u"IDS_INFOCARD_AUTOCAST_DISABLED";
constexpr StringView canUseStatusId = u"IDS_INFOCARD_STRINGINFO_CANUSEABILITYSTATUS";
constexpr StringView middleSeparatorId = u"IDS_ITEMSEPERATOR_MIDDLE";
constexpr StringView lastSeparatorId = u"IDS_ITEMSEPERATOR_LAST";

/// The last of the ten experience levels, past which there is nothing to earn.
constexpr int topExperienceLevel = 9;

constexpr int classTextCapacity = 256;

// Callers dereference the capital ship part straight after a true result, so the test for that
// part must remain in this condition.
bool IsLiveOwnedCapitalShip(const EntityInfoCardContext& context)
{
    return !context.isPrototype && context.isOwnedByLocalPlayer && context.entity.GetICapitalShip();
}

bool ArePendingShown(const EntityInfoCardContext& context)
{
    return context.GetEnvironment().arePendingValuesShown;
}

/// No other capital ship of its owner stands at its level or above.
bool IsHighestLevelOwnedCapitalShip(const EntityInfoCardContext& context, const ICapitalShip& ship)
{
    // A ship without an owner, or whose owner cannot be found, counts as not the highest, which
    // gives it the plain type text.
    const IPlayerOwned* owned = context.entity.GetIPlayerOwned();
    Entity* owner = owned ? context.GetPlayers().FindPlayer(owned->GetPlayerIndex()) : nullptr;
    if (!owner)
        return false;
    const EntityList& ships = owner->GetIPlayer()->GetOwnedCapitalShips();
    // The owner's list is copied into a vector of pointers for the comparison; the entities
    // themselves are not copied.
    const std::vector<Entity*> list(ships.begin(), ships.end());
    return ship.IsHighestLevelInList(list);
}

/// The first word of the ship's name, the class word, then the other words, each after one blank.
FixedString<classTextCapacity> MakeClassText(StringView name)
{
    // With the class word W, the name "A B C" becomes "A W B C", and the single word "A" becomes
    // "A W". Runs of blanks shrink to one, and blanks at either end vanish.
    FixedString<classTextCapacity> text;
    const StringView classWord = GetInfoCardText(capitalShipClassId);
    bool isFirst = true;
    std::size_t at = 0;
    while (at < name.size())
    {
        while (at < name.size() && name[at] == u' ')
            ++at;
        // The last word has no blank after it, so find gives its not-found value, the largest
        // possible, and the minimum turns that into the end of the name.
        const std::size_t end = std::min(name.find(u' ', at), name.size());
        // Reached when only blanks were left after the last word; without the break an empty word
        // and a stray blank would be appended.
        if (end == at)
            break;
        if (!isFirst)
            text.Append(u" ");
        text.Append(name.substr(at, end - at));
        if (isFirst)
        {
            text.Append(u" ");
            text.Append(classWord);
        }
        isFirst = false;
        at = end;
    }
    // No word was found, so the name is empty or all blanks. It is kept as it is and the class
    // word follows after a blank.
    if (isFirst)
    {
        text = name;
        text.Append(u" ");
        text.Append(classWord);
    }
    return text;
}

} // namespace

void AddCapitalShipTypeLine(EntityInfoCardContext& context)
{
    const ICapitalShip* ship = context.entity.GetICapitalShip();
    if (context.isPrototype || !ship)
        return;
    const FixedString<classTextCapacity> classText =
        MakeClassText(GetInfoCardText(ship->GetCapitalShipDefinition().nameStringId));
    // The asking text is chosen when the ship outranks the owner's other capital ships, and the
    // plain text otherwise. The class text fills the same single item in both.
    const StringView id = IsHighestLevelOwnedCapitalShip(context, *ship) ? capitalShipTypeAskingId : capitalShipTypeId;
    context.AddRow(id, {MakeInfoCardTextItem(classText, context.GetNormalColor())});
}

// Returns whether the ship is a live one of the local player, not whether a row was added: a ship
// at the top level gives true with no row.
bool AddCapitalShipExperienceLine(EntityInfoCardContext& context)
{
    if (!IsLiveOwnedCapitalShip(context))
        return false;
    const ICapitalShip& ship = *context.entity.GetICapitalShip();
    const int level = ship.GetExperienceLevel();
    // Levels count from 0, and this test also keeps the table index below in range. Level 8 still
    // reads entry 8 for the step to 9, while level 9 has no next step.
    if (level >= topExperienceLevel || level < 0)
        return true;
    const float needed =
        GameplayConstantsSystem::Get().capitalShipData.experienceLevelData[level].experienceNeededForNextLevel;
    // Both numbers are floored, so 99.9 points against 100 needed reads 99 and the goal never
    // looks reached too early.
    context.AddRow(experienceId,
                   {MakeInfoCardNumberItem("%d", FloorToInt(ship.GetExperiencePoints()), context.GetHighlightColor()),
                    MakeInfoCardNumberItem("%d", FloorToInt(needed), context.GetNormalColor())});
    return true;
}

void AddCapitalShipAbilityPointLines(EntityInfoCardContext& context)
{
    if (!IsLiveOwnedCapitalShip(context))
        return;
    const ICapitalShip& ship = *context.entity.GetICapitalShip();
    // Stays a default item when there are no points to spend, and the header row is added
    // regardless, since it also heads the ability levels below.
    InfoCardStringInfo points;
    if (const int unspent = ship.GetUnspentAbilityPoints(ArePendingShown(context)); unspent > 0)
    {
        FixedString<256> text;
        text.Format(GetInfoCardText(unspent == 1 ? unspentOnePointId : unspentManyPointsId), unspent);
        points = MakeInfoCardTextItem(text, context.GetPositiveColor());
    }
    context.AddRow(abilityPointHeaderId, {points});

    if (const IAbilityContainer* container = context.entity.GetIAbilityContainer())
        for (int slot = 0; slot < IAbilityContainer::slotCount; ++slot)
        {
            const IAbility* ability = container->FindAbilityPart(slot);
            // Levels are zero-based, and a negative one means that the ability is not learned. An
            // empty slot is given -1 so that the same test skips it; level 0 is shown as 1.
            const int level = ability ? ability->GetLevel(ArePendingShown(context)) : -1;
            if (level < 0)
                continue;
            context.AddRowInColor(
                abilityLevelId, context.GetSubValueColor(),
                {MakeInfoCardStringIdItem(ability->GetDefinition().nameStringID, context.GetSubValueColor()),
                 MakeInfoCardNumberItem("%d", level + 1, context.GetHighlightColor())});
        }
    context.AddCategoryGap();
}

// Lists the abilities from the container's definition by name, since a prototype's card tells what
// the ship can learn rather than what it has.
void AddCapitalShipAbilityDescriptionLines(EntityInfoCardContext& context)
{
    const IAbilityContainer* container = context.entity.GetIAbilityContainer();
    if (!context.isPrototype || !context.entity.GetICapitalShip() || !container)
        return;
    for (const EntityDefName& name : container->GetAbilityContainerDefinition().abilities)
    {
        // Unset names are never looked up. They end as null and are skipped, as is a name that
        // resolves to something without an ability part.
        Entity* prototype = !name.IsSet() ? nullptr : EntitySystem::Get().ResolveDefName(name, -1);
        const IAbility* ability = prototype ? prototype->GetIAbility() : nullptr;
        if (!ability)
            continue;
        context.AddRowInColor(
            abilityDescriptionId, context.GetSubValueColor(),
            {MakeInfoCardStringIdItem(ability->GetDefinition().nameStringID, context.GetPositiveColor())});
    }
    context.AddCategoryGap();
}

// Returns true exactly when the row was added. Ownership is not tested, so other players' ships
// show their rate too.
bool AddCapitalShipCultureProtectRateLine(EntityInfoCardContext& context)
{
    const ICapitalShip* ship = context.entity.GetICapitalShip();
    if (context.isPrototype || !ship)
        return false;
    context.AddRow(cultureProtectRateId,
                   {MakeInfoCardNumberItem("%.2f", ship->GetCultureProtectRate(context.GetPlayers()),
                                           context.GetHighlightColor())});
    return true;
}

void AddAbilityAutoCastLine(EntityInfoCardContext& context)
{
    const IAbility* ability = context.entity.GetIAbility();
    // Upgrade previews are left out because the row tells the present state of a live ability, not
    // of a level still to be bought.
    if (context.isPrototype || context.isUpgradePreview || !ability || !ability->GetDefinition().isAutoCastAvailable)
        return;
    const bool isOn = ability->IsAutoCastEnabled(ArePendingShown(context));
    InfoCardStringInfo icon;
    icon.InitIcon(context.GetEnvironment(),
                  HUDBrushes(context.GetPlayers()).GetHUDBrush(HUDBrushId::InfoCardIconAutoCast));
    context.AddRow(autoCastStatusId,
                   {icon, isOn ? MakeInfoCardStringIdItem(autoCastEnabledId, context.GetPositiveColor())
                               : MakeInfoCardStringIdItem(autoCastDisabledId, context.GetNegativeColor())});
    context.AddCategoryGap();
}

void AddCanUseAbilityLine(EntityInfoCardContext& context)
{
    const IAbility* ability = context.entity.GetIAbility();
    if (context.isPrototype || context.isUpgradePreview || !ability)
        return;
    const CanUseAbilityStatus status = ability->GetCanUseStatus(false, nullptr, ArePendingShown(context));
    // Only a reason against use is worth a row. A usable ability needs none, and a passive one is
    // never used by hand, so both stay silent.
    if (status == CanUseAbilityStatus::CanUse || status == CanUseAbilityStatus::IsPassive)
        return;
    context.AddRow(canUseStatusId,
                   {MakeInfoCardStringIdItem(GetCanUseAbilityStatusStringId(status), context.GetNegativeColor())});
    context.AddCategoryGap();
}

// Gives the text to put before the item at index. With a count of 3, index 0 gets nothing, index 1
// the middle separator and index 2 the last one; with a count of 2, index 1 already gets the last
// one.
FixedString<256> GetItemSeparator(int index, int count)
{
    FixedString<256> separator;
    if (index > 0)
        separator = GetInfoCardText(index == count - 1 ? lastSeparatorId : middleSeparatorId);
    return separator;
}

} // namespace Velk
