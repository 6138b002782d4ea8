#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"
#include "game/net/transport/lobby/chat/ParsedChatLine.h"

namespace Velk
{

/// The names whose chat the user does not want to see, in any letter case. Each run starts with none.
/// Every change is written to "ignore.txt" among the user's settings; if that fails, the change still holds.
class IgnoreList : public GlobalSystem<IgnoreList>
{
public:
    /// -1 when the name is not listed.
    int IndexOf(StringView name) const;
    bool Contains(StringView name) const { return IndexOf(name) >= 0; }

    void Add(StringView name);

    /// Returns whether the name is now ignored.
    bool Toggle(StringView name);

private:
    void Save();

    DynamicVector<ChatText> names;
};

} // namespace Velk
