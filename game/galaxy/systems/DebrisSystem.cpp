/*
 * Carries wreckage from spawn to removal. Entities with IDebris join a stagger updater, whose fast
 * pass hands them to the callback, and a piece whose own update returns true is taken out of the
 * galaxy. The free functions make the pieces: they pick meshes from the damage definition and the
 * owner's race, create the entity and hang it under the source's orbit body.
 */
#include "game/galaxy/systems/DebrisSystem.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/debris/IDebris.h"

namespace Velk
{
namespace
{

/// The updater's slow pass visits nothing.
constexpr int unusedSlowInterval = 1;
constexpr int unusedSlowCount = 0;

const PlayerDebrisData* FindRaceDebris(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    Entity* player = owned ? owned->GetPlayer() : nullptr;
    const IPlayer* race = player ? player->GetIPlayer() : nullptr;
    return race ? &race->GetRace().data.debrisData : nullptr;
}

void SpawnRandomPieces(Entity& source, int count, const PlayerDebrisData::MeshNames* meshes)
{
    // Without meshes nothing is drawn from the simulation's random stream either; past this point
    // each piece takes exactly one number from it.
    if (!meshes || meshes->IsEmpty())
        return;
    RandomStream& random = RandomStreams::Get().simulation;
    for (int piece = 0; piece < count; ++piece)
    {
        const int size = meshes->GetCount();
        // With 4 meshes, 0.6 gives 2.4 and so index 2. Min keeps a number that rounds up to 1.0 on
        // the last mesh, index 3 rather than 4.
        const int index = Min(size - 1, int(double(random.GetFloat()) * size));
        SpawnDebrisPiece(source, (*meshes)[index]);
    }
}

} // namespace

void DebrisSystem::DebrisUpdateCallback::Update(Entity& entity)
{
    // The piece's update runs even when its removal is already pending; the second test only keeps
    // it from being removed twice.
    if (entity.GetIDebris()->Update() && !galaxy.IsEntityPendingRemoval(entity))
        galaxy.RemoveEntity(entity);
}

DebrisSystem::DebrisSystem(Galaxy& galaxy) : debrisCallback(galaxy), debrisUpdater(debrisCallback, noCallback)
{
    debrisUpdater.SetUp(fastPeriod, unusedSlowInterval, unusedSlowCount);
}

void DebrisSystem::AddEntity(Entity& entity)
{
    if (entity.GetIDebris())
        debrisUpdater.AddEntity(entity);
}

void DebrisSystem::RemoveEntity(Entity& entity, bool full)
{
    // A removal that is not full leaves the piece in the updater, so its updates go on.
    if (full && entity.GetIDebris())
        debrisUpdater.RemoveEntity(entity);
}

void DebrisSystem::RunPass(GalaxyTickStep, int, float)
{
    debrisUpdater.UpdateFast();
}

std::uint32_t DebrisSystem::GetCheckSum() const
{
    return std::uint32_t(debrisUpdater.GetSlowIndex()) + std::uint32_t(debrisUpdater.GetFastIndex()) +
           CalculateCheckSumOfFloat(debrisUpdater.GetFastCarry());
}

void DebrisSystem::Describe(Fields& fields)
{
    fields.Nested("debrisUpdater", [&] { debrisUpdater.DescribeState(fields); });
}

void SpawnDebrisForDestroyedEntity(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    if (!damage)
        return;
    const DamageDefinition& definition = damage->GetDamageDefinition();
    const PlayerDebrisData* race = FindRaceDebris(entity);
    // Large before small: both draw from the same stream, so swapping them would change which
    // meshes come up. An entity without an owner gets no random pieces but still its specific
    // ones.
    SpawnRandomPieces(entity, definition.largeRandomDebrisCount, race ? &race->randomMeshNamesLarge : nullptr);
    SpawnRandomPieces(entity, definition.smallRandomDebrisCount, race ? &race->randomMeshNamesSmall : nullptr);
    for (const FixedString<256>& meshName : definition.specificDebrisMeshNames)
        SpawnDebrisPiece(entity, meshName);
}

void SpawnDebrisPiece(Entity& source, StringView meshName)
{
    const IChild* child = source.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    IParent* scene = orbitBody ? orbitBody->GetIParent() : nullptr;
    Galaxy* galaxy = source.GetGalaxy();
    const ISpatial* spatial = source.GetISpatial();
    // Checked before the entity is created, so a source with nowhere to put a piece creates none.
    if (!scene || !galaxy || !spatial)
        return;

    const EntitySystem& system = EntitySystem::Get();
    Entity* piece = galaxy->CreateEntity(system.GetConstDefNames().Get(ConstDefName::Debris));
    IDebris* debris = piece ? piece->GetIDebris() : nullptr;
    if (!debris)
        return;
    debris->GetModifiableDebrisBasis().AssignOrthonormalized(spatial->GetBasis());
    debris->Spawn(meshName, source);

    const IPlayerOwned* sourceOwner = source.GetIPlayerOwned();
    // A source without an owner gives the piece player index -1.
    if (IPlayerOwned* owned = piece->GetIPlayerOwned())
        owned->SetPlayerIndex(sourceOwner ? sourceOwner->GetPlayerIndex() : -1);

    if (const IChild* pieceChild = piece->GetIChild())
        if (Entity* parent = pieceChild->GetParent(); parent && parent != orbitBody)
            parent->GetIParent()->RemoveChild(*piece);
    scene->AddChild(*piece);
}

} // namespace Velk
