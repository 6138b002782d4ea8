/*
 * Turns the text of a user script into a list of steps, or into a message about the first line
 * that cannot be read. The script is cut into lines and each line into a command and its
 * arguments; the command picks the kind of step, and ParseArguments fills the fields that this
 * kind uses. The small parsers report failure as an empty optional, ParseArguments as a non-empty
 * message, which ParseInputScript puts behind the line number and the command. Only the form of
 * the text is checked here: no window is looked up and no step is run.
 */
#include "play/InputScript.h"

#include "engine/foundation/text/Utf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace Velk
{
namespace
{

using Kind = InputScriptStep::Kind;

std::optional<int> ParseCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12" gives 12, while "12a" stops early, an empty text
    // or "+5" has no number to read, and one too large for an int sets the error. "-3" reads well
    // and is refused by its sign.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

/// The text up to the first space, and the rest after the spaces that follow it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text)
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return {text, {}};
    // Starting at the space skips a run of them: "drag  1 2" gives "drag" and "1 2". When only
    // spaces follow the word, the rest is empty. A leading space would make the first word empty,
    // so callers pass text that begins with a word.
    const std::size_t rest = text.find_first_not_of(' ', space);
    return {text.substr(0, space), rest == std::string_view::npos ? std::string_view() : text.substr(rest)};
}

bool IsSameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<Key> FindKey(std::string_view name)
{
    for (int code = 1; code < keyCodeCount; ++code)
    {
        // Keys without a standard name are passed over, or else an empty argument, as in a bare
        // "press", would match the first of them.
        const std::string standardName = ToUtf8(GetStandardKeyName(Key(code)));
        if (!standardName.empty() && IsSameIgnoringCase(standardName, name))
            return Key(code);
    }
    return std::nullopt;
}

/// The point "X Y" in pixels at the head of the text, which keeps what follows it.
std::optional<Point> TakePoint(std::string_view& text)
{
    const auto [x, afterX] = SplitWord(text);
    const auto [y, rest] = SplitWord(afterX);
    const std::optional<int> column = ParseCount(x);
    const std::optional<int> row = ParseCount(y);
    if (!column || !row)
        return std::nullopt;
    // Moved on only after both numbers are read, so a failed call leaves the text as it was. From
    // "10 20 30 40" the first call takes 10 and 20 and leaves "30 40" for the next.
    text = rest;
    return Point{*column, *row};
}

/// "name", "name#2" or "name[text]".
std::optional<WindowPathStep> ParsePathStep(std::string_view text)
{
    WindowPathStep step;
    // The bracket is looked for before the hash, so a '#' inside the brackets belongs to the text
    // and is not taken for an index.
    if (const std::size_t bracket = text.find('['); bracket != std::string_view::npos)
    {
        // Refuses a bracket that is not closed at the end, and an empty pair. "name[]" has its
        // bracket at 4 and a size of 6, and 6 > 5 fails; "name[a]" has a size of 7, and 6 > 6 lets
        // it through with one character of text.
        if (!text.ends_with(']') || bracket + 2 > text.size() - 1)
            return std::nullopt;
        step.text = ToUtf16(text.substr(bracket + 1, text.size() - bracket - 2));
        text = text.substr(0, bracket);
    }
    else if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
    {
        const std::optional<int> index = ParseCount(text.substr(hash + 1));
        if (!index)
            return std::nullopt;
        step.index = *index;
        text = text.substr(0, hash);
    }
    // A bracket or an index alone names no window, so "#2" and "[text]" fail here.
    if (text.empty())
        return std::nullopt;
    step.name = ToUtf16(text);
    return step;
}

// Splits at each slash and fails as a whole when one step fails. An empty step at the front or in
// the middle, as in "/a" or "a//b", is an error, while a single slash at the end adds no step. The
// split comes before the brackets are read, so a bracketed text cannot hold a slash.
std::optional<WindowPath> ParsePath(std::string_view text)
{
    WindowPath path{.text = std::string(text)};
    while (!text.empty())
    {
        const std::size_t slash = text.find('/');
        const std::optional<WindowPathStep> step = ParsePathStep(text.substr(0, slash));
        if (!step)
            return std::nullopt;
        path.steps.push_back(*step);
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    }
    if (path.steps.empty())
        return std::nullopt;
    return path;
}

// Unlike the names of keys, the states are matched exactly, in lower case.
std::optional<AwaitedState> ParseState(std::string_view text)
{
    static const std::map<std::string_view, AwaitedState> states = {{"shown", AwaitedState::Shown},
                                                                    {"hidden", AwaitedState::Hidden},
                                                                    {"enabled", AwaitedState::Enabled},
                                                                    {"disabled", AwaitedState::Disabled}};
    const auto found = states.find(text);
    return found == states.end() ? std::nullopt : std::optional(found->second);
}

/// Fills the step from the arguments of its command; an error says what is wrong with them.
std::string ParseArguments(InputScriptStep& step, std::string_view arguments)
{
    // Sets the path of the step only when the text parses, and tells whether it did.
    const auto takePath = [&](std::string_view text) {
        const std::optional<WindowPath> path = ParsePath(text);
        if (path)
            step.path = *path;
        return path.has_value();
    };
    // The kinds that take a path and something more use this split, so their path ends at the
    // first space. Those that take a path alone use all the arguments, and a bracketed text there
    // may hold spaces.
    const auto [first, rest] = SplitWord(arguments);
    switch (step.kind)
    {
    case Kind::Click:
    case Kind::RightClick:
    case Kind::Hover:
    case Kind::Tell:
        return takePath(arguments) ? "" : "no path to a window";
    case Kind::ClickRow:
    {
        const std::optional<int> row = ParseCount(rest);
        // The fallbacks here and below only fill the field: the message returned with them makes
        // the caller drop the step.
        step.number = row.value_or(0);
        return takePath(first) && row ? "" : "not a path and a row";
    }
    case Kind::Drag:
    {
        std::string_view points = arguments;
        // Two statements, because the second point starts where the first one ended; anything left
        // after both is an error.
        const std::optional<Point> start = TakePoint(points);
        const std::optional<Point> end = TakePoint(points);
        if (!start || !end || !points.empty())
            return "not two points, each of two pixels";
        step.from = *start;
        step.to = *end;
        return "";
    }
    case Kind::HoverAt:
    {
        std::string_view after = arguments;
        const std::optional<Point> point = TakePoint(after);
        step.to = point.value_or(Point());
        return point && after.empty() ? "" : "not a point of two pixels";
    }
    case Kind::Type:
    case Kind::Picture:
        step.text = arguments;
        return arguments.empty() ? "nothing to type or write" : "";
    case Kind::HoverOn:
    case Kind::ClickOn:
    case Kind::LookAt:
        step.text = arguments;
        // A name to point at is one word, so a space anywhere in it is refused.
        return arguments.empty() || arguments.find(' ') != std::string_view::npos ? "not what to point at" : "";
    case Kind::Press:
    case Kind::Hold:
    case Kind::Release:
    {
        const std::optional<Key> key = FindKey(arguments);
        step.key = key.value_or(Key::None);
        return key ? "" : "no key '" + std::string(arguments) + "'";
    }
    case Kind::WaitFor:
    {
        const std::optional<AwaitedState> state = ParseState(rest);
        step.state = state.value_or(AwaitedState::Shown);
        return takePath(first) && state ? "" : "not a path and one of shown, hidden, enabled and disabled";
    }
    case Kind::WaitForText:
        step.text = rest;
        return takePath(first) && !rest.empty() ? "" : "not a path and a text";
    case Kind::WaitForTick:
    case Kind::Frames:
    {
        const std::optional<int> count = ParseCount(arguments);
        step.number = count.value_or(0);
        return count ? "" : "not a count";
    }
    }
    // Every kind returns from within the switch; a new kind without a case would come here and
    // pass with its arguments unread.
    return {};
}

} // namespace

