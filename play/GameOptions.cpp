/*
 * Turns the command line into a set of options or a text that says what is wrong. ParseGameOptions
 * walks the arguments once, looks each name up among the flags and then among the options with a
 * value, and lets the small parsers fill in the result; the first bad argument ends the walk.
 * Rules that concern several options wait until the walk is over, so they do not depend on the
 * order in which the options were given.
 */
#include "play/GameOptions.h"

#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GameClock.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace Velk
{
namespace
{

// Accepts a decimal int that fills the whole text. from_chars stops at the first character that
// does not fit, so the end is checked as well as the error: "12" and "-5" pass, while "", "+5", "
// 7", "12a" and numbers too large for an int do not.
std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// "N=REST": the number before the first '=' and the rest after it.
std::optional<std::pair<int, std::string_view>> ParseNumberAndRest(std::string_view text)
{
    // The first '=' splits, so the rest may hold more of them: "5=a=b" gives 5 and "a=b". The rest
    // may also be empty, and it is a view into the caller's text, not a copy.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> number = ParseNumber(text.substr(0, equals));
    if (!number)
        return std::nullopt;
    return std::pair{*number, text.substr(equals + 1)};
}

// Slots run from 0 to normalPlayerCount - 1. ParseNumber lets negative numbers through, so the
// lower bound is needed too.
bool IsSlot(int number)
{
    return number >= 0 && number < normalPlayerCount;
}

/// "3=computer:hard:aggressive" or "0=human".
std::optional<SlotPlayer> ParseSlotPlayer(std::string_view text)
{
    const auto parsed = ParseNumberAndRest(text);
    if (!parsed || !IsSlot(parsed->first))
        return std::nullopt;

    SlotPlayer player{.slot = parsed->first};
    std::string_view kind = parsed->second;
    // The word must be the whole rest: "human:hard" falls through to the test for a computer and
    // is refused there.
    if (kind == "human")
    {
        player.isHuman = true;
        return player;
    }
    if (!kind.starts_with("computer"))
        return std::nullopt;
    kind.remove_prefix(std::string_view("computer").size());
    // A bare "computer" is complete, with difficulty and style left at their defaults.
    if (kind.empty())
        return player;
    // Refuses words that merely begin with "computer", such as "computers".
    if (kind.front() != ':')
        return std::nullopt;
    kind.remove_prefix(1);
    const std::size_t colon = kind.find(':');
    // Without a second colon, substr takes everything up to the end: "hard" sets the difficulty
    // alone, and "hard:aggressive" sets both. The words are not checked against any list here, so
    // a misspelt one passes this parser.
    player.difficulty = kind.substr(0, colon);
    if (colon != std::string_view::npos)
        player.style = kind.substr(colon + 1);
    return player;
}

/// "3=1": slot 3 plays on team 1. The teams are numbered as the slots.
std::optional<SlotTeam> ParseSlotTeam(std::string_view text)
{
    const auto parsed = ParseNumberAndRest(text);
    const std::optional<int> team = parsed ? ParseNumber(parsed->second) : std::nullopt;
    // The team is tested first because it has a value only if parsed has one, which makes the use
    // of parsed->first valid.
    if (!team || !IsSlot(parsed->first) || !IsSlot(*team))
        return std::nullopt;
    return SlotTeam{.slot = parsed->first, .team = *team};
}

/// "TICK=REST", the rest not empty.
std::optional<std::pair<int, std::string_view>> ParseAtTick(std::string_view text)
{
    const auto parsed = ParseNumberAndRest(text);
    // Tick 0 is allowed. The empty rest is refused here because ParseNumberAndRest lets it pass.
    if (!parsed || parsed->first < 0 || parsed->second.empty())
        return std::nullopt;
    return parsed;
}

/// A save or a chat line at a tick, from "TICK=TEXT".
template<class Planned>
bool AddAtTick(std::vector<Planned>& list, std::string_view text)
{
    const auto planned = ParseAtTick(text);
    // Nothing is added for bad text. The braces fill the tick and the text in that order, so
    // Planned must begin with those two members. A PlannedSave made this way has an empty owned,
    // by which CheckSlotsAndTicks knows it as a --save-at.
    if (planned)
        list.push_back({planned->first, std::string(planned->second)});
    return planned.has_value();
}

/// "TICK:ENTITY=NAME", a save that waits from the tick on for the local player to own the entity.
std::optional<PlannedSave> ParseSaveWhenOwned(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::size_t equals = text.find('=');
    // Both marks must be there, with the colon first; a colon after the '=' belongs to the name of
    // the save.
    if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon)
        return std::nullopt;
    const std::optional<int> tick = ParseNumber(text.substr(0, colon));
    // For "500:Base=late" the colon is at 3 and the '=' at 8, so four characters, "Base", are the
    // entity and "late" is the name. The name is not checked here; the --save-when-owned entry
    // does that.
    const std::string_view owned = text.substr(colon + 1, equals - colon - 1);
    if (!tick || *tick < 0 || owned.empty() || owned.find(' ') != std::string_view::npos)
        return std::nullopt;
    return PlannedSave{*tick, std::string(text.substr(equals + 1)), std::string(owned)};
}

/// The name of a file in the user's folder of its kind: it names no other folder.
bool IsFileName(std::string_view name)
{
    // Both slashes are refused on every platform, so a name means the same wherever it is typed.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool TakeFileName(std::string& target, std::string_view name)
{
    // The target is set even when the name is refused, so the false result must end the parsing.
    target = name;
    return IsFileName(name);
}

/// "192.168.0.7:6112" or "localhost:6112".
bool IsHostAndPort(std::string_view text)
{
    // The last colon splits, so the host may hold colons itself: "::1:6112" gives the host "::1"
    // and port 6112. The host only has to be there; whether it can be reached is not looked at.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const std::optional<int> port = ParseNumber(text.substr(colon + 1));
    return port && *port > 0 && *port < 65536;
}

/// "1280x720", each side from 16 to 8192 pixels.
std::optional<PictureSize> ParsePictureSize(std::string_view text)
{
    constexpr int smallestSide = 16;
    constexpr int largestSide = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseNumber(text.substr(0, cross));
    const std::optional<int> height = ParseNumber(text.substr(cross + 1));
    // Takes the optional itself, so a side that is no number fails just like one out of range.
    // "1280x720" passes; "8x600" fails on its width, and "1280x720x2" because "720x2" is no
    // number.
    const auto isSide = [](std::optional<int> side) { return side && *side >= smallestSide && *side <= largestSide; };
    if (!isSide(width) || !isSide(height))
        return std::nullopt;
    return PictureSize{*width, *height};
}

using TakeValue = std::function<bool(GameProgramOptions&, std::string_view)>;

// Both bounds belong to the range. A refused value leaves the target as it was, so an empty
// optional still means that the option was not given.
bool TakeCount(std::optional<int>& target, std::string_view text, int lowest, int highest)
{
    const std::optional<int> value = ParseNumber(text);
    if (!value || *value < lowest || *value > highest)
        return false;
    target = value;
    return true;
}

/// "home", "battle" or an entity's identifier.
std::optional<FocusTarget> ParseFocusTarget(std::string_view text)
{
    // The two words are tried before the number; any other text has to be an identifier from 0 up.
    if (text == "home")
        return FocusTarget{.kind = FocusKind::Home};
    if (text == "battle")
        return FocusTarget{.kind = FocusKind::Battle};
    const std::optional<int> id = ParseNumber(text);
    if (!id || *id < 0)
        return std::nullopt;
    return FocusTarget{.kind = FocusKind::Entity, .entityId = *id};
}

using SetFlag = void (*)(GameProgramOptions&);

/// The options that take no value.
const std::map<std::string_view, SetFlag>& GetFlagOptions()
{
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program. --window and --headless write the same member, so the one given last wins.
    static const std::map<std::string_view, SetFlag> options = {
        {"--list", [](GameProgramOptions& o) { o.isListAsked = true; }},
        {"--until-victory", [](GameProgramOptions& o) { o.untilVictory = true; }},
        {"--locked-teams", [](GameProgramOptions& o) { o.areTeamsLocked = true; }},
        {"--accept-mismatch", [](GameProgramOptions& o) { o.isMismatchAccepted = true; }},
        {"--fast", [](GameProgramOptions& o) { o.isPaced = false; }},
        {"--front-end", [](GameProgramOptions& o) { o.isFrontEndAsked = true; }},
        {"--window", [](GameProgramOptions& o) { o.isWindowAsked = true; }},
        {"--headless", [](GameProgramOptions& o) { o.isWindowAsked = false; }},
        {"--time-passes", [](GameProgramOptions& o) { o.arePassesTimed = true; }},
    };
    return options;
}

// Each entry stores its value and returns whether it was acceptable; ParseGameOptions turns a
// false into the error text. A repeated option with a single value keeps the last one, while those
// that fill a list add to it. For plain texts the result of the assignment is tested, which stores
// the value and refuses an empty one in a single expression.
const std::map<std::string_view, TakeValue>& GetValueOptions()
{
    static const std::map<std::string_view, TakeValue> options = {
        {"--random", [](GameProgramOptions& o, std::string_view v) { return !(o.randomScenarioSize = v).empty(); }},
        {"--galaxy", [](GameProgramOptions& o, std::string_view v) { return !(o.galaxyFile = v).empty(); }},
        {"--seed",
         [](GameProgramOptions& o, std::string_view v) {
             const std::optional<int> seed = ParseNumber(v);
             // Any int may be a seed, 0 and negative ones included, so the returned flag, not the
             // stored 0, tells a bad value.
             o.seed = seed.value_or(0);
             return seed.has_value();
         }},
        {"--player",
         [](GameProgramOptions& o, std::string_view v) {
             // The option may be given once for each slot. A slot named twice is not noticed here
             // but by CheckSlotsAndTicks, once all the players are known.
             const std::optional<SlotPlayer> player = ParseSlotPlayer(v);
             if (player)
                 o.players.push_back(*player);
             return player.has_value();
         }},
        {"--team",
         [](GameProgramOptions& o, std::string_view v) {
             const std::optional<SlotTeam> team = ParseSlotTeam(v);
             if (team)
                 o.teams.push_back(*team);
             return team.has_value();
         }},
        {"--load", [](GameProgramOptions& o, std::string_view v) { return TakeFileName(o.loadName, v); }},
        {"--playback", [](GameProgramOptions& o, std::string_view v) { return TakeFileName(o.playbackName, v); }},
        {"--until-tick", [](GameProgramOptions& o,
                            std::string_view v) { return TakeCount(o.untilTick, v, 0, GameClock::longestGameTicks); }},
        {"--save-at", [](GameProgramOptions& o,
                         std::string_view v) { return AddAtTick(o.saves, v) && IsFileName(o.saves.back().name); }},
        {"--save-when-owned",
         [](GameProgramOptions& o, std::string_view v) {
             const std::optional<PlannedSave> save = ParseSaveWhenOwned(v);
             if (save)
                 o.saves.push_back(*save);
             // A save with a bad file name is already in the list by now; the false result makes
             // the whole parse fail.
             return save && IsFileName(save->name);
         }},
        {"--record", [](GameProgramOptions& o, std::string_view v) { return TakeFileName(o.recordName, v); }},
        {"--checksum-detail",
         [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.checkSumDetail, v, 0, 3); }},
        {"--data", [](GameProgramOptions& o, std::string_view v) { return !(o.dataFolder = v).empty(); }},
        {"--user-folder", [](GameProgramOptions& o, std::string_view v) { return !(o.userFolder = v).empty(); }},
        {"--report-every",
         [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.reportEvery, v, 1, 1 << 30); }},
        {"--events",
         [](GameProgramOptions& o, std::string_view v) {
             // "local" is stored as false, and so is any other word, which the next line refuses.
             o.areAllEventsTold = v == "all";
             return v == "all" || v == "local";
         }},
        {"--host", [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.hostPort, v, 1, 65535); }},
        {"--join", [](GameProgramOptions& o, std::string_view v) { return IsHostAndPort(o.joinAddress = v); }},
        {"--own-port", [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.ownPort, v, 1, 65535); }},
        {"--name", [](GameProgramOptions& o, std::string_view v) { return !(o.playerName = v).empty(); }},
        {"--lag", [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.lagMilliseconds, v, 0, 60000); }},
        {"--chat-at", [](GameProgramOptions& o, std::string_view v) { return AddAtTick(o.chats, v); }},
        {"--diverge-at",
         [](GameProgramOptions& o, std::string_view v) {
             // The upper bound is the largest int, so only negative ticks and texts that are no
             // number are refused.
             return TakeCount(o.divergeTick, v, 0, std::numeric_limits<int>::max());
         }},
        {"--screenshot-at",
         [](GameProgramOptions& o, std::string_view v) {
             const auto planned = ParseAtTick(v);
             // The endings are compared with their case, so "shot.PNG" is refused. IsFileName is
             // not asked, so the text may be a path with folders.
             const bool isPicture = planned && (planned->second.ends_with(".png") || planned->second.ends_with(".bmp"));
             if (isPicture)
                 o.screenshots.push_back({planned->first, std::string(planned->second)});
             return isPicture;
         }},
        {"--size",
         [](GameProgramOptions& o, std::string_view v) {
             const std::optional<PictureSize> size = ParsePictureSize(v);
             // A bad value keeps the size that was set before.
             o.pictureSize = size.value_or(o.pictureSize);
             return size.has_value();
         }},
        {"--focus",
         [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.focusSlot, v, 0, normalPlayerCount - 1); }},
        {"--focus-on",
         [](GameProgramOptions& o, std::string_view v) { return (o.focusOn = ParseFocusTarget(v)).has_value(); }},
        {"--distance",
         [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.focusDistance, v, 1, 1 << 30); }},
        {"--lobby-chat", [](GameProgramOptions& o, std::string_view v) { return !(o.lobbyChat = v).empty(); }},
        {"--script", [](GameProgramOptions& o, std::string_view v) { return !(o.scriptFile = v).empty(); }},
        {"--lan-port", [](GameProgramOptions& o, std::string_view v) { return TakeCount(o.lanPort, v, 1, 65535); }},
        {"--pause-at",
         [](GameProgramOptions& o, std::string_view v) {
             const auto pause = ParseAtTick(v);
             // The rest is read as a count of frames: "300=50" pauses at tick 300 for 50 frames. A
             // count of 0 is refused, as is a rest that is no number.
             const std::optional<int> frames = pause ? ParseNumber(pause->second) : std::nullopt;
             if (frames && *frames > 0)
                 o.pauses.push_back({pause->first, *frames});
             return frames && *frames > 0;
         }},
    };
    return options;
}

