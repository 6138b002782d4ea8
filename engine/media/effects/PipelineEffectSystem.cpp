#include "engine/media/effects/PipelineEffectSystem.h"

#include "engine/media/device/D3D9Device.h"

namespace Velk
{

PipelineEffectSystem::PipelineEffectSystem()
{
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
    for (PipelineEffect& effect : effects)
        effect.Load(isDebug);
}

void PipelineEffectSystem::ReleaseEffects()
{
    for (PipelineEffect& effect : effects)
        effect.Release();
}

} // namespace Velk
