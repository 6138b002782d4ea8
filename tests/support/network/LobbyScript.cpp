/*
 * Turns a text script into steps and plays them to a client's session with the scripted lobby.
 * ParseLobbyScript cuts the text into lines and words, and ScriptReader looks up each line's
 * command and appends steps that either send messages or await one request. Successive game lines
 * are held back and become a single step, which is why the reader must be told when the script
 * ends. A bad line throws ScriptError, which ParseLobbyScript turns into a message with the line's
 * number. PlayLobbyScript then works through the steps in order and stops at the first request
 * that does not come.
 */
#include "tests/support/network/LobbyScript.h"

#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

namespace Velk
{
namespace
{

using namespace LobbyBytes;

/// A name of the script for a number that travels.
struct NamedNumber
{
    std::string_view name;
    int number = 0;
};

// Read in both directions: the parser finds the number for a name, and PlayLobbyScript finds the
// name for its error message.
constexpr NamedNumber requestKinds[] = {
    {"login", 2},        {"select-player", 6}, {"leave-lobby", 8},  {"join-channel", 12},
    {"chat", 13},        {"add-friend", 14},   {"host-game", 16},   {"join-game", 18},
    {"game-report", 19}, {"query-games", 20},  {"player-info", 23},
};

constexpr NamedNumber chatKinds[] = {
    {"sent-to-channel", 0}, {"from-channel", 1},        {"sent-to-friends", 2}, {"from-friend", 3},
    {"sent-whisper", 4},    {"undelivered-whisper", 5}, {"whisper", 6},         {"server", 7},
};

/// What is wrong with a line.
struct ScriptError : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// The words of a line; a text in double quotes is one word.
std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos;
         at = line.find_first_not_of(' ', at))
    {
        const bool isQuoted = line[at] == '"';
        // A quote counts only at the start of a word. To give a keyed value with spaces, quote the
        // whole word: "scenario=Two Stars" becomes scenario=Two Stars without the quotes. An empty
        // pair of quotes gives an empty word.
        const std::size_t start = at + (isQuoted ? 1 : 0);
        const std::size_t end = line.find(isQuoted ? '"' : ' ', start);
        if (isQuoted && end == std::string_view::npos)
            throw ScriptError("a text without its closing quote");
        // For the last unquoted word end is npos, and substr cuts the length down to what is left.
        words.emplace_back(line.substr(start, end - start));
        // Steps over a closing quote, which would otherwise open a new text on the next round.
        at = end == std::string_view::npos ? end : end + (isQuoted ? 1 : 0);
    }
    return words;
}

int ReadNumber(std::string_view word)
{
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be used up, so "12x", an empty word and a number too large for an int
    // are all refused.
    if (error != std::errc() || end != word.data() + word.size())
        throw ScriptError("\"" + std::string(word) + "\" is no number");
    return number;
}

float ReadFloat(std::string_view word)
{
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
        throw ScriptError("\"" + std::string(word) + "\" is no number");
    return number;
}

int FindNumber(std::span<const NamedNumber> table, std::string_view name, std::string_view what)
{
    const auto found = std::ranges::find(table, name, &NamedNumber::name);
    if (found == table.end())
        throw ScriptError("there is no " + std::string(what) + " \"" + std::string(name) + "\"");
    return found->number;
}

std::string CountWords(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " word" : " words");
}

/// A line's words after its command: those that are given in order, then those given as KEY=VALUE or as a flag.
class LineWords
{
public:
    // Takes keyed words off the back until one is not in keys, so they must follow all the words
    // given in order. An unknown key stays among the ordered words, where Expect counts it: "game
    // Duel speed=2" fails because game takes 1 word, not 2.
    LineWords(std::vector<std::string> words, std::span<const std::string_view> keys) : words(std::move(words))
    {
        // The command itself stays, even if its name is also a key.
        while (this->words.size() > 1 && IsKeyed(this->words.back(), keys))
        {
            const std::string& word = this->words.back();
            const std::size_t equals = word.find('=');
            // A flag is stored with an empty text. As the words are read from the back, the first
            // of two equal keys wins: "humans=2 humans=3" leaves 2.
            keyed[word.substr(0, equals)] = equals == std::string::npos ? std::string() : word.substr(equals + 1);
            this->words.pop_back();
        }
    }

