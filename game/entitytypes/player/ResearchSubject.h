#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IHUD.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/player/research/IResearchSubject.h"

namespace Velk
{

/// One research subject of one player. Players have few, so each is a plain allocation.
class ResearchSubject final : public Entity,
                              public IArchive,
                              public ICheckSum,
                              public IHUD,
                              public IPlayerOwned,
                              public IResearchSubject
{
public:
    using Definition = ResearchSubjectDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IHUD, IPlayerOwned, IResearchSubject>;

    explicit ResearchSubject(const ResearchSubjectDef& definition)
        : Entity(definition), IHUD(definition.hud), IPlayerOwned(AsEntity()),
          IResearchSubject(AsEntity(), definition.researchSubject)
    {}

    /// The owner, then the levels and progress.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    /// An artifact that the player never owned shows no icon.
    const Brush* GetHUDIcon() const override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
