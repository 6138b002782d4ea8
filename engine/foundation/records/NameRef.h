#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A reference that files store as a name; an empty name refers to nothing. Definitions hold these by the hundred,
/// most of them empty, so the name lies on the heap. A copy may therefore allocate: pass them by reference.
class NameRef : public SingleLineRecord
{
public:
    static constexpr int defaultCapacity = 256;

    NameRef() = default;
    /// Keeps at most capacity - 1 units of this name, and of any that is read later.
    explicit NameRef(StringView name, int capacity = defaultCapacity);

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

private:
    DynamicString name;
    int capacity = defaultCapacity;
};

} // namespace Velk
