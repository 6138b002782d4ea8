#pragma once

namespace Velk
{

class Fields;

/// The parts of the presentation that a saved game holds: the camera, the selection, the interface and the HUD.
class SavedGameView
{
public:
    enum class Part
    {
        CameraSystem,
        Selection,
        UserInterface,
        HUD
    };

    virtual ~SavedGameView() = default;

    /// The part's fields, inside its block of the saved game.
    virtual void DescribePart(Part /*part*/, Fields& /*fields*/) {}

    /// An autosave is about to hold the frame up: the frame drawn at once before it shows the empire window built
    /// again.
    virtual void RefreshBeforeAutoSave() {}
};

} // namespace Velk
