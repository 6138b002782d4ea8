#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// The names that a reference read from a file may take, where all of them are known before the file is read.
class KnownNames
{
public:
    virtual ~KnownNames() = default;

    virtual bool Contains(StringView name) const = 0;
};

} // namespace Velk
