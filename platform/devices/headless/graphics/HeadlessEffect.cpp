/*
 * Fills an effect's fixed contents once, and then records the technique, arrays and textures that
 * callers choose.
 */
#include "platform/devices/headless/graphics/HeadlessEffect.h"

#include <cassert>
#include <utility>

namespace Velk
{

HeadlessEffect::HeadlessEffect(ResourceToken token, StringView fileName, std::vector<DynamicString> techniqueNames,
                               bool isDebug)
    : token(std::move(token)), contents(std::make_shared<EffectContents>(EffectContents{
                                   fileName, isDebug, EffectStyle::Find(fileName), std::move(techniqueNames)}))
{}

void HeadlessEffect::SelectTechnique(int index)
{
    assert(index >= 0 && index < std::ssize(contents->techniqueNames));
    technique = index;
}

void HeadlessEffect::SetFloats(EffectParameter parameter, std::span<const float> floats)
{
    // FixedVector has room for no more than this many values.
    assert(std::ssize(floats) <= maxArrayLength);
    EffectValues::FloatArray array;
    for (const float value : floats)
        array.PushBack(value);
    // Building the whole array first lets Set compare it with the old one.
    Set(values.arrays[parameter], array);
}

void HeadlessEffect::SetTexture(EffectParameter parameter, const DeviceTexture* texture)
{
    // This goes round Set, so a new texture does not change the values version.
    textures[parameter] = HeadlessTexture::Share(texture);
}

} // namespace Velk
