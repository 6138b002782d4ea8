#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizerParams.h"

#include <functional>
#include <memory>

namespace Velk
{

struct GalaxySetup;

/// What a type button or the type dialog chooses.
enum class RandomizerEntityKind
{
    Star,
    Planet
};

/// The editor of the user's own random scenarios, the files of the user's "Galaxy" folder: it creates, copies,
/// renames, deletes and saves them, edits the galaxy's scale, its stars, their rings and the rings' planet groups, and
/// starts a preview game on the edited scenario. Nothing reaches the disk but through save, copy, rename and preview.
class GalaxyRandomizerWindow final : public ScreenWindow, private TextEntryCallback, private ScreenLabelCallback
{
public:
    class SelectEntityTypeButton;
    class RenameFileDialogWindow;
    class SelectEntityTypeDialogWindow;

    /// Starts a preview game of the galaxy setup, as the player that the user plays as.
    using StartPreview = std::function<void(const GalaxySetup& galaxySetup)>;

    /// Two digits at most, as in the count entries.
    static constexpr int maxCountDigits = 2;
    static constexpr int maxStarPlayerCount = 10;

    explicit GalaxyRandomizerWindow(StartPreview startPreview);
    ~GalaxyRandomizerWindow() override;

    void Describe(Fields& fields) override;

    /// Lists the files again and keeps the selected one, or else selects and loads the first.
    void RefreshFileList();

    // The buttons' work.

    /// The new file is not selected.
    void CreateScenario();
    void DeleteScenario();
    void CopyScenario();
    void OpenRenameDialog();

    /// Saves the edited scenario under the new name, and only then deletes the selected file. A name that is taken
    /// changes no file.
    void RenameScenario(StringView newName);

    /// Orders every planet group's counts, and saves under the selected file's name; nothing without a selection.
    void SaveScenario();
    void PreviewScenario();

    void SetEntityType(RandomizerEntityKind kind, StringView designName);

    /// The text of the type's name in the scenario definition, or "unknown".
    static StringView GetEntityTypeDisplayName(RandomizerEntityKind kind, StringView designName);

    const GalaxyScenario& GetEditedScenario() const { return scenario; }
    StringView GetLoadedFileName() const { return loadedFileName; }
    int GetPlayerCount() const { return playerCount; }
    int GetMinPlanetCount() const { return minPlanetCount; }
    int GetMaxPlanetCount() const { return maxPlanetCount; }

    /// Empty when no file is selected.
    StringView GetSelectedFileName() const;

    ScreenTextList& GetFileList() { return fileList; }
    ScreenTextList& GetStarList() { return starList; }
    ScreenTextList& GetRingList() { return ringList; }
    ScreenTextList& GetPlanetList() { return planetList; }
    ScreenTextEntry& GetStarPlayerCountEntry() { return starPlayerCountTextEntry; }
    ScreenTextEntry& GetPlanetMinCountEntry() { return planetMinCountTextEntry; }
    ScreenTextEntry& GetPlanetMaxCountEntry() { return planetMaxCountTextEntry; }
    ScreenScrollBar& GetRingMinRangeBar() { return ringMinRangeScrollBar; }
    ScreenScrollBar& GetRingMaxRangeBar() { return ringMaxRangeScrollBar; }
    RenameFileDialogWindow& GetRenameDialog() { return *renameDialog; }
    SelectEntityTypeDialogWindow& GetTypeDialog() { return *typeDialog; }
    SelectEntityTypeButton& GetPlanetTypeButton() { return *selectPlanetTypeButton; }

    bool IsWindowEnabled(const Window& child) const override;

private:
    using StarParams = GalaxyScenarioRandomizer::StarParams;
    using StarRingParams = GalaxyScenarioRandomizer::StarRingParams;
    using PlanetGroup = GalaxyScenarioRandomizer::PlanetGroup;

    // The selection.
    StarParams* GetSelectedStar();
    StarRingParams* GetSelectedRing();
    PlanetGroup* GetSelectedPlanetGroup();
    const StarParams* GetSelectedStar() const { return const_cast<GalaxyRandomizerWindow*>(this)->GetSelectedStar(); }
    const StarRingParams* GetSelectedRing() const
    {
        return const_cast<GalaxyRandomizerWindow*>(this)->GetSelectedRing();
    }
    const PlanetGroup* GetSelectedPlanetGroup() const
    {
        return const_cast<GalaxyRandomizerWindow*>(this)->GetSelectedPlanetGroup();
    }

    void Render(Point cursor) override;

    void OnFileSelected();
    void LoadScenario(StringView name);

    void UpdateControls();
    void RefreshStarList();
    void RefreshRingList();
    void RefreshPlanetGroupList();
    void ShowSelectedStar();
    void ShowSelectedRing();
    void ShowSelectedPlanetGroup();
    void CountPlayers();
    void CountPlanets();

    // What the user changes.
    /// Stores the bar's position in what it edits.
    void OnScrollBarChanged(const ScreenScrollBar& bar);
    void OnTextChanged(TextEntry& entry) override;
    WindowText GetLabelText(const ScreenLabel& label) const override;

