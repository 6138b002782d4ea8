#pragma once

#include "engine/foundation/text/StringView.h"

#include <iterator>

namespace Velk
{

/// The first of the entries whose member `name` is the text, compared exactly; null when none is.
template<class Entries>
auto FindByName(const Entries& entries, StringView name) -> decltype(&*std::begin(entries))
{
    for (const auto& entry : entries)
    {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace Velk
