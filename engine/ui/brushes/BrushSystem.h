#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/brushes/BrushSet.h"

#include <cstdint>
#include <functional>

namespace Velk
{

/// Owns the brush sets and finds brushes by name. Keep a BrushRef, not a brush: a brush lives only until its set is
/// loaded again or cleared, which a reference notices by the generation.
class BrushSystem : public GlobalSystem<BrushSystem>
{
public:
    using BrushSet = Velk::BrushSet;

    /// Which changes a reference follows.
    enum class Lifetime
    {
        Lasting,
        OnDemand
    };

    /// Replaces the sets with the ".brushes" files of the folder "Window". The primary data root overrides the
    /// secondary one, file by file and brush by brush.
    void LoadBrushSets();

    /// Loads the set at once, unless its file says that it is loaded on demand.
    void AddBrushSet(FilePath path);

    int GetBrushSetCount() const { return entries.GetCount(); }
    const BrushSet& GetBrushSet(int index) const { return entries[index].set; }

    /// For a file that has changed.
    void ReloadBrushSet(int index);

    /// Gets a line for the user's eyes.
    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles reload the file of each set when it changes, and announce it. Call it once the sets are loaded,
    /// and again after they are loaded anew or WatchedFiles is cleared.
    void WatchFiles(const Announce& announce) const;

    /// By its file's name without folder and extension, compared exactly; null when there is none.
    const BrushSet* FindBrushSet(StringView name) const;

    // For a screen that has a set of its own. A name that no set has is passed over.
    void LoadOnDemandSet(StringView name);
    void ClearOnDemandSet(StringView name);

    /// Of the last set that has the name; null when none has.
    const Brush* FindBrush(StringView name) const;

    std::uint32_t GetGeneration(Lifetime lifetime) const
    {
        return lifetime == Lifetime::OnDemand ? onDemandGeneration : generation;
    }

    /// As FindBrush, but the brush may be kept for as long as the generation of that lifetime stays the same.
    const Brush* Resolve(StringView name, Lifetime lifetime);

private:
    struct Entry
    {
        BrushSet set;
        bool hasLastingReferences = false;
    };

    int FindSetIndex(StringView setName) const;
    int FindSetIndexOfBrush(StringView brushName) const;
    BrushSet* BeginOnDemandChange(StringView setName);
    void AdvanceGenerations();

    std::uint32_t generation = 0;
    std::uint32_t onDemandGeneration = 0;
    DynamicVector<Entry> entries;
};

} // namespace Velk
