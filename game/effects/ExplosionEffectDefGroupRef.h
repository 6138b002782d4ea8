#pragma once

#include "engine/foundation/records/NameRef.h"

namespace Velk
{

/// A group of explosions by its name.
class ExplosionEffectDefGroupRef : public NameRef
{
public:
    using NameRef::NameRef;
};

} // namespace Velk
