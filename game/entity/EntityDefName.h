#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Knows the loaded definitions by name. The entity system is the one that does.
class EntityDefLookup
{
public:
    static constexpr int notFound = -1;

    virtual ~EntityDefLookup() = default;

    /// The place in the manifest of the first definition that has the name, in any letter case.
    virtual int FindManifestIndex(StringView name) const = 0;
};

/// A reference to an entity definition by its name. An empty name is no definition.
class EntityDefName : public SingleLineRecord
{
public:
    static constexpr int maxLength = 79;

    EntityDefName() = default;
    explicit EntityDefName(StringView name) : name(name) {}

    /// The name "Invalid" reads as no definition.
    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

    /// The definition's place in the manifest. Once found it is remembered; until then each call looks again.
    int ResolveIndex(const EntityDefLookup& lookup) const;

    /// Two resolved names are equal when they mean one definition; any others when their texts are equal exactly.
    bool operator==(const EntityDefName& other) const;

private:
    static constexpr int unresolved = EntityDefLookup::notFound;

    FixedString<maxLength + 1> name;
    mutable int index = unresolved; ///< A cache, which the names inside shared definitions fill too.
};

/// The first name of the range that equals the name, or `last`.
template<class Iterator>
Iterator FindEntityDefName(Iterator first, Iterator last, const EntityDefName& name)
{
    for (; first != last; ++first)
        if (*first == name)
            return first;
    return last;
}

/// A list of definition names.
class EntityDefNameDynamicVector : public DynamicVector<EntityDefName>, public Record
{
public:
    using DynamicVector::DynamicVector;

    /// Reading adds to the names that the list holds.
    void Describe(Fields& fields) override;
};

} // namespace Velk
