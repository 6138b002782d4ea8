#pragma once

#include "engine/core/debug/DebugMenuItem2.h"
#include "engine/foundation/containers/DynamicVector.h"

#include <span>

namespace Velk
{

class DebugMenu2;

/// A list of items, and itself an item of the pages that lead to it.
class DebugMenuPage : public DebugMenuItem2
{
public:
    /// The title is borrowed, and is the page's label too. A page without one is asked for both.
    explicit DebugMenuPage(DebugMenu2& menu, StringView title = {}) : DebugMenuItem2(title), menu(menu), title(title) {}

    /// The item is borrowed, and may be on other pages as well.
    void AddItem(DebugMenuItem2& item) { items.PushBack(&item); }
    void ClearItems() { items.Clear(); }
    std::span<DebugMenuItem2* const> GetItems() const { return items; }

    Text GetHeading() const { return title.empty() ? GetTitle() : Text(title); }

    /// Makes it the menu's current page.
    void Activate(bool isForward) override;

    /// The page from which it was first opened, or null.
    DebugMenuPage* GetBackPage() const { return backPage; }

    /// Off for the root, which has no way back.
    void SetRemembersBack(bool isOn) { remembersBack = isOn; }

protected:
    virtual Text GetTitle() const { return {}; }

private:
    DebugMenu2& menu;
    StringView title;
    DynamicVector<DebugMenuItem2*> items;
    bool remembersBack = true;
    DebugMenuPage* backPage = nullptr;
};

} // namespace Velk
