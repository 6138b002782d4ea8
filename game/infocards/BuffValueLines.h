#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

class Entity;
struct IBuffDef;
struct InfoCardLayout;

/// A value of a buff or an ability at its level, and at its next level where the card previews an upgrade.
struct BuffLevelValues
{
    bool hasCurrent = false;
    float current = 0.0f;
    bool hasNext = false;
    float next = 0.0f;
};

/// What a buff's lines describe: with an entity, what all its buffs do now; else one buff definition at a level and,
/// where it is not -1, at the next one.
struct BuffValueSource
{
    InfoCardLayout& card;
    float alpha = 1.0f;
    Entity* entity = nullptr;
    const IBuffDef* buffDefinition = nullptr;
    int level = -1;
    int nextLevel = -1;
};

/// Whether a level table holds a value for the level. An ability may have more levels than a table has entries; a
/// card shows nothing for those rather than the last entry again.
bool IsLevelInTable(int level);

/// How a buff's value is written: whole, with one decimal, or as whole percent of the value times 100.
enum class BuffValueFormat
{
    Whole,
    OneDecimal,
    Percent
};

/// One row of a label, the current value, an arrow and the next value; nothing while both values that show are 0.
/// A row sets `added`, which nothing clears.
void AddBuffValueLines(InfoCardLayout& card, bool& added, const BuffLevelValues& values, StringView stringId,
                       const Color& valueColour, BuffValueFormat format);

/// The source's flags, its rates and amounts, its adjustments and, on a live entity, the production stolen from it and
/// the sight it lends, each group closed by a gap when it wrote.
void AddBuffEffectLines(const BuffValueSource& source);

} // namespace Velk
