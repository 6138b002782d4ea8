#pragma once

#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

class GraphicsDevice;

/// Tells the player that a screenshot was saved.
class ScreenshotAnnouncer
{
public:
    virtual ~ScreenshotAnnouncer() = default;
    virtual void AnnounceScreenshot(StringView message) = 0;
};

/// A view that can show a picture larger than the screen, one tile a frame.
class TiledScreenshotView
{
public:
    virtual ~TiledScreenshotView() = default;

    virtual bool IsTiling() const = 0;
    virtual int GetTileCount() const = 0;
    virtual void MoveToNextTile() = 0;

    /// The coming frame shows the last tile.
    virtual void OnLastTile() = 0;
    virtual void OnTilesDone() = 0;
};

/// Saves the frames that were asked for in the user's "ScreenShot" folder.
class Screenshots
{
public:
    /// For the next frame. Without a name, the file gets the next free number.
    void Request(StringView name);
    bool IsRequested() const { return isRequested; }
    StringView GetRequestedName() const { return requestedName; } ///< Empty for the next free number.

    /// Saves the frame that was just drawn, if it was asked for.
    void OnFrameDrawn(GraphicsDevice& graphics);

    /// Each call goes on from the number after the last one tried.
    DynamicString FindFreeScreenshotName();

    // Both are borrowed; null for none.
    void SetAnnouncer(ScreenshotAnnouncer* newAnnouncer) { announcer = newAnnouncer; }
    void SetTiledView(TiledScreenshotView* view) { tiledView = view; }

private:
    /// False once every tile has been taken.
    bool AdvanceTile();

    ScreenshotAnnouncer* announcer = nullptr;
    TiledScreenshotView* tiledView = nullptr;
    bool isRequested = false;
    DynamicString requestedName;
    int nextNumber = 0;
    int tileCounter = 0;
};

} // namespace Velk
