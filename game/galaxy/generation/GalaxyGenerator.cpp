/*
 * Turns a game's setup into a filled galaxy. Generate completes a scenario held on its own stack,
 * then runs the steps over it with a generator that lives only for that call. Players are made
 * first, because an owner text is resolved by searching the players that exist. The random choices
 * here come from one shared stream, so adding, dropping or moving a draw changes every draw after
 * it.
 */
#include "game/galaxy/generation/GalaxyGenerator.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"

#include <cmath>

namespace Velk
{
namespace
{

/// A random galaxy whose stars have room for players gives each a home of one type: without it, each would start with
/// nothing.
bool HasHomePlanetType(const GalaxyScenario& scenario, const GalaxyScenarioDef& definition)
{
    const StringView type = scenario.randomizerParams.playerParams.homePlanetType;
    // With no room for players the type is not looked at, so even an unknown one passes.
    if (scenario.randomizerParams.GetMaxPlayerCount() == 0 || definition.HasPlanetType(type))
        return true;
    ReportError("Failed to generate a random galaxy: its homePlanetType '%s' is no type of planet.\n", type);
    return false;
}

/// The scenario of a new game: the setup's random parameters or its file, with the players that every galaxy adds.
/// False, after a report, when the random one cannot be made.
bool PrepareScenario(const GalaxySetup& setup, const PlayerSetup& lobby, GalaxyScenario& scenario, RandomStream& stream)
{
    if (setup.useRandomScenario)
        scenario.CopyRandomScenarioSettings(setup.randomScenario);
    else
        scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation);

    const GalaxyScenarioDef& definition = GalaxyScenarioDef::Get();
    // Drawn before the early return below, so file scenarios and random ones both spend these
    // draws, and ahead of those of the randomizer.
    const GalaxyScenarioPlayerVector militia = definition.PickMilitiaPlayers(stream);
    scenario.AddAutoPlayers(definition.autoAddPlayers);
    scenario.AddAutoPlayers(militia);

    // The scenario's own flag decides, not the setup's, so what counts is what the scenario holds
    // once it is filled.
    if (!scenario.useRandomGenerator)
        return true;
    int occupiedSlots = 0;
    for (const PlayerSetupSlot& slot : lobby.slots)
        occupiedSlots += slot.IsOccupied() ? 1 : 0;
    // A missing home type ends it before the randomizer has drawn anything.
    return HasHomePlanetType(scenario, definition) &&
           GalaxyScenarioRandomizer(stream, scenario.randomizerParams).Generate(scenario, occupiedSlots);
}

} // namespace

// Keeps references only: the galaxy and the scenario must outlive the generator.
GalaxyGenerator::GalaxyGenerator(Galaxy& galaxy, GalaxyScenario& scenario)
    : galaxy(galaxy), scenario(scenario), stream(RandomStreams::Get().simulation)
{}

bool GalaxyGenerator::Generate(const GalaxySetup& setup, Galaxy& galaxy)
{
    GalaxyScenario scenario;
    RandomStream& stream = RandomStreams::Get().simulation;
    if (!PrepareScenario(setup, galaxy.GetPlayerSystem().GetCurrentSetup(), scenario, stream))
        return false;

    GalaxyGenerator generator(galaxy, scenario);
    generator.CreatePlayers();
    generator.CreateStars();
    generator.CreateInterStarConnections();
    generator.JitterVerticalPositions();
    generator.AddRandomPlanetItems(scenario.planetArtifactDensity, scenario.planetBonusDensity);
    // MoveEntityTree changes spatial bases alone, so the render bases are matched once the steps
    // are done.
    generator.SnapRenderBases();
    galaxy.ComputeCenterAndSpatialRadius();
    galaxy.FlushAddedEntities();
    // Buffs applied while the galaxy was made join their carriers as those of a tick do: a game saved before its
    // first tick keeps only the buffs that their carriers hold.
    galaxy.GetBuffContainerSystem().ActivateNewBuffs();
    // Flushed again, so that nothing the activation may have queued waits for the first tick.
    galaxy.FlushAddedEntities();
    galaxy.FlushRemovedEntities();
    return true;
}

bool GalaxyGenerator::RollChance(RandomStream& stream, float chance)
{
    // The qualifier is needed: the bare name would find this member, which takes its arguments the
    // other way round.
    return Velk::RollChance(chance, stream);
}

