#pragma once

#include "game/session/SavedGameView.h"

namespace Velk
{

/// The presentation's parts of a saved game: the camera with its controller, and the selection. The interface's and
/// the HUD's own parts hold nothing yet.
class PresentationSaves final : public SavedGameView
{
public:
    void DescribePart(Part part, Fields& fields) override;
};

} // namespace Velk
