/*
 * Connects the kind selector, the file list and the erase buttons of the saved games tab. Choosing
 * a kind refreshes the list, and selecting a file passes the list on to the galaxy info window.
 * Both erase actions end with a refresh, so the list shows what is left.
 */
#include "game/screens/options/ManageSaveGamesWindow.h"

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/session/SavedGames.h"

namespace Velk
{

ManageSaveGamesWindow::ManageSaveGamesWindow(GameNotices& notices)
    : FixedIconAndTextTabContentWindow(u"ManageSaveGamesWindow"), notices(notices)
{
    fileNameList.SetCallback(this);
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

ManageSaveGamesWindow::~ManageSaveGamesWindow()
{
    // The children are members, destroyed once this body ends, so they are detached while they
    // still exist.
    RemoveAllChildren();
}

void ManageSaveGamesWindow::Describe(Fields& fields)
{
    // Nothing is written for this tab, not even the base's fields.
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("fileNameListLabel", fileNameListLabel);
    fields("fileNameList", fileNameList);
    fields("selectGameSaveTypeWindow", selector);
    fields("eraseButton", eraseButton);
    fields("eraseAllButton", eraseAllButton);
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

void ManageSaveGamesWindow::RefreshFileList()
{
    fileNameList.Refresh(selector.GetCurrentKind(), true);
}

void ManageSaveGamesWindow::EraseSelected()
{
    const StringView name = fileNameList.GetSelectedFileName();
    if (name.empty())
        return;
    // The kind comes from the list rather than the selector, so it is the kind that the name was
    // listed under.
    EraseSavedGame(fileNameList.GetCurrentKind(), name, notices);
    RefreshFileList();
}

void ManageSaveGamesWindow::EraseAll()
{
    // The names first: each erasure is told, and the list stays as it was until the refresh.
    DynamicVector<DynamicString> names;
    const TextList& list = fileNameList.GetTextList();
    for (int row = 0; row < list.GetItemCount(); ++row)
        names.PushBack(list.GetItem(row).text);
    for (const DynamicString& name : names)
        EraseSavedGame(fileNameList.GetCurrentKind(), name.View(), notices);
    RefreshFileList();
}

WindowText ManageSaveGamesWindow::GetLabelText(const ScreenLabel& /*label*/) const
{
    // The label is ignored because fileNameListLabel is the only one that uses this window as its
    // callback.
    return selector.GetListLabelText();
}

bool ManageSaveGamesWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &eraseButton)
        return !fileNameList.GetSelectedFileName().empty();
    if (&child == &eraseAllButton)
        return fileNameList.GetTextList().GetItemCount() > 0;
    // Children other than the two erase buttons follow the base's rule.
    return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
}

} // namespace Velk
