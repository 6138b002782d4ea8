/*
 * Checks how a chat line is split into command, name and message, how lines are built, and how
 * name completion rewrites them. The fixture plays the text box: the parser reads the line through
 * its callback, and a completion writes the new line back to the same text. Candidates come from
 * the names map, which a test may change, or from the recent names that the parser itself collects
 * and also uses for replies.
 */
#include "engine/foundation/text/DynamicString.h"
#include "game/net/transport/lobby/chat/ChatParser.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>

namespace Velk
{
namespace
{

using enum ChatCompletionMode;

constexpr bool forwards = true;
constexpr bool backwards = false;

class ChatParserTest : public testing::Test, private ChatParserCallback
{
protected:
    ParsedChatLine Parse(std::string_view line)
    {
        text = ToUtf16(line);
        return parser.ParseLine();
    }

    std::string Complete(std::string_view line, bool forward, ChatContext context = ChatContext::Lobby)
    {
        text = ToUtf16(line);
        parser.CompleteName(forward, context);
        return ToUtf8(text);
    }

    ChatParser parser{*this};
    std::map<ChatCompletionMode, ChatParserNameVector> names = {
        {Everyone, {u"Ann", u"Bob", u"Red Baron"}}, {Allies, {u"Al", u"Bo"}}, {Friends, {u"Fay", u"Gus"}}};

private:
    StringView GetText() const override { return text; }
    void SetText(StringView newText) override { text = newText; }
    ChatParserNameVector GetNames(ChatCompletionMode mode) const override { return names.at(mode); }

    DynamicString text;
};

TEST_F(ChatParserTest, ParsesEachCommand)
{
    using enum ChatCommand;
    // Fields that a row leaves out must come back empty. One blank ends a command, so a second one
    // after /w leaves an empty name and makes Bob the message. Quotes count only at the start of a
    // name, and an unclosed one takes the rest of the line. /r is unknown here, as there is no
    // recent name.
    const struct
    {
        std::string_view line;
        ChatCommand command;
        StringView name;
        StringView message;
    } cases[] = {
        {"", Say},
        {"hello /w there", Say, u"", u"hello /w there"},
        {"  indented", Say, u"", u" indented"},
        {"/? me", Help},
        {"/dance now", Unknown},
        {"/", Unknown},
        {"/ hi", Unknown},
        {"/r hi", Unknown},
        {"/a go now", SayToAll, u"", u"go now"},
        {"/F go", SayToFriends, u"", u"go"},
        {"/W Bob hello there", Whisper, u"Bob", u"hello there"},
        {"/w", Whisper},
        {"/w  Bob", Whisper, u"", u"Bob"},
        {R"(/w "Red Baron" hi)", Whisper, u"Red Baron", u"hi"},
        {R"(/w "Red Baron hi)", Whisper, u"Red Baron hi"},
        {R"(/wr O"Neil "hi")", Whisper, u"O\"Neil", u"\"hi\""},
        {"/wa Al hi", WhisperToAlly, u"Al", u"hi"},
        {"/wf Fay hi", WhisperToFriend, u"Fay", u"hi"},
        {"/Ignore Bob for ever", Ignore, u"Bob"},
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.line);
        const ParsedChatLine parsed = Parse(expected.line);
        EXPECT_EQ(parsed.command, expected.command);
        EXPECT_EQ(parsed.name, expected.name);
        EXPECT_EQ(parsed.message, expected.message);
    }
}

