/*
 * Saves a drawn frame on request and, while the tiled view is tiling, renews the request after
 * each save until the tiles are done.
 */
#include "engine/media/device/Screenshots.h"

#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

DynamicString GetScreenshotPath(StringView name)
{
    return Directories::Get().GetFilePath(Directory::ScreenShot, Format("%s.bmp", name));
}

} // namespace

void Screenshots::Request(StringView name)
{
    isRequested = true;
    requestedName = name;
}

void Screenshots::OnFrameDrawn(GraphicsDevice& graphics)
{
    if (!isRequested)
        return;

    const DynamicString path = requestedName.IsEmpty() ? FindFreeScreenshotName() : GetScreenshotPath(requestedName);
    requestedName.Clear(); // The tiles that may follow get numbers, or each would replace the one before.
    // A save that fails is not announced, yet the tiles still move on.
    if (graphics.SaveScreenshot(path) && announcer)
        announcer->AnnounceScreenshot(Format(StringSystem::Get().GetString(u"IDSScreenShotSaved"), path));

    isRequested = tiledView && tiledView->IsTiling() && AdvanceTile();
    // Also clears a round that the view broke off, so that the next one counts from the start.
    if (!isRequested)
        tileCounter = 0;
}

DynamicString Screenshots::FindFreeScreenshotName()
{
    DynamicString path;
    do
        path = GetScreenshotPath(Format("ScreenShot_%d", nextNumber++));
    while (FileSystem::FileExists(path) || FileSystem::DirectoryExists(path));
    return path;
}

bool Screenshots::AdvanceTile()
{
    const int tileCount = tiledView->GetTileCount();
    // With two tiles, the first save moves to the next tile, the second moves again and reports
    // the last tile, and the third ends the round, so three frames are saved.
    if (++tileCounter > tileCount)
    {
        tiledView->OnTilesDone();
        return false;
    }

    tiledView->MoveToNextTile();
    if (tileCounter == tileCount)
        tiledView->OnLastTile();
    return true;
}

} // namespace Velk
