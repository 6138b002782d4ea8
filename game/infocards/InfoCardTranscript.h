#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/DynamicString.h"

#include <vector>

namespace Velk
{

/// What a card was built of, entry by entry, as words rather than pixels: the string identifier of each row with the
/// texts of its values, each text line and block, each title and each category gap. A layout fills one while it is
/// given one, so that developers and tests can read a card without drawing it.
struct InfoCardTranscript
{
    enum class EntryKind
    {
        Row,
        Text,
        Title,
        Gap
    };

    struct Entry
    {
        EntryKind kind = EntryKind::Row;
        DynamicString id;                  ///< Of a row; the text itself of a text or a title.
        Color colour;                      ///< Of a row's plain pieces, or of a text.
        std::vector<DynamicString> values; ///< A row's values, in order, blank for icons and prices; a title's number.
        std::vector<Color> valueColours;   ///< Of a row's values.
    };

    std::vector<Entry> entries;
};

} // namespace Velk
