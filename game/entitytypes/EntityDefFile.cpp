/*
 * Reads and writes entity definitions as files, with the type ahead of the fields. LoadDefinition
 * reads the type, has CreateDefinition make an object for it and fills that; LoadDefinitionInPlace
 * fills an existing one, and SaveDefinition writes in the same order. Their work runs in callbacks
 * given to LoadFields and SaveFields.
 */
#include "game/entitytypes/EntityDefFile.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "game/entitytypes/EntityDefFactory.h"

#include <iterator>

namespace Velk
{
namespace
{

constexpr std::string_view typeLabel = "entityType";

EntityType ReadEntityType(Fields& fields)
{
    EntityType type = EntityType::Invalid;
    fields(typeLabel, type);
    return type;
}

/// Fails the archive when there is no definition to read.
std::unique_ptr<EntityDef> ReadDefinition(Fields& fields, StringView name)
{
    const EntityType type = ReadEntityType(fields);
    // A name of exactly maxLength characters still passes. A longer one stops here, before an
    // object is made.
    if (std::ssize(name) > EntityDefName::maxLength)
    {
        ReportError("EntityDefName is too long: %s\n", name);
        fields.GetArchive().Fail("the file yields no object, as its name is longer than %d characters",
                                 EntityDefName::maxLength);
        return nullptr;
    }

    std::unique_ptr<EntityDef> definition = CreateDefinition(type, name);
    if (definition)
        fields.Inline(*definition);
    else
        fields.GetArchive().Fail("the file yields no object, as it names no entity type that has a definition");
    return definition;
}

} // namespace

LoadedDefinition LoadDefinition(const FilePath& path, const KnownNames* names)
{
    const StringView name = GetFileNameWithoutExtension(path.GetDisplayName());

    LoadedDefinition loaded;
    loaded.result = LoadFields(path, [&](Fields& fields) {
        fields.GetArchive().SetKnownNames(names);
        // Without names, as by default, counts go unchecked too.
        fields.GetArchive().SetCountsChecked(names != nullptr);
        loaded.definition = ReadDefinition(fields, name);
    });
    return loaded;
}

ArchiveResult LoadDefinitionInPlace(EntityDef& definition, const FilePath& path)
{
    // A label that a changed file lacks leaves what was read before, in the lists too.
    return LoadFields(path, [&](Fields& fields) {
        fields.GetArchive().SetReadingInPlace(true);
        // The type read is dropped, as an existing object cannot change its class.
        ReadEntityType(fields);
        fields.Inline(definition);
    });
}

ArchiveResult SaveDefinition(const EntityDef& definition, const FilePath& path, ArchiveType archiveType)
{
    return SaveFields(path, archiveType, [&](Fields& fields) {
        // A local copy, since the definition is const and the same call in ReadEntityType stores
        // into its argument.
        EntityType type = definition.GetEntityType();
        fields(typeLabel, type);
        definition.Write(fields.GetArchive());
    });
}

} // namespace Velk