/// Each slot named once, each team for a slot that someone plays, and each save at a tick that the game reaches.
std::string CheckSlotsAndTicks(const GameProgramOptions& options)
{
    const auto isNamed = [&](int slot) {
        return std::ranges::any_of(options.players, [&](const SlotPlayer& player) { return player.slot == slot; });
    };
    for (const SlotPlayer& player : options.players)
    {
        // The count includes the player being looked at, so 1 is the normal result and 2 or more
        // is a duplicate.
        if (std::ranges::count(options.players, player.slot, &SlotPlayer::slot) > 1)
            return "--player names slot " + std::to_string(player.slot) + " more than once";
    }
    for (const SlotTeam& team : options.teams)
    {
        if (std::ranges::count(options.teams, team.slot, &SlotTeam::slot) > 1)
            return "--team names slot " + std::to_string(team.slot) + " more than once";
        // Without --player the game's two players sit in slots 0 and 1.
        const bool isPlayed = options.players.empty() ? team.slot < 2 : isNamed(team.slot);
        // Without --player, "--team 2=0" is refused; after "--player 2=human" it passes, and then
        // "--team 0=0" needs a --player for slot 0 as well.
        if (!isPlayed)
            return "--team " + std::to_string(team.slot) + "=" + std::to_string(team.team) +
                   " gives a team to a slot that nobody plays";
    }
    // The battle and an entity can be looked at without a slot; only the home belongs to one.
    if (options.focusOn && options.focusOn->kind == FocusKind::Home && !options.focusSlot)
        return "--focus-on home looks at the home of the --focus slot: give --focus";
    for (const PlannedSave& save : options.saves)
    {
        // The last tick itself still counts: with --until-tick 500 a save at 500 passes and one at
        // 501 is refused. Without --until-tick there is nothing to compare with.
        if (options.untilTick && save.tick > *options.untilTick)
            return (save.owned.empty() ? "--save-at " : "--save-when-owned ") + std::to_string(save.tick) +
                   " comes after --until-tick " + std::to_string(*options.untilTick) + ", where the game stops";
    }
    // An empty text means that no rule was broken.
    return {};
}

