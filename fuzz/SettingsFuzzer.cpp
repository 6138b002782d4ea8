// Any bytes must be safe to read as the user's settings file, and the settings that they give, written again, must
// read back as the same values, each real number to its last bit. The seeds are the settings file that the game
// program writes and one edited by hand.

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Enum.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "tests/support/TestFiles.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Velk
{
namespace
{

/// Reals by their bits, so that a value that is no number still equals itself.
bool IsSameValue(const Variant& a, const Variant& b)
{
    if (a.Is<float>() && b.Is<float>())
        return std::bit_cast<std::uint32_t>(a.As<float>()) == std::bit_cast<std::uint32_t>(b.As<float>());
    return a == b;
}

void CheckInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzEngine engine;
    const FilePath path(Directories::Get().GetFilePath(Directory::Setting, u"user.setting"));
    WriteWholeFile(path.ToNative(), AsBytes(data, size));

    Settings& settings = Settings::Get();
    settings.Load();
    std::vector<Variant> read;
    for (const SettingKey key : EnumValues<SettingKey>())
        read.push_back(settings.GetValue(key));

    if (!settings.Save())
        return;
    settings.SetDefaults(SettingGroup::All);
    settings.Load();
    std::size_t index = 0;
    for (const SettingKey key : EnumValues<SettingKey>())
        Require(IsSameValue(settings.GetValue(key), read[index++]), "a written setting reads back the same");
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckInput(data, size);
    return 0;
}
