/*
 * Reads, writes and edits a particle definition. Describe serves both directions: an emitter or
 * affector is stored as its kind and then its contents, and in reading the kind decides which
 * object is made to take the contents. Affectors refer to emitters by name, and UpdateEmitterFlags
 * turns those names into flags by emitter index, so the flags have to be set again when emitters
 * are added or renamed.
 */
#include "game/particles/ParticleSimulationDefinition.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "game/particles/affectors/ParticleAffectorFactory.h"
#include "game/particles/emitters/ParticleEmitterFactory.h"

#include <utility>

namespace Velk
{
namespace
{

constexpr Label rootLabel = "ParticleSimulation";

struct EntryLabels
{
    Label count;
    Label type;
    Label contents;
};

constexpr EntryLabels emitterLabels = {"NumEmitters", "EmitterType", "EmitterContents"};
constexpr EntryLabels affectorLabels = {"NumAffectors", "AffectorType", "AffectorContents"};

/// The kind, then the contents. Reading makes the object with `make(kind)`.
template<class Entry>
void DescribeEntry(Fields& fields, const EntryLabels& labels, std::unique_ptr<Entry>& entry, auto make)
{
    // Without an object the kind starts as Invalid, so an entry whose kind is not found in the
    // archive ends in the last message below.
    typename Entry::Kind kind = entry ? entry->GetKind() : Entry::Kind::Invalid;
    fields(labels.type, kind);
    if (fields.IsReading())
        entry = make(kind);

    if (entry)
        fields(labels.contents, *entry);
    else if (IsValid(kind))
        fields.GetArchive().Fail("'%s' is \"%s\", which no file may hold", labels.type, EnumName(kind));
    else
        fields.GetArchive().Fail("an '%s' is missing or names no known kind", labels.type);
}

/// False once the archive has failed. Nothing more is read then, because it would be out of step.
bool DescribeEntries(Fields& fields, const EntryLabels& labels, auto& entries, auto make)
{
    const Archive& archive = fields.GetArchive();
    fields.List(labels.count, entries, [&](auto& entry) {
        if (!archive.HasFailed())
            DescribeEntry(fields, labels, entry, make);
    });
    // If the second of five entries has a kind without a class, the archive fails there and the
    // later ones are skipped. Only the first then survives this line, and the rest of the code can
    // use each entry without a null check.
    entries.RemoveIf([](const auto& entry) { return !entry; });
    return !archive.HasFailed();
}

template<class Entry>
Entry* AppendEntry(auto& entries, std::unique_ptr<Entry> entry)
{
    // When the list is full, the new object is destroyed on return and the caller gets null.
    return entry && entries.PushBack(std::move(entry)) ? entries.Back().get() : nullptr;
}

} // namespace

void ParticleSimulationDefinition::Describe(Fields& fields)
{
    const auto makeEmitter = [this](ParticleEmitter::Kind kind) { return MakeParticleEmitter(kind, *this); };

    if (fields.IsReading())
        Clear();

    fields("HasInfiniteLifeTime", hasInfiniteLifeTime);
    fields("TotalLifeTime", totalLifeTime);
    if (DescribeEntries(fields, emitterLabels, emitters, makeEmitter) &&
        DescribeEntries(fields, affectorLabels, affectors, MakeParticleAffector))
        fields("length", length);

    // The flags need both lists, so they wait until the affectors have been read as well.
    if (fields.IsReading())
        UpdateEmitterFlags();
}

ArchiveResult ParticleSimulationDefinition::LoadFromFile(const FilePath& path)
{
    ArchiveResult result = LoadRecord(path, rootLabel, *this);
    // Set for a damaged file too, because the definition then holds what could be read of it.
    if (result.wasOpened)
        SetNameFromPath(path.GetDisplayName());
    return result;
}

ArchiveResult ParticleSimulationDefinition::SaveToFile(const FilePath& path, ArchiveType type)
{
    ArchiveResult result = SaveRecord(path, type, rootLabel, *this);
    // A failed save leaves the definition tied to its former file.
    if (result)
        SetNameFromPath(path.GetDisplayName());
    return result;
}

void ParticleSimulationDefinition::SetNameFromPath(StringView path)
{
    // For a file "smoke.particle" the name is "smoke", while the path is kept whole: the cache
    // compares it to find what to reload.
    name = GetFileNameWithoutExtension(path);
    filePath = path;
}

ParticleEmitter* ParticleSimulationDefinition::CreateEmitter(ParticleEmitter::Kind kind)
{
    ParticleEmitter* emitter = AppendEntry(emitters, MakeParticleEmitter(kind, *this));
    UpdateEmitterFlags();
    return emitter;
}

ParticleAffector* ParticleSimulationDefinition::CreateAffector(ParticleAffector::Kind kind)
{
    return AppendEntry(affectors, MakeParticleAffector(kind));
}

// The emitter itself is not renamed here. The flags are looked up by its current name, so it must
// bear the new name before this call, or its affectors lose it.
void ParticleSimulationDefinition::RenameAttachedEmitter(StringView oldName, StringView newName)
{
    for (const auto& affector : affectors)
        affector->RenameAttachedEmitter(oldName, newName);
    UpdateEmitterFlags();
}

void ParticleSimulationDefinition::Clear()
{
    emitters.Clear();
    affectors.Clear();
}

// Matching goes by name alone, so emitters that share a name are affected alike.
void ParticleSimulationDefinition::UpdateEmitterFlags()
{
    for (const auto& affector : affectors)
    {
        for (int index = 0; index < emitters.GetCount(); ++index)
            affector->SetAffectsEmitter(index, affector->FindAttachedEmitter(emitters[index]->GetName()) >= 0);
    }
}

} // namespace Velk
