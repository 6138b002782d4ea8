/*
 * Edits the user's random galaxy scenarios: one scenario is held in memory, shown through nested
 * lists of stars, rings and planet groups, and written back to its file. Selecting a file loads
 * it; UpdateControls then refills the star list, which refreshes the rings, which refresh the
 * planet groups, and the player and planet totals are counted on the way. Edits go straight into
 * the scenario through the selected rows, so the rows must match the scenario's data before a
 * selection is read. Saving, copying, renaming and previewing work from the scenario in memory,
 * not from the file.
 */
#include "game/screens/setup/randomizer/GalaxyRandomizerWindow.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/dialogs/MessageWindow.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"

#include <utility>

namespace Velk
{
namespace
{

constexpr GalaxyScenarioFileLocation userLocation = GalaxyScenarioFileLocation::UserGenerated;
constexpr GalaxyScenarioFileLocation templateLocation = GalaxyScenarioFileLocation::BuiltInSmall;

constexpr int maxFractionBar = 100; ///< A bar of a fraction shows hundredths.
// The ring range bars start at 10 hundredths, so a stored 0.05 is raised to that as soon as its
// ring is shown.
constexpr int minRingRangeBar = 10;

/// Hundredths of the fraction, cut toward zero. The small addition keeps a fraction that binary cannot hold exactly,
/// as 0.7, from showing, and so storing, one hundredth less.
int ToBarPosition(float fraction)
{
    // As a float, 0.7 is about 0.69999999, which times 100 gives 69.999999; the added 0.001 lifts
    // it just above 70, and the result is 70. A fraction of 0.505 still gives 50.
    return ToInt(double(fraction) * maxFractionBar + 0.001);
}

bool IsScenarioNameTaken(StringView name)
{
    // Built-in scenarios are not looked at, so a user's file may share a name with one of them.
    return GalaxyScenarioFileExists(name, userLocation);
}

/// False, after telling the user, when the file could not be written.
bool SaveScenarioFile(const GalaxyScenario& scenario, StringView name)
{
    if (scenario.Save(name))
        return true;
    if (MessageWindow* messages = MessageWindow::Find())
    {
        StringSystem& strings = StringSystem::Get();
        messages->Show(strings.GetString(u"IDS_MESSAGEWINDOW_TITLETEXT_FILEERROR"),
                       strings.GetString(u"IDS_NOTIFY_FAILED_TO_OPEN_FILE_FOR_SAVE"), FontId::Label);
    }
    return false;
}

/// Remembers the list's selected row, fills it anew, and selects that row again, or the first.
template<class Fill>
void RefillList(TextList& list, Fill fill)
{
    // The row is kept by number, not by content. With rows 0 to 2, removing the selected row 2
    // leaves that number invalid and selects row 0, while removing the selected row 1 selects the
    // entry that moved up into its place.
    const int selected = list.GetFirstSelected();
    list.ClearItems();
    fill();
    list.ClearSelection();
    if (list.GetItemCount() > 0)
        list.SelectOnly(list.IsValidIndex(selected) ? selected : 0);
}

} // namespace

// The two type buttons and the dialogs are held by pointer because their classes are defined in a
// header that itself includes this window's, so they are incomplete there.
GalaxyRandomizerWindow::GalaxyRandomizerWindow(StartPreview startPreview)
    : ScreenWindow(u"GalaxyRandomizerWindow"), startPreview(std::move(startPreview)),
      selectStarTypeButton(
          std::make_unique<SelectEntityTypeButton>(u"selectStarTypeButton", *this, RandomizerEntityKind::Star)),
      selectPlanetTypeButton(
          std::make_unique<SelectEntityTypeButton>(u"selectPlanetTypeButton", *this, RandomizerEntityKind::Planet)),
      renameDialog(std::make_unique<RenameFileDialogWindow>(*this)),
      typeDialog(std::make_unique<SelectEntityTypeDialogWindow>(*this))
{
    for (ScreenTextEntry* entry : {&starPlayerCountTextEntry, &planetMinCountTextEntry, &planetMaxCountTextEntry})
    {
        entry->GetTextEntry().SetFilter(TextEntry::Filter::Digits);
        entry->GetTextEntry().SetMaxLength(maxCountDigits);
    }
    AddDescribedChildren(*this);
    // The dialogs cover the whole screen from here, above every other child.
    AddChildren(*renameDialog, *typeDialog);
    UpdateControls();
    UseDefinition(*this, u"GalaxyRandomizer");
}

// Defined here, where the button and dialog classes are complete, as unique_ptr needs that to
// delete them.
GalaxyRandomizerWindow::~GalaxyRandomizerWindow() = default;

// Unlike the Describe of the dialogs and the tab, it does not call the base class, and when
// writing it gives no fields at all. The strings are the names that the definition must use.
void GalaxyRandomizerWindow::Describe(Fields& fields)
{
    // Its place is the holding tab's to give.
    if (fields.IsWriting())
        return;
    fields("textEntryDef", textEntryDef);
    fields("scrollBarDef", scrollBarDef);
    fields("fileListLabel", fileListLabel);
    fields("fileList", fileList);
    fields("previewButton", previewButton);
    fields("createScenarioButton", createScenarioButton);
    fields("deleteScenarioButton", deleteScenarioButton);
    fields("copyScenarioButton", copyScenarioButton);
    fields("renameScenarioButton", renameScenarioButton);
    fields("saveScenarioButton", saveScenarioButton);
    fields("galaxyScaleScrollBarDef", galaxyScaleScrollBarDef);
    fields("galaxyScaleScrollBar", galaxyScaleScrollBar);
    fields("galaxyPlayerCountLabel", galaxyPlayerCountLabel);
    fields("galaxyPlanetCountLabel", galaxyPlanetCountLabel);
    fields("galaxyPlayerCount", galaxyPlayerCount);
    fields("galaxyPlanetCount", galaxyPlanetCount);
    fields("starListLabel", starListLabel);
    fields("starList", starList);
    fields("addStarButton", addStarButton);
    fields("removeStarButton", removeStarButton);
    fields("selectStarTypeButton", *selectStarTypeButton);
    fields("starPlayerCountTextEntry", starPlayerCountTextEntry);
    fields("starRadiusScrollBar", starRadiusScrollBar);
    fields("starConnectionsRangeScrollBar", starConnectionsRangeScrollBar);
    fields("starConnectionsChanceScrollBar", starConnectionsChanceScrollBar);
    fields("ringListLabel", ringListLabel);
    fields("ringList", ringList);
    fields("addRingButton", addRingButton);
    fields("removeRingButton", removeRingButton);
    fields("ringMinRangeScrollBar", ringMinRangeScrollBar);
    fields("ringMaxRangeScrollBar", ringMaxRangeScrollBar);
    fields("militiaColonizationPercScrollBar", militiaColonizationPercScrollBar);
    fields("planetListLabel", planetListLabel);
    fields("planetList", planetList);
    fields("addPlanetButton", addPlanetButton);
    fields("removePlanetButton", removePlanetButton);
    fields("selectPlanetTypeButton", *selectPlanetTypeButton);
    fields("planetMinCountTextEntry", planetMinCountTextEntry);
    fields("planetMaxCountTextEntry", planetMaxCountTextEntry);
    // From here on the fields are data rather than widgets, among them the limits of the scale and
    // radius bars, the name of the file that CreateScenario starts from, and the entries that
    // AddStar, AddRing and AddPlanetGroup append.
    fields("minGalaxyScale", minGalaxyScale);
    fields("maxGalaxyScale", maxGalaxyScale);
    fields("minStarRadius", minStarRadius);
    fields("maxStarRadius", maxStarRadius);
    fields("starListItemStringId", starListItemStringId);
    fields("ringListItemStringId", ringListItemStringId);
    fields("newScenarioTemplateName", newScenarioTemplateName);
    fields("newStarTemplate", newStarTemplate);
    fields("newRingTemplate", newRingTemplate);
    fields("newPlanetTemplate", newPlanetTemplate);
}

// Files.

StringView GalaxyRandomizerWindow::GetSelectedFileName() const
{
    // The view points into the list's item, so a caller that needs the name after the list is
    // refilled must copy it first. No selection gives an empty name.
    const TextListItem* item = fileList.GetFirstSelectedItem();
    return item ? item->text.View() : StringView();
}

void GalaxyRandomizerWindow::RefreshFileList()
{
    const FixedString<256> selected = GetSelectedFileName();
    fileList.ClearItems();
    GalaxyScenarioList names;
    names.Scan(userLocation);
    for (const FixedString<260>& name : names)
        fileList.AddItem({.text = name.View()});
    if (fileList.GetItemCount() > 0)
        fileList.SelectItemByText(selected);
    UpdateControls();
}

void GalaxyRandomizerWindow::OnFileSelected()
{
    const StringView name = GetSelectedFileName();
    // Selecting the loaded file again, as after a refresh of the list, must not read it from disk,
    // or unsaved edits would be lost.
    if (name.empty() || name == loadedFileName.View())
        return;
    LoadScenario(name);
}

void GalaxyRandomizerWindow::LoadScenario(StringView name)
{
    // Set together with the scenario: OnFileSelected takes the scenario in memory to be that of
    // this name.
    loadedFileName = name;
    scenario.Load(name, userLocation);
    UpdateControls();
}

void GalaxyRandomizerWindow::CreateScenario()
{
    FixedString<256> name;
    // The counter is a member and moves on with each try: at 3, with New-3 and New-4 taken, the
    // file becomes New-5 and the next search starts at 6.
    do
        name.Format("New-%d", nextNewFileNumber++);
    while (IsScenarioNameTaken(name));

    GalaxyScenario created;
    created.Load(newScenarioTemplateName, templateLocation);
    created.isBrowsable = true;
    SaveScenarioFile(created, name);
    UpdateControls();
    RefreshFileList();
}

void GalaxyRandomizerWindow::DeleteScenario()
{
    const StringView name = GetSelectedFileName();
    if (name.empty())
        return;
    DeleteGalaxyScenarioFile(name);
    // The window must not go on showing or saving the deleted file's content, so the scenario is
    // emptied before the controls are refreshed.
    scenario = GalaxyScenario();
    // A file made later under the same name is a new one, to be loaded when selected.
    loadedFileName = {};
    UpdateControls();
    RefreshFileList();
}

void GalaxyRandomizerWindow::CopyScenario()
{
    const FixedString<256> original = GetSelectedFileName();
    if (original.IsEmpty())
        return;
    FixedString<256> name;
    // The empty name forces a first pass: Map becomes Map-Copy-0, or Map-Copy-1 when that is
    // taken.
    for (int n = 0; name.IsEmpty() || IsScenarioNameTaken(name); ++n)
        name.Format("%s-Copy-%d", original, n);
    // What is copied is the scenario in memory, with its unsaved edits; the original's file stays
    // as it was last saved.
    if (!SaveScenarioFile(scenario, name))
        return;
    RefreshFileList();
    fileList.SelectItemByText(name);
}

void GalaxyRandomizerWindow::OpenRenameDialog()
{
    if (GetSelectedFileName().empty())
        return;
    renameDialog->GetTextEntry().SetText(GetSelectedFileName());
    renameDialog->Open();
}

void GalaxyRandomizerWindow::RenameScenario(StringView newName)
{
    // Both names are copied, as the refresh below empties the list that the old one is read from,
    // and the new one is a view given by the caller.
    const FixedString<256> oldName = GetSelectedFileName();
    const FixedString<256> renamed = newName;
    // The order protects the data: the old file is deleted only once the scenario is written under
    // the new name. A failed save leaves the old file in place and still counted as the loaded
    // one.
    if (!oldName.IsEmpty() && !IsScenarioNameTaken(renamed) && SaveScenarioFile(scenario, renamed))
    {
        DeleteGalaxyScenarioFile(oldName);
        // The scenario in memory is already that of the renamed file, so selecting it must not
        // load it again.
        loadedFileName = renamed;
    }
    RefreshFileList();
    fileList.SelectItemByText(renamed);
}

void GalaxyRandomizerWindow::SaveScenario()
{
    const StringView name = GetSelectedFileName();
    if (name.empty())
        return;
    // While the user types, a minimum may exceed its maximum; here such a pair is swapped, so 5
    // and 2 are stored as 2 and 5.
    for (StarParams& star : scenario.randomizerParams.stars)
    {
        for (StarRingParams& ring : star.rings)
        {
            for (PlanetGroup& group : ring.planetGroups)
            {
                if (group.minCount > group.maxCount)
                    std::swap(group.minCount, group.maxCount);
            }
        }
    }
    SaveScenarioFile(scenario, name);
}

void GalaxyRandomizerWindow::PreviewScenario()
{
    // When a file is selected, saving first also puts the planet counts in order before the
    // scenario goes into the setup.
    SaveScenario();
    GalaxySetup setup;
    setup.isPreview = true;
    setup.useRandomScenario = true;
    setup.randomScenario = scenario;
    if (startPreview)
        startPreview(setup);
}

// The selection.

GalaxyScenarioRandomizer::StarParams* GalaxyRandomizerWindow::GetSelectedStar()
{
    DynamicVector<StarParams>& stars = scenario.randomizerParams.stars;
    // RefreshStarList makes one row per star in order, so the row is the star's index. The pointer
    // leads into the scenario's own vector: fetch it again after stars are added or removed or a
    // scenario is loaded.
    const int index = starList.GetFirstSelected();
    return stars.IsValidIndex(index) ? &stars[index] : nullptr;
}

GalaxyScenarioRandomizer::StarRingParams* GalaxyRandomizerWindow::GetSelectedRing()
{
    // A ring row is an index within the selected star, so it means nothing without one; no star
    // gives no ring.
    StarParams* star = GetSelectedStar();
    const int index = ringList.GetFirstSelected();
    return star && star->rings.IsValidIndex(index) ? &star->rings[index] : nullptr;
}

GalaxyScenarioRandomizer::PlanetGroup* GalaxyRandomizerWindow::GetSelectedPlanetGroup()
{
    StarRingParams* ring = GetSelectedRing();
    const TextListItem* item = planetList.GetFirstSelectedItem();
    // A row holds its group's index, as a group without a planet type has no row.
    if (!ring || !item || !ring->planetGroups.IsValidIndex(item->first))
        return nullptr;
    return &ring->planetGroups[item->first];
}

// Showing the scenario.

void GalaxyRandomizerWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Pink);
}

