#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A reference to an entity definition by its name. An empty name is no definition.
class EntityDefName : public SingleLineRecord
{
public:
    EntityDefName() = default;
    explicit EntityDefName(StringView name) : name(name) {}

    /// The name "Invalid" reads as no definition.
    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

    /// Two resolved names are equal when they mean one definition; any others when their texts are equal exactly.
    bool operator==(const EntityDefName& other) const;

private:
    static constexpr int unresolved = -1;

    FixedString<80> name;
    int index = unresolved; ///< The definition's place in the entity system's manifest, once it has been looked up.
};

/// A list of definition names.
class EntityDefNameDynamicVector : public DynamicVector<EntityDefName>, public Record
{
public:
    using DynamicVector::DynamicVector;

    /// Reading adds to the names that the list holds.
    void Describe(Fields& fields) override;
};

} // namespace Velk
