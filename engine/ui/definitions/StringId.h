#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A text that a definition names by its identifier in the string table: `fields("text", caption)`.
class StringId : public SingleLineRecord
{
public:
    StringId() = default;
    explicit StringId(StringView id) : id(id) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetId() const { return id; }
    bool IsSet() const { return !id.IsEmpty(); }

    /// An identifier that the table lacks, even an empty one, gives the table's placeholder.
    StringView GetText() const;

    /// For a text that is optional: empty without an identifier.
    StringView GetTextIfSet() const { return IsSet() ? GetText() : StringView(); }

private:
    FixedString<256> id;
};

} // namespace Velk
