/*
 * Splits a chat entry's line into command word, name and message, and rebuilds it when a name is
 * completed. ParseLine and CompleteName both start from Parts, which reads the line against the
 * command table. No position is stored between two completions: each step finds it again from the
 * name in the line. Besides the borrowed entry, the only state is the list of recent partners,
 * which AddRecentName fills and which /r and /wr draw on.
 */
#include "game/net/transport/lobby/chat/ChatParser.h"

#include "engine/foundation/text/StringUtilities.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr char16_t commandMark = u'/';
constexpr char16_t blank = u' ';
constexpr char16_t quote = u'"';

constexpr StringView allWord = u"a";
constexpr StringView whisperWord = u"w";
constexpr StringView friendWhisperWord = u"wf";
constexpr StringView replyWord = u"r";

struct CommandWord
{
    // Ignore is tested apart because its name has no candidates. A reply meets neither condition,
    // so "/r Bob hi" has the message "Bob hi" and takes its addressee from the recent names.
    bool IsFollowedByName() const { return candidates || command == ChatCommand::Ignore; }

    StringView word;
    ChatCommand command = ChatCommand::Unknown;
    bool takesMessage = false;
    std::optional<ChatCompletionMode> candidates; ///< For the name that follows.
};

constexpr CommandWord unknownWord = {};
// For a line without the mark, which is all message. An unknown word takes no message instead, so
// ParseLine returns a mistyped command without its text.
constexpr CommandWord noWord = {u"", ChatCommand::Say, true};
constexpr CommandWord commandWords[] = {
    {u"?", ChatCommand::Help, false},
    {allWord, ChatCommand::SayToAll, true},
    {u"f", ChatCommand::SayToFriends, true},
    {whisperWord, ChatCommand::Whisper, true, ChatCompletionMode::Everyone},
    {u"wa", ChatCommand::WhisperToAlly, true, ChatCompletionMode::Allies},
    {friendWhisperWord, ChatCommand::WhisperToFriend, true, ChatCompletionMode::Friends},
    {u"wr", ChatCommand::Whisper, true, ChatCompletionMode::Recent},
    {replyWord, ChatCommand::Whisper, true},
    {u"ignore", ChatCommand::Ignore, false},
};

const CommandWord& FindCommandWord(StringView word)
{
    for (const CommandWord& known : commandWords)
    {
        // A lone "/" gives an empty word, which equals no entry, and so ends as unknown rather
        // than as Say.
        if (StringEqualsNoCase(word, known.word))
            return known;
    }
    return unknownWord;
}

bool Skip(StringView& text, char16_t unit)
{
    const bool isThere = text.starts_with(unit);
    if (isThere)
        text.remove_prefix(1);
    return isThere;
}

/// Takes what precedes the ending off the text, and drops the ending.
StringView TakeUntil(StringView& text, char16_t ending)
{
    // Without the ending, find gives npos and substr takes all that is left: an unclosed quote
    // makes the rest of the line the name.
    const StringView taken = text.substr(0, text.find(ending));
    text.remove_prefix(taken.size());
    Skip(text, ending);
    return taken;
}

} // namespace

/// A line taken apart. It borrows the line.
struct ChatParser::Parts
{
    explicit Parts(StringView line)
    {
        if (Skip(line, commandMark))
        {
            typedWord = TakeUntil(line, blank);
            meaning = FindCommandWord(typedWord);
        }
        if (meaning.IsFollowedByName())
            name = Skip(line, quote) ? TakeUntil(line, quote) : TakeUntil(line, blank);

        // In `/w "Red Baron" hello` the blank after the closing quote is still there, whereas in
        // "/w Bob hello" it went as the ending of the name.
        Skip(line, blank);
        message = line;
    }

    bool IsReply() const { return meaning.word == replyWord; }

    StringView typedWord;
    CommandWord meaning = noWord;
    StringView name;
    StringView message;
};

ChatText ChatParser::BuildLine(StringView commandWord, StringView message, StringView name)
{
    ChatText line;
    if (!commandWord.empty())
        line.AppendFormat("/%s ", commandWord);
    if (!name.empty())
        line.AppendFormat(name.find(blank) == StringView::npos ? "%s " : "\"%s\" ", name);
    line.Append(message);
    return line;
}

