#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/time/Fader.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/hud/icons/HUDIconPieces.h"
#include "game/hud/interface/InterfaceHud.h"
#include "game/hud/root/HUDThemeIcons.h"

#include <memory>

namespace Velk
{

class BottomWindow;
class CommandSystem;
class EmpireWindow;
class EmpireWindowInfoCard;
class Entity;
class Galaxy;
class GameEventSystem;
class GameEventWindow;
class GameStats;
class TopWindow;

/// The root of the in-game windows, filling the main window over the galaxy view. The game's start-up creates its
/// windows and its shutdown takes them down; in each frame it decides which of its bars show, and it fogs the screen
/// while the camera hangs close to a planet that the local player cannot see. It lies over the game, so it leaves the
/// keyboard to the groups beneath it. A saved game keeps the empire window's pins.
class HUD final : public GlobalSystem<HUD>, public FocusWindow, public Record, public InterfaceHud
{
public:
    /// A full fade of the fog takes two seconds of real time.
    static constexpr float fogFadeRate = 0.5f;

    /// The fog rises while the camera is nearer a hidden planet than this many times the planet's move area.
    static constexpr float fogDistanceInMoveAreas = 3.0f;

    HUD();
    ~HUD() override;

    /// The windows of a game, as children, with the detailed info card over them all, and the icons' definition
    /// "HUDIcon"; the galaxy, the commands, the events and the statistics are borrowed until DestroyChildWindows.
    /// Meanwhile the user interface tells the HUD what it shows. Without statistics no card shows one.
    void CreateChildWindows(Galaxy& newGalaxy, const CommandSystem& commands, GameEventSystem& events,
                            const GameStats* stats = nullptr);
    void DestroyChildWindows();
    bool AreChildrenCreated() const { return galaxy != nullptr; }

    /// Null while the children are not created.
    TopWindow* GetTopBar() const { return topBar.get(); }
    EmpireWindow* GetEmpireWindow() const { return empireWindow.get(); }
    EmpireWindowInfoCard* GetEmpireWindowInfoCard() const { return empireWindowInfoCard.get(); }
    GameEventWindow* GetGameEventWindow() const { return gameEventWindow.get(); }
    BottomWindow* GetBottomBar() const { return bottomBar.get(); }

    /// The main menu sets it to 1 after a game, so that the next one starts under a full fog that then lifts.
    Fader& GetFogFader() { return fogFader; }

    /// What the galaxy view draws the entities' icons with.
    const HUDIconPieces& GetIconPieces() const { return iconPieces; }

    /// The one blink of every busy icon; each icon's drawing moves it on by the time since the last.
    Fader& GetBusyBlink() { return busyBlink; }

    void UpdateLayout() override;
    bool OwnsKeyboard() const override { return false; }

    /// "empireWindow", the pins; without the window, an empty list that reading passes over.
    void Describe(Fields& fields) override;

    // What the user interface tells. Nothing before the windows exist.

    void OnSelectionChanged() override;
    void RebuildActionGrid() override;
    UserInputID GetGridSlotAction(int slot, bool isLeftClick) const override;
    void OnEntityRemoved(Entity& entity) override;
    void RestorePinnedEntities() override;
    bool IsFoldedInEmpireWindow(Entity& entity) const override;
    void PerformEmpireWindowAction(UserInputID input) override;
    void PinIfAutoPinned(Entity& entity) override;

    /// From the keyboard, the first that applies: a targeting mode ends, the action grid's panel closes, the empire
    /// window's selection menu closes. The HUD holds no screen that a button's way out would open.
    void DoEscapeAction(bool fromButton) override;
    Entity* GetHoveredGameEventEntity() const override;

private:
    void Render(Point cursor) override;

    /// The developers' switches hide the bars.
    void UpdateChildVisibility();
    void RenderFog();
    bool IsCameraNearHiddenPlanet() const;

    Galaxy* galaxy = nullptr;
    std::unique_ptr<TopWindow> topBar;
    std::unique_ptr<EmpireWindowInfoCard> empireWindowInfoCard;
    std::unique_ptr<EmpireWindow> empireWindow;
    std::unique_ptr<GameEventWindow> gameEventWindow;
    std::unique_ptr<BottomWindow> bottomBar;
    HUDThemeIcons themeIcons;
    Fader fogFader;
    Fader busyBlink;
    HUDIconPieces iconPieces;
};

} // namespace Velk
