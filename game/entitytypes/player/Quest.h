#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IRelease.h"
#include "game/entitytypes/player/QuestDef.h"
#include "game/player/quests/IQuest.h"

namespace Velk
{

/// One offer of a quest, which its giver removes once it has ended.
class Quest final : public Entity, public IArchive, public ICheckSum, public IQuest, public IRelease
{
public:
    using Definition = QuestDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IQuest, IRelease>;

    explicit Quest(const QuestDef& definition) : Entity(definition), IQuest(AsEntity(), definition.quest) {}

    void DescribeState(Fields& fields) override { IQuest::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    /// A quest holds nothing that leaves with it.
    void Release() override {}

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
