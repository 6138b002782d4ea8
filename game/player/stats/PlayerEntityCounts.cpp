#include "game/player/stats/PlayerEntityCounts.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerEntityCounts::Describe(Fields& fields)
{
    for (PlayerEntityCountTypeArray* counts : {&current, &built, &lost, &killed})
        fields.Array("entityCountTypeCount", "entityTypeCount", *counts);
}

} // namespace Velk
