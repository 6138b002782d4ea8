#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/lobby/LobbyCodes.h"

#include <span>

namespace Velk
{

/// A list that the lobby service keeps up to date: distinct names in the order of their code units.
class NameList
{
public:
    explicit NameList(int capacity) : capacity(capacity) {}

    std::span<const WireName> GetNames() const { return names; }
    bool Contains(StringView name) const;

    /// Returns whether there is a change to announce. A full list refuses a name.
    bool Update(const WireName& name, NameListOperation operation);

    /// Returns whether it held any name.
    bool Clear();

private:
    bool Add(const WireName& name);

    int capacity;
    DynamicVector<WireName> names;
};

} // namespace Velk
