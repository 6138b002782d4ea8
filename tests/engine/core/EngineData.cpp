/*
 * Writes a small set of data files into the current folder, which must already be the test's own.
 * Effects and fonts are written by walking their enumerations, so a new id gets its file without a
 * change here. The other files refer to one another by name.
 */
#include "tests/engine/core/EngineData.h"

#include "engine/media/effects/PipelineEffectId.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/StringTables.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

constexpr int fontHeight = 16;

// The brush takes its picture from Textures/Marker.tga, and its pixelBox covers the whole 2 by 2
// image written below, so the two sizes have to change together.
constexpr std::string_view brushSet = R"(TXT
onlyLoadOnDemand FALSE
brushCount 1
brush
	name "Marker"
	content "Simple"
	fileName "Marker"
	pixelBox [ 0 , 0 , 2 , 2 ]
)";

} // namespace

void WriteEngineData()
{
    const std::filesystem::path root = std::filesystem::current_path();
    for (const PipelineEffectId id : EnumValues<PipelineEffectId>())
        WriteWholeFile(root / "PipelineEffect" / EnumName(id), minimalEffectFile);
    for (const FontId id : EnumValues<FontId>())
        WriteFont(id, fontHeight);

    WriteStringTable("English", {{"IDS_TITLE", "A RINGED WORLD"}});
    WriteWholeFile(root / "Window/Common.brushes", brushSet);
    WriteWholeFile(root / "Textures/Marker.tga", MakeTgaFile({2, 2}, 0xFFFFFFFF));

    WriteSoundFiles(
        {.music = {{.name = "MUSIC_FRONTEND"}}, .effects = {{.name = "Hum", .isLooping = true, .fadeInTime = 1.0f}}});
    // The theme has to bear the same name as the music entry in the sound files above.
    WriteWholeFile(root / "GameInfo/Game.musicdata", "TXT\nmusicThemeCount 1\nmusicTheme \"MUSIC_FRONTEND\"\n");
}

void WriteFont(FontId id, int height)
{
    WriteWholeFile(std::filesystem::current_path() / "Font" / (std::string(EnumName(id)) + ".font"),
                   "TXT\nFont\n\tHeight " + std::to_string(height) + "\n\tTypeFaceName \"Plain\"\n");
}

} // namespace Velk