void GalaxyRandomizerWindow::UpdateControls()
{
    RefreshStarList();
    // The bar writes its position back, so a scale outside the range or with a fraction is changed
    // in memory by being shown.
    galaxyScaleScrollBar.SetRange(minGalaxyScale, maxGalaxyScale, ToInt(scenario.metersPerGalaxyUnit));
    const bool isRandom = scenario.useRandomGenerator;
    // The buttons that create and delete a file are left out, so this does not hide them for a
    // scenario without the random generator.
    for (Window* window : std::initializer_list<Window*>{
             &starListLabel, &starList, &addStarButton, &removeStarButton, &galaxyScaleScrollBar, &galaxyPlayerCount,
             &galaxyPlanetCount, &galaxyPlayerCountLabel, &galaxyPlanetCountLabel, &copyScenarioButton,
             &renameScenarioButton, &previewButton, &saveScenarioButton})
        window->SetVisible(isRandom);
}

void GalaxyRandomizerWindow::RefreshStarList()
{
    RefillList(starList, [this] {
        for (const StarParams& star : scenario.randomizerParams.stars)
            starList.AddItem({.text = GetEntityTypeDisplayName(RandomizerEntityKind::Star, star.type)});
    });
    ShowSelectedStar();
}

void GalaxyRandomizerWindow::RefreshRingList()
{
    RefillList(ringList, [this] {
        const StarParams* star = GetSelectedStar();
        if (!star)
            return;
        const StringView format = StringSystem::Get().GetString(ringListItemStringId);
        for (int i = 0; i < star->rings.GetCount(); ++i)
            ringList.AddItem({.text = FormatTempString(format, i).View()});
    });
    ShowSelectedRing();
}

