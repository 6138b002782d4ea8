#include "platform/devices/sdl/graphics/FontFinder.h"

#include "engine/foundation/text/Utf.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Velk
{
namespace
{

/// Debian's free face that every typeface falls back to.
constexpr const char* fallbackFamily = "DejaVu Sans";

using PatternPointer = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::string FindFamilyFile(const std::string& family)
{
    // A family given as a value rather than parsed from a name: it may hold any character.
    const PatternPointer pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())))
        return {};
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const PatternPointer match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(file);
}

} // namespace

std::string FindTypefaceFile(StringView typeface)
{
    const std::string family = ToUtf8(typeface);
    if (std::string file = family.empty() ? std::string() : FindFamilyFile(family); !file.empty())
        return file;
    return FindFamilyFile(fallbackFamily);
}

bool AddTypefaceFile(StringView path)
{
    const std::string file = ToUtf8(path);
    return FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())) == FcTrue;
}

} // namespace Velk
