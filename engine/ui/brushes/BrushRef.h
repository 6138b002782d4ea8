#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class Brush;

/// A brush by its name, which is how windows and definitions hold one.
class BrushRef : public SingleLineRecord
{
public:
    BrushRef() = default;
    explicit BrushRef(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

    /// Cheap enough for every paint. Null for an empty name, and for an unknown one, which is reported once until the
    /// brush sets change.
    const Brush* GetBrush() const;

protected:
    BrushRef(StringView name, bool isOnDemand) : name(name), isOnDemand(isOnDemand) {}

private:
    FixedString<100> name;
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
