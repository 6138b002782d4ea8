/*
 * Turns a float modifier type into its string id by upper-casing the enumerator's name. Invalid
 * types and the two slot level types yield an empty id.
 */
#include "game/player/research/records/ResearchFloatModifierType.h"

#include "engine/foundation/text/StringUtilities.h"

namespace Velk
{

DynamicString ResearchFloatModifierTypeToStringId(ResearchFloatModifierType type)
{
    using enum ResearchFloatModifierType;

    if (!IsValid(type) || type == CapitalShipMaxSlotLevel || type == ShipMaxSlotLevel)
        return {};
    // This id has no FROM, so the enumerator's name would not produce it.
    if (type == ExtractionRateFromResourceFocus)
        return u"IDS_RESEARCHFLOATMODIFIER_EXTRACTIONRATERESOURCEFOCUS";
    return StringToUpperCopy(Format("IDS_RESEARCHFLOATMODIFIER_%s", EnumName(type)));
}

} // namespace Velk
