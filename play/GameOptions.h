#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// Who plays a slot of a new game.
struct SlotPlayer
{
    int slot = 0;
    bool isHuman = false;
    std::string difficulty; ///< Of a computer player; empty for the usual.
    std::string style;
};

/// The team of a slot of a new game; a slot that none names keeps the scenario's team for it, or is a team of its own.
struct SlotTeam
{
    int slot = 0;
    int team = 0;
};

/// A save to make when the game reaches a tick, or from that tick on when the local player owns what it waits for.
struct PlannedSave
{
    int tick = 0;
    std::string name;
    std::string owned; ///< `home`, or a kind or definition of entity, as a script names it; empty to save at the tick.
};

/// A line of chat to send to every player when the game reaches a tick.
struct PlannedChat
{
    int tick = 0;
    std::string text;
};

/// A pause of a network game, asked for at a tick and lifted again after some frames.
struct PlannedPause
{
    int tick = 0;
    int frames = 0;
};

/// A picture of the frame of a tick, written as a PNG file, or a BMP file by its extension.
struct PlannedScreenshot
{
    int tick = 0;
    std::string file;
};

/// What the camera of the pictures looks at, rather than a slot's home: what it is, since identifiers move with any
/// change of the simulation.
enum class FocusKind
{
    Entity, ///< The planet or unit of an identifier.
    Home,   ///< The home planet of the --focus slot's player.
    Battle  ///< A frigate of the --focus slot's player, where one is given, in the largest battle beside a planet; kept
            ///< while it fights.
};

struct FocusTarget
{
    FocusKind kind = FocusKind::Entity;
    int entityId = 0; ///< Of an entity's focus.
};

/// The size of the pictures, in pixels.
struct PictureSize
{
    int width = 1280;
    int height = 720;
};

/// What the game program is asked to do.
struct GameProgramOptions
{
    // A new game: a random scenario of a size, or a galaxy file.
    std::string randomScenarioSize;
    std::string galaxyFile;
    int seed = 1;
    std::vector<SlotPlayer> players;
    std::vector<SlotTeam> teams;
    bool areTeamsLocked = false;

    // Or a saved game, or the playback of a recorded one.
    std::string loadName;
    std::string playbackName;

    std::optional<int> untilTick;
    bool untilVictory = false;
    std::string recordName;
    std::vector<PlannedSave> saves;
    std::optional<int> checkSumDetail;
    bool isMismatchAccepted = false; ///< A loaded game whose state sums otherwise than its file says still plays.
    bool isPaced = true;
    /// Played in a window of the desktop, rather than headless: --window or --headless, and without either the
    /// user's setting "PlayInWindow".
    std::optional<bool> isWindowAsked;
    bool isWindowed = false; ///< As asked, once the user's settings are read.

    std::string dataFolder = "data/";
    std::string userFolder;

    // The network game.
    std::optional<int> hostPort;
    std::string joinAddress;    ///< "address:port".
    std::optional<int> ownPort; ///< Where this peer would host the game should its host be lost.
    std::optional<int> lagMilliseconds;
    std::string playerName;
    std::vector<PlannedChat> chats;
    std::string lobbyChat;
    std::vector<PlannedPause> pauses;
    std::optional<int> reportEvery;
    bool areAllEventsTold = false;  ///< The game events of every player, not only the local player's.
    std::optional<int> divergeTick; ///< Where this peer's game is to part from the others', to show the sync check.

    // Pictures of the galaxy view.
    std::vector<PlannedScreenshot> screenshots;
    PictureSize pictureSize;
    std::optional<int> focusSlot;       ///< The camera looks at this slot's home; over the whole galaxy without.
    std::optional<FocusTarget> focusOn; ///< The camera looks at this, before any slot's home.
    std::optional<int> focusDistance;   ///< Galaxy units from the entity that the camera looks at.

    /// The program starts on the front end's screens: --front-end, or a window when no game is asked for.
    bool isFrontEndAsked = false;
    /// For tests and pictures: the file of clicks and keys with which a user works the front end, in a window on no
    /// desktop, or drawn on one with --window.
    std::string scriptFile;
    std::optional<int> lanPort; ///< Where hosts answer the search for games of the local network.

