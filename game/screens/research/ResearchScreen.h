#pragma once

#include "game/player/research/records/ResearchField.h"
#include "game/screens/FrontEndScreen.h"

namespace Velk
{

/// The screen on which the local player sees and orders research, a tab for each field. It leaves the game running.
class ResearchScreen final : public FrontEndScreen
{
public:
    ResearchScreen();

    /// Invalid leaves the field as it is.
    void SelectField(ResearchField field);
    ResearchField GetShownField() const { return shownField; }

private:
    void Render(Point cursor) override;

    ResearchField shownField = ResearchField::Combat;
};

} // namespace Velk
