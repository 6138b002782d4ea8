#pragma once

#include "engine/foundation/records/Label.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/appearance/records/PlayerBrushGroups.h"

#include <optional>

namespace Velk
{

/// A player's choice of theme or picture: an index in a named group. The group is looked up on first use, and the
/// answer is kept, even a failure, until the reference is set or read again.
class PlayerBrushRef : public Record
{
public:
    void Set(int newIndex, StringView newGroupName);

    int GetIndex() const { return index; }

    /// Another choice in the same group; the lookup copes with an index beyond it.
    void MoveIndex(int step) { index += step; }
    StringView GetGroupName() const { return groupName; }

protected:
    void DescribeAs(Label indexLabel, Fields& fields);

    template<class Group>
    const Group* FindGroup(const PlayerBrushGroups<Group>& groups) const
    {
        if (!resolvedGroupIndex)
            resolvedGroupIndex = groups.FindIndex(groupName);
        return groups.TryGet(*resolvedGroupIndex);
    }

private:
    int index = -1;
    FixedString<256> groupName;
    mutable std::optional<int> resolvedGroupIndex;
};

} // namespace Velk
