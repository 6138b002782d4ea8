#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/hud/empire/EmpireWindowOptionsWindow.h"
#include "game/hud/empire/EmpireWindowSelectionWindow.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/view/overlays/HUDIconOverlayDef.h"

namespace Velk
{

class EmpireWindow;

/// The layout of the empire window, read from "EmpireWindow": the column's width, the rows' height and indents, the
/// sizes of icons, toggles and names, and the definitions of its options bar and selection menu, which hold those
/// windows' buttons. Lengths are pixels of the screen. Written by nothing.
struct EmpireWindowDef : WindowDef
{
    /// The buttons of the nested definitions act for the window.
    explicit EmpireWindowDef(EmpireWindow& owner) : optionsWindowDef(owner), selectionWindowDef(owner) {}

    void Describe(Fields& fields) override;

    int width = 0; ///< Of the backdrop, the options bar and the tutorial's area.
    int maxRowIconCount = 0;
    int rowHeight = 0;
    int itemOffsetFromTop = 0;      ///< From the scroll bar's top to the top of the first row.
    int rowScrollBarUnitHeight = 0; ///< Scroll units per row, and the wheel's step.
    int scrollBarOffsetFromLeft = 0;
    int scrollBarOffsetFromTop = 0; ///< Also the options bar's height.
    int scrollBarWidth = 0;
    int toggleButtonIndent = 0; ///< The indents are from the window's left edge.
    int parentIconIndent = 0;
    int childIconIndent = 0;
    int iconTextSpacing = 0;
    int iconIconSpacing = 0;
    int tutorialAreaHeightOffset = 0; ///< Added to the window's bottom for the tutorial's highlight.
    Point toggleButtonSize;
    Point iconSize;
    Point textSize;
    FontId nameFontId = FontId::Invalid;
    BrushRef toggleButtonIconOn;  ///< Of an unfolded root.
    BrushRef toggleButtonIconOff; ///< Of a folded one.
    BrushRef isPinnedIconOverlay;
    HUDIconOverlayDef iconOverlayDef;
    EmpireWindowOptionsWindow::Def optionsWindowDef;
    EmpireWindowSelectionWindowDef selectionWindowDef;
    PipCloudEmpireWindowRenderDef pipCloudEmpireWindowRenderDef;
};

} // namespace Velk
