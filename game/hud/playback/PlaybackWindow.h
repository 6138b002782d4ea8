#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

/// The strip of controls in the top-right corner of the HUD while a recording plays back: whose eyes to look
/// through, the speed, a view of everything, and the time against the recording's end. It keeps no state of its
/// own; what it shows and changes belongs to the game.
class PlaybackWindow final : public Window, public WindowDef
{
public:
    PlaybackWindow();

    /// "topRightRefArea".
    void Describe(Fields& fields) override;

    void UpdateLayout() override;

private:
    Rectangle topRightRefArea; ///< Relative to the parent's top-right corner.
};

} // namespace Velk
