// Images, sounds and effects come from mods, so any bytes must be safe as each of them.

#include "fuzz/support/FuzzTarget.h"
#include "platform/devices/graphics/EffectTechniques.h"
#include "platform/devices/graphics/images/ImageDecoders.h"
#include "platform/devices/headless/audio/SoundLength.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <variant>

namespace Velk
{
namespace
{

// Tries the same bytes as an image, a sound and the source of an effect, one after another, so a
// refusal by one does not keep the others from running. An image that decodes is walked through
// level by level, a sound must have a finite length that is not negative, and technique names may
// be found only in a source that has the word.
void CheckImage(std::span<const std::uint8_t> bytes)
{
    DecodedImage decoded = IsDds(bytes) ? DecodeDds(bytes) : DecodeTga(bytes);
    Image* image = std::get_if<Image>(&decoded);
    if (!image)
        return;

    // A copy taken before the loop, which shrinks the image as it goes but must count and compare
    // by the levels it had at first.
    const TextureDescription description = image->GetDescription();
    for (int level = 0; level < description.levelCount; ++level)
    {
        // The level asked for is 0 each time, because earlier rounds dropped the larger ones: in
        // round 2 the original level 2 has become the first.
        const Bitmap lastLayer = image->Decode(0, description.GetLayerCount(level) - 1);
        Require(lastLayer.GetSize() == description.GetLevelSize(level), "each level has the size described");
        image->DropLargestLevels(1);
    }
}

void CheckSound(std::span<const std::uint8_t> bytes)
{
    // Bytes refused as a sound count as a length of zero and pass.
    const double length = MeasureSoundLength(bytes).value_or(0.0);
    Require(std::isfinite(length) && length >= 0.0, "a sound has a real length");
}

void CheckEffect(std::string_view source)
{
    const auto techniqueNames = FindTechniqueNames(source);
    // The first letter is left out so that both "Technique" and "technique" match.
    Require(techniqueNames.empty() || source.find("echnique") != source.npos, "no technique is made up");
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckImage({data, size});
    Velk::CheckSound({data, size});
    Velk::CheckEffect(Velk::AsBytes(data, size));
    return 0;
}
