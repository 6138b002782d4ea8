/*
 * Keeps one effect for each id, loads them all when the device is created, releases them when it
 * is destroyed, and reports the technique that each ended up with.
 */
#include "engine/media/effects/PipelineEffectSystem.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/DebugTextRender.h"

namespace Velk
{

PipelineEffectSystem::PipelineEffectSystem()
{
    // The array's effects start out with the Invalid id, and Load finds its file by the id's name,
    // so this comes before registering for device events.
    for (const PipelineEffectId id : EnumValues<PipelineEffectId>())
        effects[id] = PipelineEffect(id);
    D3D9Device::Get().AddListener(*this);
}

PipelineEffectSystem::~PipelineEffectSystem()
{
    D3D9Device::Get().RemoveListener(*this);
}

std::string_view PipelineEffectSystem::GetFileName(PipelineEffectId id)
{
    return IsValid(id) || id == PipelineEffectId::Invalid ? EnumName(id) : std::string_view();
}

void PipelineEffectSystem::CreateEffects()
{
    // Load releases first, so calling this again reloads everything, for instance after SetDebug.
    for (PipelineEffect& effect : effects)
        effect.Load(isDebug);
}

void PipelineEffectSystem::ReleaseEffects()
{
    for (PipelineEffect& effect : effects)
        effect.Release();
}

void PipelineEffectSystem::PrintTechniques(DebugTextRender& page) const
{
    for (const PipelineEffect& effect : effects)
    {
        if (effect.HasValidTechnique())
        {
            page.AddString(Format("%s : Technique=%s", effect.GetName(), EnumName(effect.GetTechnique())),
                           NamedColor::White, NamedColor::Black);
        }
        else
        {
            page.AddString(Format("%s : No Valid Technique Available", effect.GetName()), NamedColor::Red,
                           NamedColor::Black);
        }
    }
}

} // namespace Velk
