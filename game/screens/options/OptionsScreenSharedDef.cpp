/*
 * Maps the shared check box look, slider look and anchor offset to their labels in the definition.
 */
#include "game/screens/options/OptionsScreenSharedDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void OptionsScreenSharedDef::Describe(Fields& fields)
{
    fields("screenCheckBoxDef", screenCheckBoxDef);
    fields("screenScrollBarDef", screenScrollBarDef);
    fields("anchorOffset", anchorOffset);
}

} // namespace Velk
