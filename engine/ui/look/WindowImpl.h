#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/fonts/TextFormat.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/look/WidgetViews.h"

namespace Velk
{

class Window;
class WindowDefs;

/// What all buttons share.
struct ScreenButtonDef
{
    void Describe(Fields& fields);

    Point offsetWhenPressed; ///< Of the icon and the text.
    Color textColorWhenDisabled;
};

/// The entries of the game's colour table that widgets use.
struct WindowColors
{
    Color highlight = NamedColor::Gold;
    Color textListSelectionBackdropColor = NamedColor::SteelBlue;
    Color textListSelectionBorderColor = NamedColor::LightSkyBlue;
};

/// The look of the widgets. They keep none of their own, but ask it each time they lay out or draw, so a changed
/// definition shows at once. A brush that is missing is null, draws nothing and measures zero.
class WindowImpl : public GlobalSystem<WindowImpl>
{
public:
    struct ScrollBarMeasures
    {
        int thickness = 0;
        int wheelStep = 0;
    };

    virtual ~WindowImpl() = default;

    /// Until its definition is registered, the look has no brushes and measures zero.
    virtual void RegisterDefs(WindowDefs& defs) = 0;
    virtual void UnregisterDefs(WindowDefs& defs) = 0;

    /// The game sets them whenever it has read its colour table.
    const WindowColors& GetColors() const { return colors; }
    void SetColors(const WindowColors& newColors) { colors = newColors; }

    virtual const ScreenButtonDef& GetScreenButtonDef() const = 0;

    virtual const Brush* GetScrollBarBackdropBrush(ScrollBarOrientation orientation) const = 0;
    virtual const Brush* GetScrollBarThumbBrush(ScrollBarOrientation orientation, bool isDragging) const = 0;
    virtual const Brush* GetScrollBarThumbOverlayBrush(ScrollBarOrientation orientation, bool isDragging) const = 0;
    virtual const Brush* GetScrollBarBeginArrowBrush(ScrollBarOrientation orientation) const = 0;
    virtual const Brush* GetScrollBarEndArrowBrush(ScrollBarOrientation orientation) const = 0;
    virtual void DrawScrollBar(const Window& bar, const ScrollBarView& view) const = 0;

    /// Where the text goes in an entry of that area.
    virtual Rectangle GetTextEntryTextArea(const Rectangle& area) const = 0;

    /// Fades in or out per second.
    virtual float GetCaretBlinkRate() const = 0;
    virtual int GetCaretWidth() const = 0;
    virtual StringView GetPasswordMask() const = 0;
    virtual void DrawTextEntry(const Window& entry, const TextEntryView& view) const = 0;

    virtual ScrollBarMeasures GetTextListScrollBarMeasures() const = 0;
    virtual Brush::Margins GetTextListScrollBarMargins() const = 0;

    /// The part of a list's item area that the rows fill.
    virtual Rectangle AdjustTextListItemArea(const Rectangle& area) const = 0;

    /// From a row's left edge.
    virtual int GetTextListItemTextOffset() const = 0;
    virtual TextFormat GetTextListItemFormat(bool wordWrap) const = 0;
    virtual void DrawTextListBackdrop(const Window& list, const Rectangle& area) const = 0;
    virtual void DrawTextListItem(const Window& list, const TextListRowView& row) const = 0;

private:
    WindowColors colors;
};

} // namespace Velk
