#pragma once

#include "game/galaxy/tutorial/TutorialPresentation.h"

namespace Velk
{

class HUD;

/// The tutorial as the HUD shows it: its steps speak through the tutorial window, find the HUD's parts on screen and
/// work the local user's selection and camera.
class HudTutorial final : public TutorialPresentation
{
public:
    explicit HudTutorial(HUD& hud) : hud(hud) {}

    void OpenWindow(const GalaxyTutorialState& state) override;
    void CloseWindow() override;
    void SetHighlightAreas(std::span<const Rectangle> areas) override;
    bool HasHighlightAreas() const override;

    std::optional<Rectangle> FindActionGridSlot(UserInputID input) const override;
    bool IsActionAvailable(UserInputID input) const override;
    std::optional<Rectangle> FindPipCloud(Entity& planet, PipCloudType type) const override;
    std::optional<Rectangle> FindEmpireWindowEntry(Entity& planet) const override;
    bool AreEmpireWindowChildrenVisible(Entity& planet) const override;
    void SetEmpireWindowChildrenVisible(Entity& planet, bool visible) override;

    void SetActionGridPage(int page) override;
    void OpenResearchScreen(int fieldTab) override;
    void CloseResearchScreen() override;

    EntityList GetSelectedEntities() const override;
    Entity* GetSubSelectedEntity() const override;
    EntityList GetHotKeyGroup(int index) const override;
    void ReplaceSelection(Entity& entity) override;
    void ClearSelection() override;

    float GetCameraDistance() const override;
    void PlaceCamera(Entity* entity, float distance) override;

private:
    HUD& hud;
};

} // namespace Velk