    /// Exactly that many words in order, or at least that many for a list.
    void Expect(std::size_t count, bool isList) const
    {
        // The command at the front is not counted.
        const std::size_t given = words.size() - 1;
        if (isList ? given < count : given != count)
            throw ScriptError(words.front() + " takes " + (isList ? "at least " : "") + CountWords(count) + ", not " +
                              std::to_string(given));
    }

    // Index 0 is the first word after the command. There is no check here; Read calls Expect
    // first, which ensures the words that a command requires.
    const std::string& operator[](std::size_t index) const { return words[index + 1]; }
    std::size_t GetCount() const { return words.size() - 1; }

    bool Has(const std::string& key) const { return keyed.contains(key); }
    std::string Get(const std::string& key) const { return Has(key) ? keyed.at(key) : std::string(); }
    int GetNumber(const std::string& key, int otherwise) const
    {
        // A key written as a bare flag is not the same as a missing one: its empty text makes
        // ReadNumber throw.
        return Has(key) ? ReadNumber(keyed.at(key)) : otherwise;
    }

private:
    static bool IsKeyed(const std::string& word, std::span<const std::string_view> keys)
    {
        const std::string_view key = std::string_view(word).substr(0, word.find('='));
        return std::ranges::find(keys, key) != keys.end();
    }

    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> keyed;
};

/// A message for each of the words from the first on, silently but for the last.
template<class Make>
std::vector<RawBytes> MakeList(const LineWords& words, std::size_t first, Make make)
{
    // For the words a, b and c the operations are addedSilently, addedSilently and added. With no
    // words from first on, the list is empty.
    std::vector<RawBytes> messages;
    for (std::size_t index = first; index < words.GetCount(); ++index)
        messages.push_back(make(ToUtf16(words[index]), index + 1 == words.GetCount() ? added : addedSilently));
    return messages;
}

/// Reads the lines in order into the steps.
class ScriptReader
{
public:
    void Read(int line, std::vector<std::string> words);

    /// The steps, once the last line is read.
    std::vector<LobbyScriptStep> TakeSteps()
    {
        // Games at the very end of the script have no later command to close their list.
        EndGameList();
        return std::move(steps);
    }

private:
    // Tell and Await mark the step with the line being read, so Read must set it before the
    // handler runs.
    void Tell(std::vector<RawBytes> messages) { steps.push_back({.line = line, .messages = std::move(messages)}); }
    void Await(int kind) { steps.push_back({.line = line, .awaitedRequestKind = kind}); }

    /// A command of the script, and the words that it takes in order: at least that many for a list.
    struct Command
    {
        std::string_view name;
        std::size_t wordCount = 0;
        bool isList = false;
        std::vector<std::string_view> keys;
        // The handler that Read calls once the number of words has been checked.
        void (ScriptReader::*read)(const LineWords& words) = nullptr;
    };
    static const Command commands[];

    void ReadLogin(const LineWords& words);
    void ReadWaitFor(const LineWords& words) { Await(FindNumber(requestKinds, words[0], "request")); }
    void ReadSelectedPlayer(const LineWords& words) { Tell({SelectedPlayer(ToUtf16(words[0]))}); }
    void ReadFriends(const LineWords& words) { Tell(MakeList(words, 0, FriendListChange)); }
    void ReadChannel(const LineWords& words);
    void ReadPlayer(const LineWords& words);
    void ReadChat(const LineWords& words);
    void ReadStatus(const LineWords& words);
    void ReadGame(const LineWords& words);
    void ReadHostAnswer(const LineWords& words) { Tell({HostAnswer(ReadNumber(words[0]), false)}); }
    void EndGameList();

    /// Where the texts of the records live while the list of games is read.
    const std::u16string& Keep(const std::string& text) { return texts.emplace_back(ToUtf16(text)); }

