/*
 * Checks how chat events turn into coloured lines of text and which submitted lines go out as
 * requests. The fixture loads short formats and gives each context a colour of its own, so
 * comparing text and colour shows which format and which context the formatter picked. Some tests
 * call the formatter directly, others first feed messages through the session, because the
 * formatter also reads the client's selected player and friends. Submitted lines are judged by the
 * line, the handled flag and the requests the session has collected.
 */
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"
#include "game/screens/setup/ChatFormatter.h"
#include "game/view/colors/HUDColor.h"
#include "tests/game/net/transport/lobby/LobbyTest.h"
#include "tests/support/StringTables.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Formats that show which identifier was used and where each argument went, and a colour per context that differs
/// from every other.
class ChatFormatterTest : public LobbyTest
{
protected:
    ChatFormatterTest()
    {
        // A > marks a line that was sent and a < one that was received. The number of placeholders
        // is part of the check: an undelivered whisper takes only the name, a server message and a
        // sent game message only the text.
        LoadStringTable({
            {"IDSChatFormatNOXSentChannelMessage", "channel> %s: %s"},
            {"IDSChatFormatNOXReceivedChannelMessage", "channel< %s: %s"},
            {"IDSChatFormatNOXSentFriendMessage", "friends> %s: %s"},
            {"IDSChatFormatNOXReceivedFriendMessage", "friends< %s: %s"},
            {"IDSChatFormatNOXSentWhisper", "whisper> %s: %s"},
            {"IDSChatFormatNOXSentWhisperFailed", "undelivered %s"},
            {"IDSChatFormatNOXReceivedWhisper", "whisper< %s: %s"},
            {"IDSChatFormatNOXReceivedServerMessage", "server %s"},
            {"IDSChatFormatNOXJoinedChannel", "joined %s as [%s]"},
            {"IDSChatFormatNOXChannelAddPlayer", "+%s"},
            {"IDSChatFormatNOXChannelRemovePlayer", "-%s"},
            {"IDSChatFormatNOXFriendLoggedIn", "in %s"},
            {"IDSChatFormatNOXFriendLoggedOut", "out %s"},
            {"IDSChatFormatNOXFriendChangedChannel", "%s moved to %s"},
            {"IDSChatFormatGameMessageSentSendToAll", "all> %s"},
            {"IDSChatFormatGameMessageSentSendToAllies", "allies> %s"},
            {"IDSChatFormatGameMessageSentSendToOne", "one> %s"},
            {"IDSChatFormatGameMessageSentSendToOneAlly", "ally> %s"},
            {"IDSChatFormatGameMessageReceivedSendToAll", "all< %s: %s"},
            {"IDSChatFormatGameMessageReceivedSendToAllies", "allies< %s: %s"},
            {"IDSChatFormatGameMessageReceivedSendToOne", "one< %s: %s"},
            {"IDSChatFormatGameMessageReceivedSendToOneAlly", "ally< %s: %s"},
            {"IDSChatFormatGameSetupChanged", "setup changed"},
            {"IDSChatFormatIgnoreNameAdded", "ignoring %s"},
            {"IDSChatFormatIgnoreNameRemoved", "hearing %s"},
        });
        // The loop runs up to Count, so a context added to the enum gets a test colour without a
        // change here.
        for (int i = 0; i < int(ChatTextContext::Count); ++i)
            HUDColor::Get().chatTextContextColors[ChatTextContext(i)] = ContextColor(ChatTextContext(i));
    }

    // Red is the context's number over 32, so context 8 gives 0.25. Dividing by a power of two
    // keeps the values exact, and two contexts never share a colour. Alpha stays at 0.75, so even
    // context 0 cannot be taken for the all-zero colour of an empty line.
    static Color ContextColor(ChatTextContext context) { return {float(int(context)) / 32.0f, 0.5f, 0.25f, 0.75f}; }

