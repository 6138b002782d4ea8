#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/ui/brushes/Brush.h"

#include <span>
#include <unordered_map>
#include <utility>

namespace Velk
{

/// The brushes of one ".brushes" file. Loading and saving need no device, and without one look for no texture.
class BrushSet
{
public:
    explicit BrushSet(FilePath path) : path(std::move(path)) {}
    BrushSet(BrushSet&&) = default;
    BrushSet& operator=(BrushSet&&) = default;

    /// Replaces the brushes, unless there is no archive to read.
    ArchiveResult Load() { return Read(Scope::Everything); }

    /// As Load, but of a set that is loaded on demand it reads only the flag that says so.
    ArchiveResult LoadUnlessOnDemand() { return Read(Scope::UnlessOnDemand); }

    ArchiveResult Save(const FilePath& destination, ArchiveType type);
    void Clear();

    /// The path of its file.
    StringView GetName() const { return path.GetDisplayName(); }
    bool IsOnlyLoadedOnDemand() const { return onlyLoadOnDemand; }

    /// The first of exactly that name, or null.
    const Brush* FindBrush(StringView name) const;

private:
    enum class Scope
    {
        Everything,
        UnlessOnDemand
    };

    void Describe(Fields& fields, Scope scope);
    ArchiveResult Read(Scope scope);

    FilePath path;
    bool onlyLoadOnDemand = false;
    DynamicVector<Brush> brushes;
    std::unordered_map<StringView, const Brush*> brushesByName; ///< The keys view the brushes' names.
};

} // namespace Velk