void GalaxyRandomizerWindow::RefreshPlanetGroupList()
{
    RefillList(planetList, [this] {
        const StarRingParams* ring = GetSelectedRing();
        if (!ring)
            return;
        // With a typed group, an untyped one and another typed one, the two rows carry 0 and 2 as
        // their first value, and so lead back to the right groups.
        for (int i = 0; i < ring->planetGroups.GetCount(); ++i)
        {
            const PlanetGroup& group = ring->planetGroups[i];
            if (!group.planetTypes.IsEmpty())
                planetList.AddItem(
                    {.text = GetEntityTypeDisplayName(RandomizerEntityKind::Planet, group.planetTypes[0]), .first = i});
        }
    });
    ShowSelectedPlanetGroup();
}

void GalaxyRandomizerWindow::ShowSelectedStar()
{
    if (const StarParams* star = GetSelectedStar())
    {
        // Each bar writes its value back, clamped into its range, so the star is copied first.
        const StarParams shown = *star;
        starPlayerCountTextEntry.SetText(FormatTempString("%d", shown.maxPlayerCount));
        selectStarTypeButton->SetDesignName(shown.type);
        starRadiusScrollBar.SetRange(minStarRadius, maxStarRadius, ToInt(shown.radius));
        starConnectionsRangeScrollBar.SetRange(0, maxFractionBar, ToBarPosition(shown.connectionStarRadiusRange));
        starConnectionsChanceScrollBar.SetRange(0, maxFractionBar, ToBarPosition(shown.connectionChance));
    }
    // Runs without a star too: the ring and planet lists are then emptied and their controls
    // hidden.
    RefreshRingList();
    CountPlayers();
    const bool isSelected = GetSelectedStar() != nullptr;
    for (Window* window :
         std::initializer_list<Window*>{selectStarTypeButton.get(), &starPlayerCountTextEntry, &starRadiusScrollBar,
                                        &starConnectionsRangeScrollBar, &starConnectionsChanceScrollBar, &ringListLabel,
                                        &ringList, &addRingButton, &removeRingButton})
        window->SetVisible(isSelected);
}

