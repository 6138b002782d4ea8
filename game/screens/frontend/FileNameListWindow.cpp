/*
 * Shows the saved files of one kind in a text list that fills the window, and turns the selected
 * row into a name or a GalaxySetup. Refresh drives it: it stores the old kind's selection, refills
 * the list and selects again for the new kind.
 */
#include "game/screens/frontend/FileNameListWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

FileNameListWindow::FileNameListWindow(StringView name) : Window(name)
{
    SetBlocksCursor(false);
    AddChild(textList);
}

FileNameListWindow::~FileNameListWindow()
{
    RemoveAllChildren();
}

void FileNameListWindow::Describe(Fields& fields)
{
    fields("area", definedArea);
    fields("itemGap", itemGap);
    if (!fields.IsReading())
        return;
    // Until an area has been read, UpdateLayout leaves the window where its owner put it.
    isAreaRead = true;
    textList.SetItemSpacing(itemGap);
}

void FileNameListWindow::Refresh(SavedGameKind kind, bool selectFirst)
{
    // Must come before ClearItems, which takes the selected row away. With nothing selected, the
    // name remembered earlier for that kind stays.
    if (currentSaveKind != SavedGameKind::Invalid && textList.GetFirstSelected() != TextList::noSelection)
        lastSelectedFileNames[currentSaveKind] = GetSelectedFileName();

    currentSaveKind = kind;
    textList.ClearItems();
    textList.GetScrollBar().SetPosition(0);
    if (kind == SavedGameKind::Invalid)
        return;
    for (const FileSystem::FileInfo& file : ListSavedGames(kind))
        textList.AddItem({.text = DynamicString(file.GetNameWithoutExtension())});

    // A remembered name goes before selectFirst, which counts only for a kind that has none yet.
    const StringView remembered = lastSelectedFileNames[kind].View();
    if (!remembered.empty())
        textList.SelectItemByText(remembered);
    else if (selectFirst && textList.GetItemCount() > 0)
        textList.SelectOnly(0);
}

StringView FileNameListWindow::GetSelectedFileName() const
{
    const int selected = textList.GetFirstSelected();
    return selected == TextList::noSelection ? StringView() : textList.GetItem(selected).text.View();
}

std::optional<GalaxySetup> FileNameListWindow::GetSelectedGalaxySetup() const
{
    const StringView name = GetSelectedFileName();
    // An empty name means no selection, so no header is read.
    if (name.empty())
        return std::nullopt;
    GameSaveInfo info;
    ReadSavedGameInfo(currentSaveKind, name, info);
    GalaxySetup setup;
    setup.gameOptions = info.gameOptions;
    setup.savedGameFileName = name;
    setup.savedGameType = int(currentSaveKind);
    return setup;
}

void FileNameListWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (isAreaRead && parent)
        SetArea(parent->ToScreen(definedArea));
}

void FileNameListWindow::OnAreaChanged()
{
    textList.SetArea(GetArea());
}

void FileNameListWindow::OnChildSelected(Window& /*child*/)
{
    if (callback)
        callback->OnFileSelected(*this);
}

} // namespace Velk
