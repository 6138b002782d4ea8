#include "play/GameStartFromOptions.h"

#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/session/Game.h"
#include "play/GameOptions.h"
#include "play/ProgramOutput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

constexpr GalaxyScenarioFileLocation scenarioLocations[] = {GalaxyScenarioFileLocation::BuiltInSmall,
                                                            GalaxyScenarioFileLocation::UserGenerated};

/// The random scenarios hold parameters, and are chosen by their size.
constexpr std::string_view randomScenarioPrefix = "Random-";

/// Where a new game's scenario lies: the data's scenarios first, then the user's own. Nothing when neither holds it.
std::optional<GalaxySetup> FindScenario(const GameProgramOptions& options)
{
    if (options.randomScenarioSize.empty() && !options.galaxyFile.ends_with(".galaxy"))
        return std::nullopt;
    GalaxySetup setup;
    const std::string name = options.randomScenarioSize.empty()
                                 ? std::filesystem::path(options.galaxyFile).stem().string()
                                 : std::string(randomScenarioPrefix) + options.randomScenarioSize;
    setup.scenarioFileName = ToUtf16(name);
    for (const GalaxyScenarioFileLocation location : scenarioLocations)
    {
        if (GalaxyScenarioFileExists(setup.scenarioFileName, location))
        {
            setup.scenarioFileLocation = location;
            return setup;
        }
    }
    return std::nullopt;
}

