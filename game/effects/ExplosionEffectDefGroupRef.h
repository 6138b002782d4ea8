#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A group of explosions by its name.
class ExplosionEffectDefGroupRef : public SingleLineRecord
{
public:
    ExplosionEffectDefGroupRef() = default;
    explicit ExplosionEffectDefGroupRef(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

private:
    FixedString<256> name;
};

} // namespace Velk
