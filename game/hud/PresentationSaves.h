#pragma once

#include "game/session/SavedGameView.h"

namespace Velk
{

/// The presentation's parts of a saved game: the camera with its controller, the selection, the interface's hot-key
/// groups and the HUD's pins.
class PresentationSaves final : public SavedGameView
{
public:
    void DescribePart(Part part, Fields& fields) override;
};

} // namespace Velk
