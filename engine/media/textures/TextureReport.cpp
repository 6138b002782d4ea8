/*
 * Prints how much memory the textures take, the largest of them as a table, and the state of the
 * background loader. PrintLargestTextures gets its rows sorted by size from CollectRows, so the
 * table can stop after maxRows while the total still covers every row. PrintBacklog works only
 * from the counts it is given.
 */
#include "engine/media/textures/TextureReport.h"

#include "engine/media/device/SurfaceFormats.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/textures/FileTexture.h"

#include <algorithm>
#include <functional>

namespace Velk
{
namespace
{

constexpr int maxRows = 25;
// A texture of 4,194,304 bytes is thus shown as 4.00.
constexpr double bytesPerMegabyte = 1 << 20;

struct Row
{
    // A view of the texture's own name, so a row must not outlive its texture.
    StringView name;
    TextureDescription description;
    double megabytes = 0.0;
};

/// Largest first.
DynamicVector<Row> CollectRows(std::span<FileTexture* const> textures)
{
    DynamicVector<Row> rows;
    for (const FileTexture* texture : textures)
    {
        // Textures without a device texture are left out of the rows, the count and the total.
        // Asking one that waits for the background loader also adds to its misses.
        if (const DeviceTexture* deviceTexture = texture->GetDeviceTexture())
        {
            const TextureDescription& description = deviceTexture->GetDescription();
            rows.PushBack({texture->GetName(), description, double(description.GetByteCount()) / bytesPerMegabyte});
        }
    }
    // Textures of equal size keep the order in which they were given.
    std::ranges::stable_sort(rows, std::greater(), &Row::megabytes);
    return rows;
}

void PrintRow(DebugTextRender& page, const Row& row)
{
    const TextureDescription& description = row.description;
    const DynamicString dimensions = Format("%d x %d", description.size.width, description.size.height);
    // The column widths of 40 and 20 match the heading in PrintLargestTextures; change both
    // together, or the columns no longer line up.
    page.Print("%-40s %-20.2f %-20s %-20d %-20s", row.name, row.megabytes, dimensions, description.levelCount,
               GetD3DFormatName(description.format));
}

} // namespace

void PrintLargestTextures(DebugTextRender& page, std::span<FileTexture* const> textures)
{
    const DynamicVector<Row> rows = CollectRows(textures);
    double totalMegabytes = 0.0;
    for (const Row& row : rows)
        totalMegabytes += row.megabytes;

    page.Print("%d textures using %.2f MB", rows.GetCount(), totalMegabytes);
    page.PrintColored(NamedColor::Yellow, "%-40s %-20s %-20s %-20s %-20s", "(Worst Textures)", "Size(MB)", "Dimensions",
                      "MipLevels", "Format");
    // Of 30 rows, 25 are printed and the dots below stand for the other 5.
    for (int index = 0; index < std::min(rows.GetCount(), maxRows); ++index)
        PrintRow(page, rows[index]);
    if (rows.GetCount() > maxRows)
        page.Print("...");
}

void PrintBacklog(DebugTextRender& page, const TextureBackgroundLoader::Backlog& backlog)
{
    if (backlog.queued > 0 || backlog.loaded > 0)
        page.PrintColored(NamedColor::Red, "Background loader has %d queued and %d finished.", backlog.queued,
                          backlog.loaded);
    else
        page.PrintColored(NamedColor::Red, "Background loader is empty.");
}

} // namespace Velk
