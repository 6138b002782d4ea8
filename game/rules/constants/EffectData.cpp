/*
 * Describes both effect references by label; being no numbers, they carry no bounds.
 */
#include "game/rules/constants/EffectData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EffectData::Describe(Fields& fields)
{
    fields("pingEffect", pingEffect);
    fields("rallyPointEffect", rallyPointEffect);
}

} // namespace Velk
