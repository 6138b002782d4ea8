#!/usr/bin/env python3
"""Writes the common look of the widgets: the pieces of scroll bars, text lists and text entries on one texture
(data/Textures/Common.dds) with their brushes (data/Window/Common.brushes), and the window definition "Common"
(data/Window/Common.window) that names them with the measures of the look: bars 12 pixels wide whose arrows are
12 pixels long, a wheel notch that scrolls a list by 48 pixels (about three rows of text), and lists whose rows sit 4 pixels inside their frame.
The same texture holds the panel of the dialogs, a frame of the lists' family that each dialog's definition names and
that stretches over the dialog's whole frame, and the screens' check box of 18 pixels with its check mark."""

import math

from artlib import Color, TextFile, clamp, data_path, smooth, write_dds
from hudskin import blit, glass, write_brush

CYAN = (0.55, 0.9, 1.0)
PALE = (0.85, 0.95, 1.0)
DARK = (0.02, 0.05, 0.09)

BAR = 12  # Pixels across a scroll bar, and the length of its arrows.
TRACK = 48  # Pixels along the drawn track; its ends stretch no further than the arrows.
THUMB = 24  # Pixels along the drawn thumb, whose ends of 4 pixels never stretch.
GRIP = 8  # Pixels along the thumb's grip, the shortest that a thumb is drawn.
WHEEL_STEP = 48  # Pixels that a notch of the mouse wheel scrolls a list by.
DIALOG = 64  # Pixels across the drawn dialog panel; its corners of 12 pixels never stretch.
DIALOG_MARGIN = 12  # Pixels between a dialog's frame and what it holds.
CHECK = 18  # Pixels across a check box, as wide as the box that the screens' check boxes give it.


def arrow(pointing_up, tint, alpha):
    """A small filled triangle in a BAR-pixel square, pointing up or down."""

    def shade(x, y):
        along = y if pointing_up else BAR - y
        half = (along - 3.0) * 0.55
        inside = min(half - abs(x - BAR / 2), along - 3.0, BAR - 3.5 - along)
        return clamp(inside + 0.5) * alpha

    return [(*tint, shade(x + 0.5, y + 0.5)) for y in range(BAR) for x in range(BAR)]


def grip():
    """Three short rules across the thumb."""

    def shade(x, y):
        rule = min(abs(y - centre) for centre in (1.5, 4.0, 6.5))
        across = abs(x - BAR / 2) - 3.0
        return clamp(0.9 - rule * 1.2) * (1.0 - smooth(across, -0.5, 0.5))

    return [(*PALE, shade(x + 0.5, y + 0.5)) for y in range(GRIP) for x in range(BAR)]


def track():
    """A slot: a faint fill between two hairlines, darker toward the middle."""

    def shade(x, y):
        edge = min(x, BAR - x)
        rim = 1.0 - smooth(edge, 0.5, 1.5)
        return 0.35 + 0.45 * rim

    return [(*DARK, shade(x + 0.5, y + 0.5)) if 1 <= x < BAR - 1 else (*CYAN, 0.25)
            for y in range(TRACK) for x in range(BAR)]


