#include "game/session/NPCScreenStepsDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void NPCScreenStepsDef::Describe(Fields& fields)
{
    fields.Nested("marketContentWindow", [&] {
        fields("buyButtonPressAmount", buyButtonPressAmount);
        fields("sellButtonPressAmount", sellButtonPressAmount);
        fields("bucketAmountButtonPressAmount", bucketAmountButtonPressAmount);
        fields("bucketPriceButtonPressAmount", bucketPriceButtonPressAmount);
    });
    fields.Nested("pirateContentWindow", [&] {
        fields.Nested("bountyWindowDef", [&] {
            fields.Nested("changeBountyWindowDef",
                          [&] { fields("changeBountyButtonPressAmount", changeBountyButtonPressAmount); });
        });
    });
}

} // namespace Velk