    std::vector<LobbyScriptStep> steps;
    int line = 0;
    // The games hold views into these texts. A deque leaves its elements in place as it grows,
    // whereas a vector would move them and leave the views dangling.
    std::deque<std::u16string> texts;
    std::vector<Game> games;
    // The line of the first game in the list, which the joint step reports.
    int gameListLine = 0;
};

const ScriptReader::Command ScriptReader::commands[] = {
    {"login", 1, true, {}, &ScriptReader::ReadLogin},
    {"wait-for", 1, false, {}, &ScriptReader::ReadWaitFor},
    {"selected-player", 1, false, {}, &ScriptReader::ReadSelectedPlayer},
    {"friends", 1, true, {}, &ScriptReader::ReadFriends},
    {"channel", 1, true, {}, &ScriptReader::ReadChannel},
    {"player", 1, false, {"channel", "game", "latency"}, &ScriptReader::ReadPlayer},
    {"chat", 3, false, {}, &ScriptReader::ReadChat},
    {"status", 4, false, {}, &ScriptReader::ReadStatus},
    {"game",
     1,
     false,
     {"scenario", "password", "saved", "host-option", "humans", "computers", "open", "options"},
     &ScriptReader::ReadGame},
    {"host-answer", 1, false, {}, &ScriptReader::ReadHostAnswer},
};

void ScriptReader::Read(int lineNumber, std::vector<std::string> lineWords)
{
    const std::string name = lineWords.front();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw ScriptError("there is no command \"" + name + "\"");
    // Any other command ends a run of game lines, and the list's step goes in before that
    // command's own steps.
    if (command->read != &ScriptReader::ReadGame)
        EndGameList();
    line = lineNumber;
    const LineWords words(std::move(lineWords), command->keys);
    // The handlers index the words without checks, so this has to come first.
    words.Expect(command->wordCount, command->isList);
    (this->*command->read)(words);
}

void ScriptReader::ReadLogin(const LineWords& words)
{
    // Makes two steps. "login a b" first awaits the login request, then sends the answer with
    // result 0, a added silently and b added.
    Await(FindNumber(requestKinds, "login", "request"));
    std::vector<RawBytes> messages = {LoginAnswer(0)};
    std::ranges::move(MakeList(words, 0, PlayerListChange), std::back_inserter(messages));
    Tell(std::move(messages));
}

void ScriptReader::ReadChannel(const LineWords& words)
{
    // The channel is joined before its members are listed; with no further words it is joined
    // empty.
    std::vector<RawBytes> messages = {ChannelJoined(ToUtf16(words[0]))};
    std::ranges::move(MakeList(words, 1, ChannelMemberChange), std::back_inserter(messages));
    Tell(std::move(messages));
}

void ScriptReader::ReadChat(const LineWords& words)
{
    // The words are the kind of chat, the sender and the text, while ChatLine takes the kind last.
    Tell({ChatLine(ToUtf16(words[1]), ToUtf16(words[2]), FindNumber(chatKinds, words[0], "kind of chat"))});
}

void ScriptReader::ReadStatus(const LineWords& words)
{
    Tell({Status(ReadNumber(words[0]), ReadNumber(words[1]), ReadNumber(words[2]), ReadNumber(words[3]))});
}

void ScriptReader::ReadPlayer(const LineWords& words)
{
    // The record keeps only views of these texts, so they need names of their own that last until
    // the bytes are built.
    const std::u16string name = ToUtf16(words[0]);
    const std::u16string channel = ToUtf16(words.Get("channel"));
    const std::u16string gameName = ToUtf16(words.Get("game"));
    const float latency = words.Has("latency") ? ReadFloat(words.Get("latency")) : 0.0f;
    Tell({PlayerInfoChange({.name = name, .channel = channel, .latency = latency, .gameName = gameName}, true)});
}