void GalaxyRandomizerWindow::ShowSelectedRing()
{
    if (const StarRingParams* ring = GetSelectedRing())
    {
        // A copy, as for the star: writing back one limit can pull the other along, and the bar
        // set next must still show the stored value.
        const StarRingParams shown = *ring;
        ringMinRangeScrollBar.SetRange(minRingRangeBar, maxFractionBar,
                                       ToBarPosition(shown.starRadiusRange.minPercentage));
        ringMaxRangeScrollBar.SetRange(minRingRangeBar, maxFractionBar,
                                       ToBarPosition(shown.starRadiusRange.maxPercentage));
        militiaColonizationPercScrollBar.SetRange(0, maxFractionBar, ToBarPosition(shown.militiaColonizationPerc));
    }
    RefreshPlanetGroupList();
    const bool isSelected = GetSelectedRing() != nullptr;
    for (Window* window : std::initializer_list<Window*>{&ringMinRangeScrollBar, &ringMaxRangeScrollBar,
                                                         &militiaColonizationPercScrollBar, &planetListLabel,
                                                         &planetList, &addPlanetButton, &removePlanetButton})
        window->SetVisible(isSelected);
}

void GalaxyRandomizerWindow::ShowSelectedPlanetGroup()
{
    const PlanetGroup* group = GetSelectedPlanetGroup();
    if (group && !group->planetTypes.IsEmpty())
    {
        selectPlanetTypeButton->SetDesignName(group->planetTypes[0]);
        planetMinCountTextEntry.SetText(FormatTempString("%d", group->minCount));
        planetMaxCountTextEntry.SetText(FormatTempString("%d", group->maxCount));
    }
    // Counted here, at the end of the chain, so a change of stars, rings or player counts also
    // updates the planet total.
    CountPlanets();
    for (Window* window : std::initializer_list<Window*>{selectPlanetTypeButton.get(), &planetMinCountTextEntry,
                                                         &planetMaxCountTextEntry})
        window->SetVisible(group != nullptr);
}

