#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/widgets/lists/TextList.h"
#include "engine/ui/windows/Window.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/session/SavedGames.h"

#include <optional>

namespace Velk
{

class FileNameListWindow;

/// Hears that the list's selection changed.
class FileNameListWindowCallback
{
public:
    virtual ~FileNameListWindowCallback() = default;
    virtual void OnFileSelected(FileNameListWindow& list) = 0;
};

/// The saved files of one kind, by name, as the pages that load, host, save and manage them list them. It remembers
/// the file last selected of each kind, so that switching kinds and back selects it again.
class FileNameListWindow final : public Window, public Record
{
public:
    explicit FileNameListWindow(StringView name = {});
    ~FileNameListWindow() override;

    /// Borrowed; null for none.
    void SetCallback(FileNameListWindowCallback* newCallback) { callback = newCallback; }

    /// "area", relative to the parent, and "itemGap" between the rows.
    void Describe(Fields& fields) override;

    /// Lists the kind's files, newest first, selecting the one last selected of the kind or, with `selectFirst`, the
    /// first; no kind empties the list. The selection of the kind listed before is remembered first.
    void Refresh(SavedGameKind kind, bool selectFirst);

    SavedGameKind GetCurrentKind() const { return currentSaveKind; }
    /// Empty while nothing is selected.
    StringView GetSelectedFileName() const;

    /// What starts the selected saved file: the options of its header, its name and kind. Nothing while no file is
    /// selected.
    std::optional<GalaxySetup> GetSelectedGalaxySetup() const;

    TextList& GetTextList() { return textList; }
    const TextList& GetTextList() const { return textList; }

    void UpdateLayout() override;
    void OnAreaChanged() override;

private:
    void OnChildSelected(Window& child) override;

    TextList textList{u"fileNameList"};
    SavedGameKind currentSaveKind = SavedGameKind::Invalid;
    FileNameListWindowCallback* callback = nullptr;
    EnumArray<SavedGameKind, FixedString<256>> lastSelectedFileNames;
    bool isAreaRead = false;
    Rectangle definedArea;
    int itemGap = 0;
};

} // namespace Velk