/// What the options ask for together, or why they cannot.
std::string CheckCombination(const GameProgramOptions& options)
{
    // Counts the ways to start a game that were given. A game of one's own needs exactly one, a
    // peer that joins needs none. A new way to start has to be added here and in IsGameAsked.
    const int starts = int(!options.randomScenarioSize.empty()) + int(!options.galaxyFile.empty()) +
                       int(!options.loadName.empty()) + int(!options.playbackName.empty());
    const bool isJoining = !options.joinAddress.empty();
    // The checks return at the first broken rule, so their order decides which message the user
    // sees when several are broken.
    if (isJoining && options.hostPort)
        return "a peer either hosts or joins";
    if (isJoining && starts != 0)
        return "a peer that joins plays the host's game: give no --random, --galaxy, --load or --playback";
    if (!options.scriptFile.empty() && options.isWindowAsked == false)
        return "a script works a window of its own, drawn on no desktop or with --window on one: give no --headless";
    // Options that do not count as asking for a game, such as --window or --report-every, may
    // still go with the front end.
    if (options.isFrontEndAsked && IsGameAsked(options))
        return "the front end sets its games up itself: give no --random, --galaxy, --load, --playback, --player, "
               "--team, --host or --join";
    // Without any, a window starts on the front end.
    if (!isJoining && starts != 1 && IsGameAsked(options))
        return "give one of --random, --galaxy, --load and --playback";
    // By now a host has exactly one start, so what remains open to it is --random or --galaxy.
    if ((options.hostPort || isJoining) && (!options.loadName.empty() || !options.playbackName.empty()))
        return "a network game is a new one";
    if ((!options.teams.empty() || options.areTeamsLocked) &&
        (isJoining || !options.loadName.empty() || !options.playbackName.empty()))
        return "the teams are those of a new game: a loaded, played back or joined one keeps its own";
    // Saves from --save-when-owned are in the same list, so they are refused too, though the text
    // names neither option.
    if (!options.playbackName.empty() && (!options.saves.empty() || !options.recordName.empty()))
        return "a playback is not saved or recorded again";
    if (options.isListAsked && (IsGameAsked(options) || options.isFrontEndAsked))
        return "--list plays no game";
    // Comes last, so a wrong mix of options is told before a wrong slot or tick.
    return CheckSlotsAndTicks(options);
}

} // namespace

