/*
 * Describes a member's formation rank and maps it to one of the rows.
 */
#include "game/units/fleets/IFormationMemberDefinition.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IFormationMemberDefinition::Describe(Fields& fields)
{
    fields("formationRank", formationRank);
}

int IFormationMemberDefinition::GetRow() const
{
    // Rank -1 gives row 0 and rank 7 gives row 3; LayoutSlots uses the result as an array index.
    return Clamp(formationRank, 0, rowCount - 1);
}

} // namespace Velk
