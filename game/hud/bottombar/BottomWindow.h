#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/hud/bottombar/BottomEntityInfoWindow.h"
#include "game/hud/bottombar/BottomGameEventCategoryButton.h"
#include "game/hud/bottombar/BottomPictureWindow.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/buttons/UserInputActionButton.h"

namespace Velk
{

class Entity;
class Galaxy;
struct GameEvent;
class GameEventSystem;

/// The strip at the bottom of the screen during a game, centred: the action grid of what the selection can do, the
/// picture of the sub-selected entity and the panel of its figures, the buttons that rename, scuttle or ping the
/// selected entity and switch the automatic placement of modules, and the buttons of the four lists of game events,
/// over the race's backdrop and under its overlay. Its size and its children's places come from the definition
/// "BottomBar".
class BottomWindow final : public Window, public WindowDef
{
public:
    static constexpr StringView windowDefName = u"BottomBar";

    /// The galaxy and the events are borrowed for the bar's life.
    BottomWindow(const Galaxy& galaxy, GameEventSystem& events);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// Where the bar places itself in a parent of that area: centred on its bottom edge.
    Rectangle CalcArea(const Rectangle& parentArea) const;

    BottomUserInputGridWindow& GetGridWindow() { return userInputGridWindow; }
    const BottomUserInputGridWindow& GetGridWindow() const { return userInputGridWindow; }
    const UserInputActionButton& GetScuttleButton() const { return toggleScuttleButton; }
    const UserInputActionButton& GetAutoPlaceModuleButton() const { return toggleIsAutoPlaceModuleActiveButton; }
    BottomPictureWindow& GetPictureWindow() { return pictureWindow; }
    BottomEntityInfoWindow& GetEntityInfoWindow() { return entityInfoWindow; }
    const BottomGameEventCategoryButton& GetGameEventButton(GameEventCategory category) const;

    /// From the top-left corner of the ping button to the bottom-right corner of the threat button.
    Rectangle GetGameEventButtonsArea() const;

    /// The event of the category button that the cursor lies strictly inside, the later button winning; null for
    /// none, and while the cursor is not strictly inside the bar.
    const GameEvent* GetHoveredGameEvent(Point cursor) const;

    /// What the hovered event at the cursor is about: its focus entity, or that entity's orbit body while the entity
    /// lies in orbit of a body whose mesh the main camera does not show. Null for none.
    Entity* GetHoveredGameEventEntity() const;

    /// The entity is what the hovered event at the cursor is about, so that its icons light up.
    bool DoesHoveredButtonApplyToEntity(const Entity& entity) const;

private:
    void Render(Point cursor) override;
    void RenderAfterChildren(Point cursor) override;

    const Galaxy& galaxy;
    Size size;
    BottomUserInputGridWindow userInputGridWindow;
    UserInputActionButton openEntityDetailsButton{UserInputID::OpenRenameWindow};
    UserInputActionButton toggleScuttleButton{UserInputID::ToggleScuttle};
    UserInputActionButton pingButton{UserInputID::Ping};
    UserInputActionButton toggleIsAutoPlaceModuleActiveButton{UserInputID::ToggleIsAutoPlaceModuleActive,
                                                              SettingKey::IsAutoPlaceModuleActive};
    BottomPictureWindow pictureWindow;
    BottomEntityInfoWindow entityInfoWindow;
    BottomGameEventCategoryButton::Def gameEventCategoryButtonDef;
    BottomGameEventCategoryButton pingGameEventsButton;
    BottomGameEventCategoryButton productionGameEventsButton;
    BottomGameEventCategoryButton allianceGameEventsButton;
    BottomGameEventCategoryButton threatGameEventsButton;
};

} // namespace Velk
