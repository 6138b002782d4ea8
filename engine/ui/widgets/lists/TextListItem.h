#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/DynamicString.h"

#include <optional>

namespace Velk
{

/// A row of a TextList: `list.AddItem({.text = name, .first = playerIndex})`.
struct TextListItem
{
    /// A row that blinks is opaque until the start, and then fades out for good.
    struct Blink
    {
        float start = 0.0f;  ///< Program time.
        float period = 0.0f; ///< Seconds.
    };

    /// 1 for a row that does not blink.
    float GetBlinkAlpha() const;

    DynamicString text;
    Color color = {};

    // The owner's, to remember what the row stands for.
    int first = -1;
    int second = -1;
    int third = 0;

    bool wordWrap = false;
    std::optional<Blink> blink = {};
};

} // namespace Velk