TEST_F(ChatParserTest, BuildsLinesAndCutsWhatIsTooLong)
{
    EXPECT_EQ(ChatParser::MakeAllLine(), u"/a ");
    EXPECT_EQ(ChatParser::MakeWhisperLine(u"Red Baron"), u"/w \"Red Baron\" ");
    // Both texts contain percent signs, which must not be taken as formats.
    EXPECT_EQ(ChatParser::BuildLine({}, u"100%s", u"%d"), u"%d 100%s");
    // A line holds 255 characters: /a and its blank take 3 and leave 252 for the message.
    EXPECT_EQ(ChatParser::BuildLine(u"a", std::u16string(300, u'm')), u"/a " + std::u16string(252, u'm'));

    const ParsedChatLine parsed = Parse("/w " + std::string(300, 'n') + " " + std::string(300, 'm'));
    EXPECT_EQ(parsed.name, std::u16string(255, u'n'));
    EXPECT_EQ(parsed.message, std::u16string(255, u'm'));
}

TEST_F(ChatParserTest, RepliesToTheNewestOfTwentyRecentNames)
{
    for (int i = 1; i <= 21; ++i)
        parser.AddRecentName(Format("P%d", i));
    // The 21st name pushed out P1. Going forwards from P21, the newest, wraps round to the oldest,
    // now P2.
    EXPECT_EQ(Complete("/wr P21 hi", forwards), "/wr P2 hi");

    parser.AddRecentName(u"P7");
    EXPECT_EQ(Complete("/wr P7 hi", forwards), "/wr P2 hi") << "A known name pushes out no other.";
    // P7 has moved to the newest place, so P8 now follows P6.
    EXPECT_EQ(Complete("/wr P6 hi", forwards), "/wr P8 hi");

    const ParsedChatLine reply = Parse("/R see you");
    EXPECT_EQ(reply.command, ChatCommand::Whisper);
    EXPECT_EQ(reply.name, u"P7");
    EXPECT_EQ(reply.message, u"see you");
}

TEST_F(ChatParserTest, CompletionStepsThroughTheCandidates)
{
    // In the lobby, stepping runs from the plain line through everyone's names and back to it,
    // while /wa and /wf wrap within their own lists. With no recent names, /wr and /r stay as they
    // are, down to the blanks.
    const struct
    {
        std::string_view line;
        std::string_view next;
        std::string_view previous;
    } cases[] = {
        {"hi", "/w Ann hi", R"(/w "Red Baron" hi)"},
        {"/dance hi", "/w Ann hi", R"(/w "Red Baron" hi)"},
        {"/a hi", "/w Ann hi", R"(/w "Red Baron" hi)"},
        {"/f hi", "/w Fay hi", "/w Gus hi"},
        {"/W ann hi", "/W Bob hi", "hi"},
        {R"(/w "Red Baron" hi)", "hi", "/w Bob hi"},
        {"/w boa hi", "/w Bob hi", "/w Bob hi"},
        {"/wa Al", "/wa Bo ", "/wa Bo "},
        {"/wf Gus hi", "/wf Fay hi", "/wf Fay hi"},
        {"/wr Ann  hi", "/wr Ann  hi", "/wr Ann  hi"},
        {"/r hi", "/r hi", "/r hi"},
        {"/ignore An", "/ignore An", "/ignore An"},
    };

    for (const auto& step : cases)
    {
        EXPECT_EQ(Complete(step.line, forwards), step.next);
        EXPECT_EQ(Complete(step.line, backwards), step.previous);
    }
    // In a game, the step before a plain line is /a instead of a whisper.
    EXPECT_EQ(Complete("hi", backwards, ChatContext::InGame), "/a hi");
}

TEST_F(ChatParserTest, CompletionFallsBackWhenNobodyIsThere)
{
    names[Everyone].Clear();
    // With the list of everyone empty, friends are offered; backwards begins at the last, Gus.
    EXPECT_EQ(Complete("hi", backwards), "/wf Gus hi");
    EXPECT_EQ(Complete("/a hi", forwards), "hi");

    names[Friends].Clear();
    EXPECT_EQ(Complete("/f hi", forwards), "hi");
    // Allies still has two names, but the lobby doesn't offer them, so the line stays unchanged.
    EXPECT_EQ(Complete("/dance hi", forwards), "/dance hi");
}

} // namespace
} // namespace Velk