// Tells whether any option calls for a particular game. CheckCombination uses it both to demand a
// start and to refuse --list or --front-end beside a game. Options that merely shape a run, such
// as --until-tick or --record, do not count. An option that asks for a game but is left out here
// would slip past those checks.
bool IsGameAsked(const GameProgramOptions& options)
{
    return !options.randomScenarioSize.empty() || !options.galaxyFile.empty() || !options.players.empty() ||
           !options.teams.empty() || !options.loadName.empty() || !options.playbackName.empty() || options.hostPort ||
           !options.joinAddress.empty();
}

bool IsNetworkGameAsked(const GameProgramOptions& options)
{
    return options.hostPort || !options.joinAddress.empty();
}

// The caller has to look at isHelpAsked and error before it uses the options: after a failure they
// hold whatever was filled in up to then. The arguments must not include the program's own name,
// since the first one is already read as an option.
ParsedOptions ParseGameOptions(std::span<const std::string_view> arguments)
{
    ParsedOptions parsed;
    GameProgramOptions& options = parsed.options;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string_view name = arguments[index];
        // Help ends the walk at once, so what follows is not read and the combination is not
        // checked. A mistake before it still wins, as the walk has stopped there already.
        if (name == "--help" || name == "-h")
        {
            options.isHelpAsked = true;
            return parsed;
        }
        // A flag takes no value, so the next argument is read as an option again.
        if (const auto flag = GetFlagOptions().find(name); flag != GetFlagOptions().end())
        {
            flag->second(options);
            continue;
        }
        const auto found = GetValueOptions().find(name);
        if (found == GetValueOptions().end())
        {
            parsed.error = std::string(name) + " is no option of the game";
            return parsed;
        }
        // Checked before the index moves on, which would otherwise read past the end of the
        // arguments.
        if (index + 1 == arguments.size())
        {
            parsed.error = std::string(name) + " needs a value";
            return parsed;
        }
        // Moving the index here keeps the loop from reading the value as an option. The value is
        // taken as it stands, even with dashes in front: "--name --list" gives the name "--list".
        const std::string_view value = arguments[++index];
        if (!found->second(options, value))
        {
            parsed.error = std::string(value) + " is no value for " + std::string(name);
            return parsed;
        }
    }
    // Reached only when every argument was accepted; the error stays empty if the options also fit
    // together.
    parsed.error = CheckCombination(options);
    return parsed;
}

} // namespace Velk
