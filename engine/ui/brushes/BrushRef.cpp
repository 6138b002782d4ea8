/*
 * Keeps a brush pointer found by name until the brush system's generation moves on, so that
 * repeated calls skip the search.
 */
#include "engine/ui/brushes/BrushRef.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/BrushSystem.h"

namespace Velk
{

void BrushRef::Describe(Label label, Fields& fields)
{
    NameRef::Describe(label, fields);
    // The name just read may differ, and the cached pointer belongs to the old one.
    if (fields.IsReading())
        cachedGeneration.reset();
}

const Brush* BrushRef::GetBrush() const
{
    BrushSystem& system = BrushSystem::Get();
    const auto lifetime = isOnDemand ? BrushSystem::Lifetime::OnDemand : BrushSystem::Lifetime::Lasting;
    if (cachedGeneration == system.GetGeneration(lifetime))
        return cachedBrush;

    // Stored whatever the search gives, so that a null result is cached too and not reported on
    // each call.
    cachedGeneration = system.GetGeneration(lifetime);
    cachedBrush = IsSet() ? system.Resolve(GetName(), lifetime) : nullptr;
    if (IsSet() && !cachedBrush)
        ReportError("Failed to find brush: %s\n", GetName());
    return cachedBrush;
}

} // namespace Velk
