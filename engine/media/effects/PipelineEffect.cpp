/*
 * Loads an effect file onto the graphics device, picks the richest technique in it and passes
 * parameter values on. Load starts with Release, so a missing device or file leaves no device
 * effect and an invalid technique. The setters drop their value silently while nothing is loaded,
 * so a value set before Load has to be set again afterwards.
 */
#include "engine/media/effects/PipelineEffect.h"

#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/textures/Texture.h"
#include "engine/services/Directories.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <optional>

namespace Velk
{

void PipelineEffect::Load(bool isDebug)
{
    Release();
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    if (!graphics)
        return;

    const std::optional<DynamicString> found = FindDataFile(Directory::PipelineEffect, ToUtf16(GetName()));
    if (!found)
        return;

    path = *found;
    deviceEffect = graphics->CreateEffect(path, isDebug);
    if (deviceEffect)
        ChooseTechnique();
}

void PipelineEffect::Release()
{
    // The path stays, and so does isBegun, so a reload does not end what Begin started.
    deviceEffect.reset();
    technique = Technique::Invalid;
}

void PipelineEffect::ChooseTechnique()
{
    const std::span<const DynamicString> names = deviceEffect->GetTechniqueNames();
    for (int index = 0; index < std::ssize(names); ++index)
    {
        // Nothing is drawn without a vertex shader, so that technique is never chosen.
        const Technique offered = FindEnum<Technique>(names[index]);
        // The choice climbs from Invalid, so the order in the file does not matter, except that
        // the later of two equals wins. With RenderWithPixelShader (2) listed before
        // RenderWithoutPixelShader (1), the second fails 1 >= 2 and the first stays.
        if (offered > Technique::WithoutVertexShader && offered >= technique)
        {
            technique = offered;
            deviceEffect->SelectTechnique(index);
        }
    }
}

void PipelineEffect::SetMatrix(EffectParameter parameter, const Matrix44& value)
{
    if (deviceEffect)
        deviceEffect->SetMatrix(parameter, value);
}

void PipelineEffect::SetVector(EffectParameter parameter, const Vector3& value)
{
    if (deviceEffect)
        deviceEffect->SetVector(parameter, value);
}

void PipelineEffect::SetColor(EffectParameter parameter, const Color& value)
{
    if (deviceEffect)
        deviceEffect->SetColor(parameter, value);
}

void PipelineEffect::SetFloat(EffectParameter parameter, float value)
{
    if (deviceEffect)
        deviceEffect->SetFloat(parameter, value);
}

void PipelineEffect::SetFloats(EffectParameter parameter, std::span<const float> values)
{
    if (deviceEffect)
        deviceEffect->SetFloats(parameter, values);
}

void PipelineEffect::SetTexture(EffectParameter parameter, const Texture* texture)
{
    if (deviceEffect)
        deviceEffect->SetTexture(parameter, texture ? texture->GetDeviceTexture() : nullptr);
}

} // namespace Velk