    // The context's name is added to the failure message, since a red value alone hardly tells
    // which context was meant.
    static void ExpectLine(const ChatLine& line, StringView text, ChatTextContext context)
    {
        EXPECT_EQ(line.text.View(), text);
        EXPECT_EQ(line.color, ContextColor(context)) << EnumName(context);
    }

    // No context has this colour, so a formatter that clears the text but still sets a colour
    // fails here.
    static void ExpectEmpty(const ChatLine& line)
    {
        EXPECT_TRUE(line.IsEmpty());
        EXPECT_EQ(line.color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    }

    // The name is fixed, so two states made by this helper differ only in login and channel, the
    // two things a status line depends on.
    static NOXPlayerInfo Friend(bool isLoggedIn, StringView channel)
    {
        NOXPlayerInfo info;
        info.name = u"Bob";
        info.isLoggedIn = isLoggedIn;
        info.channel = channel;
        return info;
    }

    // Builds the parser's result directly, so a test can pair a command with any name or message,
    // including empty ones.
    static ParsedChatLine Parsed(ChatCommand command, StringView name, StringView message)
    {
        return {command, ChatText(name), ChatText(message)};
    }

    // The layout a sent chat line must have, byte for byte: two leading words, the text in its
    // field, the target's name and the audience as the last word. The tests expect audience 0 for
    // the channel, 1 for friends and 2 for a named player.
    static RawBytes ChatRequest(StringView text, StringView target, int audience)
    {
        return Words({13, 456}) + TextField(text, 201) + LobbyBytes::Name(target) + Words({audience});
    }

    // Members are built before the constructor's body runs, so the formatter exists before the
    // formats and colours are loaded. It must look both up when it formats a line, not when it is
    // made.
    ChatFormatter formatter{client};
};

// The same name and message go through each kind, so only the format and the context can make the
// lines differ.
TEST_F(ChatFormatterTest, FormatsEveryLobbyMessageKindInItsContext)
{
    using enum ChatTextContext;
    struct Case
    {
        LobbyChatKind kind;
        StringView text;
        ChatTextContext context;
    };
    const Case cases[] = {
        {LobbyChatKind::SentToChannel, u"channel> Ada: hi", NOXSentChannelMessage},
        {LobbyChatKind::ReceivedFromChannel, u"channel< Ada: hi", NOXReceivedChannelMessage},
        {LobbyChatKind::SentToFriends, u"friends> Ada: hi", NOXSentFriendMessage},
        {LobbyChatKind::ReceivedFromFriend, u"friends< Ada: hi", NOXReceivedFriendMessage},
        {LobbyChatKind::SentWhisper, u"whisper> Ada: hi", NOXSentWhisper},
        {LobbyChatKind::UndeliveredWhisper, u"undelivered Ada", NOXSentWhisperFailed},
        {LobbyChatKind::ReceivedWhisper, u"whisper< Ada: hi", NOXReceivedWhisper},
        {LobbyChatKind::FromServer, u"server hi", NOXServerMessage},
    };
    for (const Case& message : cases)
        ExpectLine(formatter.FormatLobbyMessage(message.kind, u"Ada", u"hi"), message.text, message.context);
    // A value that none of the cases uses must give an empty line instead of borrowing another
    // kind's format.
    ExpectEmpty(formatter.FormatLobbyMessage(LobbyChatKind(8), u"Ada", u"hi"));
}

TEST_F(ChatFormatterTest, FormatsTheChannelAndIgnoreNotices)
{
    using enum ChatTextContext;
    // FormatJoinedChannel is given only the channel. The name in brackets comes from the client,
    // so a player has to be selected before the call.
    LogIn();
    Hear(LobbyBytes::SelectedPlayer(u"Ada"));
    ASSERT_EQ(client.GetSelectedPlayer(), u"Ada");

    ExpectLine(formatter.FormatJoinedChannel(u"General"), u"joined General as [Ada]", NOXJoinedChannel);
    // The flag chooses the text and the context together: true for added, false for removed. The
    // ignore notices below follow the same rule.
    ExpectLine(formatter.FormatChannelPlayerChange(true, u"Bob"), u"+Bob", NOXChannelAddedPlayer);
    ExpectLine(formatter.FormatChannelPlayerChange(false, u"Bob"), u"-Bob", NOXChannelRemovedPlayer);
    ExpectLine(formatter.FormatIgnoreNameChange(true, u"Bob"), u"ignoring Bob", IgnoreNameAdded);
    ExpectLine(formatter.FormatIgnoreNameChange(false, u"Bob"), u"hearing Bob", IgnoreNameRemoved);
    ExpectLine(formatter.FormatGameSetupChanged(), u"setup changed", GameSystemMessage);
}

// The first argument is the friend's old state and the second the new one. A change of login is
// told ahead of a change of channel.
TEST_F(ChatFormatterTest, TellsOfAFriendOnlyWhenItLogsInOrOutOrMovesToANamedChannel)
{
    using enum ChatTextContext;
    // Logging in straight into a channel is only a login.
    ExpectLine(formatter.FormatFriendStatusChange(Friend(false, {}), Friend(true, u"General"), false), u"in Bob",
               NOXFriendLoggedIn);
    // The channel changes here too, from General to none, yet only the logout is told.
    ExpectLine(formatter.FormatFriendStatusChange(Friend(true, u"General"), Friend(false, {}), false), u"out Bob",
               NOXFriendLoggedOut);
    ExpectLine(formatter.FormatFriendStatusChange(Friend(true, u"General"), Friend(true, u"Trade"), false),
               u"Bob moved to Trade", NOXFriendChangedChannel);

    // Leaving a channel for none and staying in the same one give no line. The last case is a
    // login, but with the final argument true it stays silent as well.
    ExpectEmpty(formatter.FormatFriendStatusChange(Friend(true, u"General"), Friend(true, {}), false));
    ExpectEmpty(formatter.FormatFriendStatusChange(Friend(true, u"General"), Friend(true, u"General"), false));
    ExpectEmpty(formatter.FormatFriendStatusChange(Friend(false, {}), Friend(true, {}), true));
}

TEST_F(ChatFormatterTest, TheOnlineFriendsAreTheFriendsAnnouncedAsLoggedIn)
{
    // Being on the friend list is not enough to count as online: the client must also have been
    // told that the friend is logged in.
    LogIn();
    for (const StringView name : {u"Cy", u"Bob", u"Dee"})
        session.Tell(LobbyBytes::FriendListChange(name, LobbyBytes::addedSilently));
    session.Tell(LobbyBytes::PlayerInfoChange({.name = u"Bob"}, true));
    session.Tell(LobbyBytes::PlayerInfoChange({.name = u"Cy", .isLoggedIn = false}, true));
    session.Tell(LobbyBytes::PlayerInfoChange({.name = u"Eve"}, true));
    EXPECT_THAT(formatter.GetOnlineFriendNames(), ElementsAre(u"Bob")) << "Dee is not announced, Eve no friend";

    // Cy was last told as logged out, and this message makes it count. Cy was added before Bob but
    // comes after it, so the names do not follow the order of adding.
    session.Tell(LobbyBytes::PlayerInfoChange({.name = u"Cy"}, false));
    EXPECT_THAT(formatter.GetOnlineFriendNames(), ElementsAre(u"Bob", u"Cy"));
}

TEST_F(ChatFormatterTest, FormatsTheGameChatBySendKindAndLeavesOtherKindsEmpty)
{
    using enum ChatTextContext;
    struct Case
    {
        ChatCommand kind;
        StringView sent;
        ChatTextContext sentContext;
        StringView received;
        ChatTextContext receivedContext;
    };
    // In a game, Say uses the contexts for everyone and SayToAll those for allies. In the lobby
    // test below, Say goes to the channel and SayToAll is not sent at all.
    const Case cases[] = {
        {ChatCommand::Say, u"all> gg", GameMessageToAllSent, u"all< Cy: gg", GameMessageToAllReceived},
        {ChatCommand::SayToAll, u"allies> gg", GameMessageToAlliesSent, u"allies< Cy: gg", GameMessageToAlliesReceived},
        {ChatCommand::Whisper, u"one> gg", GameMessageToOneSent, u"one< Cy: gg", GameMessageToOneReceived},
        {ChatCommand::WhisperToAlly, u"ally> gg", GameMessageToOneAllySent, u"ally< Cy: gg",
         GameMessageToOneAllyReceived},
    };
    for (const Case& message : cases)
    {
        ExpectLine(formatter.FormatGameMessageSent(message.kind, u"gg"), message.sent, message.sentContext);
        ExpectLine(formatter.FormatGameMessageReceived(message.kind, u"Cy", u"gg"), message.received,
                   message.receivedContext);
    }
    // Commands without a game format must give an empty line both as sent and as received.
    for (ChatCommand kind : {ChatCommand::NotParsed, ChatCommand::Unknown, ChatCommand::Help, ChatCommand::SayToFriends,
                             ChatCommand::WhisperToFriend, ChatCommand::Ignore})
    {
        ExpectEmpty(formatter.FormatGameMessageSent(kind, u"gg"));
        ExpectEmpty(formatter.FormatGameMessageReceived(kind, u"Cy", u"gg"));
    }
}

TEST_F(ChatFormatterTest, AnIgnoreLineTogglesItsNameAndIsHandledHereAlone)
{
    ChatLine line;
    bool isHandled = false;
    // The first ignore line adds the name and the next one removes it. The message after the name
    // is dropped and does not show in the notice.
    formatter.SubmitLobbyLine(line, isHandled, Parsed(ChatCommand::Ignore, u"Bob", u"and a message"));
    EXPECT_TRUE(isHandled);
    EXPECT_EQ(line.text.View(), u"ignoring Bob");
    EXPECT_TRUE(IgnoreList::Get().Contains(u"bob"));

    // Names match whatever their case: Bob was added, bob is found and BOB removes it. The notice
    // still shows the name as it was typed.
    formatter.SubmitLobbyLine(line, isHandled, Parsed(ChatCommand::Ignore, u"BOB", {}));
    EXPECT_EQ(line.text.View(), u"hearing BOB");
    EXPECT_FALSE(IgnoreList::Get().Contains(u"Bob"));
    EXPECT_THAT(session.TakeRequests(), IsEmpty());
}

TEST_F(ChatFormatterTest, SendsTheLinesOfTheChannelFriendsAndWhispersWhileConnected)
{
    const ParsedChatLine lines[] = {
        Parsed(ChatCommand::Say, {}, u"to the channel"),
        Parsed(ChatCommand::SayToFriends, {}, u"to friends"),
        Parsed(ChatCommand::Whisper, u"Bob", u"to Bob"),
        Parsed(ChatCommand::WhisperToFriend, u"Cy", u"to Cy"),
        // Neither of these is sent: an ally has no meaning here, and an empty message is no line.
        Parsed(ChatCommand::SayToAll, {}, u"to all"),
        Parsed(ChatCommand::Whisper, u"Bob", {}),
    };
    for (const ParsedChatLine& parsed : lines)
    {
        ChatLine line;
        // Text set beforehand shows that the formatter neither replaces nor clears the line. The
        // flag stays false as well, whether the line is sent or not.
        line.text = u"kept";
        bool isHandled = false;
        formatter.SubmitLobbyLine(line, isHandled, parsed);
        EXPECT_FALSE(isHandled);
        EXPECT_EQ(line.text.View(), u"kept");
    }
    // The requests of all six lines are taken at once, so one sent for either of the last two
    // would show up as an extra element. Both kinds of whisper use audience 2 and name their
    // target.
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(ChatRequest(u"to the channel", {}, 0), ChatRequest(u"to friends", {}, 1),
                            ChatRequest(u"to Bob", u"Bob", 2), ChatRequest(u"to Cy", u"Cy", 2)));
}

} // namespace
} // namespace Velk
