/*
 * Readies the global systems that ships depend on before the base class loads its definitions,
 * then creates ships at chosen offsets from the default galaxy position.
 */
#include "tests/support/ShipsTest.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/services/StringSystem.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

ShipsTest::ShipsTest(const std::function<void()>& alsoBeforeLoading)
    : PlayersTest([alsoBeforeLoading] {
          // The base class runs this function, which holds its own copy of the hook; an empty hook
          // is skipped, since calling it would throw.
          StringSystem::Get().Load();
          LoadGameplayConstants();
          ExplosionEffectDefs::Get().Load();
          EntityPool& pool = EntityPool::Get();
          RegisterEntityClasses(pool);
          if (alsoBeforeLoading)
              alsoBeforeLoading();
      })
{}

Entity& ShipsTest::CreateShip(std::string_view definitionName, int ownerIndex, const Vector3& position)
{
    Entity& ship = CreateOwned(definitionName, ownerIndex);
    GalaxyBasis& basis = ship.GetISpatialModification()->GetModifiableBasis();
    // Resets first, so the offset doesn't add to an earlier position.
    basis.position = GalaxyPosition();
    basis.position = basis.position.Add(position);
    return ship;
}

} // namespace Velk
