// The entity core under the load of a large game: 20,000 live entities of six types, made, summed, saved, loaded,
// ticked and cleared. The full checksum should take under 1 ms, a binary save and a binary load under 100 ms each, and
// a steady tick should allocate nothing while the pools have room.

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/ISpatial.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/session/GameSystems.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEntities.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// Something that flies and fights: a fighter or a frigate.
class BenchmarkShip final : public Entity, public IArchive, public ICheckSum, public ISpatial
{
public:
    using Definition = EntityDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, ISpatial>;

    explicit BenchmarkShip(const EntityDef& definition) : Entity(definition) {}

    void DescribeState(Fields& fields) override
    {
        fields("Basis", basis);
        fields("hullPoints", hullPoints);
        fields("shieldPoints", shieldPoints);
        fields("antiMatter", antiMatter);
        fields("experience", experience);
        fields("isDocked", isDocked);
        fields.Unsummed("radius", radius);
        DescribeEntityRef(fields, "target", target, EntityKinds::any);
    }

    std::uint32_t GetCheckSum() override { return SumState(); }
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }

    GalaxyBasis basis;
    float hullPoints = 400.0f;
    float shieldPoints = 250.0f;
    float antiMatter = 100.0f;
    int experience = 0;
    bool isDocked = false;
    float radius = 50.0f;
    Entity* target = nullptr;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Something that a ship carries: a weapon or a buff.
class BenchmarkPart final : public Entity, public IArchive, public ICheckSum
{
public:
    using Definition = EntityDef;
    using Answers = EntityAnswers<IArchive, ICheckSum>;

    explicit BenchmarkPart(const EntityDef& definition) : Entity(definition) {}

    void DescribeState(Fields& fields) override
    {
        fields("cooldown", cooldown);
        fields("level", level);
        fields("isActive", isActive);
        DescribeEntityRef(fields, "owner", owner, EntityKinds::any);
    }

    std::uint32_t GetCheckSum() override { return SumState(); }

    float cooldown = 1.5f;
    int level = 1;
    bool isActive = true;
    Entity* owner = nullptr;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

struct Share
{
    EntityType type;
    int count;
};

/// 20,000 in all, each type within its pool.
constexpr Share shares[] = {
    {EntityType::Fighter, 6000}, {EntityType::Frigate, 2000}, {EntityType::Weapon, 6000},
    {EntityType::Buff, 4000},    {EntityType::Debris, 1500},  {EntityType::PlanetConnection, 500},
};

/// The types that the galaxy does not remove itself when it is cleared.
constexpr EntityType ownedTypes[] = {EntityType::Weapon, EntityType::Buff};

/// The game's data and the test classes, with the benchmark's classes for the other types, and an empty galaxy.
class CoreGame
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    CoreGame()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        AddTestEntityClasses();
        EntityPool& pool = EntityPool::Get();
        pool.Register(EntityType::Fighter, EntityClass::Of<BenchmarkShip>(EntityPoolGroup::Fighter));
        pool.Register(EntityType::Frigate, EntityClass::Of<BenchmarkShip>(EntityPoolGroup::Frigate));
        pool.Register(EntityType::Weapon, EntityClass::Of<BenchmarkPart>(EntityPoolGroup::Weapon));
        pool.Register(EntityType::Buff, EntityClass::Of<BenchmarkPart>(EntityPoolGroup::Buff));
        pool.SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        galaxy.StartRunning();
    }

    ~CoreGame() { Empty(); }

    /// Every share, made and flushed.
    void Create()
    {
        for (const auto [type, count] : shares)
        {
            const EntityDef* definition = FindDefinition(type);
            for (int i = 0; i < count; ++i)
                galaxy.CreateEntity(*definition);
        }
        galaxy.FlushAddedEntities();
    }

    /// Every share, with the ships turned and scattered and each aiming at a fighter, and each part owned by one.
    void Fill()
    {
        Create();
        RandomStream& random = RandomStreams::Get().simulation;
        random.SetSeed(1);

        // A list is no array: each pick from one would walk it.
        std::vector<Entity*> fighters;
        for (Entity* entity : galaxy.GetEntities(EntityType::Fighter))
            fighters.push_back(entity);
        const auto pickFighter = [&] { return fighters[GetRandomIndex(int(fighters.size()), random)]; };

        for (EntityType type : {EntityType::Fighter, EntityType::Frigate})
            for (Entity* entity : galaxy.GetEntities(type))
            {
                auto& ship = static_cast<BenchmarkShip&>(*entity);
                const Vector3 offset = random.GetUnitVector() * random.GetFloatInRange(0.0f, 900000.0f);
                ship.basis.SetFromPositionAndDirection(GalaxyPosition().Add(offset), random.GetUnitVector(),
                                                       Vector3::UnitY());
                ship.target = pickFighter();
            }
        for (EntityType type : ownedTypes)
            for (Entity* entity : galaxy.GetEntities(type))
                static_cast<BenchmarkPart&>(*entity).owner = pickFighter();
    }

    /// What the galaxy's Clear leaves, and then the rest.
    void Empty()
    {
        for (EntityType type : ownedTypes)
            galaxy.RemoveAllEntitiesOfType(type);
        galaxy.Clear();
        galaxy.StartRunning();
    }

    int CountEntities() const
    {
        int count = 0;
        for (const auto& share : shares)
            count += galaxy.GetEntities(share.type).GetCount();
        return count;
    }

    Galaxy galaxy;

    ArchiveResult Save(ArchiveType type)
    {
        return SaveFields(FilePath::Native(savePath), type, [this](Fields& fields) { fields("galaxy", galaxy); });
    }

    ArchiveResult Load()
    {
        UIDMap identifiers;
        const ArchiveResult result =
            LoadFields(FilePath::Native(savePath), [this](Fields& fields) { fields("galaxy", galaxy); });
        identifiers.ResolveFixups();
        return result;
    }

