#include "game/infocards/InfoCardSubject.h"

namespace Velk
{

InfoCardSubject InitContextCallbackInfoCardSubject(DetailedInfoCardContextCallback& callback)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::ContextCallback;
    subject.callback = &callback;
    return subject;
}

InfoCardSubject InitEntityInfoCardSubject(Entity* entity)
{
    return InitEntityInfoCardSubjectWithOptions(entity, nullptr, false, -1, -1);
}

InfoCardSubject InitEntityInfoCardSubjectWithOptions(Entity* entity, Entity* option, bool flag, int valueA, int valueB)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::EntityInfo;
    subject.entity = entity;
    subject.entityOption = option;
    subject.entityFlag = flag;
    subject.valueA = valueA;
    subject.valueB = valueB;
    return subject;
}

InfoCardSubject InitUserInputActionInfoCardSubject(int valueA, int valueB)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::UserInputAction;
    subject.valueA = valueA;
    subject.valueB = valueB;
    return subject;
}

InfoCardSubject InitStatisticInfoCardSubject(int sample, int statistic, int first, int second)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::Statistic;
    subject.statistic = {sample, statistic, first, second};
    return subject;
}

InfoCardSubject InitEntityListInfoCardSubject(const EntityList& entities)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::EntityList;
    subject.entities = entities;
    return subject;
}

InfoCardSubject InitBountyInfoCardSubject(int type, int first, int second)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::Bounty;
    subject.bounty = {type, first, second};
    return subject;
}

InfoCardSubject InitGameEventCategoryInfoCardSubject(int category)
{
    InfoCardSubject subject;
    subject.kind = InfoCardSubjectKind::GameEventCategory;
    subject.gameEventCategory = category;
    return subject;
}

void CopyInfoCardSubject(InfoCardSubject& destination, const InfoCardSubject& source)
{
    destination = source;
}

UserInputActionInfoCardHeader InitUserInputActionInfoCardHeader(int actionId, const Brush* icon,
                                                                StringView nameStringId, StringView descriptionStringId)
{
    return {.actionId = actionId,
            .icon = icon,
            .nameStringId = nameStringId,
            .descriptionStringId = descriptionStringId,
            .mappingLabelStringId = {}};
}

} // namespace Velk
