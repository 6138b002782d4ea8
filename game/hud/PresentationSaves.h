#pragma once

#include "game/session/SavedGameView.h"

namespace Velk
{

/// The presentation's parts of a saved game: the camera with its controller, the selection, the interface's hot-key
/// groups and the HUD's pins; and the empire window built again for the frame that an autosave draws.
class PresentationSaves final : public SavedGameView
{
public:
    void DescribePart(Part part, Fields& fields) override;
    void RefreshBeforeAutoSave() override;
};

} // namespace Velk
