#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/player/IPlayer.h"

namespace Velk
{

/// A player of a running game, made from its race. Players are few, so each is a plain allocation.
class Player final : public Entity, public IArchive, public ICheckSum, public IPlayer
{
public:
    using Definition = PlayerDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IPlayer>;

    explicit Player(const PlayerDef& definition) : Entity(definition), IPlayer(AsEntity(), definition.race) {}

    void DescribeState(Fields& fields) override { IPlayer::DescribeState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