    /// The renderer waited for after each pass of a frame, and the passes' mean times printed at the end.
    bool arePassesTimed = false;

    bool isHelpAsked = false;
    bool isListAsked = false; ///< Name the saved and recorded games of the user folder, and play none.
};

/// Whether the options name a game to play: its scenario, players or teams, a saved or recorded game, or a network
/// game.
bool IsGameAsked(const GameProgramOptions& options);

/// Whether the options host or join a game of the network.
bool IsNetworkGameAsked(const GameProgramOptions& options);

/// The options without the program's name. An error is a line that says what is wrong.
struct ParsedOptions
{
    GameProgramOptions options;
    std::string error;
};

ParsedOptions ParseGameOptions(std::span<const std::string_view> arguments);

inline constexpr std::string_view gameProgramUsage =
    "Usage: kelvort-game [options]\n"
    "The front end:\n"
    "\t--front-end            start on the front end's screens, as a window does when no game is asked for; without\n"
    "\t                       a window, until --until-tick N, counted in ticks of the galaxy behind the menus and of\n"
    "\t                       the game started from them\n"
    "A new game:\n"
    "\t--random SIZE          on a random scenario of the size: Random-SIZE\n"
    "\t--galaxy FILE.galaxy   on a galaxy file\n"
    "\t--seed N               the new game's seed, 1 unless given\n"
    "\t--player SLOT=KIND     KIND is human, or computer[:difficulty[:style]]; unless any is given, a human in slot 0\n"
    "\t                       and a computer in slot 1, or computers in both without a window\n"
    "\t--team SLOT=TEAM       the slot plays on team 0 to 9; unless given, on the galaxy file's team for it, or else\n"
    "\t                       slot N on team N\n"
    "\t--locked-teams         teams stay allied, nobody changes alliances, and a player lasts while its team owns\n"
    "\t                       a planet\n"
    "Or a game kept in the user folder:\n"
    "\t--load NAME            the saved game NAME of Save-SinglePlayer, or else the autosave NAME of\n"
    "\t                       AutoSave-SinglePlayer\n"
    "\t--playback NAME        the recorded game NAME of Record-SinglePlayer, or else the automatic recording NAME of\n"
    "\t                       AutoRecord-SinglePlayer, to its end\n"
    "\t--list                 name the saves, autosaves and recordings of the user folder, newest first\n"
    "How long, and what to keep:\n"
    "\t--until-tick N         stop before tick N runs\n"
    "\t--until-victory        stop when one side has won: a team whose players are all that are left\n"
    "\t--save-at N=NAME       save the game as NAME when it reaches tick N\n"
    "\t--save-when-owned N:ENTITY=NAME\n"
    "\t                       save the game as NAME at the first tick from N on at which the local player (the\n"
    "\t                       --focus slot's where no human plays) owns ENTITY, named as a script names it; the run\n"
    "\t                       fails where the game stops before\n"
    "\t--record NAME          write the game's recording as NAME at the end\n"
    "\t--checksum-detail N    0 none, 1 random stream, 2 positions, 3 everything; unless given, a network game\n"
    "\t                       sums 1 and any other game the setting CalculateCheckSumDetail\n"
    "\t--accept-mismatch      play a loaded game whose state sums otherwise than its file says; without it, such\n"
    "\t                       a load is refused\n"
    "\t--fast                 as fast as it can, rather than 100 ticks a second\n"
    "\t--window               play in a window, with sound, the keyboard, the mouse and game pads; the game runs\n"
    "\t                       until the window is closed or the player quits it, unless --until-tick or\n"
    "\t                       --until-victory ends it first\n"
    "\t--headless             play without a window; without either, the user's setting PlayInWindow decides\n"
    "Where:\n"
    "\t--data FOLDER          the data root, data/ unless given\n"
    "\t--user-folder FOLDER   where the user's folders are made\n"
    "\t--report-every N       a line of progress every N ticks, 1000 unless given\n"
    "\t--events WHOSE         the game events told: local, the local player's, unless given, or all, every\n"
    "\t                       player's, each line naming its player\n"
    "Pictures of the galaxy view:\n"
    "\t--screenshot-at N=FILE write a picture of the frame of tick N: FILE.png, or FILE.bmp\n"
    "\t--size WxH             of the pictures, 1280x720 unless given\n"
    "\t--focus SLOT           the camera looks at the home of the slot's player; over the whole galaxy unless given.\n"
    "\t                       Where no human plays, the view is that player's: it shows what the player has explored\n"
    "\t                       and detects; a window without it shows the first player's view and interface\n"
    "\t--focus-on WHAT        the camera looks at WHAT rather than at --focus's home: home, the --focus slot's home\n"
    "\t                       planet; battle, a frigate in the largest battle of ships beside a planet, of the\n"
    "\t                       --focus slot's player where given, whose picture waits from its tick for a fight\n"
    "\t                       that the camera has followed for 300 ticks; or an identifier, the planet or unit\n"
    "\t                       that has it; a unit in a planet's gravity well is seen with the planet behind it\n"
    "\t--distance N           from N units away, rather than from within the planet's gravity well or near the unit\n"
    "A network game:\n"
    "\t--host PORT            host the new game on the port; its human slots after the first wait for players\n"
    "\t--join ADDRESS:PORT    join the game hosted there\n"
    "\t--own-port PORT        where this peer hosts the game should its host be lost, 6112 unless given\n"
    "\t--name NAME            the player's name\n"
    "\t--lag MS               hold back what this peer sends by MS milliseconds\n"
    "\t--chat-at N=TEXT       send every player a line of chat at tick N\n"
    "\t--lobby-chat TEXT      say a line in the lobby's chat as the game starts\n"
    "\t--pause-at N=FRAMES    pause the game at tick N, and lift the pause FRAMES frames later\n"
    "\t--diverge-at N         draw one number more from this peer's simulation stream at tick N, so that its game\n"
    "\t                       parts from the others' and the synchronisation check finds it\n"
    "\t--lan-port PORT        hosts answer the search for games of the local network on the port, 6000 unless given\n"
    "Measuring:\n"
    "\t--time-passes          in a window, wait for the renderer after each pass of a frame (the sky, the meshes, the\n"
    "\t                       bloom, the interface and the rest) and print at the end what each took a frame\n"
    "For tests:\n"
    "\t--script FILE          start on the front end, or in the game that the other options ask for, in a window on\n"
    "\t                       no desktop (or drawn on the desktop's with --window, where no text is waited for or\n"
    "\t                       told), whose user clicks and types as the file says, and end with the file; such\n"
    "\t                       a program hosts, searches and joins games on this machine alone. A line of the file\n"
    "\t                       is one of:\n"
    "\t                         click PATH, right-click PATH, click-row PATH ROW, click-on ENTITY, hover PATH,\n"
    "\t                         hover-at X Y, hover-on ENTITY, look-at ENTITY, drag X Y X Y, type TEXT, press KEY,\n"
    "\t                         hold KEY, release KEY, frames N, wait-for PATH shown|hidden|enabled|disabled,\n"
    "\t                         wait-for-text PATH TEXT, wait-for-tick N, tell PATH, picture FILE\n"
    "\t                       PATH names shown windows, each below the one before: Name, Name#N for the Nth from 0,\n"
    "\t                       Name[TEXT] for the one in which TEXT is drawn, joined by '/'; KEY names a key, such\n"
    "\t                       as Enter, Esc or F10, which goes down and up as a keyboard's does, for the windows\n"
    "\t                       and the game's key bindings alike, or stays down from hold to release; ENTITY is the\n"
    "\t                       local player's home, or the first of the player's own entities of a kind or\n"
    "\t                       definition, such as CapitalShip, that the galaxy view shows, or for look-at, which\n"
    "\t                       turns the camera to it, the first in space; the cursor rests where a line leaves it\n";

} // namespace Velk
