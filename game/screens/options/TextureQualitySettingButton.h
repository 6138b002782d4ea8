#pragma once

#include "engine/services/settings/SettingKey.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/StringId.h"

#include <array>

namespace Velk
{

/// Steps one texture-quality setting through its four levels, Low to Highest: a press goes up, a right click down,
/// each wrapping round, and saves the settings at once. The textures load again only when the effects tab applies the
/// change, so the button remembers that it was pressed since.
class TextureQualitySettingButton : public ScreenButton
{
public:
    static constexpr int levelCount = 4;

    /// How one level shows.
    struct TextureQualityInfo : Record
    {
        void Describe(Fields& fields) override;

        StringId text;
        BrushRef icon;
    };

    explicit TextureQualitySettingButton(SettingKey key);

    void Describe(Fields& fields) override;

    WindowText GetText() const override;
    const Brush* GetIconBrush() const override;

    bool HasChangedSinceApply() const { return hasChangedSinceApply; }
    void SetChangedSinceApply(bool hasChanged) { hasChangedSinceApply = hasChanged; }

private:
    void Step(PressKind kind);

    /// Null for a stored value outside the levels.
    const TextureQualityInfo* GetCurrentInfo() const;

    SettingKey key;
    std::array<TextureQualityInfo, levelCount> textureQualityInfos;
    bool hasChangedSinceApply = false;
};

} // namespace Velk
