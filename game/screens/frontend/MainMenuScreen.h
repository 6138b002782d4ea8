#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/screens/FrontEndScreen.h"

#include <string>
#include <vector>

namespace Velk
{

class FrontEnd;

/// The front end's way in: a backdrop, the title and the buttons to the single-player and multiplayer setups, the
/// online lobby, the options, the update program and the way out. The window definition "MainMenuScreen" lays it out.
class MainMenuScreen final : public WindowDef, public FrontEndScreen
{
public:
    static constexpr const char16_t* windowDefName = u"MainMenuScreen";

    explicit MainMenuScreen(FrontEnd& frontEnd);
    ~MainMenuScreen() override;

    /// The labels in the order of the file.
    void Describe(Fields& fields) override;

    void OnScreenOpened() override;

    /// The update command line as the arguments of the program that it starts; quotes group words, and are dropped.
    static std::vector<std::string> SplitCommandLine(StringView commandLine);

private:
    void Render(Point cursor) override;

    /// The game closes; then the update program starts, unless the definition names none.
    void StartUpdate();
    void Quit();

    FrontEnd& frontEnd;
    BrushRef backdrop;
    Rectangle titleRefArea;
    StringId titleStringId;
    FontId titleFont = FontId::Invalid;
    Rectangle titleOverlayRefArea;
    BrushRef titleOverlay;
    FixedIconAndTextScreenButton singlePlayerButton;
    FixedIconAndTextScreenButton multiPlayerButton;
    FixedIconAndTextScreenButton noxButton;
    FixedIconAndTextScreenButton optionsButton;
    FixedIconAndTextScreenButton updateButton;
    FixedIconAndTextScreenButton quitButton;
    /// A mod may replace the definition, so it is never given to a shell.
    FixedString<256> updateProcessCommandLine;
};

} // namespace Velk
