#pragma once

// A galaxy in which a small entity owns abilities and antimatter and carries buffs, with ability files written for
// the tests beside the game's data.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "tests/support/GalaxyTest.h"

#include <string>

namespace Velk
{

/// Owns the abilities that `slots` names when it is made, and a pool of 100 antimatter that restores 4 a second.
class TestCaster final : public Entity,
                         public IAbilityContainer,
                         public IAntiMatterPool,
                         public IArchive,
                         public IBuffContainer,
                         public ICheckSum,
                         public IPlayerOwned,
                         public ISpatial
{
public:
    using Definition = PlanetConnectionDef;
    using Answers =
        EntityAnswers<IAbilityContainer, IAntiMatterPool, IArchive, IBuffContainer, ICheckSum, IPlayerOwned, ISpatial>;

    /// What the next caster's definition names, slot by slot.
    static inline IAbilityContainerDefinition slots;

    explicit TestCaster(const PlanetConnectionDef& definition);

    float GetBaseMaxAntiMatter() const override { return maxAntiMatter; }
    float GetBaseAntiMatterRestoreRate() const override { return 4.0f; }
    bool CanRestoreAntiMatter() override { return canRestore; }

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return 10.0f; }

    /// The ability of the slot; fails the test for an empty one.
    IAbility& AbilityAt(int slot);

    GalaxyBasis basis;
    float maxAntiMatter = 100.0f;
    bool canRestore = true;

private:
    IAbilityContainerDefinition ownSlots;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// The text of an ability file: the action's lines, then the ability's from "levelSourceType" on.
std::string AbilityFile(const std::string& action, const std::string& terms);

/// A table of one value at each level.
std::string Levels(const std::string& label, float level0, float level1, float level2);

class AbilityFixture : public GalaxyTest
{
protected:
    AbilityFixture();

    /// A caster whose slots hold the abilities named, in order.
    TestCaster& CreateCaster(std::initializer_list<const char16_t*> abilities);
};

} // namespace Velk
