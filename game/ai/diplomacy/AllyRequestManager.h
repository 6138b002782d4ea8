#pragma once

namespace Velk
{

class Entity;

/// What a computer player does for its allies' requests: the one mission it keeps for an ally. It takes no requests
/// yet, so it keeps none.
class AllyRequestManager
{
public:
    /// The mission entity of the request in hand; null for none.
    Entity* GetMission() const { return mission; }

private:
    Entity* mission = nullptr;
};

} // namespace Velk
