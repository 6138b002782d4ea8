/*
 * Describes one table of whole numbers for each computer player style, labelled with the style's
 * name; within a table each entry's label is its kind's name alone.
 */
#include "game/ai/PlayerAISharedDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerAISharedDef::StyleTable::Describe(Fields& fields)
{
    fields.Keyed("%s", *this, notNegative);
}

void PlayerAISharedDef::Describe(Fields& fields)
{
    for (PlayerAIStyle style : EnumValues<PlayerAIStyle>())
    {
        if (style != PlayerAIStyle::Random)
            fields(FormattedLabel("table-%s", EnumName(style)), tables[style]);
    }
}

} // namespace Velk
