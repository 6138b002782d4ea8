#pragma once

#include "game/session/SavedGameView.h"

namespace Velk
{

/// The presentation's parts of a saved game: the camera with its controller, the selection, and the HUD's pins. The
/// interface's own part holds nothing yet.
class PresentationSaves final : public SavedGameView
{
public:
    void DescribePart(Part part, Fields& fields) override;
};

} // namespace Velk
