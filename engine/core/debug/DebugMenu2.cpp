/*
 * Lets typed characters act on the current page, and prints that page with the same characters
 * beside its items. Both go by an item's position in the page, so the order of the items decides
 * their keys.
 */
#include "engine/core/debug/DebugMenu2.h"

#include "engine/core/debug/DebugMenuPage.h"
#include "engine/core/debug/SelectionKeys.h"
#include "engine/media/fonts/DebugTextRender.h"

namespace Velk
{
namespace
{

constexpr Point menuPosition = {5, 30};

} // namespace

void DebugMenu2::Choose(char16_t key, bool isForward)
{
    if (!currentPage)
        return;

    const std::span items = currentPage->GetItems();
    // Items are looked up first, so the back key goes back only when it selects no item. On a page
    // without a back page it does nothing.
    if (const std::optional<int> index = FindSelectedIndex(key, int(items.size())))
        items[*index]->Activate(isForward);
    else if (IsBackKey(key) && currentPage->GetBackPage())
        currentPage = currentPage->GetBackPage();
}

void DebugMenu2::Render()
{
    if (isShown)
    {
        DebugTextRender text;
        Print(text);
        text.Render(menuPosition);
    }

    // Updates follow the drawing, so what an item changes here is seen in the next frame.
    if (currentPage)
    {
        for (DebugMenuItem2* item : currentPage->GetItems())
            item->Update();
    }
}

void DebugMenu2::Print(DebugTextRender& text) const
{
    if (!currentPage)
        return text.PrintColored(NamedColor::Red, "No Debug Menu Page Available");

    const DebugMenuPage* backPage = currentPage->GetBackPage();
    text.PrintColored(NamedColor::Yellow, backPage ? "    %s" : "%40s", currentPage->GetHeading());

    int index = 0;
    for (const DebugMenuItem2* item : currentPage->GetItems())
        text.PrintColored(item->GetColor(), "[%c] %s", GetSelectionKey(index++), item->GetLine());

    if (backPage)
        text.Print("[<] %s", backPage->GetLine());
}

} // namespace Velk
