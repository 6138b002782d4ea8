#include "tests/support/GalaxyTest.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IMesh.h"
#include "game/entity/UIDMap.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

GalaxyTest::GalaxyTest(const std::function<void()>& beforeLoading)
{
    CopyData("data");
    if (beforeLoading)
        beforeLoading();
    EntitySystem::Get().LoadAllDefinitions();
    AsteroidDefs::Get().Load();
    DustCloudDefs::Get().Load();
    // As a game that starts: whatever the prototypes drew, every test begins from the same stream.
    RandomStreams::Get().simulation.SetSeed(RandomStreams::initialSeed);
    // Most galaxies here have players without planets, whom the victory check would defeat at once.
    DebugSwitches::Get().victoryCheckSuspended = true;
    galaxy = std::make_unique<Galaxy>();
    galaxy->StartRunning();
}

void GalaxyTest::LoadNewGameData()
{
    MeshSystem::Get().SetMeshFolder(u"Mesh");
    StringSystem::Get().Load();
    PlayerThemesDef::Get().Load();
    PlayerPicturesDef::Get().Load();
    NameSystem::Get().Build();
    LoadGameplayConstants();
    GalaxyScenarioDef::Get().Load();
}

GalaxyTest::~GalaxyTest()
{
    galaxy.reset();
}

void GalaxyTest::SetViewer(int playerIndex)
{
    viewer.playerIndex = playerIndex;
    SetPresentationHook<const GalaxyViewer>(*galaxy, &GalaxyPresentation::viewer, &viewer);
}

Entity& GalaxyTest::Create(std::string_view definitionName)
{
    FixedString<80> name;
    name.GetBuffer().AssignUtf8(definitionName);
    Entity* entity = galaxy->CreateEntity(EntityDefName(name));
    if (!entity)
        ADD_FAILURE() << "no entity of " << definitionName;
    // A star or planet takes its look from its definition once it is made, as in a new galaxy.
    else if (IMesh* mesh = entity->GetIOrbitBody() ? entity->GetIMesh() : nullptr)
        mesh->SetupMesh();
    galaxy->FlushAddedEntities();
    return *entity;
}

Entity& GalaxyTest::CreatePlanetWithoutMesh(std::string_view definitionName)
{
    auto& planet = static_cast<Planet&>(Create(definitionName));
    for (IPlanetDefinition::MeshInfo& look : const_cast<PlanetDef&>(planet.GetPlanetDef()).planet.meshInfos)
        look.meshName = u"";
    planet.SetupMesh();
    return planet;
}

void GalaxyTest::RunTicks(int count)
{
    for (int tick = 0; tick < count; ++tick)
    {
        galaxy->Update();
        GameClock::Get().AdvanceTick();
    }
}

bool GalaxyTest::RunUntil(const std::function<bool()>& condition, int maxTicks)
{
    for (int tick = 0; tick < maxTicks; ++tick)
    {
        RunTicks(1);
        if (condition())
            return true;
    }
    return false;
}

std::vector<std::uint32_t> GalaxyTest::RunAndSum(int count)
{
    std::vector<std::uint32_t> sums;
    for (int tick = 0; tick < count; ++tick)
    {
        RunTicks(1);
        sums.push_back(galaxy->GetCheckSum(true));
    }
    return sums;
}

void GalaxyTest::DescribeSavedGame(Fields& fields)
{
    GameClock& clock = GameClock::Get();
    int tick = clock.GetTick();
    double gameTime = clock.GetGameTime();
    fields("gameTick", tick);
    fields("gameTime", gameTime);
    if (!fields.IsReading())
    {
        fields("galaxy", *galaxy);
        fields("randomStream", RandomStreams::Get().simulation);
        return;
    }
    // In the order of the game's load: the clock first, then the galaxy finished before the simulation stream is
    // read, so that what entities draw as they are made again does not count.
    clock.Reset(tick, gameTime);
    {
        UIDMap identifiers;
        fields("galaxy", *galaxy);
        // As the game does, a refused galaxy is cleared at once: nothing else may touch it.
        if (!galaxy->FinishLoad(identifiers, !fields.GetArchive().HasFailed()))
        {
            galaxy->Clear();
            fields.GetArchive().Fail("the galaxy it holds cannot be played");
        }
    }
    fields("randomStream", RandomStreams::Get().simulation);
}

std::string GalaxyTest::Save(ArchiveType type)
{
    const std::string path = "Saved" + std::to_string(++savedGames) + ".save";
    const FloatForm form = type == ArchiveType::Text ? FloatForm::Exact : FloatForm::Plain;
    const ArchiveResult result = SaveFields(
        FilePath::Native(path), type, [this](Fields& fields) { DescribeSavedGame(fields); }, form);
    EXPECT_TRUE(result) << path;
    return path;
}

void GalaxyTest::Load(const std::string& path)
{
    const ArchiveResult result = TryLoad(path);
    EXPECT_TRUE(result) << path << ": " << ToUtf8(result.failure);
}

ArchiveResult GalaxyTest::TryLoad(const std::string& path)
{
    galaxy->Clear();
    return LoadFields(
        FilePath::Native(path), [this](Fields& fields) { DescribeSavedGame(fields); }, FloatForm::Exact);
}

void GalaxyTest::ExpectSaveRuleHolds(ArchiveType type, int ticks, bool unbroken)
{
    const std::uint32_t savedSum = galaxy->GetCheckSum(true);
    const std::string path = Save(type);
    const std::vector<std::uint32_t> unbrokenSums = unbroken ? RunAndSum(ticks) : std::vector<std::uint32_t>();

    std::vector<std::uint32_t> loadSums[2];
    for (std::vector<std::uint32_t>& sums : loadSums)
    {
        Load(path);
        EXPECT_EQ(galaxy->GetCheckSum(true), savedSum) << "right after the load";
        sums = RunAndSum(ticks);
    }
    EXPECT_EQ(loadSums[0], loadSums[1]) << "two loads of one file";
    if (unbroken)
    {
        EXPECT_EQ(loadSums[0], unbrokenSums) << "a load and the run that was never saved";
    }
}

} // namespace Velk
