/*
 * Draws the main menu and turns its button clicks into screen changes, an exit, or an exit
 * followed by the update program. The constructor ties each button to an action and then applies
 * the window definition, whose values reach the members through the labels in Describe. Four
 * buttons only ask the front end for another screen, so the fade and the change itself happen
 * there. Opening the menu also undoes what the movie screens before it set.
 */
#include "game/screens/frontend/MainMenuScreen.h"

#include "engine/core/Core.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/root/HUD.h"
#include "game/screens/frontend/FrontEnd.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/os/Process.h"

namespace Velk
{

MainMenuScreen::MainMenuScreen(FrontEnd& frontEnd)
    : FrontEndScreen(windowDefName), frontEnd(frontEnd),
      singlePlayerButton([this] { this->frontEnd.OpenScreen(FrontEndScreenId::SinglePlayerSetup); }),
      multiPlayerButton([this] { this->frontEnd.OpenScreen(FrontEndScreenId::MultiPlayerSetup); }),
      noxButton([this] { this->frontEnd.OpenScreen(FrontEndScreenId::NOXLogin); }),
      optionsButton([this] { this->frontEnd.OpenScreen(FrontEndScreenId::Options); }),
      updateButton([this] { StartUpdate(); }), quitButton([this] { Quit(); })
{
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

MainMenuScreen::~MainMenuScreen()
{
    // The buttons are members, destroyed before the base classes, so they leave the list of
    // children while they still exist.
    RemoveAllChildren();
}

void MainMenuScreen::Describe(Fields& fields)
{
    fields("backdrop", backdrop);
    fields("titleRefArea", titleRefArea);
    fields("titleStringId", titleStringId);
    fields("titleFont", titleFont);
    fields("titleOverlayRefArea", titleOverlayRefArea);
    fields("titleOverlay", titleOverlay);
    fields("singlePlayerButton", singlePlayerButton);
    fields("multiPlayerButton", multiPlayerButton);
    fields("noxButton", noxButton);
    fields("optionsButton", optionsButton);
    fields("updateButton", updateButton);
    fields("quitButton", quitButton);
    fields("updateProcessCommandLine", updateProcessCommandLine);
}

void MainMenuScreen::OnScreenOpened()
{
    // The movie screens hide the cursor and may forbid music, so both are allowed again here.
    if (GraphicsDevice* graphics = D3D9Device::Get().GetGraphics())
        graphics->SetCursorVisible(true);
    if (MusicSystem* music = MusicSystem::Find())
        music->SetAllowMusic(true);
    if (const Core* core = Core::Find())
        core->ReapplyFullscreenVideoMode();
    if (!frontEnd.IsFirstMainMenuOpen())
        return;
    // The first game after start-up begins under a full fog, which then lifts.
    if (HUD* hud = HUD::Find())
        hud->GetFogFader().SetValue(1.0f);
    // Cleared even when no HUD was found, so the fog is set at most once.
    frontEnd.ClearFirstMainMenuOpen();
}

void MainMenuScreen::Render(Point /*cursor*/)
{
    RenderStretchedBrush(backdrop.GetBrush(), GetArea());
    const Rectangle titleArea = ToScreen(titleRefArea);
    const Rectangle overlayArea = ToScreen(titleOverlayRefArea);
    RenderTextWithShadow(titleStringId.GetText(), titleArea, titleFont, HorizontalAlignment::Center);
    // Painted after the title, so the overlay lies on top of it.
    RenderBrushInArea(titleOverlay, overlayArea);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(titleArea, NamedColor::Pink);
    painter.OutlineArea(overlayArea, NamedColor::YellowGreen);
}

// Blanks and tabs split only outside quotes, and runs of them add no empty arguments. For example,
// "my updater.exe" -x with the quotes as shown gives two arguments, my updater.exe and -x. There
// is no escape for a quote, and an unclosed one runs to the end of the line.
std::vector<std::string> MainMenuScreen::SplitCommandLine(StringView commandLine)
{
    std::vector<std::string> arguments;
    std::u16string argument;
    bool isQuoted = false;
    bool hasArgument = false;
    for (const char16_t c : commandLine)
    {
        if (c == u'"')
        {
            isQuoted = !isQuoted;
            // A pair of quotes with nothing between them still counts as an empty argument.
            hasArgument = true;
        }
        else if ((c == u' ' || c == u'\t') && !isQuoted)
        {
            if (hasArgument)
                arguments.push_back(ToUtf8(argument));
            argument.clear();
            hasArgument = false;
        }
        else
        {
            argument += c;
            hasArgument = true;
        }
    }
    if (hasArgument)
        arguments.push_back(ToUtf8(argument));
    return arguments;
}

void MainMenuScreen::StartUpdate()
{
    // Quit only requests the exit, so the lines after it still run. With an empty command line the
    // game just closes.
    Quit();
    const std::vector<std::string> arguments = SplitCommandLine(updateProcessCommandLine.View());
    if (!arguments.empty())
        Os::StartDetachedProcess(arguments);
}

void MainMenuScreen::Quit()
{
    if (Core* core = Core::Find())
        core->RequestExit();
}

} // namespace Velk
