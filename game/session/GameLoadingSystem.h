#pragma once

#include "engine/core/debug/DebugMenuItem2.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/ui/windows/Window.h"
#include "game/session/GameLoadingSystemDef.h"

#include <functional>

namespace Velk
{

struct PlayerDef;

/// What the loading screen takes from the HUD and the front end, which implement it. Until they do, the tip and the
/// bar are white and the screen's area is the window's own.
class LoadScreenLook
{
public:
    virtual ~LoadScreenLook() = default;

    /// The HUD's "normal" colour, with its alpha multiplied.
    virtual Color GetTipColor(float alpha) const { return Color().WithAlpha(alpha); }

    /// The HUD's load-bar colour for a progress from 0 to 1, with its alpha multiplied.
    virtual Color GetProgressColor(float /*progress*/, float alpha) const { return Color().WithAlpha(alpha); }

    /// The front end's screen area of a full-screen window, to which the layout is relative.
    virtual Rectangle GetScreenArea(const Window& window) const { return window.GetArea(); }
};

/// The full-screen window shown while a game starts: a backdrop, the local player's race character, a random picture,
/// a random tip and a progress bar. The frame loop does not run meanwhile, so the screen draws whole frames itself as
/// its progress advances.
class GameLoadingSystem final : public Window, public MeshSystem::RenderInfoCreatedFunctor
{
public:
    static constexpr StringView defName = u"LoadScreen";
    static constexpr StringView brushSetName = u"LoadScreen";

    /// Meshes alone never take the progress beyond this.
    static constexpr float progressCap = 0.95f;
    static constexpr float progressPerMesh = 0.00375f;

    /// Real seconds between the frames that progress draws; the steps between them only count.
    static constexpr float redrawInterval = 1.0f / 30.0f;

    /// The look is borrowed; null for none.
    explicit GameLoadingSystem(const LoadScreenLook* look = nullptr);
    ~GameLoadingSystem() override;

    /// Borrowed; null for none.
    void SetLook(const LoadScreenLook* newLook) { look = newLook ? newLook : &inertLook; }

    /// Reads the layout, now and whenever its file changes.
    void RegisterDef() { def.RegisterDef(defName); }

    /// The race whose character is drawn; with an empty name, a random race. The choices come from the presentation
    /// stream, so that the game is the same whatever the screen shows.
    void ShowLoadScreen(StringView raceName);

    /// Also has the data files watched again, since the game has loaded more of them.
    void HideLoadScreen();

    /// Nothing while hidden. With the cap, meshes never fill the bar.
    void AdvanceProgress(float amount, bool capAt95);

    bool IsShown() const { return isShown; }
    float GetProgress() const { return progress; }
    int GetTipIndex() const { return tipIndex; }
    int GetPictureIndex() const { return pictureIndex; }
    const PlayerDef* GetCharacterDef() const { return characterDef; }
    const GameLoadingSystemDef& GetDef() const { return def; }

    /// Called when the screen closes; an empty one for none.
    void SetOnHidden(std::function<void()> onHidden) { onHiddenCallback = std::move(onHidden); }

private:
    void OnRenderInfoCreated() override { AdvanceProgress(progressPerMesh, true); }
    void UpdateLayout() override;
    void Render(Point cursor) override;
    void RenderPicture(const Rectangle& screen) const;
    void RenderTip(const Rectangle& screen) const;
    void RenderBar(const Rectangle& screen) const;
    void RenderCharacter(const Rectangle& screen) const;
    void OutlineAreas(const Rectangle& screen) const;
    void DrawImmediateFrame();

    const LoadScreenLook inertLook;
    const LoadScreenLook* look = &inertLook;
    GameLoadingSystemDef def;
    int tipIndex = -1;
    int pictureIndex = -1;
    const PlayerDef* characterDef = nullptr;
    bool isShown = false;
    float progress = 0.0f;
    Timer redrawTimer; ///< Real time since the last frame that the screen drew itself.
    std::function<void()> onHiddenCallback;
};

/// The developer menu's "Force Show Load Screen": each choice shows the screen with no race, advances its progress
/// by a quarter without the cap, or, once it is full, hides it.
class ShowLoadScreenDebugMenuItem final : public DebugMenuItem2
{
public:
    static constexpr float progressStep = 0.25f;

    /// Borrowed.
    explicit ShowLoadScreenDebugMenuItem(GameLoadingSystem& screen)
        : DebugMenuItem2(u"Force Show Load Screen"), screen(screen)
    {}

    void Activate(bool isForward) override;

private:
    GameLoadingSystem& screen;
};

} // namespace Velk
