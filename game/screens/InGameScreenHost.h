#pragma once

#include "engine/foundation/math/Point.h"

namespace Velk
{

/// What an in-game screen sees of the HUD that opens it. The inert one, of a screen outside a HUD, has neither.
class InGameScreenHost
{
public:
    virtual ~InGameScreenHost() = default;

    /// The chat's entry opens, as the accept key opens it over the game.
    virtual void OpenChatEntry() {}

    /// The point lies strictly inside the quick market window, which stays usable beside a screen.
    virtual bool IsInsideQuickMarketWindow(Point /*point*/) const { return false; }
};

} // namespace Velk