void GalaxyGenerator::MoveEntityTree(Entity& entity, const GalaxyPosition& position)
{
    const ISpatial* spatial = entity.GetISpatial();
    if (!spatial)
        return;
    // Taken once, before the loop changes the entity's own basis. An entity at x 10 sent to x 25
    // gives a move of 15, and a child at 12 lands at 27.
    const Vector3 move = GalaxyPosition::GetVectorTo(spatial->GetBasis().position, position);

    EntityList tree;
    tree.PushBack(&entity);
    if (const IParent* parent = entity.GetIParent())
        parent->CollectAllDescendants(tree, true);
    for (Entity* moved : tree)
    {
        if (ISpatialModification* modification = moved->GetISpatialModification())
        {
            GalaxyBasis& basis = modification->GetModifiableBasis();
            basis.position = basis.position.Add(move);
        }
    }
}

void GalaxyGenerator::SnapRenderBases()
{
    for (Entity* entity : galaxy.GetSpatialEntities())
    {
        if (IRender* render = entity->GetIRender())
            render->SnapToSpatialBasis();
    }
}

// The two keywords are tested before the names of players, so they win over a player of the same
// name. An index returned from the search is the player's place in the player list.
int GalaxyGenerator::ResolveOwnerIndex(Entity* entity, StringView ownerText)
{
    if (ownerText.empty())
        return -1;
    if (ownerText == u"PlanetOwner")
    {
        const IPlayerOwned* owned = entity ? entity->GetIPlayerOwned() : nullptr;
        return owned ? owned->GetPlayerIndex() : -1;
    }
    if (ownerText == u"RandomMilitia")
        return ResolveRandomMilitia(entity);

    const std::span<Entity* const> players = galaxy.GetPlayerSystem().GetAllPlayers();
    for (int index = 0; index < int(players.size()); ++index)
    {
        if (players[index]->GetIPlayer()->GetScenarioName() == ownerText)
            return index;
    }
    return -1;
}

int GalaxyGenerator::ResolveRandomMilitia(Entity* entity)
{
    // The items of a later group go to the militia whose ships an earlier group placed here.
    int owner = -1;
    const IParent* parent = entity ? entity->GetIParent() : nullptr;
    if (parent)
    {
        // There is no early exit: with ships of several militias here, the last one in the list
        // decides.
        for (Entity* ship : parent->GetCapitalShipsAndFrigates())
        {
            const int shipOwner = GetOwnerPlayerIndex(ship);
            if (IsMilitiaPlayer(galaxy.GetPlayerSystem().FindPlayer(shipOwner)))
                owner = shipOwner;
        }
    }
    if (owner != -1)
        return owner;

    DynamicVector<int> militia;
    const std::span<Entity* const> players = galaxy.GetPlayerSystem().GetAllPlayers();
    for (int index = 0; index < int(players.size()); ++index)
    {
        if (IsMilitiaPlayer(players[index]))
            militia.PushBack(index);
    }
    // The one draw of this method, spent only when no ship has settled the owner and there is a
    // militia to pick.
    return militia.IsEmpty() ? -1 : militia[GetRandomIndex(militia.GetCount(), stream)];
}

// Accepts null, which a lookup of an unowned ship may give. The index rules out the normal
// players, and the scenario entry then rules out players of a special kind.
bool GalaxyGenerator::IsMilitiaPlayer(Entity* player) const
{
    IPlayer* identity = player ? player->GetIPlayer() : nullptr;
    if (!identity || identity->GetIndex() < normalPlayerCount)
        return false;
    const GalaxyScenarioPlayer* scenarioPlayer = FindScenarioPlayer(identity->GetScenarioName());
    return scenarioPlayer && scenarioPlayer->HasNoKind();
}

const GalaxyScenarioPlayer* GalaxyGenerator::FindScenarioPlayer(StringView designName) const
{
    for (const GalaxyScenarioPlayer& player : scenario.players)
    {
        if (player.nameInfo.designName == designName)
            return &player;
    }
    return nullptr;
}

int GetDensityCount(int candidateCount, float density)
{
    // Five candidates at density 0.5 give 2.5, hence 2; seven give 3.5, hence 4; ten at 1.5 give
    // 15, held to 10. The callers remove one entry for each pick, so a larger count would draw
    // from an empty list.
    const float product = float(candidateCount) * density;
    return Min(ToInt(std::nearbyint(double(product))), candidateCount);
}

} // namespace Velk
