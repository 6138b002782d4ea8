#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// All formations are laid out by the same rules, so their block is empty.
struct IFormationDefinition : Record
{
    void Describe(Fields&) override {}
};

} // namespace Velk
