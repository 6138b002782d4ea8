/*
 * Carries out the one-shot developer options on the selected entities. The entry point tests the
 * options in a fixed order, and runs and then switches off those that are on, so a command acts
 * once for each time it is set. Commands that need an amount read it from the same options, and
 * entities without the interface that a command needs are skipped.
 */
#include "game/session/DeveloperCommands.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IPlanet.h"

namespace Velk
{
namespace
{

/// The range and the start delay of a buff that a developer gives.
constexpr float buffRange = 10000.0f;
constexpr float buffStartDelay = 0.0f;

// Rows of an entity's rotation matrix, used as indices into it.
constexpr int crossAxis = 0;
constexpr int upAxis = 1;
constexpr int forwardAxis = 2;

/// A position in the list for any setting, negative ones included: they count back from the end.
int WrapIndex(int value, int count)
{
    // The remainder takes the sign of the value: with 5 entries, 7 gives 2, while -1 gives -1 and
    // then 4. The count must not be 0.
    const int index = value % count;
    return index < 0 ? index + count : index;
}

} // namespace

void DeveloperCommands::RunDeveloperCommands(std::span<Entity* const> selection, Entity* activePlayer)
{
    const auto runOnce = [&](DeveloperOption option, auto&& command) {
        if (!options.GetBool(option))
            return;
        command();
        options.SetBool(option, false);
    };
    // Options that are on together all run in this order, so the moves still use the orientation
    // from before the turn.
    runOnce(DeveloperOption::ApplyBuffDoAction, [&] { ApplyBuff(selection, activePlayer); });
    runOnce(DeveloperOption::TranslateForward, [&] { TranslateSelection(selection, forwardAxis); });
    runOnce(DeveloperOption::TranslateCross, [&] { TranslateSelection(selection, crossAxis); });
    runOnce(DeveloperOption::TranslateUp, [&] { TranslateSelection(selection, upAxis); });
    runOnce(DeveloperOption::RotateObjects, [&] { RotateSelection(selection); });
    runOnce(DeveloperOption::TogglePlanetHasRings, [&] { TogglePlanetRings(selection); });
}

void DeveloperCommands::ApplyBuff(std::span<Entity* const> selection, Entity* activePlayer) const
{
    const auto& buffNames = EntitySystem::Get().GetAllDefNames().buffs;
    // An empty list would have WrapIndex divide by zero.
    if (buffNames.IsEmpty())
        return;

    const EntityDefName& buff =
        buffNames[WrapIndex(options.GetInt(DeveloperOption::ApplyBuffSelectType), buffNames.GetCount())];
    for (Entity* entity : selection)
    {
        if (IBuffContainer* buffs = entity->GetIBuffContainer())
            buffs->ApplyBuff(buff, activePlayer, activePlayer, activePlayer, nullptr, 0, buffRange, buffStartDelay);
    }
}

void DeveloperCommands::TranslateSelection(std::span<Entity* const> selection, int axis) const
{
    const float distance = options.GetFloat(DeveloperOption::TranslateDist);
    for (Entity* entity : selection)
    {
        ISpatial* spatial = entity->GetISpatial();
        ISpatialModification* modification = entity->GetISpatialModification();
        if (!spatial || !modification)
            continue;

        const GalaxyBasis& basis = spatial->GetBasis();
        // The sum is normalised in a copy, so the entity's own position is written once, with the
        // finished value.
        GalaxyPosition position = basis.position.Add(basis.rotation[axis] * distance);
        position.Normalize();
        modification->GetModifiableBasis().position = position;
    }
}

void DeveloperCommands::RotateSelection(std::span<Entity* const> selection) const
{
    // Degrees become radians here: 90 gives 90 * 0.0174533, about 1.5708.
    const float angle = float(double(options.GetFloat(DeveloperOption::RotateObjectsAngle)) * radiansPerDegree);
    for (Entity* entity : selection)
    {
        ISpatial* spatial = entity->GetISpatial();
        ISpatialModification* modification = entity->GetISpatialModification();
        if (!spatial || !modification)
            continue;

        Matrix33 rotation = spatial->GetBasis().rotation;
        // The axis is the entity's own up row as it stands before the turn; the position is left
        // alone.
        rotation.MultiplyInPlace(Matrix33::FromAxisAngle(rotation[upAxis], angle));
        Matrix33& stored = modification->GetModifiableBasis().rotation;
        stored = rotation;
        // Rounding would otherwise build up over repeated turns and leave the rows slightly skewed
        // or scaled.
        stored.Orthonormalize();
    }
}

// Each planet flips by itself, so a ringed and a bare planet selected together swap states.
void DeveloperCommands::TogglePlanetRings(std::span<Entity* const> selection)
{
    for (Entity* entity : selection)
    {
        if (IPlanet* planet = entity->GetIPlanet())
            planet->SetHasRings(!planet->HasRings());
    }
}

} // namespace Velk