// Stops at the first bad line. The steps read before it stay in the result, so a caller has to
// look at the error before using them. The steps hold their own strings and do not need the script
// afterwards.
ParsedInputScript ParseInputScript(std::string_view script)
{
    static const std::map<std::string_view, Kind> commands = {{"click", Kind::Click},
                                                              {"right-click", Kind::RightClick},
                                                              {"click-row", Kind::ClickRow},
                                                              {"drag", Kind::Drag},
                                                              {"type", Kind::Type},
                                                              {"press", Kind::Press},
                                                              {"hold", Kind::Hold},
                                                              {"release", Kind::Release},
                                                              {"hover", Kind::Hover},
                                                              {"hover-at", Kind::HoverAt},
                                                              {"hover-on", Kind::HoverOn},
                                                              {"click-on", Kind::ClickOn},
                                                              {"look-at", Kind::LookAt},
                                                              {"wait-for", Kind::WaitFor},
                                                              {"frames", Kind::Frames},
                                                              {"wait-for-text", Kind::WaitForText},
                                                              {"wait-for-tick", Kind::WaitForTick},
                                                              {"tell", Kind::Tell},
                                                              {"picture", Kind::Picture}};
    ParsedInputScript parsed;
    int lineNumber = 0;
    while (!script.empty())
    {
        // Counted before blank lines and comments are skipped, so that messages give the line as
        // an editor shows it.
        ++lineNumber;
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        // Without this, a script with Windows line ends would look for a key named "Enter\r".
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // For a line of spaces alone the search gives npos, and the minimum cuts that to the
        // length, which leaves the line empty.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.empty() || line.starts_with('#'))
            continue;

        const auto [command, arguments] = SplitWord(line);
        const auto found = commands.find(command);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (found == commands.end())
        {
            parsed.error = where + "no command '" + std::string(command) + "'";
            return parsed;
        }
        InputScriptStep step{.kind = found->second, .line = lineNumber};
        if (const std::string error = ParseArguments(step, arguments); !error.empty())
        {
            parsed.error = where + std::string(command) + ": " + error;
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

} // namespace Velk
