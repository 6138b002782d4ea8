#pragma once

// Small owned entities for the tests of the players, registered in place of the game's classes of their types: each
// can belong to a player, sit in a parent and hold children, which leave the galaxy with it.

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{

template<class Def>
class TestOwned final : public Entity,
                        public IArchive,
                        public ICheckSum,
                        public IChild,
                        public IParent,
                        public IPlayerOwned,
                        public IRelease
{
public:
    using Definition = Def;
    using Answers = EntityAnswers<IArchive, IChild, ICheckSum, IParent, IPlayerOwned, IRelease>;

    explicit TestOwned(const Def& definition)
        : Entity(definition), IChild(AsEntity()), IParent(AsEntity()), IPlayerOwned(AsEntity())
    {}

    void DescribeState(Fields& fields) override
    {
        IPlayerOwned::DescribeState(fields);
        IChild::DescribeState(fields);
        IParent::DescribeState(fields);
    }
    std::uint32_t GetCheckSum() override { return SumState(); }

    /// What it holds leaves with it, as a planet's modules do.
    void Release() override
    {
        for (Entity* child : GetChildren())
            GetGalaxy()->RemoveEntity(*child);
    }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Capital ships, frigates, fleets, planets and planet modules of every type become test entities. Call it before
/// the definitions are loaded.
void AddPlayerTestEntityClasses();

} // namespace Velk
