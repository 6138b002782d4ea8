#pragma once

#include "engine/ui/look/ImplDef.h"
#include "engine/ui/look/WindowImpl.h"

namespace Velk
{

/// The game's look, as the window definition "Common" describes it.
class WindowImplForVQ final : public WindowImpl
{
public:
    void RegisterDefs(WindowDefs& defs) override;
    void UnregisterDefs(WindowDefs& defs) override;

    const ScreenButtonDef& GetScreenButtonDef() const override { return def.screenButtonDef; }

    const Brush* GetScrollBarBackdropBrush(ScrollBarOrientation orientation) const override;
    const Brush* GetScrollBarThumbBrush(ScrollBarOrientation orientation, bool isDragging) const override;
    const Brush* GetScrollBarThumbOverlayBrush(ScrollBarOrientation orientation, bool isDragging) const override;
    const Brush* GetScrollBarBeginArrowBrush(ScrollBarOrientation orientation) const override;
    const Brush* GetScrollBarEndArrowBrush(ScrollBarOrientation orientation) const override;
    void DrawScrollBar(const Window& bar, const ScrollBarView& view) const override;

    Rectangle GetTextEntryTextArea(const Rectangle& area) const override;
    float GetCaretBlinkRate() const override { return 1.0f; }
    int GetCaretWidth() const override { return def.textEntryDef.caretWidth; }
    StringView GetPasswordMask() const override { return u"*"; }
    void DrawTextEntry(const Window& entry, const TextEntryView& view) const override;

    ScrollBarMeasures GetTextListScrollBarMeasures() const override;
    Brush::Margins GetTextListScrollBarMargins() const override;
    Rectangle AdjustTextListItemArea(const Rectangle& area) const override;
    int GetTextListItemTextOffset() const override { return def.textListDef.itemTextOffsetFromLeft; }
    TextFormat GetTextListItemFormat(bool wordWrap) const override;
    void DrawTextListBackdrop(const Window& list, const Rectangle& area) const override;
    void DrawTextListItem(const Window& list, const TextListRowView& row) const override;

private:
    const ScrollBarDef& GetScrollBarDef(ScrollBarOrientation orientation) const;
    void DrawSelectionHighlight(const Window& entry, const Rectangle& selectionArea) const;

    ImplDef def;
};

} // namespace Velk
