/*
 * Writes the info card lines for squads, from two sides: for an entity that owns squads, its free
 * command points and the hull of each squad; for a squad itself, its owner, the state of fighter
 * construction and the hull of each fighter. The entry points read the entity's squad parts from
 * the shared card context and add nothing for prototypes or when the part they need is missing.
 * Hull is shown as a percentage whose colour is derived from the same fraction.
 */
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

constexpr StringView commandPointsId = u"IDS_INFOCARD_SQUADOWNER_COMMANDPOINTS";
constexpr StringView unspentOnePointId = u"IDS_INFOCARD_SQUADOWNER_COMMANDPOINTSUNSPENDONEPOINT";
constexpr StringView unspentManyPointsId = u"IDS_INFOCARD_SQUADOWNER_COMMANDPOINTSUNSPENDMANYPOINTS";
constexpr StringView squadDetailsId = u"IDS_INFOCARD_SQUADOWNER_SQUADDETAILS";
constexpr StringView squadOwnerId = u"IDS_INFOCARD_SQUAD_OWNER";
constexpr StringView slowedByCombatId = u"IDS_INFOCARD_SQUAD_FIGHTERCONSTRUCTIONSLOWEDDUETOCOMBAT";
constexpr StringView slowedAmountId = u"IDS_INFOCARD_SQUAD_FIGHTERCONSTRUCTIONSLOWEDAMOUNT";
constexpr StringView constructionId = u"IDS_INFOCARD_SQUAD_FIGHTERCONSTRUCTIONPERC";
constexpr StringView noOwnerId = u"IDS_INFOCARD_SQUAD_NOOWNER";
constexpr StringView fighterDetailsId = u"IDS_INFOCARD_SQUAD_FIGHTERDETAILS";

/// A name followed by its number in a list.
InfoCardStringInfo MakeNumberedItem(StringView name, int number, const Color& colour)
{
    // The number is appended after a space, so a name with the number 0 ends in " 0".
    FixedString<256> text;
    text.Format("%s %d", name, number);
    return MakeInfoCardTextItem(text, colour);
}

Color GetHullBlend(const EntityInfoCardContext& context, float fraction)
{
    return HUDColor::Get().GetHullColor(fraction, context.alpha);
}

} // namespace

void AddSquadOwnerLines(EntityInfoCardContext& context)
{
    // Command points are shown only for the local player's own entities. Prototypes are left out
    // too.
    const ISquadOwner* owner = context.entity.GetISquadOwner();
    if (context.isPrototype || !context.isOwnedByLocalPlayer || !owner || !owner->CanHaveSquads())
        return;
    InfoCardStringInfo points;
    // Squads still pending count as existing when the environment shows pending values. With room
    // for 6 squads and 4 counted, 2 are free and the text for many is used; with 5 counted, the
    // text for one.
    const int free = owner->GetMaxSquadCount() - owner->GetSquadCount(context.GetEnvironment().arePendingValuesShown);
    if (free > 0)
    {
        FixedString<256> text;
        text.Format(GetInfoCardText(free == 1 ? unspentOnePointId : unspentManyPointsId), free);
        points = MakeInfoCardTextItem(text, context.GetPositiveColor());
    }
    // The row is added even when nothing is free; its value is then the empty item created above.
    context.AddRow(commandPointsId, {points});
    for (int type = 0; type < ISquadOwner::squadTypeCount; ++type)
        AddSquadDetailLines(context, type);
}

