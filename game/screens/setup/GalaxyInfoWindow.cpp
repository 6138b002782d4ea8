/*
 * Shows a summary of one scenario or one saved file. Each setter drops the old picture, switches
 * the content kind and copies what it needs into members, so rendering reads neither files nor the
 * caller's objects. The setters that take a name, a list or a game setup all end in SetScenario,
 * SetSavedFile or Clear. The content kind then decides which members are valid to read, both for
 * Render and for IsContentValid. Content that is not valid still shows its name and picture, with
 * a message in place of the details.
 */
#include "game/screens/setup/GalaxyInfoWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/view/colors/HUDColor.h"
#include "platform/os/Time.h"

namespace Velk
{
namespace
{

/// A picture's name comes from a scenario or a saved file, which a peer or a mod may have written: it names a texture
/// of the texture folder, and nothing beside it.
bool IsPlainTextureName(StringView name)
{
    // Rejects any separator, drive colon or double dot: "maps/a" and "a..b" fail, while "a.b"
    // passes. An empty name passes too, so LoadPicture tests for that itself.
    return name.find_first_of(u"/\\:") == StringView::npos && name.find(u"..") == StringView::npos;
}

FixedString<256> JoinGameTypes(const GalaxyScenario& scenario)
{
    FixedString<256> text;
    for (const GalaxyScenarioGameType type : scenario.recommendedGameTypes)
    {
        // The separator goes before every entry but the first, so one type gives "A", two give "A,
        // B" and none gives an empty text.
        if (!text.IsEmpty())
            text.Append(u", ");
        text.Append(StringSystem::Get().GetString(GalaxyScenarioGameTypeToStringId(type)));
    }
    return text;
}

} // namespace

void GalaxyInfoWindow::LabelAndValueDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("valueOffsetFromLeft", valueOffsetFromLeft);
    fields("labelStringId", labelStringId);
}

void GalaxyInfoWindow::Def::Describe(Fields& fields)
{
    fields("fontId", fontId);
    fields.Nested("pictureDef", [&] {
        fields("pictureArea", pictureArea);
        fields("pictureTextureArea", pictureTextureArea);
        fields("pictureUnderlay", pictureUnderlay);
        fields("pictureOverlay", pictureOverlay);
    });
    // The scenario and saved file groups both have a "playerCountDef" key. Nesting keeps the two
    // apart, so each fills its own field.
    fields.Nested("scenarioContentDef", [&] {
        fields("descArea", descArea);
        fields("scenarioNameDef", scenarioName);
        fields("playerCountDef", scenarioPlayerCount);
        fields("planetCountDef", planetCount);
        fields("starCountDef", starCount);
        fields("recommendedGameTypesDef", recommendedGameTypes);
        fields("invalidScenarioMessageArea", invalidScenarioMessageArea);
        fields("invalidScenarioMessageString", invalidScenarioMessageString);
    });
    fields.Nested("savedFileContentDef", [&] {
        fields("fileNameDef", fileName);
        fields("playerCountDef", filePlayerCount);
        fields("gameTimeDef", gameTime);
        fields("saveTimeDef", saveTime);
        fields("saveDateArea", saveDateArea);
        fields("invalidSaveFileMessageArea", invalidSaveFileMessageArea);
        fields("invalidSaveFileMessageString", invalidSaveFileMessageString);
    });
}

GalaxyInfoWindow::GalaxyInfoWindow(bool showsDescription)
    : ScreenWindow(u"GalaxyInfoWindow"), showsDescription(showsDescription)
{
    UseDefinition(def, windowDefName);
}

void GalaxyInfoWindow::Clear()
{
    // Setting the content to None is enough to hide the old summary: its members keep their
    // values, but nothing reads them for drawing or validity until a setter fills them again.
    picture.reset();
    content = Content::None;
}

