#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/brushes/Brush.h"

namespace Velk
{

/// What groups of themes and of pictures share: a file that cuts a number of choices from textures, each in several
/// kinds of image. A brush lives until its group is read again.
class PlayerBrushGroup
{
public:
    explicit PlayerBrushGroup(StringView path) : path(path) {}

    /// The file's name without folder and extension, by which races and players refer to the group.
    StringView GetName() const;
    StringView GetPath() const { return path; }

    /// How many choices there are.
    int GetCount() const { return brushesByKind.IsEmpty() ? 0 : brushesByKind.Front().GetCount(); }

protected:
    /// A file that cannot be read leaves the group empty.
    void ReadFile(Label countLabel, NameTable kindNames);

    /// An index beyond the last choice wraps around. Null for a negative one, an unknown kind or an empty group.
    const Brush* GetBrush(int kind, int index) const;

private:
    DynamicString path;
    DynamicVector<DynamicVector<Brush>> brushesByKind;
};

} // namespace Velk
