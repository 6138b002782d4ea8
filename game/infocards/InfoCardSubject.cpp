/*
 * Wraps each kind of card content in its alternative of the subject's variant; the converting
 * constructor makes the InfoCardSubject on return. Arguments are neither checked nor looked up, so
 * a null entity or an Invalid action passes through unchanged.
 */
#include "game/infocards/InfoCardSubject.h"

namespace Velk
{

InfoCardSubject InitContextCallbackInfoCardSubject(DetailedInfoCardContextCallback& callback)
{
    return ContextCallbackInfoCardSubject{&callback};
}

InfoCardSubject InitEntityInfoCardSubject(Entity* entity)
{
    // Only the entity is given: the option stays null, the flag false and both actions Invalid.
    return EntityInfoCardSubject{.entity = entity};
}

InfoCardSubject InitEntityInfoCardSubjectWithOptions(Entity* entity, Entity* option, bool flag, UserInputID valueA,
                                                     UserInputID valueB)
{
    // Filled by position, so the arguments must keep the order of the fields; swapping the two
    // entities or the two actions would still compile.
    return EntityInfoCardSubject{entity, option, flag, valueA, valueB};
}

InfoCardSubject InitUserInputActionInfoCardSubject(UserInputID valueA, UserInputID valueB)
{
    return UserInputActionInfoCardSubject{valueA, valueB};
}

InfoCardSubject InitStatisticInfoCardSubject(int sample, GameStat statistic)
{
    return StatisticInfoCardSubject{sample, statistic};
}

InfoCardSubject InitEntityListInfoCardSubject(const EntityList& entities)
{
    return EntityListInfoCardSubject{entities};
}

InfoCardSubject InitBountyInfoCardSubject(int cardType, int targetPlayerIndex, int extraValue)
{
    return BountyInfoCardSubject{cardType, targetPlayerIndex, extraValue};
}

InfoCardSubject InitGameEventCategoryInfoCardSubject(GameEventCategory category)
{
    return GameEventCategoryInfoCardSubject{category};
}

UserInputActionInfoCardHeader InitUserInputActionInfoCardHeader(int actionId, const Brush* icon,
                                                                StringView nameStringId, StringView descriptionStringId)
{
    // The label is left empty, for the caller to set on the returned header if needed.
    return {.actionId = actionId,
            .icon = icon,
            .nameStringId = nameStringId,
            .descriptionStringId = descriptionStringId,
            .mappingLabelStringId = {}};
}

} // namespace Velk