void GalaxyInfoWindow::SetScenario(const GalaxyScenario& shown)
{
    // LoadPicture leaves the member alone when it refuses a name, so without this reset a scenario
    // with no picture would show the previous one's.
    picture.reset();
    content = Content::Scenario;
    LoadPicture(shown.browsePictureName.View());
    // The whole summary is replaced at once, so no value of the scenario shown before can remain.
    // A scenario made by the random generator takes its star count from the generator's
    // parameters, any other from its own list of stars.
    scenario = {.isValid = shown.isValid,
                .name = shown.GetBrowseNameText(),
                .description = shown.GetBrowseDescriptionText(),
                .recommendedGameTypes = JoinGameTypes(shown),
                .playerCount = shown.GetPlayerCount(),
                .planetCount = shown.GetPlanetCount(),
                .starCount =
                    shown.useRandomGenerator ? shown.randomizerParams.stars.GetCount() : shown.stars.GetCount()};
}

void GalaxyInfoWindow::SetScenarioByName(StringView name, GalaxyScenarioFileLocation location)
{
    // The scenario can be a local, as SetScenario copies out what the window shows. The result of
    // loading is not looked at here; validity travels in the scenario's own flag.
    GalaxyScenario loaded;
    loaded.Load(name, location);
    SetScenario(loaded);
}

void GalaxyInfoWindow::SetSavedFile(StringView name, SavedGameKind kind)
{
    picture.reset();
    content = Content::SavedFile;
    GameSaveInfo info;
    ReadSavedGameInfo(kind, name, info);
    LoadPicture(info.browsePictureName.View());
    isSavedFileValid = info.isVersionValid;
    savedFilePlayerCount = info.playerCount;
    savedFileGameTime = info.gameTime;
    // The name is kept whether or not the file is valid, because RenderSavedFile shows it above
    // the message as well.
    savedFileName = name;

    // The time comes from the file system, not from the saved game's contents, so copying or
    // rewriting the file can change what is shown.
    const Os::LocalTime written = Os::FileTimeToLocalTime(FileSystem::GetLastWriteTime(GetSavedGamePath(kind, name)));
    // Padded with zeros to a fixed width: five past nine gives "09:05", and day 7 of month 3
    // starts the date with "07/03/".
    saveTimeText.Format("%02d:%02d", written.hour, written.minute);
    saveDateText.Format("%02d/%02d/%04d", written.day, written.month, written.year);
}

void GalaxyInfoWindow::SetSavedFileFromList(const FileNameListWindow& list)
{
    const StringView name = list.GetSelectedFileName();
    // With no selection the window must be cleared, or it would go on describing the file selected
    // before.
    if (name.empty())
        Clear();
    else
        SetSavedFile(name, list.GetCurrentKind());
}

void GalaxyInfoWindow::SetFromGameSetup(const GalaxySetup& setup)
{
    // The order matters: a random scenario wins over whatever the other fields hold. After that, a
    // saved game type of -1 means that the setup names a scenario file, and any other value is
    // taken as a SavedGameKind.
    if (setup.useRandomScenario)
        SetScenario(setup.randomScenario);
    else if (setup.savedGameType == -1)
        SetScenarioByName(setup.scenarioFileName.View(), setup.scenarioFileLocation);
    else
        SetSavedFile(setup.savedGameFileName.View(), SavedGameKind(setup.savedGameType));
}

bool GalaxyInfoWindow::IsContentValid() const
{
    switch (content)
    {
    case Content::Scenario:
        return scenario.isValid;
    case Content::SavedFile:
        return isSavedFileValid;
    case Content::None:
        break;
    }
    return false;
}

void GalaxyInfoWindow::LoadPicture(StringView name)
{
    // A refused name is no error: the picture stays null and RenderPicture draws the frame without
    // it.
    if (!name.empty() && IsPlainTextureName(name))
        picture = TextureSystem::Get().FindOrLoadTexture(name);
}

void GalaxyInfoWindow::Render(Point /*cursor*/)
{
    switch (content)
    {
    case Content::Scenario:
        RenderScenario();
        // Drawn even when the scenario is invalid, since the early return in RenderScenario leaves
        // that method alone.
        RenderPicture();
        break;
    case Content::SavedFile:
        RenderSavedFile();
        RenderPicture();
        break;
    case Content::None:
        break;
    }
}

