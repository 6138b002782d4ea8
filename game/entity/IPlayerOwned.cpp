#include "game/entity/IPlayerOwned.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{

void IPlayerOwned::SetPlayerIndex(int newIndex, int cause)
{
    const int oldIndex = playerIndex;
    playerIndex = newIndex;

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    galaxy->OnEntityOwnerChanged(owner, oldIndex);
    OnPlayerIndexChanged(oldIndex, cause);
    UpdateOwnerColor();
    galaxy->GetListener().OnOwnerChanged(owner);
}

void IPlayerOwned::DescribeState(Fields& fields)
{
    fields("playerIndex", playerIndex);
}

} // namespace Velk
