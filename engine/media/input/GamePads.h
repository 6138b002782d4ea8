#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedArray.h"
#include "platform/devices/input/GamePadHub.h"

namespace Velk
{

class InputListener;

/// Turns the readings of the four game pads into events.
class GamePads : public GlobalSystem<GamePads>
{
public:
    /// Asks every socket. An empty one can be slow to answer, so this is not for each frame.
    void FindPads();

    /// Once a frame: reads the first pad, and the others if they are known to be there. A pad that has changed tells
    /// of its direction pad and its buttons, where they differ, and then of all six axes.
    void PollConnected(InputListener& listener);

    bool IsConnected(int index) const { return pads[index].isConnected; }

    /// For developers: the readings of the first pad.
    void DrawDebugState() const;

private:
    struct Pad
    {
        bool isConnected = false;
        GamePadState state;
    };

    void Poll(int index, InputListener& listener);

    FixedArray<Pad, GamePadHub::maxPads> pads;
};

} // namespace Velk
