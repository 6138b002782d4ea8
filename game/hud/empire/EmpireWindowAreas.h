#pragma once

#include "game/entity/EmpireWindowInfo.h"

namespace Velk
{

// The three screen areas of an empire-window record, which the layout fills and the drawing and hit tests read.

inline Rectangle& GetIconArea(EmpireWindowInfo& record)
{
    return record.rects[0];
}

inline const Rectangle& GetIconArea(const EmpireWindowInfo& record)
{
    return record.rects[0];
}

/// Of a root's name.
inline Rectangle& GetTextArea(EmpireWindowInfo& record)
{
    return record.rects[1];
}

inline const Rectangle& GetTextArea(const EmpireWindowInfo& record)
{
    return record.rects[1];
}

/// Of a root's toggle.
inline Rectangle& GetToggleArea(EmpireWindowInfo& record)
{
    return record.rects[2];
}

inline const Rectangle& GetToggleArea(const EmpireWindowInfo& record)
{
    return record.rects[2];
}

} // namespace Velk
