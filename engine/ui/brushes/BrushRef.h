#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A brush by its name, which is how windows and definitions hold one.
class BrushRef : public SingleLineRecord
{
public:
    BrushRef() = default;
    explicit BrushRef(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

private:
    FixedString<100> name;
};

/// A reference to a brush of a set that is loaded only while it is shown.
class LoadOnDemandBrushRef : public BrushRef
{
public:
    using BrushRef::BrushRef;
};

} // namespace Velk