void GalaxyRandomizerWindow::CountPlayers()
{
    playerCount = 0;
    for (const StarParams& star : scenario.randomizerParams.stars)
        playerCount += star.maxPlayerCount;
}

void GalaxyRandomizerWindow::CountPlanets()
{
    // Each player's home planet, and the extra groups that each player gets.
    int minPerPlayer = 1;
    int maxPerPlayer = 1;
    for (const PlanetGroup& group : scenario.randomizerParams.playerParams.extraPlanetGroups)
    {
        minPerPlayer += group.minCount;
        maxPerPlayer += group.maxCount;
    }
    // Two players on one star, one extra group of 1 to 2 planets and one ring group of 3 to 5 give
    // 2 * 2 + 3 = 7 planets at least and 2 * 3 + 5 = 11 at most.
    minPlanetCount = 0;
    maxPlanetCount = 0;
    for (const StarParams& star : scenario.randomizerParams.stars)
    {
        minPlanetCount += star.maxPlayerCount * minPerPlayer;
        maxPlanetCount += star.maxPlayerCount * maxPerPlayer;
        for (const StarRingParams& ring : star.rings)
        {
            for (const PlanetGroup& group : ring.planetGroups)
            {
                minPlanetCount += group.minCount;
                maxPlanetCount += group.maxCount;
            }
        }
    }
}

