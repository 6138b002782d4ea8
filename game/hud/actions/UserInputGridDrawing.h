#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

class Brush;
class Entity;
class HUDBrushes;
class LayeredItem;
class UserInputGrid;

// How the action grid shows its slots: a backdrop, the icon of what a slot stands for, animated marks while its
// action is under way or an automatic mode tied to it is on, a badge over passive abilities, and small counts, a
// progress bar and a badge that tell what is queued and why an action cannot be used now. Everything is read afresh
// from the game each frame; nothing here changes it.

/// Every slot in use, empty ones with their backdrop alone, disabled. `color` is white with the window's alpha.
void RenderUserInputGrid(const UserInputGrid& grid, const HUDBrushes& brushes, const Brush* backdrop,
                         const Color& color);

/// The queued levels of a research subject's button and, while it is not at its top, the level it has (2 entries):
/// shown while levels are queued, the subject may be upgraded or stands at its top, or it has a level that the
/// player cannot afford to raise.
void DrawResearchSubjectButtonCounts(LayeredItem& record, const Rectangle& area, float alpha, Entity& subject);

} // namespace Velk
