#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/painter/PaintRecords.h"
#include "engine/ui/windows/input/WindowInput.h"

#include <functional>
#include <span>

namespace Velk
{

class BrushRef;
class DebugTextRender;
class Record;
class FocusWindow;
class WeakWindow;
class Window;
class WindowDef;

/// What a widget without a callback of its own tells its parent.
class WindowChildEvents
{
public:
    virtual ~WindowChildEvents() = default;

    /// As by a double click.
    virtual void OnChildActivated(Window& /*child*/) {}
    virtual void OnChildSelected(Window& /*child*/) {}
};

/// Decides whether a window is enabled: a parent does for its children, or an owner for the window that borrows it.
class IsWindowEnabledCallback
{
public:
    virtual ~IsWindowEnabledCallback() = default;
    virtual bool IsWindowEnabled(const Window& window) const = 0;
};

/// A node of the user interface's tree, from a whole screen down to a scroll bar. Later children lie on top of earlier
/// ones. A window does not own its children, which are usually its members; destroying either end undoes the link.
/// Every handler may add, remove and destroy windows, its own included.
class Window : public WindowChildEvents, public IsWindowEnabledCallback
{
public:
    /// The name, which is for developers, is borrowed: give a literal. A child that its owner describes takes its
    /// label instead.
    explicit Window(StringView name = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    StringView GetName() const { return name; }

    // The tree.

    Window* GetParent() const { return parent; }
    std::span<Window* const> GetChildren() const { return children; }

    /// Puts the child on top of the others, lays it out and tells its subtree. It leaves any parent that it had.
    void AddChild(Window& child);
    void AddChildren(auto&... newChildren) { (AddChild(newChildren), ...); }

    /// Adds each window that the definition describes and that has no parent yet, in the order of its Describe, on
    /// top of the children that are there; one without a name is named by its label, a child that was added before
    /// too, so that it may lie below. The windows inside a nested record that is no window count as the record's
    /// owner's. Call it in the constructor of the class whose Describe lists them, once what their callbacks use is
    /// made.
    void AddDescribedChildren(Record& definition);

    /// Reads the record from the ".window" file of that name once the window has a parent, at once if it has one, and
    /// again whenever the file changes, laying the window out after each read. A window made before the registry of
    /// definitions exists reads it as its tree joins a parent. The name is borrowed: give a literal. Destroying the
    /// record undoes it.
    void UseDefinition(WindowDef& definition, StringView fileName);

    /// Its subtree leaves the focus group too. A window that is not a child is left alone.
    void RemoveChild(Window& child);
    void RemoveAllChildren();

    // Placement, in screen pixels.

    const Rectangle& GetArea() const { return area; }

    /// Then lays out the children.
    void SetArea(const Rectangle& newArea);

    /// Of an area that is given relative to this window's top-left corner.
    Rectangle ToScreen(const Rectangle& relativeArea) const { return relativeArea.Offset(area.GetTopLeft()); }

    /// Sets the area from one that is relative to the parent's top-left corner.
    void PlaceInParent(const Rectangle& relativeArea);

    /// Where a window that places itself does so: when it is added, and when its parent's area is set.
    virtual void UpdateLayout() {}

    // Visibility and opacity.

    bool IsVisible() const { return visible; }
    bool IsVisibleInTree() const;

    /// Calls OnVisibilityChanged even when nothing changes.
    void SetVisible(bool isVisible);

    float GetAlpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    void SetAlphaInTree(float newAlpha);

    /// The colour with its alpha multiplied by the window's.
    Color GetAlphaColor(const Color& color = {}) const { return color.WithAlpha(color.alpha * alpha); }

    // Enabling. A disabled window and its subtree get no input but the cursor query, and no focus.

    /// Answers for the children that have no condition of their own.
    bool IsWindowEnabled(const Window& /*child*/) const override { return true; }

    /// The window's own condition: `joinButton.EnableWhen([this] { return HasSelection(); })`.
    void EnableWhen(std::function<bool()> condition) { enabledCondition = std::move(condition); }

    bool IsEnabled() const;
    bool IsEnabledInTree() const;

    // Focus.

    /// Null unless the window takes the focus and lies inside a FocusWindow.
    FocusWindow* GetFocusGroup() const { return focusGroup; }
    bool IsFocused() const;

    /// Does nothing outside a focus group.
    void TakeFocus();

    // Input.

    /// Offers the event to the children from the top down, then to the window itself; true when one consumed it.
    bool DispatchInput(const WindowInput& input);

    /// Whether presses and releases inside the area stop here, unless a handler says otherwise. They do at first.
    void SetBlocksCursor(bool blocks) { blocksCursor = blocks; }

    /// Whether a scroll bar or a list follows a controller's steps. None does at first.
    bool AcceptsInputEvents() const { return acceptsInputEvents; }
    void SetAcceptsInputEvents(bool accepts) { acceptsInputEvents = accepts; }

    // Drawing. Nothing is drawn until the painter is flushed.

    void RenderTree(Point cursor);

    /// A line for each visible window of the subtree.
    void DumpTree(DebugTextRender& page, Point cursor, int depth = 0) const;

    /// At the brush's own size, centred, with the window's alpha. A missing brush paints nothing.
    void RenderBrush(const Brush* brush) const { RenderBrushInArea(brush, area); }
    void RenderBrush(const BrushRef& brush) const { RenderBrushInArea(brush, area); }
    void RenderBrushInArea(const Brush* brush, const Rectangle& brushArea) const;
    void RenderBrushInArea(const BrushRef& brush, const Rectangle& brushArea) const;

    /// Over the whole area, with the window's alpha: a panel's edges keep their thickness while its middle stretches.
    void RenderStretchedBrush(const Brush* brush, const Rectangle& brushArea) const;

    /// A record of a brush that shows whether this window is enabled and focused, with the window's alpha.
    BrushItem MakeBrushItem(const Brush* brush, const Rectangle& brushArea,
                            BrushDrawMode mode = BrushDrawMode::Centered) const;

    /// One white line with the window's alpha, centred vertically and not clipped.
    void RenderText(StringView text, const Rectangle& textArea, FontId font, HorizontalAlignment alignment) const;
    void RenderTextWithShadow(StringView text, const Rectangle& textArea, FontId font,
                              HorizontalAlignment alignment) const;

    /// The colour is taken as it is.
    static void AddTextPaintItem(StringView text, const Rectangle& textArea, const Color& color, FontId font,
                                 const TextFormat& format);

protected:
    virtual void OnAreaChanged() {}
    virtual void OnVisibilityChanged() {}

    /// The window, or an ancestor, got a parent.
    virtual void OnAddedToTree() {}

    /// The definitions that the window uses have been read for the first time, as it joined the tree.
    virtual void OnDefinitionsRead() {}

    // The handlers that return true consume the event.

    virtual bool OnCursorDown(Point /*point*/, CursorButton /*button*/) { return blocksCursor; }
    virtual bool OnCursorUp(Point /*point*/, CursorButton /*button*/) { return blocksCursor; }

    /// Ends a drag or a hold wherever the button is released. One release may call it several times.
    virtual void OnCursorUpAnywhere(Point /*point*/, CursorButton /*button*/) {}

    /// In each frame, every enabled window hears the first, and then the windows under the cursor the second.
    virtual void OnPreCursorQuery() {}
    virtual bool OnCursorQuery(Point /*point*/) { return false; }

    virtual bool OnScrollWheelMoved(Point /*point*/, float /*notches*/) { return false; }

    /// For the focused window, and then for its ancestors up to the FocusWindow.
    virtual bool OnKeyEvent(const KeyEvent& /*event*/) { return false; }

    /// A fresh press of a button is offered to OnInputEventFirst before OnInputEvent.
    virtual bool OnInputEventFirst(const InputEvent& /*event*/) { return false; }
    virtual bool OnInputEvent(const InputEvent& /*event*/) { return false; }
    virtual bool OnEmptyInputEvent() { return false; }

    virtual void Render(Point /*cursor*/) {}
    virtual void RenderAfterChildren(Point /*cursor*/) {}

    /// Joins the group of the nearest FocusWindow above. A widget that takes the focus calls it from OnAddedToTree.
    void RegisterWithFocusGroup();

private:
    friend class FocusWindow;
    friend class WeakWindow;

    /// Only a FocusWindow takes keys from the tree; other windows get them from theirs.
    virtual bool RouteKeyEvent(const KeyEvent& /*event*/) { return false; }
    virtual FocusWindow* AsFocusWindow() { return nullptr; }

    struct PendingDefinition
    {
        WindowDef* definition = nullptr;
        StringView fileName;
    };

    void NotifyAddedToTree();
    void ReadPendingDefinitionsInTree();
    void ReadPendingDefinitions();
    void LeaveFocusGroupInTree();

    bool IsReachedBy(const WindowInput& input) const;
    bool OfferToChildren(const WindowInput& input);
    bool Handle(const WindowInput& input);
    bool HandleInputEvent(const InputEvent& event);
    void BroadcastCursorUp(Point point, CursorButton button);

    void RenderChildren(Point cursor);
    Color GetDumpColor(Point cursor) const;

    void AdoptDescribed(Label label, Window& child);

    StringView name;
    DynamicString labelName; ///< The text of the name of a child that was named by its label.
    Rectangle area;
    float alpha = 1.0f;
    bool visible = true;
    bool blocksCursor = true;
    bool acceptsInputEvents = false;
    std::function<bool()> enabledCondition;

    Window* parent = nullptr;
    DynamicVector<Window*> children;
    FocusWindow* focusGroup = nullptr;
    WeakWindow* firstWeak = nullptr;
    DynamicVector<PendingDefinition> pendingDefinitions; ///< In the order of UseDefinition.

    /// When the window last consumed an event of each kind, in seconds of program time; 0 for never.
    EnumArray<DispatchKind, float> eventTimes;
};

} // namespace Velk
