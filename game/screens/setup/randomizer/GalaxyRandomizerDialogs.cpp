/*
 * Lets the user pick a star or planet type, or enter a new file name, for the randomizer window
 * that owns these pieces. A type button hands the dialog its kind and the display text of its
 * current type; the dialog lists the kind's types and, on acceptance, gives the chosen design name
 * to the owner's SetEntityType. The rename dialog judges the name whenever CanAccept is asked and
 * passes it on to RenameScenario. Both dialogs borrow the owner.
 */
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"

namespace Velk
{
namespace
{

// Populate and OnAccept both read this list, so a row number means the same type in each. A kind
// other than Star gets the planet types.
std::span<const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo> GetTypes(RandomizerEntityKind kind)
{
    const GalaxyScenarioDef& definition = GalaxyScenarioDef::Get();
    return kind == RandomizerEntityKind::Star ? definition.starTypes : definition.planetTypes;
}

/// The dialog's one widget lies where its definition says, from the top-left corner of the dialog's content.
void PlaceInContent(Window& child, const Rectangle& definedArea, const Rectangle& contentArea)
{
    // For example, a defined corner at (10, 20) in content whose corner is at (100, 50) is placed
    // at (110, 70).
    child.SetArea(definedArea.Offset(contentArea.GetTopLeft()));
}

} // namespace

GalaxyRandomizerWindow::SelectEntityTypeButton::SelectEntityTypeButton(StringView name, GalaxyRandomizerWindow& owner,
                                                                       RandomizerEntityKind kind)
    : FixedIconAndTextScreenButton(name, [this] { OpenTypeDialog(); }), owner(owner), kind(kind)
{}

void GalaxyRandomizerWindow::SelectEntityTypeButton::OpenTypeDialog()
{
    SelectEntityTypeDialogWindow& dialog = owner.GetTypeDialog();
    // Rows are found by their display text, so the design name is turned into that text first,
    // through the same string ids that fill the rows.
    dialog.Populate(kind, GetEntityTypeDisplayName(kind, designName));
    dialog.Open();
}

GalaxyRandomizerWindow::SelectEntityTypeDialogWindow::SelectEntityTypeDialogWindow(GalaxyRandomizerWindow& owner)
    : FixedTitleDialogWindow(u"SelectEntityTypeDialogWindow", u"GalaxyRandomizerEntityTypeDialog", DialogButtons::Both),
      owner(owner)
{
    // OnAreaChanged places the list from its defined area, so the definition must not place it as
    // well.
    typeList.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

void GalaxyRandomizerWindow::SelectEntityTypeDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("typeList", typeList);
}

void GalaxyRandomizerWindow::SelectEntityTypeDialogWindow::Populate(RandomizerEntityKind newKind,
                                                                    StringView textToSelect)
{
    kind = newKind;
    typeList.ClearItems();
    typeList.GetScrollBar().SetPosition(0);
    StringSystem& strings = StringSystem::Get();
    // Nothing is skipped or sorted here: OnAccept uses the row number as an index into the same
    // types.
    for (const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo& type : GetTypes(kind))
        typeList.AddItem({.text = strings.GetString(type.designStringId)});
    if (typeList.GetItemCount() > 0)
        typeList.SelectItemByText(textToSelect);
}

bool GalaxyRandomizerWindow::SelectEntityTypeDialogWindow::OnAccept()
{
    const std::span<const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo> types = GetTypes(kind);
    const int index = typeList.GetFirstSelected();
    if (index >= 0 && index < int(types.size()))
        owner.SetEntityType(kind, types[index].designName);
    return true;
}

void GalaxyRandomizerWindow::SelectEntityTypeDialogWindow::OnAreaChanged()
{
    PlaceInContent(typeList, typeList.GetDefinedArea(), GetContentArea());
}

GalaxyRandomizerWindow::RenameFileDialogWindow::RenameFileDialogWindow(GalaxyRandomizerWindow& owner)
    : FixedTitleDialogWindow(u"RenameFileDialogWindow", u"GalaxyRandomizerRenameFileDialog", DialogButtons::Both),
      owner(owner)
{
    TextEntry& entry = textEntry.GetTextEntry();
    entry.SetFilter(TextEntry::Filter::FileName);
    entry.SetMaxLength(maxNameLength);
    textEntry.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

void GalaxyRandomizerWindow::RenameFileDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("textEntryDef", textEntryDef);
    fields("textEntry", textEntry);
}

bool GalaxyRandomizerWindow::RenameFileDialogWindow::CanAccept() const
{
    // A name that would lead out of the folder has no path, and so is refused too.
    const StringView name = textEntry.GetText();
    // The present name is refused as well while its file exists, so the dialog opened on it needs
    // a change first.
    return !name.empty() && MakeGalaxyScenarioFilePath(name, GalaxyScenarioFileLocation::UserGenerated) &&
           !GalaxyScenarioFileExists(name, GalaxyScenarioFileLocation::UserGenerated);
}

bool GalaxyRandomizerWindow::RenameFileDialogWindow::OnAccept()
{
    owner.RenameScenario(textEntry.GetText());
    return true;
}

void GalaxyRandomizerWindow::RenameFileDialogWindow::OnAreaChanged()
{
    PlaceInContent(textEntry, textEntry.GetDefinedArea(), GetContentArea());
}

} // namespace Velk
