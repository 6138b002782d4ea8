/*
 * Keeps the name of the override and calls the renderer's hook after each way of setting it, be it
 * a caller, Clear or a read.
 */
#include "game/galaxy/SkyboxOverride.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SkyboxOverride::SetMeshName(StringView name)
{
    overrideMeshName = name;
    OnMeshNameChanged();
}

void SkyboxOverride::Clear()
{
    SetMeshName({});
}

void SkyboxOverride::Describe(Fields& fields)
{
    if (!fields.IsReading())
    {
        fields("meshName", overrideMeshName);
        return;
    }
    // Read into a local, so that SetMeshName runs the hook.
    FixedString<256> name;
    fields("meshName", name);
    SetMeshName(name);
}

} // namespace Velk
