#pragma once

// The pieces of the galaxy randomizer window that choose for it: the type buttons, the dialog that picks a star or a
// planet type from the scenario definition, and the dialog that asks for a file's new name.

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerWindow.h"

namespace Velk
{

/// Opens the type dialog on the type of the selected star or planet group. Its definition names its icon and text;
/// the type itself shows in the lists.
class GalaxyRandomizerWindow::SelectEntityTypeButton final : public FixedIconAndTextScreenButton
{
public:
    SelectEntityTypeButton(StringView name, GalaxyRandomizerWindow& owner, RandomizerEntityKind kind);

    void SetDesignName(StringView name) { designName = name; }

private:
    void OpenTypeDialog();

    GalaxyRandomizerWindow& owner;
    RandomizerEntityKind kind;
    FixedString<256> designName;
};

/// Picks a star or a planet type; its rows are those of the scenario definition's list of the kind, in order.
class GalaxyRandomizerWindow::SelectEntityTypeDialogWindow final : public FixedTitleDialogWindow
{
public:
    explicit SelectEntityTypeDialogWindow(GalaxyRandomizerWindow& owner);

    void Describe(Fields& fields) override;

    /// Lists the kind's types and selects the first whose text is the given one, or else the first of all.
    void Populate(RandomizerEntityKind kind, StringView textToSelect);

    ScreenTextList& GetTypeList() { return typeList; }
    bool CanAccept() const override { return typeList.GetFirstSelected() != TextList::noSelection; }

private:
    bool OnAccept() override;
    void OnAreaChanged() override;

    GalaxyRandomizerWindow& owner;
    RandomizerEntityKind kind = RandomizerEntityKind::Star;
    ScreenTextList typeList;
};

/// Asks for a new name of the selected file. It takes only a name that stays in the user's "Galaxy" folder and that
/// no file has.
class GalaxyRandomizerWindow::RenameFileDialogWindow final : public FixedTitleDialogWindow
{
public:
    static constexpr int maxNameLength = 100;

    explicit RenameFileDialogWindow(GalaxyRandomizerWindow& owner);

    void Describe(Fields& fields) override;

    ScreenTextEntry& GetTextEntry() { return textEntry; }
    bool CanAccept() const override;

private:
    bool OnAccept() override;
    void OnAreaChanged() override;

    GalaxyRandomizerWindow& owner;
    ScreenTextEntryDef textEntryDef;
    ScreenTextEntry textEntry{textEntryDef};
};

} // namespace Velk
