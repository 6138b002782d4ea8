#pragma once

namespace Velk
{

class DebugMenuPage;
class DebugTextRender;

/// A developer's menu of pages, which the application fills. One character chooses each item of the current page.
class DebugMenu2
{
public:
    bool IsShown() const { return isShown; }
    void SetShown(bool shown) { isShown = shown; }

    /// The page is borrowed; null for none.
    DebugMenuPage* GetCurrentPage() const { return currentPage; }
    void SetCurrentPage(DebugMenuPage* page) { currentPage = page; }

    /// Activates the item that has the key, or goes back a page. Any other character does nothing.
    void Choose(char16_t key, bool isForward);

    /// Once a frame: draws the current page if the menu is shown, and updates its items in any case.
    void Render();

private:
    void Print(DebugTextRender& text) const;

    bool isShown = false;
    DebugMenuPage* currentPage = nullptr;
};

} // namespace Velk
