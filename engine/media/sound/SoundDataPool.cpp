/*
 * Fills the table of sounds from record files and keeps the entries' addresses across reloads.
 * LoadFile reads records into a struct that presets what its file does not hold, and Add moves
 * each one's data into an entry and indexes it by name. LinkAlternateGroups sees only the entries
 * present, so it comes after the loads. Clear blanks the entries and sets them aside by name,
 * where a later Add finds them again.
 */
#include "engine/media/sound/SoundDataPool.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/media/sound/SoundDataFile.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <span>
#include <utility>

namespace Velk
{
namespace
{

constexpr int maxPlayingPerTrack = 3;
constexpr int dialoguePriority = 255;
constexpr float dialogueRespawnTime = 0.1f; ///< Seconds.

// Gives each member the others in table order, as far as they fit. In a group of six, A to F, A
// gets B to E and F gets A to D, so F has alternates but is nobody's alternate. The group must not
// be empty.
void LinkGroup(std::span<SoundData* const> group)
{
    const int othersCount = int(group.size()) - 1;
    if (othersCount > SoundData::maxAlternates)
        ReportSurplus(FormattedLabel("alternateGroup %s", group.front()->alternateGroup), othersCount,
                      SoundData::maxAlternates);

    for (SoundData* member : group)
    {
        for (SoundData* other : group)
        {
            if (other != member && !member->alternates.PushBack(other))
                break;
        }
    }
}

} // namespace

/// What the records of all three files begin with. A file has room for longer names than the table.
struct SoundDataPool::FileEntry
{
    void DescribeNames(Fields& fields)
    {
        fields("name", name);
        fields("fileName", fileName);
    }

    // Moves the data out, so a record can be taken only once. The names were read into the wider
    // strings and reach the data only here.
    SoundData TakeSoundData()
    {
        data.name = name;
        data.fileName = fileName;
        return std::move(data);
    }

    FixedString<256> name;
    FixedString<256> fileName;
    SoundData data;
};

struct SoundDataPool::MusicData : FileEntry
{
    // Set before the record is read, and Describe has no fields for these.
    MusicData()
    {
        data.type = SoundType::Music;
        data.isStream = true;
        data.maxNumPlayingSimultaneously = maxPlayingPerTrack;
    }

    void Describe(Fields& fields)
    {
        DescribeNames(fields);
        fields("isLooping", data.isLooping);
        fields("actionLevel", data.actionLevel);
        fields("actionRange", data.actionRange);
        fields("emotionLevel", data.emotionLevel);
        fields("emotionRange", data.emotionRange);
    }
};

// Nothing is preset here, so an effect whose maxNumPlayingSimultaneously stays 0 can never start.
struct SoundDataPool::EffectData : FileEntry
{
    void Describe(Fields& fields)
    {
        DescribeNames(fields);
        fields("type", data.type);
        fields("is3D", data.is3D);
        fields("priority", data.priority);
        fields("threshold", data.threshold);
        fields("minAttenuationDist", data.minAttenuationDist);
        fields("maxNumPlayingSimultaneously", data.maxNumPlayingSimultaneously);
        fields("isLooping", data.isLooping);
        fields("isResident", data.isResident);
        fields("minRespawnTime", data.minRespawnTime);
        fields("fadeInTime", data.fadeInTime);
        fields("fadeOutTime", data.fadeOutTime);
        fields("alternateGroup", data.alternateGroup);
    }
};

struct SoundDataPool::DialogueData : FileEntry
{
    DialogueData()
    {
        data.type = SoundType::Dialogue;
        data.priority = dialoguePriority;
        data.maxNumPlayingSimultaneously = 1;
        data.minRespawnTime = dialogueRespawnTime;
    }

    void Describe(Fields& fields) { DescribeNames(fields); }
};

template<class Entry>
void SoundDataPool::LoadFile(StringView fileName, Label countLabel, Label itemLabel)
{
    DynamicVector<Entry> records;
    LoadSoundDataFile(fileName, [&](Fields& fields) { fields.List(countLabel, itemLabel, records); });

    // These are what a damaged file lacks. Nothing could ask for them.
    records.RemoveIf([](const Entry& record) { return record.name.IsEmpty(); });

    // With 1990 entries in the table and 30 named records, 10 are added and the surplus is
    // reported. The files loaded first therefore have the first claim to the room.
    const int room = capacity - GetCount();
    if (records.GetCount() > room)
        ReportSurplus(countLabel, records.GetCount(), room);
    for (int index = 0; index < std::min(records.GetCount(), room); ++index)
        Add(records[index].TakeSoundData());
}

void SoundDataPool::LoadMusicData()
{
    LoadFile<MusicData>(u"SoundMusic.sounddata", "numMusic", "music");
}

void SoundDataPool::LoadEffectData()
{
    LoadFile<EffectData>(u"SoundEffects.sounddata", "numEffects", "effect");
}

void SoundDataPool::LoadDialogueData()
{
    // The labels are those of the effects file; only the entry type differs.
    LoadFile<DialogueData>(u"SoundDialogue.sounddata", "numEffects", "effect");
}

void SoundDataPool::LinkAlternateGroups()
{
    // The keys view the entries' own strings, which stay put meanwhile. A second run would append
    // the same alternates again.
    std::map<StringView, DynamicVector<SoundData*>> groups;
    for (const auto& entry : entries)
    {
        if (!entry->alternateGroup.IsEmpty())
            groups[entry->alternateGroup].PushBack(entry.get());
    }

    for (const auto& [name, group] : groups)
        LinkGroup(group);
}

void SoundDataPool::Clear()
{
    // Goes first, since its keys view names that are about to be overwritten.
    byName.clear();
    for (auto& entry : entries)
    {
        assert(entry->GetPlayingCount() == 0);
        // Blanks everything but the name, which the key in cleared will view. The maximum is then
        // 0, so whoever still holds the entry cannot start it.
        entry->name = std::exchange(*entry, SoundData()).name;

        // Of two entries of one name, only the first can have been found and kept.
        cleared.try_emplace(entry->name, std::move(entry));
    }
    // A second entry of one name was not moved out, so it is destroyed here.
    entries.Clear();
}

SoundData* SoundDataPool::Find(StringView name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

void SoundDataPool::Add(SoundData data)
{
    // The name is looked up before the data is moved away. A revived entry has the address that it
    // had before Clear.
    SoundData& entry = *entries.EmplaceBack(ReviveOrCreate(data.name));
    entry = std::move(data);
    // The key must view the entry's name and not the parameter's, so this follows the move. For a
    // repeated name the first entry stays the one that is found.
    byName.try_emplace(entry.name, &entry);
}

std::unique_ptr<SoundData> SoundDataPool::ReviveOrCreate(StringView name)
{
    // Extracting hands over ownership, so a second record of this name gets a new entry.
    auto node = cleared.extract(name);
    return node ? std::move(node.mapped()) : std::make_unique<SoundData>();
}

} // namespace Velk