void GalaxyInfoWindow::RenderScenario() const
{
    const HUDColor& colors = HUDColor::Get();
    RenderLabelAndValue(def.scenarioName, scenario.name.View());
    // The name is already drawn at this point, so the user can see which scenario the message is
    // about. The counts and the description are skipped.
    if (!scenario.isValid)
    {
        RenderBlock(def.invalidScenarioMessageString.GetText(), def.invalidScenarioMessageArea,
                    colors.GetNegativeColor(GetAlpha()));
        return;
    }
    RenderLabelAndValue(def.scenarioPlayerCount, IntToString(scenario.playerCount));
    RenderLabelAndValue(def.planetCount, IntToString(scenario.planetCount));
    RenderLabelAndValue(def.starCount, IntToString(scenario.starCount));
    RenderLabelAndValue(def.recommendedGameTypes, scenario.recommendedGameTypes.View());
    if (showsDescription)
        RenderBlock(scenario.description.View(), def.descArea, colors.GetHighlightColor(GetAlpha()));
}

void GalaxyInfoWindow::RenderSavedFile() const
{
    const HUDColor& colors = HUDColor::Get();
    RenderLabelAndValue(def.fileName, savedFileName.View());
    if (!isSavedFileValid)
    {
        RenderBlock(def.invalidSaveFileMessageString.GetText(), def.invalidSaveFileMessageArea,
                    colors.GetNegativeColor(GetAlpha()));
        return;
    }
    RenderLabelAndValue(def.filePlayerCount, IntToString(savedFilePlayerCount));
    // Whole days are dropped.
    RenderLabelAndValue(def.gameTime, FormatTimeOfDay(SplitTimeOfDay(savedFileGameTime)));
    RenderLabelAndValue(def.saveTime, saveTimeText.View());
    RenderBlock(saveDateText.View(), def.saveDateArea, colors.GetHighlightColor(GetAlpha()));
}

void GalaxyInfoWindow::RenderPicture() const
{
    WindowPainter& painter = WindowPainter::Get();
    const Rectangle pictureArea = ToScreen(def.pictureArea);
    const Rectangle textureArea = ToScreen(def.pictureTextureArea);
    // Painted from back to front: the underlay, the picture, then the overlay on top. Both brushes
    // are drawn even when there is no picture.
    RenderBrushInArea(def.pictureUnderlay, pictureArea);
    if (picture)
        painter.PaintRectangle(textureArea, GetAlphaColor(), picture.get());
    RenderBrushInArea(def.pictureOverlay, pictureArea);
    painter.OutlineArea(pictureArea, NamedColor::Purple);
    painter.OutlineArea(textureArea, NamedColor::Pink);
}

void GalaxyInfoWindow::RenderLabelAndValue(const LabelAndValueDef& item, StringView value) const
{
    const HUDColor& colors = HUDColor::Get();
    const Rectangle area = ToScreen(item.area);
    // The value's area is the label's area moved right, not a part of it: with a left edge at 10
    // and an offset of 120, the value starts at 130 and reaches past the label's right edge by the
    // same 120.
    const Rectangle valueArea = area.Offset({item.valueOffsetFromLeft, 0});
    const TextFormat format = Font::GetLeftCenteredTextFormat();
    AddTextPaintItem(item.labelStringId.GetText(), area, colors.GetNormalColor(GetAlpha()), def.fontId, format);
    AddTextPaintItem(value, valueArea, colors.GetHighlightColor(GetAlpha()), def.fontId, format);
    WindowPainter::Get().OutlineArea(area, NamedColor::Yellow);
    WindowPainter::Get().OutlineArea(valueArea, NamedColor::YellowGreen);
}

void GalaxyInfoWindow::RenderBlock(StringView text, const Rectangle& area, const Color& color) const
{
    // A local copy, so turning on word wrap here does not affect other users of the format.
    TextFormat block = Font::GetTopLeftTextFormat();
    block.wordWrap = true;
    AddTextPaintItem(text, ToScreen(area), color, def.fontId, block);
}

} // namespace Velk
