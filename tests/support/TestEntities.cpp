/*
 * Gives the entity tests two small classes with definitions of their own, and a pass that moves,
 * fights, creates and removes them. The pass takes all its chance from the simulation stream, so
 * adding, dropping or reordering a draw changes everything that follows.
 */
#include "tests/support/TestEntities.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/galaxy/Galaxy.h"
#include "tests/support/TestFiles.h"

#include <filesystem>

namespace Velk
{

void TestUnit::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    fields("hitPoints", hitPoints);
    fields("kills", kills);
    fields("isDocked", isDocked);
    // The radius belongs to the described state but stays out of the check sum.
    fields.Unsummed("radius", radius);
    DescribeEntityRef(fields, "target", target, EntityKinds::any);
}

void TestUnit::WriteSyncDump(File& file)
{
    // The sum is unsigned, so one above the range of int prints as a negative number.
    file.Printf("TestUnit:%d\n", int(GetCheckSum()));
}

void TestToken::DescribeState(Fields& fields)
{
    fields("count", count);
}

void AddTestEntityClasses()
{
    const std::filesystem::path folder = "GameInfo";
    std::filesystem::create_directories(folder);
    // The entityType in each text has to agree with the type that its class is registered for
    // below.
    WriteWholeFile(folder / "TestUnit.entity", "TXT\nentityType \"PlanetConnection\"\n");
    WriteWholeFile(folder / "TestToken.entity", "TXT\nentityType \"Debris\"\naverageLifetime 30.0\n"
                                                "lifetimeVariancePerc 0.5\nminLinearSpeed 1.0\nmaxLinearSpeed 2.0\n"
                                                "minAngularSpeed 0.1\nmaxAngularSpeed 0.2\ndragRate 0.5\n"
                                                "minShadow 0.5\nmaxShadow 1.0\n");

    EntityPool& pool = EntityPool::Get();
    pool.Register(EntityType::PlanetConnection, EntityClass::Of<TestUnit>(EntityPoolGroup::PlanetConnection));
    pool.Register(EntityType::Debris, EntityClass::Of<TestToken>(EntityPoolGroup::Debris));
}

void TestWorldPass::RunPass(GalaxyTickStep, int, float)
{
    RandomStream& random = RandomStreams::Get().simulation;
    const EntityList& units = galaxy.GetEntities(EntityType::PlanetConnection);
    for (Entity* entity : units)
    {
        auto& unit = static_cast<TestUnit&>(*entity);
        const float step = random.GetFloatInRange(-1.0f, 1.0f);
        // One draw serves two axes: 0.8 moves the unit by 0.8 in x, 0.5 in y and -0.2 in z.
        unit.basis.position = unit.basis.position.Add(Vector3{step, 0.5f, float(double(step) * -0.25)});

        // The draw is made only for a unit without a target. One that finds a target here first
        // strikes it in the next pass, and since the choice is among all units it may pick itself.
        if (!unit.target && random.GetFloat() < 0.1f)
        {
            Entity* chosen = *units.GetIteratorAtIndex(GetRandomIndex(units.GetCount(), random));
            // A unit can still be listed while its removal is pending, so it must not become a
            // target.
            if (!galaxy.IsEntityPendingRemoval(*chosen))
                unit.target = chosen;
        }
        else if (unit.target)
        {
            auto& enemy = static_cast<TestUnit&>(*unit.target);
            enemy.hitPoints = float(double(enemy.hitPoints) - random.GetFloatInRange(0.0f, 3.0f));
            if (enemy.hitPoints <= 0.0f)
            {
                ++unit.kills;
                galaxy.RemoveEntity(enemy);
                // Clearing every pointer to the dead unit keeps the others from striking it again,
                // removing it twice or holding on to it once it is gone.
                for (Entity* other : units)
                    if (static_cast<TestUnit*>(other)->target == &enemy)
                        static_cast<TestUnit*>(other)->target = nullptr;
            }
        }
    }

    // Both draws are made in every pass, whether or not something is created.
    if (random.GetFloat() < 0.05f)
        galaxy.CreateEntity(EntityDefName(u"TestUnit"));
    if (random.GetFloat() < 0.2f)
        galaxy.CreateEntity(EntityDefName(u"TestToken"));
    // The count rises before the test, so a token is removed when it reaches 31.
    for (Entity* token : galaxy.GetEntities(EntityType::Debris))
        if (++static_cast<TestToken&>(*token).count > 30)
            galaxy.RemoveEntity(*token);
}

} // namespace Velk