ChatText ChatParser::MakeWhisperLine(StringView name)
{
    return BuildLine(whisperWord, {}, name);
}

ChatText ChatParser::MakeAllLine()
{
    return BuildLine(allWord, {});
}

ParsedChatLine ChatParser::ParseLine() const
{
    const Parts parts(callback.GetText());
    if (parts.IsReply() && recentNames.IsEmpty())
        return {ChatCommand::Unknown};

    return {.command = parts.meaning.command,
            .name = parts.IsReply() ? recentNames.Back().View() : parts.name,
            .message = parts.meaning.takesMessage ? parts.message : StringView()};
}

void ChatParser::CompleteName(bool forward, ChatContext context)
{
    // The new line is a copy of its own, so SetText may replace the text that the parts were
    // borrowed from.
    if (const auto line = Complete(Parts(callback.GetText()), forward, context))
        callback.SetText(*line);
}

void ChatParser::AddRecentName(StringView name)
{
    // Copied first, as the view may point into the list that changes below. Removing before the
    // test for fullness lets a known partner move to the end without pushing out the oldest.
    const ChatText newest = name;
    recentNames.Remove(newest);
    if (recentNames.IsFull())
        recentNames.RemoveAt(0);
    recentNames.PushBack(newest);
}

std::optional<ChatText> ChatParser::Complete(const Parts& parts, bool forward, ChatContext context) const
{
    using enum ChatCompletionMode;
    const ChatCommand command = parts.meaning.command;

    if (parts.meaning.candidates)
        return CycleName(parts, *parts.meaning.candidates, forward);
    if (parts.IsReply() || command == ChatCommand::Ignore)
        return std::nullopt;
    // With nobody to whisper to, the line falls back to its bare message, without a command.
    if (command == ChatCommand::SayToAll)
        return StartWhisper(whisperWord, Everyone, parts.message, forward).value_or(parts.message);
    if (command == ChatCommand::SayToFriends)
        return StartWhisper(whisperWord, Friends, parts.message, forward).value_or(parts.message);
    // Reached by a plain line, but also by /? and unknown words, which are replaced. In a game the
    // first step leads to /a, and the next from there to a whisper.
    if (context == ChatContext::InGame)
        return BuildLine(allWord, parts.message);
    if (const auto whisper = StartWhisper(whisperWord, Everyone, parts.message, forward))
        return whisper;
    return StartWhisper(friendWhisperWord, Friends, parts.message, forward);
}

std::optional<ChatText> ChatParser::CycleName(const Parts& parts, ChatCompletionMode mode, bool forward) const
{
    const ChatParserNameVector names = GetCandidates(mode);
    if (names.IsEmpty())
        return std::nullopt;

    const auto distanceFromTyped = [&](StringView name) { return StringCompareNoCase(name, parts.name); };
    const StringView* closest = std::ranges::min_element(names, {}, distanceFromTyped);
    if (!StringEqualsNoCase(*closest, parts.name))
        return BuildLine(parts.typedWord, parts.message, *closest);

    // Stepping past either end of everyone is how the user gets back to a plain line.
    const int next = int(closest - names.begin()) + (forward ? 1 : -1);
    if (mode == ChatCompletionMode::Everyone && !names.IsValidIndex(next))
        return ChatText(parts.message);
    // Adding the count keeps a step back from the first name in range: with 3 names, index 0 gives
    // (-1 + 3) % 3 = 2, the last.
    return BuildLine(parts.typedWord, parts.message, names[(next + names.GetCount()) % names.GetCount()]);
}

std::optional<ChatText> ChatParser::StartWhisper(StringView commandWord, ChatCompletionMode mode, StringView message,
                                                 bool forward) const
{
    const ChatParserNameVector names = GetCandidates(mode);
    if (names.IsEmpty())
        return std::nullopt;
    return BuildLine(commandWord, message, forward ? names.Front() : names.Back());
}

ChatParserNameVector ChatParser::GetCandidates(ChatCompletionMode mode) const
{
    if (mode != ChatCompletionMode::Recent)
        return callback.GetNames(mode);

    ChatParserNameVector names;
    for (const ChatText& name : recentNames)
        names.PushBack(name);
    return names;
}

} // namespace Velk
