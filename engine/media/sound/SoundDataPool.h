#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/sound/SoundData.h"

#include <memory>
#include <unordered_map>

namespace Velk
{

/// The table of every sound that the game can play, in the order of its files.
///
/// An entry keeps its address for as long as the table exists, so whoever holds one need not hear of a reload: it then
/// has the new data of its name, or cannot be started if the files no longer have that name.
class SoundDataPool
{
public:
    static constexpr int capacity = 2000;

    // Each appends the sounds of one file.
    void LoadMusicData();
    void LoadEffectData();
    void LoadDialogueData();

    /// Follows the loading, once.
    void LinkAlternateGroups();

    /// No sound may be playing.
    void Clear();

    int GetCount() const { return entries.GetCount(); }
    const SoundData& operator[](int index) const { return *entries[index]; }

    /// The first entry of exactly that name, or null.
    SoundData* Find(StringView name) const;

private:
    struct FileEntry;
    struct MusicData;
    struct EffectData;
    struct DialogueData;

    template<class Entry>
    void LoadFile(StringView fileName, Label countLabel, Label itemLabel);

    void Add(SoundData data);
    std::unique_ptr<SoundData> ReviveOrCreate(StringView name);

    DynamicVector<std::unique_ptr<SoundData>> entries;

    // The keys view the entries' names.
    std::unordered_map<StringView, SoundData*> byName;
    std::unordered_map<StringView, std::unique_ptr<SoundData>> cleared;
};

} // namespace Velk