WindowText GalaxyRandomizerWindow::GetLabelText(const ScreenLabel& label) const
{
    if (&label == &galaxyPlayerCount)
        return FormatTempString("%d", playerCount).View();
    if (&label == &galaxyPlanetCount)
        return FormatTempString("%d - %d", minPlanetCount, maxPlanetCount).View();
    return {};
}

bool GalaxyRandomizerWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &previewButton)
        return scenario.useRandomGenerator;
    // Each of these acts on the selected file or on the scenario saved under its name, so none is
    // enabled without a selection.
    if (&child == &deleteScenarioButton || &child == &copyScenarioButton || &child == &renameScenarioButton ||
        &child == &saveScenarioButton || &child == &addStarButton)
        return !GetSelectedFileName().empty();
    if (&child == &removeStarButton)
        return GetSelectedStar() != nullptr;
    if (&child == &removeRingButton)
        return GetSelectedRing() != nullptr;
    if (&child == &removePlanetButton)
        return GetSelectedPlanetGroup() != nullptr;
    if (&child == &galaxyPlayerCount || &child == &galaxyPlanetCount)
        return false;
    return ScreenWindow::IsWindowEnabled(child);
}

// Editing.

void GalaxyRandomizerWindow::OnScrollBarChanged(const ScreenScrollBar& bar)
{
    const int position = bar.GetPosition();
    if (&bar == &galaxyScaleScrollBar)
    {
        scenario.metersPerGalaxyUnit = float(position);
        return;
    }
    if (StarParams* star = GetSelectedStar())
    {
        if (&bar == &starRadiusScrollBar)
            star->radius = float(position);
        else if (&bar == &starConnectionsRangeScrollBar)
            star->connectionStarRadiusRange = FromBarPosition(position);
        else if (&bar == &starConnectionsChanceScrollBar)
            star->connectionChance = FromBarPosition(position);
    }
    StarRingParams* ring = GetSelectedRing();
    if (!ring)
        return;
    // Each range bar pulls the other along, so that the minimum never exceeds the maximum.
    GalaxyScenarioRandomizer::RadiusRange& range = ring->starRadiusRange;
    if (&bar == &ringMinRangeScrollBar)
    {
        range.minPercentage = FromBarPosition(position);
        // For example, with limits of 0.3 and 0.5, moving the minimum to 0.7 raises the maximum to
        // 0.7, and the ring is shown again so that the other bar follows.
        if (range.maxPercentage < range.minPercentage)
        {
            range.maxPercentage = range.minPercentage;
            ShowSelectedRing();
        }
    }
    else if (&bar == &ringMaxRangeScrollBar)
    {
        range.maxPercentage = FromBarPosition(position);
        if (range.minPercentage > range.maxPercentage)
        {
            range.minPercentage = range.maxPercentage;
            ShowSelectedRing();
        }
    }
    else if (&bar == &militiaColonizationPercScrollBar)
        ring->militiaColonizationPerc = FromBarPosition(position);
}

