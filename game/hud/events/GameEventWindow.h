#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

struct GameEvent;
class GameEventSystem;

/// The place and the timing of the game-event line.
struct GameEventWindowDef : WindowDef
{
    /// A place centred on a reference's middle, shifted by `offsetFromLeft`, its top `offsetFromBottom` pixels above
    /// the reference's bottom.
    struct AreaDef
    {
        void Describe(Fields& fields);
        Rectangle CalcArea(const Rectangle& reference) const;

        int offsetFromLeft = 0;
        int offsetFromBottom = 0;
        Size size;
    };

    void Describe(Fields& fields) override;

    FontId fontId = FontId::Invalid;
    float messageVisibleTime = 0.0f; ///< Game seconds at full strength.
    float messageFadeTime = 0.0f;    ///< Game seconds of the fade after them.
    AreaDef floatingAreaDef;         ///< Against the HUD's area.
    AreaDef embeddedAreaDef;         ///< Against an open screen's area.
};

/// The text of the local player's latest game event, just above the bottom bar, fading once it has stood long
/// enough; while a screen of the HUD reaches down over that place, the line stands against the screen. It keeps no
/// list of its own, and lets clicks through to what lies below.
class GameEventWindow final : public Window
{
public:
    /// The events are borrowed.
    explicit GameEventWindow(const GameEventSystem& events);

    /// The latest event, and how strongly it shows: 1 while it is new, falling to 0 over the fade.
    struct LineStrength
    {
        const GameEvent* event = nullptr;
        float alpha = 0.0f;
    };

    LineStrength GetLineStrength() const;
    Rectangle CalcFloatingArea(const Rectangle& reference) const { return def.floatingAreaDef.CalcArea(reference); }
    Rectangle CalcEmbeddedArea(const Rectangle& reference) const { return def.embeddedAreaDef.CalcArea(reference); }

    /// The floating place over the HUD's area, or the embedded one against the area of an open screen (null for
    /// none) that reaches down below the floating place's top.
    Rectangle CalcPlace(const Rectangle& hudArea, const Rectangle* openScreenArea) const;

private:
    void Render(Point cursor) override;

    const GameEventSystem& events;
    GameEventWindowDef def;
};

} // namespace Velk
