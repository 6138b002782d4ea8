#pragma once

#include "engine/core/debug/DebugMenuPage.h"
#include "engine/foundation/containers/DynamicVector.h"

#include <memory>
#include <utility>

namespace Velk
{

/// A page that makes its items afresh each time it is opened, and owns them until the next opening.
class GeneratedDebugMenuPage : public DebugMenuPage
{
public:
    GeneratedDebugMenuPage(DebugMenu2& menu, StringView title) : DebugMenuPage(menu, title) {}

    void Activate(bool isForward) override;

protected:
    /// The page's items, in order.
    virtual void CreateItems() = 0;

    template<class Item, class... Arguments>
    Item& CreateItem(Arguments&&... arguments)
    {
        auto item = std::make_unique<Item>(std::forward<Arguments>(arguments)...);
        Item& added = *item;
        createdItems.PushBack(std::move(item));
        AddItem(added);
        return added;
    }

private:
    DynamicVector<std::unique_ptr<DebugMenuItem2>> createdItems;
};

class DebugMenuContext;

/// A generated page whose items act on the game through the menu's context.
class ContextGeneratedDebugMenuPage : public GeneratedDebugMenuPage
{
public:
    /// Each borrowed.
    ContextGeneratedDebugMenuPage(DebugMenu2& menu, DebugMenuContext& context, StringView title)
        : GeneratedDebugMenuPage(menu, title), context(context)
    {}

protected:
    DebugMenuContext& context;
};

} // namespace Velk