void AddSquadDetailLines(EntityInfoCardContext& context, int squadType)
{
    const ISquadOwner* owner = context.entity.GetISquadOwner();
    // The range is tested here as well, because this function can be called with a type that does
    // not come from the loop in AddSquadOwnerLines.
    if (!owner || squadType < 0 || squadType >= ISquadOwner::squadTypeCount)
        return;
    // Squads count from 0, unlike the fighters within them.
    int number = 0;
    for (Entity* squadEntity : owner->GetSquadTypeInfo(squadType).squads)
    {
        // Relies on every entity in the type's list having the squad part.
        const ISquad& squad = *squadEntity->GetISquad();
        const float maxHull = squad.GetFullMaxHullPoints();
        // A squad with no maximum hull shows 0 and avoids a division by zero. Otherwise 300 of 400
        // points give 0.75, which sets both the percentage and its colour.
        const float fraction = maxHull > 0.0f ? float(double(squad.GetTotalHullPoints()) / maxHull) : 0.0f;
        context.AddRow(squadDetailsId, {MakeNumberedItem(GetInfoCardText(squad.GetSquadDefinition().nameStringId),
                                                         number, context.GetSubValueColor()),
                                        MakeInfoCardPercentItem(fraction, GetHullBlend(context, fraction))});
        ++number;
    }
}

void AddSquadConstructionLines(EntityInfoCardContext& context)
{
    const ISquad* squad = context.entity.GetISquad();
    if (context.isPrototype || !squad)
        return;
    Entity* owner = squad->GetSquadOwner();
    // Without an owner the remaining lines have nothing to refer to, so a single notice and a gap
    // replace them.
    if (!owner)
    {
        AddInfoCardTextLine(context.GetNegativeColor(), context.card, GetInfoCardText(noOwnerId));
        context.AddCategoryGap();
        return;
    }

    context.AddRow(squadOwnerId, {MakeInfoCardTextItem(GetEntityDisplayName(owner),
                                                       HUDColor::Get().GetEntityDisplayColor(context.GetPlayers(),
                                                                                             owner, context.alpha))});
    const float penalty = GameplayConstantsSystem::Get().damageData.inCombatFighterBuildRatePenalty;
    // All three conditions must hold: the owner can be damaged, was damaged recently, and the
    // constant actually changes the build rate. At exactly 1 the rate is unchanged and both lines
    // are left out.
    if (const IDamage* damage = owner->GetIDamage(); damage && damage->WasRecentlyDamaged() && penalty != 1.0f)
    {
        context.AddCategoryGap();
        AddInfoCardTextLine(context.GetNegativeColor(), context.card, GetInfoCardText(slowedByCombatId));
        context.AddRow(slowedAmountId, {MakeInfoCardPercentItem(penalty, context.GetHighlightColor())});
    }
    // Progress matters only while the squad is short of fighters: with 5 of 7 the row appears,
    // with 7 of 7 it does not.
    if (squad->GetFighters().GetCount() < squad->GetMaxNumFighters())
    {
        Entity* fighter =
            EntitySystem::Get().ResolveDefName(squad->GetSquadDefinition().fighterType, context.GetLocalPlayerIndex());
        context.AddCategoryGap();
        context.AddRow(
            constructionId,
            {MakeInfoCardTextItem(fighter ? GetEntityDisplayName(fighter) : StringView(), context.GetNormalColor()),
             MakeInfoCardPercentItem(squad->GetConstructionProgress(), context.GetHighlightColor())});
    }
    context.AddCategoryGap();
}

void AddFighterDetailLines(EntityInfoCardContext& context)
{
    const ISquad* squad = context.entity.GetISquad();
    if (context.isPrototype || !squad)
        return;
    int number = 1;
    for (Entity* fighter : squad->GetFighters())
    {
        const IDamage* damage = fighter->GetIDamage();
        // A fighter without the damage part is listed with 0 percent, so the numbering has no
        // holes.
        const float fraction = damage ? damage->GetHullPercent() : 0.0f;
        context.AddRow(fighterDetailsId,
                       {MakeNumberedItem(GetEntityDisplayName(fighter), number, context.GetNormalColor()),
                        MakeInfoCardPercentItem(fraction, GetHullBlend(context, fraction))});
        ++number;
    }
    // Added after the loop whether or not the squad has any fighters.
    context.AddCategoryGap();
}

} // namespace Velk
