/*
 * Reads the bounty button's step amounts from inside three nested groups, so the nesting here must
 * match that of the definition.
 */
#include "game/session/BountyControlsDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BountyControlsDef::Describe(Fields& fields)
{
    fields.Nested("pirateContentWindow", [&] {
        fields.Nested("bountyWindowDef", [&] {
            fields.Nested("changeBountyWindowDef",
                          [&] { fields("changeBountyButtonPressAmount", changeBountyButtonPressAmount); });
        });
    });
}

} // namespace Velk