void ScriptReader::ReadGame(const LineWords& words)
{
    // An empty list means that this line starts a new one.
    if (games.empty())
        gameListLine = line;
    // The texts go through Keep because the record outlives this call. The mere presence of saved
    // makes the game not new, whatever value it is given.
    Game game{.name = Keep(words[0]),
              .password = Keep(words.Get("password")),
              .isNewGame = !words.Has("saved"),
              .scenarioOrFile = Keep(words.Get("scenario")),
              .hostOption = words.GetNumber("host-option", -1)};
    // A count that the line does not give keeps the default of Summary.
    game.summary.humanCount = words.GetNumber("humans", game.summary.humanCount);
    game.summary.aiCount = words.GetNumber("computers", game.summary.aiCount);
    game.summary.availableCount = words.GetNumber("open", game.summary.availableCount);
    if (words.Has("options"))
    {
        constexpr std::size_t optionCount = 6;
        std::string list = words.Get("options");
        // With spaces for commas, SplitWords can cut the list: "1,2,3,4,5,6" gives six words.
        // Commas in a row count as one.
        std::ranges::replace(list, ',', ' ');
        const std::vector<std::string> numbers = SplitWords(list);
        if (numbers.size() != optionCount)
            throw ScriptError("options takes " + std::to_string(optionCount) + " numbers");
        // The flags of the pirates and of locked teams keep their defaults.
        game.summary.options = Zeros(4) + Octets({1, 0, 0, 0});
        // Six words after the 8 bytes above make 32, the length of the default options, on which
        // the fixed sizes of the game messages depend.
        for (const std::string& number : numbers)
            game.summary.options = game.summary.options + Words({ReadNumber(number)});
    }
    games.push_back(game);
}

void ScriptReader::EndGameList()
{
    if (games.empty())
        return;
    // Each list replaces the one before: an empty record clears it, then the games follow. Three
    // games make four messages, with the operations cleared, addedSilently, addedSilently and
    // added.
    std::vector<RawBytes> messages = {GameListChange({}, cleared)};
    for (const Game& game : games)
        messages.push_back(GameListChange(game, &game == &games.back() ? added : addedSilently));
    // Pushed directly rather than through Tell, which would mark the step with the line of the
    // last game.
    steps.push_back({.line = gameListLine, .messages = std::move(messages)});
    games.clear();
    // The texts may go now, since the messages hold bytes of their own and the records that viewed
    // them are gone.
    texts.clear();
}

} // namespace

// On an error the steps stay empty, since they are taken from the reader only after the last line.
ParsedLobbyScript ParseLobbyScript(std::string_view script)
{
    ParsedLobbyScript parsed;
    ScriptReader reader;
    int lineNumber = 0;
    // After the last line start becomes size + 1, which ends the loop. An empty script is read as
    // one empty line.
    for (std::size_t start = 0; start <= script.size();)
    {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Accepts lines that end in a carriage return and a line feed.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        try
        {
            std::vector<std::string> words = SplitWords(line);
            // Blank lines and those whose first word starts with # are skipped but still counted,
            // so line numbers match the text. A # further along is an ordinary word.
            if (!words.empty() && !words.front().starts_with('#'))
                reader.Read(lineNumber, std::move(words));
        } catch (const ScriptError& error)
        {
            parsed.error = "line " + std::to_string(lineNumber) + ": " + error.what();
            return parsed;
        }
    }
    parsed.steps = reader.TakeSteps();
    return parsed;
}

// Returns an empty text when every step went through. The patience applies to each awaited request
// anew, not to the script as a whole.
std::string PlayLobbyScript(ScriptedLobby::Session& session, const std::vector<LobbyScriptStep>& steps,
                            std::chrono::milliseconds patience)
{
    for (const LobbyScriptStep& step : steps)
    {
        const std::string where = "line " + std::to_string(step.line) + ": ";
        if (!step.awaitedRequestKind)
            session.Tell(step.messages);
        else if (!session.AwaitRequest(*step.awaitedRequestKind, patience))
        {
            // The kind must be in requestKinds, as every kind that ParseLobbyScript puts in a step
            // is.
            const auto request = std::ranges::find(requestKinds, *step.awaitedRequestKind, &NamedNumber::number);
            return where + "the client sent no " + std::string(request->name) + " request";
        }
    }
    return {};
}

} // namespace Velk
