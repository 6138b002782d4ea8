/*
 * Reads and writes the brushes of one file and finds them by name through an index that points
 * into the vector. Whatever changes the vector must drop the index first and rebuild it after.
 */
#include "engine/ui/brushes/BrushSet.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BrushSet::Describe(Fields& fields, Scope scope)
{
    fields("onlyLoadOnDemand", onlyLoadOnDemand);
    // The flag goes first because it decides whether the brushes follow.
    if (scope == Scope::Everything || !onlyLoadOnDemand)
        fields.List("brushCount", "brush", brushes);
}

ArchiveResult BrushSet::Read(Scope scope)
{
    brushesByName.clear();
    ArchiveResult result = LoadFields(path, [&](Fields& fields) { Describe(fields, scope); });

    brushesByName.reserve(brushes.GetCount());
    // try_emplace keeps the entry already there, so the first of two namesakes wins.
    for (const Brush& brush : brushes)
        brushesByName.try_emplace(brush.GetName(), &brush);
    return result;
}

ArchiveResult BrushSet::Save(const FilePath& destination, ArchiveType type)
{
    return SaveFields(destination, type, [&](Fields& fields) { Describe(fields, Scope::Everything); });
}

void BrushSet::Clear()
{
    brushesByName.clear();
    brushes = {};
}

const Brush* BrushSet::FindBrush(StringView name) const
{
    const auto found = brushesByName.find(name);
    return found != brushesByName.end() ? found->second : nullptr;
}

} // namespace Velk
