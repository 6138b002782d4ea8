#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/market/QuickMarketResourceWindow.h"
#include "game/hud/market/QuickPirateWindow.h"

namespace Velk
{

class Galaxy;
class NPCScreen;
class TopWindow;

/// The window below the top-right corner of the screen in which the player trades metal and crystal without opening
/// the NPC screen, and, while pirates raid, sees whom they are after. It shows while the user's setting asks for it,
/// and never in playback.
class QuickMarketWindow final : public SettingsCallback, public Window, public WindowDef
{
public:
    /// All borrowed. The top bar tells which form its right cap takes, the NPC screen holds the steps of the trades
    /// and the colours of the raid's countdown; either may be null.
    QuickMarketWindow(const Galaxy& galaxy, const TopWindow* topBar, const NPCScreen* npcScreen);
    ~QuickMarketWindow() override;

    void Describe(Fields& fields) override;

    /// Follows "ShowQuickNPCWindow".
    void OnSettingChanged(SettingKey key) override;

    void UpdateLayout() override;

    QuickMarketResourceWindow& GetResourceWindow(ResourceType resource);
    QuickPirateWindow& GetPirateWindow() { return pirateWindow; }

private:
    void Render(Point cursor) override;
    bool IsRightCapHighRes() const;

    const Galaxy& galaxy;
    const TopWindow* topBar = nullptr;
    Rectangle topRightRefArea;        ///< Relative to the HUD's top-right corner, beside the small right cap.
    Rectangle highResTopRightRefArea; ///< The same beside the large right cap.
    Rectangle backdropArea;           ///< Relative to the window's top-left corner.
    Rectangle noPiratesBackdropArea;  ///< The same while no pirates raid.
    BrushRef backdrop;
    BrushRef highResBackdrop;
    BrushRef noPiratesBackdrop;
    BrushRef noPiratesHighResBackdrop;
    QuickMarketResourceWindow metalWindow;
    QuickMarketResourceWindow crystalWindow;
    QuickPirateWindow pirateWindow;
};

} // namespace Velk