void GalaxyRandomizerWindow::OnTextChanged(TextEntry& entry)
{
    // The entries take digits alone; empty text is 0.
    const int count = ReadDecimal(entry.GetText()).value_or(0);
    if (&entry == &starPlayerCountTextEntry.GetTextEntry())
    {
        if (StarParams* star = GetSelectedStar())
        {
            // A larger number is cut to the limit, and showing the star again puts the cut number
            // into the entry and recounts the totals.
            star->maxPlayerCount = Min(count, maxStarPlayerCount);
            ShowSelectedStar();
        }
        return;
    }
    PlanetGroup* group = GetSelectedPlanetGroup();
    if (!group)
        return;
    // The branch below takes whatever entry is left to be the maximum, so a further entry would
    // need its own test ahead of it.
    if (&entry == &planetMinCountTextEntry.GetTextEntry())
        group->minCount = count;
    else
        group->maxCount = count;
    ShowSelectedPlanetGroup();
}

void GalaxyRandomizerWindow::AddStar()
{
    // The new star becomes the last row; the selection stays on its row, or goes to the first if
    // nothing was selected.
    scenario.randomizerParams.stars.PushBack(newStarTemplate);
    RefreshStarList();
}

void GalaxyRandomizerWindow::RemoveStar()
{
    const int index = starList.GetFirstSelected();
    if (!scenario.randomizerParams.stars.IsValidIndex(index))
        return;
    scenario.randomizerParams.stars.RemoveAt(index);
    RefreshStarList();
}

void GalaxyRandomizerWindow::AddRing()
{
    if (StarParams* star = GetSelectedStar())
    {
        star->rings.PushBack(newRingTemplate);
        RefreshRingList();
    }
}

void GalaxyRandomizerWindow::RemoveRing()
{
    StarParams* star = GetSelectedStar();
    if (!star || !GetSelectedRing())
        return;
    star->rings.RemoveAt(ringList.GetFirstSelected());
    RefreshRingList();
}

void GalaxyRandomizerWindow::AddPlanetGroup()
{
    if (StarRingParams* ring = GetSelectedRing())
    {
        // The new group gets a row only if the template names a planet type, as
        // RefreshPlanetGroupList leaves out groups without one.
        ring->planetGroups.PushBack(newPlanetTemplate);
        RefreshPlanetGroupList();
    }
}

void GalaxyRandomizerWindow::RemovePlanetGroup()
{
    StarRingParams* ring = GetSelectedRing();
    const TextListItem* item = planetList.GetFirstSelectedItem();
    if (!ring || !item || !ring->planetGroups.IsValidIndex(item->first))
        return;
    // The index comes from the item, not from the row number, which is lower once an untyped group
    // stands before it.
    ring->planetGroups.RemoveAt(item->first);
    RefreshPlanetGroupList();
}

void GalaxyRandomizerWindow::SetEntityType(RandomizerEntityKind kind, StringView designName)
{
    if (kind == RandomizerEntityKind::Star)
    {
        if (StarParams* star = GetSelectedStar())
        {
            star->type = designName;
            RefreshStarList();
        }
        return;
    }
    PlanetGroup* group = GetSelectedPlanetGroup();
    if (group && !group->planetTypes.IsEmpty())
    {
        // The list and the type button show just the first type; any further types of the group
        // stay as they are.
        group->planetTypes[0] = designName;
        RefreshPlanetGroupList();
    }
}

StringView GalaxyRandomizerWindow::GetEntityTypeDisplayName(RandomizerEntityKind kind, StringView designName)
{
    const GalaxyScenarioDef& definition = GalaxyScenarioDef::Get();
    const auto& types = kind == RandomizerEntityKind::Star ? definition.starTypes : definition.planetTypes;
    // The first match wins, and a type that the definition does not list shows as the fixed text
    // below instead of failing.
    for (const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo& type : types)
    {
        if (type.designName.View() == designName)
            return StringSystem::Get().GetString(type.designStringId);
    }
    return u"unknown";
}

} // namespace Velk
