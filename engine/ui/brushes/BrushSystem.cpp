/*
 * Holds the brush sets of the Window folder and finds brushes across them by name. Sets are
 * searched from last to first, so a later set hides namesakes in an earlier one. References keep
 * the pointers they get, so whatever replaces brushes must advance a generation, or they would go
 * on using old ones. Lasting and on-demand references have separate generations, so an on-demand
 * set can come and go without disturbing lasting references that do not use it.
 */
#include "engine/ui/brushes/BrushSystem.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <utility>

namespace Velk
{
namespace
{

constexpr StringView brushSetExtension = u".brushes";

/// Those of the primary root come last, and take the place of their namesakes.
DynamicVector<FileSystem::FileInfo> FindBrushSetFiles()
{
    const FileSystem& fileSystem = FileSystem::Get();
    const DynamicString folder = Directories::Get().GetDirectory(Directory::Window);
    const auto primaryFiles = FileSystem::FindFiles(fileSystem.GetPrimaryPath(folder), brushSetExtension);
    auto files = fileSystem.IsSecondaryRootSearched()
                     ? FileSystem::FindFiles(fileSystem.GetSecondaryPath(folder), brushSetExtension)
                     : DynamicVector<FileSystem::FileInfo>();

    for (const FileSystem::FileInfo& primary : primaryFiles)
    {
        // Menu.brushes and menu.brushes count as one file. Removing and then appending also puts
        // the primary file behind the secondary ones.
        files.RemoveIf(
            [&](const FileSystem::FileInfo& file) { return StringEqualsNoCase(file.GetName(), primary.GetName()); });
        files.PushBack(primary);
    }
    return files;
}

} // namespace

void BrushSystem::LoadBrushSets()
{
    entries.Clear();
    AdvanceGenerations();
    for (const FileSystem::FileInfo& file : FindBrushSetFiles())
        AddBrushSet(file.path);
}

void BrushSystem::AddBrushSet(FilePath path)
{
    entries.PushBack({BrushSet(std::move(path))});
    entries.Back().set.LoadUnlessOnDemand();
    // The new set may hide brushes that are already resolved, so references must search again.
    AdvanceGenerations();
}

void BrushSystem::ReloadBrushSet(int index)
{
    BrushSet& set = entries[index].set;
    set.Clear();
    set.Load();
    AdvanceGenerations();
}

void BrushSystem::WatchFiles(const Announce& announce) const
{
    for (int index = 0; index < entries.GetCount(); ++index)
    {
        // The callback below takes its own copy of this name, because a view would dangle once the
        // set is gone.
        const StringView name = entries[index].set.GetName();
        // Knows its set by place and by file, so that it reloads nothing once the sets have been replaced.
        const auto reload = [index, name = DynamicString(name)](StringView) {
            BrushSystem& system = Get();
            if (index >= system.GetBrushSetCount() || system.GetBrushSet(index).GetName() != name)
                return false;
            system.ReloadBrushSet(index);
            return true;
        };
        WatchForReload(name, reload, "Brushes Reloaded: %s", announce);
    }
}

const BrushSet* BrushSystem::FindBrushSet(StringView name) const
{
    const int index = FindSetIndex(name);
    return index >= 0 ? &entries[index].set : nullptr;
}

void BrushSystem::LoadOnDemandSet(StringView name)
{
    if (BrushSet* set = BeginOnDemandChange(name))
        set->Load();
}

void BrushSystem::ClearOnDemandSet(StringView name)
{
    if (BrushSet* set = BeginOnDemandChange(name))
        set->Clear();
}

const Brush* BrushSystem::FindBrush(StringView name) const
{
    const int index = FindSetIndexOfBrush(name);
    return index >= 0 ? entries[index].set.FindBrush(name) : nullptr;
}

const Brush* BrushSystem::Resolve(StringView name, Lifetime lifetime)
{
    const int index = FindSetIndexOfBrush(name);
    if (index < 0)
        return nullptr;

    // Remembers that a lasting reference may point into this set, so that BeginOnDemandChange
    // knows to refresh those too.
    if (lifetime == Lifetime::Lasting)
        entries[index].hasLastingReferences = true;
    return entries[index].set.FindBrush(name);
}

int BrushSystem::FindSetIndex(StringView setName) const
{
    for (int index = 0; index < entries.GetCount(); ++index)
    {
        // Sets are named by path here, so the one from Menu.brushes answers to Menu.
        if (GetFileNameWithoutExtension(entries[index].set.GetName()) == setName)
            return index;
    }
    return -1;
}

int BrushSystem::FindSetIndexOfBrush(StringView brushName) const
{
    int index = entries.GetCount() - 1;
    // The index runs down to -1 when no set has the brush, and the callers take that as not found.
    while (index >= 0 && !entries[index].set.FindBrush(brushName))
        --index;
    return index;
}

/// Has every reference that may point into the set look again. Null when there is no such set.
BrushSet* BrushSystem::BeginOnDemandChange(StringView setName)
{
    ++onDemandGeneration;
    const int index = FindSetIndex(setName);
    if (index < 0)
        return nullptr;

    // Lasting references search again only if one was resolved into this set. The mark is cleared
    // here, and Resolve sets it again when one comes back.
    if (std::exchange(entries[index].hasLastingReferences, false))
        ++generation;
    return &entries[index].set;
}

void BrushSystem::AdvanceGenerations()
{
    // Both kinds are refreshed, since a change to the list of sets can affect either.
    ++generation;
    ++onDemandGeneration;
}

} // namespace Velk