/// The scenarios that a new game may be played on, by the names of their files without the extension, in both
/// locations, each once and in order.
std::vector<std::string> ListScenarioNames()
{
    std::vector<std::string> names;
    for (const GalaxyScenarioFileLocation location : scenarioLocations)
    {
        const std::optional<DynamicString> folder = GetGalaxyScenarioFolder(location);
        if (!folder)
            continue;
        for (const FileSystem::FileInfo& file : FileSystem::FindFiles(*folder, galaxyScenarioExtension))
        {
            if (GalaxyScenarioFileExists(file.GetNameWithoutExtension(), location))
                names.push_back(ToUtf8(file.GetNameWithoutExtension()));
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

/// The galaxy files, with their extension: those of the random scenarios are played by their size.
std::string ListGalaxyFiles()
{
    std::vector<std::string> files;
    for (const std::string& name : ListScenarioNames())
    {
        if (!name.starts_with(randomScenarioPrefix))
            files.push_back(name + ToUtf8(galaxyScenarioExtension));
    }
    return JoinNames(files);
}

/// The sizes of the random scenarios, from the one of the fewest players up.
std::string ListRandomScenarioSizes()
{
    struct Size
    {
        int playerCount;
        std::string name;
    };
    std::vector<Size> sizes;
    const HeldReports unreadable;
    for (const std::string& name : ListScenarioNames())
    {
        if (!name.starts_with(randomScenarioPrefix))
            continue;
        GalaxyScenario scenario;
        const DynamicString fileName = ToUtf16(name);
        for (const GalaxyScenarioFileLocation location : scenarioLocations)
        {
            if (GalaxyScenarioFileExists(fileName, location) && scenario.Load(fileName, location))
                break;
        }
        sizes.push_back({scenario.GetPlayerCount(), name.substr(randomScenarioPrefix.size())});
    }
    std::ranges::stable_sort(sizes, {}, &Size::playerCount);
    std::vector<std::string> names;
    for (const Size& size : sizes)
        names.push_back(size.name);
    return JoinNames(names);
}

/// The value of that name, in any letter case; the fallback for an empty text, nothing for an unknown one.
template<class Enum>
std::optional<Enum> FindChoice(std::string_view text, Enum fallback)
{
    if (text.empty())
        return fallback;
    for (const Enum value : EnumValues<Enum>())
    {
        const std::string_view name = EnumName(value);
        if (std::ranges::equal(name, text, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    }
    return std::nullopt;
}

/// The slots that the options name; when they name none, a human in slot 0 and a computer in slot 1, or without a
/// window, where nobody is at the keys, computers in both. The races of the lobby take turns. A slot plays on the team
/// that the options give it, or else on the one that the scenario gives its player of that slot, or else on a team of
/// its own.
PlayerSetup MakeLobby(const GameProgramOptions& options, const GalaxyScenario& scenario)
{
    std::vector<SlotPlayer> players = options.players;
    if (players.empty())
        players = {SlotPlayer{.slot = 0, .isHuman = options.isWindowed}, SlotPlayer{.slot = 1}};

    PlayerSetup lobby;
    const auto& races = EntitySystem::Get().GetAllDefNames().selectableRaces;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        PlayerSetupSlot& slot = lobby.slots[index];
        if (!races.IsEmpty())
            slot.actualRace = races[index % races.GetCount()];
        slot.teamIndex = index;
        slot.themeIndex = index;
        slot.colorIndex = index;
    }
    PlayerSetup scenarioLobby = lobby;
    scenarioLobby.ApplyScenarioPlayers(scenario, PlayerSetupSlotStatus::Available);
    for (int index = 0; index < normalPlayerCount; ++index)
        lobby.slots[index].teamIndex = scenarioLobby.slots[index].teamIndex;
    for (const SlotPlayer& player : players)
    {
        PlayerSetupSlot& slot = lobby.slots[player.slot];
        slot.status = player.isHuman ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
        slot.name = player.isHuman ? Settings::Get().GetString(SettingKey::PlayerName) : StringView();
        slot.aiDifficulty = FindChoice(player.difficulty, slot.aiDifficulty).value_or(slot.aiDifficulty);
        slot.aiStyle = FindChoice(player.style, slot.aiStyle).value_or(slot.aiStyle);
    }
    for (const SlotTeam& team : options.teams)
        lobby.slots[team.slot].teamIndex = team.team;
    return lobby;
}

/// The names of every value, in lower case, as the options take them.
template<class Enum>
std::string ListChoices()
{
    std::vector<std::string> names;
    for (const Enum value : EnumValues<Enum>())
    {
        std::string name(EnumName(value));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        names.push_back(name);
    }
    return JoinNames(names);
}

/// What is wrong with the difficulty or style that a computer player is given, or an empty text.
std::string FindWrongChoice(const std::vector<SlotPlayer>& players)
{
    for (const SlotPlayer& player : players)
    {
        const std::string slot = "the computer of slot " + std::to_string(player.slot);
        if (!FindChoice(player.difficulty, PlayerAIDifficulty::Medium))
            return slot + " has no difficulty '" + player.difficulty + "': it takes " +
                   ListChoices<PlayerAIDifficulty>();
        if (!FindChoice(player.style, PlayerAIStyle::Random))
            return slot + " has no style '" + player.style + "': it takes " + ListChoices<PlayerAIStyle>();
    }
    return {};
}

/// Why the scenario read cannot be played, or an empty text: a file that is no scenario, whose reading made a report,
/// of another version, or that gives a home planet to nobody among its players.
std::string FindScenarioFault(const ArchiveResult& read, StringView firstReport, const GalaxyScenario& scenario)
{
    if (!read)
        return ToUtf8(read.failure);
    if (!firstReport.empty())
        return ToUtf8(firstReport);
    if (!scenario.isValid)
        return "it is of another version than " + std::to_string(GalaxyScenario::currentFileFormat);
    for (const GalaxyScenarioStar& star : scenario.stars)
    {
        for (const GalaxyScenarioPlanet& planet : star.planets)
        {
            const auto owns = [&](const GalaxyScenarioPlayer& player) {
                return StringView(player.nameInfo.designName) == StringView(planet.owner);
            };
            if (planet.isHomePlanet && std::ranges::none_of(scenario.players, owns))
                return "a home planet belongs to '" + ToUtf8(planet.owner) + "', who is none of its players";
        }
    }
    return {};
}

/// The scenario has a home for as many players as its player count; a slot beyond them would start with nothing.
std::string FindSlotWithoutHome(const GameProgramOptions& options, const GalaxySetup& setup,
                                const GalaxyScenario& scenario)
{
    const int homes = scenario.GetPlayerCount();
    int highestSlot = 1;
    for (const SlotPlayer& player : options.players)
        highestSlot = std::max(highestSlot, player.slot);
    if (highestSlot < homes)
        return {};
    return ToUtf8(setup.scenarioFileName) + " takes " + CountOf(homes, "player") + ", in slots 0 to " +
           std::to_string(homes - 1) + ": slot " + std::to_string(highestSlot) + " has no place in it";
}

/// The start of the kept file of the option's name, or else of the automatic one; false, after a report that names
/// both places looked in, when neither is there.
bool MakeSavedGameStart(const std::string& optionName, std::string_view what, SavedGameKind kept,
                        SavedGameKind automatic, GameStart& start)
{
    const DynamicString name = ToUtf16(optionName);
    const bool isKept = DoesSavedGameFileExist(kept, name);
    if (!isKept && !DoesSavedGameFileExist(automatic, name))
    {
        PrintError("the " + std::string(what) + " " + optionName + " does not exist as " +
                   ToUtf8(GetSavedGamePath(kept, name)) + " or as " + ToUtf8(GetSavedGamePath(automatic, name)));
        return false;
    }
    start = {.savedGameKind = isKept ? kept : automatic, .savedGameName = name};
    return true;
}

/// Reads the scenario of the setup; false, after a report, when it cannot be played as the options ask.
bool LoadPlayableScenario(const GameProgramOptions& options, const GalaxySetup& setup, GalaxyScenario& scenario)
{
    ArchiveResult read;
    DynamicString firstReport;
    {
        // The fault found says in one line what the reports of a broken file would say in many.
        const HeldReports reports;
        read = scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation);
        firstReport = reports.GetFirstWithSource();
    }
    if (const std::string fault = FindScenarioFault(read, firstReport, scenario); !fault.empty())
    {
        PrintError("the scenario " + ToUtf8(setup.scenarioFileName) + " cannot be played: " + fault);
        return false;
    }
    if (const std::string crowded = FindSlotWithoutHome(options, setup, scenario); !crowded.empty())
    {
        PrintError(crowded);
        return false;
    }
    return true;
}

bool MakeNewGameStart(const GameProgramOptions& options, GameStart& start)
{
    if (const std::string wrong = FindWrongChoice(options.players); !wrong.empty())
    {
        PrintError(wrong);
        return false;
    }
    const std::optional<GalaxySetup> setup = FindScenario(options);
    if (!setup)
    {
        PrintError(options.randomScenarioSize.empty()
                       ? "there is no scenario " + options.galaxyFile + " among the data's or the user's: the galaxy " +
                             "files are " + ListGalaxyFiles()
                       : "there is no random scenario of the size " + options.randomScenarioSize + ": the sizes are " +
                             ListRandomScenarioSizes());
        return false;
    }
    GalaxyScenario scenario;
    if (!LoadPlayableScenario(options, *setup, scenario))
        return false;
    start = {.seed = options.seed, .galaxySetup = *setup, .playerSetup = MakeLobby(options, scenario)};
    start.galaxySetup.gameOptions.areTeamsLocked = options.areTeamsLocked;
    return true;
}

} // namespace

bool MakeGameStart(const GameProgramOptions& options, GameStart& start)
{
    if (!options.playbackName.empty())
        return MakeSavedGameStart(options.playbackName, "recording", SavedGameKind::RecordSinglePlayer,
                                  SavedGameKind::AutoRecordSinglePlayer, start);
    if (!options.loadName.empty())
        return MakeSavedGameStart(options.loadName, "saved game", SavedGameKind::SaveSinglePlayer,
                                  SavedGameKind::AutoSaveSinglePlayer, start);
    return MakeNewGameStart(options, start);
}

} // namespace Velk