    void AddStar();
    void RemoveStar();
    void AddRing();
    void RemoveRing();
    void AddPlanetGroup();
    void RemovePlanetGroup();

    StartPreview startPreview;

    // The definition: the shared looks, then the widgets in the order of their children, then the ranges and the
    // templates.
    ScreenTextEntryDef textEntryDef;
    ScreenScrollBarDef scrollBarDef;
    FixedTextScreenLabel fileListLabel;
    ScreenTextList fileList{[this] { OnFileSelected(); }};
    FixedIconAndTextScreenButton previewButton{[this] { PreviewScenario(); }};
    FixedIconAndTextScreenButton createScenarioButton{[this] { CreateScenario(); }};
    FixedIconAndTextScreenButton deleteScenarioButton{[this] { DeleteScenario(); }};
    FixedIconAndTextScreenButton copyScenarioButton{[this] { CopyScenario(); }};
    FixedIconAndTextScreenButton renameScenarioButton{[this] { OpenRenameDialog(); }};
    FixedIconAndTextScreenButton saveScenarioButton{[this] { SaveScenario(); }};
    ScreenScrollBarDef galaxyScaleScrollBarDef;
    ScreenScrollBar galaxyScaleScrollBar{galaxyScaleScrollBarDef, [this] { OnScrollBarChanged(galaxyScaleScrollBar); }};
    FixedTextScreenLabel galaxyPlayerCountLabel;
    FixedTextScreenLabel galaxyPlanetCountLabel;
    ScreenLabel galaxyPlayerCount{static_cast<const ScreenLabelCallback&>(*this)};
    ScreenLabel galaxyPlanetCount{static_cast<const ScreenLabelCallback&>(*this)};
    FixedTextScreenLabel starListLabel;
    ScreenTextList starList{[this] { ShowSelectedStar(); }};
    FixedIconAndTextScreenButton addStarButton{[this] { AddStar(); }};
    FixedIconAndTextScreenButton removeStarButton{[this] { RemoveStar(); }};
    std::unique_ptr<SelectEntityTypeButton> selectStarTypeButton;
    ScreenTextEntry starPlayerCountTextEntry{textEntryDef, this};
    ScreenScrollBar starRadiusScrollBar{scrollBarDef, [this] { OnScrollBarChanged(starRadiusScrollBar); }};
    ScreenScrollBar starConnectionsRangeScrollBar{scrollBarDef,
                                                  [this] { OnScrollBarChanged(starConnectionsRangeScrollBar); }};
    ScreenScrollBar starConnectionsChanceScrollBar{scrollBarDef,
                                                   [this] { OnScrollBarChanged(starConnectionsChanceScrollBar); }};
    FixedTextScreenLabel ringListLabel;
    ScreenTextList ringList{[this] { ShowSelectedRing(); }};
    FixedIconAndTextScreenButton addRingButton{[this] { AddRing(); }};
    FixedIconAndTextScreenButton removeRingButton{[this] { RemoveRing(); }};
    ScreenScrollBar ringMinRangeScrollBar{scrollBarDef, [this] { OnScrollBarChanged(ringMinRangeScrollBar); }};
    ScreenScrollBar ringMaxRangeScrollBar{scrollBarDef, [this] { OnScrollBarChanged(ringMaxRangeScrollBar); }};
    ScreenScrollBar militiaColonizationPercScrollBar{scrollBarDef,
                                                     [this] { OnScrollBarChanged(militiaColonizationPercScrollBar); }};
    FixedTextScreenLabel planetListLabel;
    ScreenTextList planetList{[this] { ShowSelectedPlanetGroup(); }};
    FixedIconAndTextScreenButton addPlanetButton{[this] { AddPlanetGroup(); }};
    FixedIconAndTextScreenButton removePlanetButton{[this] { RemovePlanetGroup(); }};
    std::unique_ptr<SelectEntityTypeButton> selectPlanetTypeButton;
    ScreenTextEntry planetMinCountTextEntry{textEntryDef, this};
    ScreenTextEntry planetMaxCountTextEntry{textEntryDef, this};
    int minGalaxyScale = 0;
    int maxGalaxyScale = 0;
    int minStarRadius = 0;
    int maxStarRadius = 0;
    FixedString<256> starListItemStringId;    ///< Kept; the star list shows the stars' types.
    FixedString<256> ringListItemStringId;    ///< Formats a ring's index.
    FixedString<256> newScenarioTemplateName; ///< A file of the game's own "Galaxy" folder.
    StarParams newStarTemplate;
    StarRingParams newRingTemplate;
    PlanetGroup newPlanetTemplate;

    static float FromBarPosition(int position) { return float(double(position) / 100.0); }

    GalaxyScenario scenario;
    std::unique_ptr<RenameFileDialogWindow> renameDialog;
    std::unique_ptr<SelectEntityTypeDialogWindow> typeDialog;
    FixedString<256> loadedFileName;
    int nextNewFileNumber = 0;
    int playerCount = 0;
    int minPlanetCount = 0;
    int maxPlanetCount = 0;
};

} // namespace Velk
