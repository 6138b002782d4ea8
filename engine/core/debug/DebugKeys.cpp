/*
 * Sorts out which keystrokes belong to the developers' tools and tells the caller so by returning
 * true. Chords change what is visible, and that in turn decides who gets the characters typed
 * later.
 */
#include "engine/core/debug/DebugKeys.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/core/debug/DebugMenu2.h"
#include "engine/core/debug/ProfilerCard.h"
#include "engine/media/input/InputState.h"

namespace Velk
{
namespace
{

bool IsArrow(Key key)
{
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

} // namespace

bool DebugKeys::TypeKey(Key key)
{
    DebugMenu& optionMenu = DebugMenu::Get();
    const bool isChord = InputState::Get().IsControlDown() && InputState::Get().IsShiftDown();
    if (isChord && key == Key::F11)
    {
        optionMenu.SetVisible(!optionMenu.IsVisible());
        return true;
    }
    // Without a page menu the chord is not taken: F12 is no arrow, so the last line returns false.
    if (isChord && key == Key::F12 && pageMenu)
    {
        pageMenu->SetShown(!pageMenu->IsShown());
        return true;
    }

    // That menu reads the arrows as they are held, so they need only be kept from the windows.
    return optionMenu.IsVisible() && IsArrow(key);
}

bool DebugKeys::TypeCharacter(char16_t character)
{
    // A shown menu takes even a character that chooses nothing, so the card never sees it.
    if (pageMenu && pageMenu->IsShown())
    {
        pageMenu->Choose(character, !InputState::Get().IsAltDown());
        return true;
    }

    ProfilerCard& card = ProfilerCard::Get();
    if (card.IsVisible())
        card.Choose(character);
    return card.IsVisible();
}

} // namespace Velk
