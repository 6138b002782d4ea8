/*
 * Holds an effect as plain data for the recorder of draws to read. What is fixed at creation sits
 * in shared, constant contents, while the technique, values and textures change through the
 * setters. The setters for values go through Set, which counts real changes, so a reader can tell
 * from the version whether values it has seen are still current.
 */
#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/graphics/DeviceEffect.h"
#include "platform/devices/headless/graphics/EffectStyle.h"
#include "platform/devices/headless/graphics/EffectValues.h"
#include "platform/devices/headless/graphics/HeadlessResources.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velk
{

/// What never changes about an effect.
struct EffectContents
{
    DynamicString fileName;
    bool isDebug = false;
    EffectStyle style;
    std::vector<DynamicString> techniqueNames;
};

using SharedEffect = std::shared_ptr<const EffectContents>;
using EffectTextures = EffectParameterGroup<SharedTexture, EffectParameter::DiffuseTexture, EffectParameter::Count>;

/// An effect that is not compiled: its file gives the names of the techniques, each of one pass, and the file's name
/// gives the style.
class HeadlessEffect final : public DeviceEffect
{
public:
    HeadlessEffect(ResourceToken token, StringView fileName, std::vector<DynamicString> techniqueNames, bool isDebug);

    std::span<const DynamicString> GetTechniqueNames() const override { return contents->techniqueNames; }
    void SelectTechnique(int index) override;
    // An effect without techniques has no pass, and the device then skips its draws.
    int GetPassCount() const override { return contents->techniqueNames.empty() ? 0 : 1; }

    void SetMatrix(EffectParameter parameter, const Matrix44& value) override
    {
        Set(values.matrices[parameter], value);
    }
    void SetVector(EffectParameter parameter, const Vector3& value) override { Set(values.vectors[parameter], value); }
    void SetColor(EffectParameter parameter, const Color& value) override { Set(values.colors[parameter], value); }
    void SetFloat(EffectParameter parameter, float value) override { Set(values.floats[parameter], value); }
    void SetFloats(EffectParameter parameter, std::span<const float> floats) override;
    void SetTexture(EffectParameter parameter, const DeviceTexture* texture) override;

    const SharedEffect& GetContents() const { return contents; }
    int GetTechnique() const { return technique; }
    const EffectValues& GetValues() const { return values; }
    const EffectTextures& GetTextures() const { return textures; }

    /// Changes whenever the values do.
    std::uint64_t GetValuesVersion() const { return valuesVersion; }

private:
    template<class T>
    void Set(T& value, const T& newValue)
    {
        // Setting an equal value again must not look like a change: from 0, setting 1, 1 and 2
        // raises the version by two. A NaN float equals nothing, itself included, so it counts
        // each time.
        if (value == newValue)
            return;
        value = newValue;
        ++valuesVersion;
    }

    // Held for its reference count alone, from which the device tells how many resources still
    // exist.
    ResourceToken token;
    // Whoever copies this pointer keeps the contents alive after the effect itself is gone.
    SharedEffect contents;
    int technique = 0;
    EffectValues values;
    std::uint64_t valuesVersion = 0;
    // Not covered by valuesVersion, so a reader must compare the textures separately.
    EffectTextures textures;
};

} // namespace Velk