def tick(tint, alpha):
    """A check mark of two strokes in a CHECK-pixel square."""

    def segment(x, y, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
        return math.hypot(x - ax - t * dx, y - ay - t * dy)

    def shade(x, y):
        distance = min(segment(x, y, 4.5, 9.5, 7.5, 12.5), segment(x, y, 7.5, 12.5, 13.5, 5.0))
        return (1.0 - smooth(distance - 1.2, -0.5, 0.5)) * alpha

    return [(*tint, shade(x + 0.5, y + 0.5)) for y in range(CHECK) for x in range(CHECK)]


def transposed(pixels, width, height):
    """The pixels of a vertical piece laid on their side for the horizontal bar: rows become columns, so that an
    upward arrow points left."""
    return [pixels[x * width + y] for y in range(width) for x in range(height)]


def pieces():
    """(name, pixels, size, stretch, content) of every brush, vertical pieces first, then their horizontal twins."""
    ends = (0, 0, BAR, BAR)
    thumb_ends = (0, 0, 4, 4)
    vertical = [
        ("CommonScrollBarVerticalBackdrop", track(), (BAR, TRACK), ends, ends),
        ("CommonScrollBarVerticalThumb", glass(BAR, THUMB, CYAN, DARK, 1, 4, 0.7), (BAR, THUMB), thumb_ends, None),
        ("CommonScrollBarVerticalThumbDragging", glass(BAR, THUMB, PALE, CYAN, 1, 4, 0.45), (BAR, THUMB), thumb_ends,
         None),
        ("CommonScrollBarVerticalGrip", grip(), (BAR, GRIP), None, None),
        ("CommonScrollBarUpArrow", arrow(True, CYAN, 0.9), (BAR, BAR), None, None),
        ("CommonScrollBarDownArrow", arrow(False, CYAN, 0.9), (BAR, BAR), None, None),
    ]
    horizontal = []
    for name, pixels, (width, height), stretch, content in vertical:
        flipped = name.replace("Vertical", "Horizontal").replace("UpArrow", "LeftArrow").replace("DownArrow",
                                                                                                 "RightArrow")
        def sideways(margins):
            return margins and (margins[2], margins[3], margins[0], margins[1])

        horizontal.append((flipped, transposed(pixels, width, height), (height, width), sideways(stretch),
                           sideways(content)))

    frame = (6, 6, 6, 6)
    inset = (4, 4, 4, 4)
    panes = [
        ("CommonTextListBackdrop", glass(48, 48, CYAN, DARK, 1, 5, 0.55), (48, 48), frame, inset),
        ("CommonTextListItemSelected", glass(24, 16, CYAN, CYAN, 1, 3, 0.22), (24, 16), (4, 4, 4, 4), None),
        ("CommonTextEntryBackdrop", glass(48, 24, CYAN, DARK, 1, 4, 0.7), (48, 24), (6, 6, 6, 6), (6, 6, 3, 3)),
        # Nearly opaque, so that the rows of the screen behind a dialog do not show through its text.
        ("CommonDialogBackdrop", glass(DIALOG, DIALOG, CYAN, DARK, 1, 8, 0.94), (DIALOG, DIALOG), (12, 12, 12, 12),
         (DIALOG_MARGIN,) * 4),
        # A check box drawn at its own size in the middle of its box, and the mark that it shows while it is on.
        ("CommonCheckBox", glass(CHECK, CHECK, CYAN, DARK, 1, 3, 0.7), (CHECK, CHECK), None, None),
        ("CommonCheckBoxTick", tick(PALE, 1.0), (CHECK, CHECK), None, None),
    ]
    return vertical + horizontal + panes


def place_pieces(brushes, width):
    """Lays the pieces in rows across a texture of the given width, 2 pixels apart; returns the places and height."""
    places, x, y, row = [], 0, 0, 0
    for _, _, (w, h), _, _ in brushes:
        if x + w > width:
            x, y, row = 0, y + row + 2, 0
        places.append((x, y))
        x, row = x + w + 2, max(row, h)
    return places, y + row


def write_window(brushes):
    f = TextFile()
    with f.record("textEntryDef"):
        f.value("caretWidth", 2)
        f.value("selectionAreaShrinkWidth", 1)
        f.value("backdropBrush", "CommonTextEntryBackdrop")
    with f.record("textListDef"):
        f.value("itemTextOffsetFromLeft", 4)
        f.values((label, 4) for label in ("contentMarginTop", "contentMarginBottom", "contentMarginLeft",
                                           "contentMarginRight"))
        f.value("scrollBarWidth", BAR)
        f.value("scrollWheelPositionMovement", WHEEL_STEP)
        f.value("backdropBrush", "CommonTextListBackdrop")
        f.value("itemSelectedBackdropBrush", "CommonTextListItemSelected")
    with f.record("screenButtonDef"):
        f.lines.append("\t" * f.depth + "offsetWhenPressed [ 1 , 1 ]")
        f.value("textColorWhenDisabled", Color(0.45, 0.5, 0.55))
    for orientation, begin, end in (("horizontal", "Left", "Right"), ("vertical", "Up", "Down")):
        kind = orientation.capitalize()
        with f.record(orientation + "ScrollBarDef"):
            f.value("backdrop", "CommonScrollBar%sBackdrop" % kind)
            f.value("thumb", "CommonScrollBar%sThumb" % kind)
            f.value("thumbDragging", "CommonScrollBar%sThumbDragging" % kind)
            f.value("thumbOverlay", "CommonScrollBar%sGrip" % kind)
            f.value("thumbOverlayDragging", "CommonScrollBar%sGrip" % kind)
            f.value("beginArrow", "CommonScrollBar%sArrow" % begin)
            f.value("endArrow", "CommonScrollBar%sArrow" % end)
    names = {name for name, *_ in brushes}
    assert all(line.split('"')[1] in names for line in f.lines if '"' in line)
    f.save(data_path("Window", "Common.window"))


def main():
    brushes = pieces()
    width = 128
    places, height = place_pieces(brushes, width)
    height = 1 << math.ceil(math.log2(height))
    pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    for (_, pane, size, _, _), place in zip(brushes, places):
        blit(pixels, width, pane, place, size)
    write_dds(data_path("Textures", "Common.dds"), width, height, pixels, with_alpha=True, mipmaps=False)

    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(brushes))
    for (name, _, size, stretch, content), place in zip(brushes, places):
        write_brush(f, name, "Common", place, size, stretch, content or (0, 0, 0, 0) if stretch else None)
    f.save(data_path("Window", "Common.brushes"))
    write_window(brushes)


if __name__ == "__main__":
    main()