private:
    static const EntityDef* FindDefinition(EntityType type)
    {
        for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
            if (entry.definition && entry.definition->GetEntityType() == type)
                return entry.definition.get();
        return nullptr;
    }

    std::string savePath = "Core.save";
};

void CreateAndFlush(benchmark::State& state)
{
    CoreGame game;
    for (auto _ : state)
    {
        game.Create();
        state.PauseTiming();
        if (game.CountEntities() != 20000)
            state.SkipWithError("Not every entity was made.");
        game.Empty();
        state.ResumeTiming();
    }
}

void FullCheckSum(benchmark::State& state)
{
    CoreGame game;
    game.Fill();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.galaxy.GetCheckSum(true));
}

void SaveBinary(benchmark::State& state)
{
    CoreGame game;
    game.Fill();
    for (auto _ : state)
        if (!game.Save(ArchiveType::Binary))
            state.SkipWithError("The save failed.");
}

void LoadBinary(benchmark::State& state)
{
    CoreGame game;
    game.Fill();
    const std::uint32_t saved = game.galaxy.GetCheckSum(true);
    game.Save(ArchiveType::Binary);
    for (auto _ : state)
    {
        state.PauseTiming();
        game.Empty();
        state.ResumeTiming();
        if (!game.Load())
            state.SkipWithError("The load failed.");
    }
    if (game.galaxy.GetCheckSum(true) != saved)
        state.SkipWithError("The load differs from the save.");
}

/// The end of a game: every entity leaves the galaxy and its systems.
void ClearGalaxy(benchmark::State& state)
{
    CoreGame game;
    for (auto _ : state)
    {
        state.PauseTiming();
        game.Fill();
        state.ResumeTiming();
        game.Empty();
    }
    if (game.CountEntities() != 0)
        state.SkipWithError("Entities are left.");
}

/// Every step of the tick with nothing to do, over the 20,000.
void IdleTick(benchmark::State& state)
{
    CoreGame game;
    game.Fill();
    for (auto _ : state)
    {
        game.galaxy.Update();
        GameClock::Get().AdvanceTick();
    }
}

/// A busy tick that makes, numbers and removes entities, then sums the galaxy: once the pools and the lists have
/// grown to what the run needs, the heap is left alone.
void SteadyTickAllocations(benchmark::State& state)
{
    CoreGame game;
    game.Fill();
    TestWorldPass pass(game.galaxy);
    game.galaxy.BindPass(GalaxyTickStep::AI, pass);
    constexpr int warmUpTicks = 1000;
    for (int tick = 0; tick < warmUpTicks; ++tick)
    {
        game.galaxy.Update();
        GameClock::Get().AdvanceTick();
    }

    std::int64_t allocations = 0;
    for (auto _ : state)
    {
        const AllocationCounter counter;
        game.galaxy.Update();
        GameClock::Get().AdvanceTick();
        benchmark::DoNotOptimize(game.galaxy.GetCheckSum(true));
        allocations += counter.GetCount();
    }
    state.counters["allocations"] = double(allocations);
    if (allocations != 0)
        state.SkipWithError("A steady tick allocated.");
}

BENCHMARK(CreateAndFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(FullCheckSum)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearGalaxy)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyTickAllocations)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
