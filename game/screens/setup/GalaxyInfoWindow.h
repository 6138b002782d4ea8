#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "engine/media/textures/TextureRef.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/session/SavedGames.h"

namespace Velk
{

class FileNameListWindow;
struct GalaxyScenario;
struct GalaxySetup;

/// The summary beside a list of scenarios or saved games: the picture, name and counts of a scenario, or the picture,
/// name, player count, game time and writing time of a saved or recorded game, or the message that it cannot be
/// used. It keeps a copy of what it shows until it is told to show something else.
class GalaxyInfoWindow final : public ScreenWindow
{
public:
    static constexpr const char16_t* windowDefName = u"GalaxyInfo";

    enum class Content
    {
        None,
        Scenario,
        SavedFile
    };

    /// A label, and its value further right.
    struct LabelAndValueDef : Record
    {
        void Describe(Fields& fields) override;

        Rectangle area; ///< Relative to the window's top-left corner, as every area of its definition.
        int valueOffsetFromLeft = 0;
        StringId labelStringId;
    };

    /// The window's own definition, "GalaxyInfo".
    struct Def : WindowDef
    {
        void Describe(Fields& fields) override;

        FontId fontId = FontId::Invalid;
        Rectangle pictureArea;
        Rectangle pictureTextureArea;
        BrushRef pictureUnderlay;
        BrushRef pictureOverlay;

        Rectangle descArea;
        LabelAndValueDef scenarioName;
        LabelAndValueDef scenarioPlayerCount;
        LabelAndValueDef planetCount;
        LabelAndValueDef starCount;
        LabelAndValueDef recommendedGameTypes;
        Rectangle invalidScenarioMessageArea;
        StringId invalidScenarioMessageString;

        LabelAndValueDef fileName;
        LabelAndValueDef filePlayerCount;
        LabelAndValueDef gameTime;
        LabelAndValueDef saveTime;
        Rectangle saveDateArea;
        Rectangle invalidSaveFileMessageArea;
        StringId invalidSaveFileMessageString;
    };

    /// With the description of a scenario shown, or not.
    explicit GalaxyInfoWindow(bool showsDescription);

    void Clear();
    void SetScenario(const GalaxyScenario& scenario);
    void SetScenarioByName(StringView name, GalaxyScenarioFileLocation location);
    void SetSavedFile(StringView name, SavedGameKind kind);
    /// The list's selected file, or nothing when it has none.
    void SetSavedFileFromList(const FileNameListWindow& list);
    /// What the setup starts: its random scenario, its saved game, or its scenario file.
    void SetFromGameSetup(const GalaxySetup& setup);

    Content GetContent() const { return content; }
    /// Whether the scenario or the saved file shown can be played; false while nothing is.
    bool IsContentValid() const;
    bool HasPicture() const { return picture != nullptr; }

    /// "hh:mm" and "dd/mm/yyyy" of the shown file's last writing, in the user's time zone.
    StringView GetSaveTimeText() const { return saveTimeText; }
    StringView GetSaveDateText() const { return saveDateText; }

private:
    struct ScenarioSummary
    {
        bool isValid = false;
        FixedString<256> name;
        FixedString<256> description;
        FixedString<256> recommendedGameTypes;
        int playerCount = 0;
        int planetCount = 0;
        int starCount = 0;
    };

    void Render(Point cursor) override;
    void RenderScenario() const;
    void RenderSavedFile() const;
    void RenderPicture() const;
    void RenderLabelAndValue(const LabelAndValueDef& item, StringView value) const;
    void RenderBlock(StringView text, const Rectangle& area, const Color& color) const;

    /// The picture of that name, unless the name is empty or could reach beyond the texture folder.
    void LoadPicture(StringView name);

    Def def;
    bool showsDescription;
    Content content = Content::None;
    TextureRef picture;
    ScenarioSummary scenario;
    bool isSavedFileValid = false;
    FixedString<256> savedFileName;
    int savedFilePlayerCount = 0;
    float savedFileGameTime = 0.0f; ///< Seconds.
    FixedString<256> saveTimeText;
    FixedString<256> saveDateText;
};

} // namespace Velk
