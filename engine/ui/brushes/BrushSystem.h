#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/brushes/BrushSet.h"

#include <cstdint>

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
