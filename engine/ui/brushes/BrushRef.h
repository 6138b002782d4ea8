#pragma once

#include "engine/foundation/records/NameRef.h"
#include "engine/foundation/text/StringView.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class Brush;

/// A brush by its name, which is how windows and definitions hold one.
class BrushRef : public NameRef
{
public:
    BrushRef() : BrushRef(StringView()) {}
    explicit BrushRef(StringView name) : NameRef(name, nameCapacity) {}

    void Describe(Label label, Fields& fields) override;

    /// Cheap enough for every paint. Null for an empty name, and for an unknown one, which is reported once until the
    /// brush sets change.
    const Brush* GetBrush() const;

protected:
    BrushRef(StringView name, bool isOnDemand) : NameRef(name, nameCapacity), isOnDemand(isOnDemand) {}

private:
    static constexpr int nameCapacity = 100;

    bool isOnDemand = false;
    mutable std::optional<std::uint32_t> cachedGeneration;
    mutable const Brush* cachedBrush = nullptr;
};

/// A reference to a brush of a set that is loaded only while it is shown.
class LoadOnDemandBrushRef : public BrushRef
{
public:
    LoadOnDemandBrushRef() : LoadOnDemandBrushRef(StringView()) {}
    explicit LoadOnDemandBrushRef(StringView name) : BrushRef(name, true) {}
};

} // namespace Velk
