#pragma once

namespace Velk
{

/// Whether this peer plays a network game connected to its host, as the victory check asks: a human whose seat has
/// lost its network id has left such a game and no longer holds it undecided. Every peer of a running network game is
/// connected while it runs ticks, so the answer is the same on each; the default is a peer alone.
class HostConnection
{
public:
    virtual ~HostConnection() = default;

    virtual bool IsConnectedToHost() const { return false; }
};

} // namespace Velk
