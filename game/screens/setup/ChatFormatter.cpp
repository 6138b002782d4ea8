/*
 * Turns chat events into coloured lines to show. Most methods pick a string table entry and a
 * matching colour context, and pass both to MakeLine with the event's names and text. The in-game
 * methods first look up their pair of formats by send kind, and an event with no format gives an
 * empty ChatLine. SubmitLobbyLine works the other way round: it takes a parsed line the user
 * typed, toggles an ignored name or passes the message to the lobby client. The formatter holds no
 * state but its reference to that client.
 */
#include "game/screens/setup/ChatFormatter.h"

#include "engine/services/StringSystem.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"
#include "game/view/colors/HUDColor.h"

#include <optional>

namespace Velk
{
namespace
{

/// The line of a string table format and its arguments, in the colour of its context.
template<class... Arguments>
ChatLine MakeLine(StringView formatId, ChatTextContext context, const Arguments&... arguments)
{
    ChatLine line;
    // The wording comes from the string table, so the entry's placeholders must match the
    // arguments that the caller passes in order and type.
    line.text.Format(StringSystem::Get().GetString(formatId), arguments...);
    line.color = HUDColor::Get().chatTextContextColors[context];
    return line;
}

// Pairs what the sender sees with what the receiver sees, so both sides of one send kind are
// chosen in a single place.
struct GameMessageFormat
{
    StringView sentId;
    ChatTextContext sentContext;
    StringView receivedId;
    ChatTextContext receivedContext;
};

// FormatGameMessageSent and FormatGameMessageReceived share this lookup. A new in-game send kind
// needs a case here, or both give the empty line for it.
std::optional<GameMessageFormat> FindGameMessageFormat(ChatCommand sendKind)
{
    using enum ChatTextContext;
    switch (sendKind)
    {
    case ChatCommand::Say:
        return GameMessageFormat{u"IDSChatFormatGameMessageSentSendToAll", GameMessageToAllSent,
                                 u"IDSChatFormatGameMessageReceivedSendToAll", GameMessageToAllReceived};
    case ChatCommand::SayToAll:
        return GameMessageFormat{u"IDSChatFormatGameMessageSentSendToAllies", GameMessageToAlliesSent,
                                 u"IDSChatFormatGameMessageReceivedSendToAllies", GameMessageToAlliesReceived};
    case ChatCommand::Whisper:
        return GameMessageFormat{u"IDSChatFormatGameMessageSentSendToOne", GameMessageToOneSent,
                                 u"IDSChatFormatGameMessageReceivedSendToOne", GameMessageToOneReceived};
    case ChatCommand::WhisperToAlly:
        return GameMessageFormat{u"IDSChatFormatGameMessageSentSendToOneAlly", GameMessageToOneAllySent,
                                 u"IDSChatFormatGameMessageReceivedSendToOneAlly", GameMessageToOneAllyReceived};
    default:
        return std::nullopt;
    }
}

/// The audience of a line typed in the online chat; nothing for a command that sends no line.
std::optional<LobbyChatAudience> FindLobbyAudience(ChatCommand command)
{
    // Ignore has no audience here, which is why SubmitLobbyLine can run on after an ignore command
    // without sending anything.
    switch (command)
    {
    case ChatCommand::Say:
        return LobbyChatAudience::Channel;
    case ChatCommand::SayToFriends:
        return LobbyChatAudience::Friends;
    // Both whispers go to one player, so they share an audience; the receiver is told apart by the
    // name sent along.
    case ChatCommand::Whisper:
    case ChatCommand::WhisperToFriend:
        return LobbyChatAudience::Whisper;
    default:
        return std::nullopt;
    }
}

} // namespace

// The client is kept by reference, so it must outlive the formatter.
ChatFormatter::ChatFormatter(NOXClient& lobbyClient) : lobbyClient(lobbyClient) {}

ChatLine ChatFormatter::FormatLobbyMessage(LobbyChatKind kind, StringView name, StringView text)
{
    using enum ChatTextContext;
    switch (kind)
    {
    case LobbyChatKind::SentToChannel:
        return MakeLine(u"IDSChatFormatNOXSentChannelMessage", NOXSentChannelMessage, name, text);
    case LobbyChatKind::ReceivedFromChannel:
        return MakeLine(u"IDSChatFormatNOXReceivedChannelMessage", NOXReceivedChannelMessage, name, text);
    case LobbyChatKind::SentToFriends:
        return MakeLine(u"IDSChatFormatNOXSentFriendMessage", NOXSentFriendMessage, name, text);
    case LobbyChatKind::ReceivedFromFriend:
        return MakeLine(u"IDSChatFormatNOXReceivedFriendMessage", NOXReceivedFriendMessage, name, text);
    case LobbyChatKind::SentWhisper:
        return MakeLine(u"IDSChatFormatNOXSentWhisper", NOXSentWhisper, name, text);
    case LobbyChatKind::UndeliveredWhisper:
        // Takes the name alone: the text that failed to arrive is not repeated in the line.
        return MakeLine(u"IDSChatFormatNOXSentWhisperFailed", NOXSentWhisperFailed, name);
    case LobbyChatKind::ReceivedWhisper:
        return MakeLine(u"IDSChatFormatNOXReceivedWhisper", NOXReceivedWhisper, name, text);
    case LobbyChatKind::FromServer:
        // Takes the text alone, so whatever name the caller passes for a server message is
        // ignored.
        return MakeLine(u"IDSChatFormatNOXReceivedServerMessage", NOXServerMessage, text);
    }
    // Reached by a kind that no case handles, which gives the empty line.
    return {};
}

ChatLine ChatFormatter::FormatJoinedChannel(StringView channel) const
{
    return MakeLine(u"IDSChatFormatNOXJoinedChannel", ChatTextContext::NOXJoinedChannel, channel,
                    lobbyClient.GetSelectedPlayer());
}

ChatLine ChatFormatter::FormatChannelPlayerChange(bool isAdded, StringView name) const
{
    if (isAdded)
        return MakeLine(u"IDSChatFormatNOXChannelAddPlayer", ChatTextContext::NOXChannelAddedPlayer, name);
    return MakeLine(u"IDSChatFormatNOXChannelRemovePlayer", ChatTextContext::NOXChannelRemovedPlayer, name);
}

// Compares two snapshots of one friend and gives at most one line. The login checks come before
// the channel check, so a friend who goes from logged out with no channel to logged in on "Main"
// gives the login line and no second line for the channel.
ChatLine ChatFormatter::FormatFriendStatusChange(const NOXPlayerInfo& previous, const NOXPlayerInfo& current,
                                                 bool isQuiet) const
{
    if (isQuiet)
        return {};
    if (!previous.isLoggedIn && current.isLoggedIn)
        return MakeLine(u"IDSChatFormatNOXFriendLoggedIn", ChatTextContext::NOXFriendLoggedIn, current.name);
    if (previous.isLoggedIn && !current.isLoggedIn)
        return MakeLine(u"IDSChatFormatNOXFriendLoggedOut", ChatTextContext::NOXFriendLoggedOut, current.name);
    // Reached when the login state is the same in both snapshots. A move from "Main" to "Duels"
    // gives a line, while a move from "Main" to an empty channel gives none, as there is no name
    // to show.
    if (current.channel != previous.channel && !current.channel.IsEmpty())
        return MakeLine(u"IDSChatFormatNOXFriendChangedChannel", ChatTextContext::NOXFriendChangedChannel, current.name,
                        current.channel);
    return {};
}

ChatLine ChatFormatter::FormatGameMessageSent(ChatCommand sendKind, StringView text)
{
    const std::optional<GameMessageFormat> format = FindGameMessageFormat(sendKind);
    // The line holds no receiver, even for a whisper: the formats for sent messages are given the
    // text alone.
    return format ? MakeLine(format->sentId, format->sentContext, text) : ChatLine();
}

ChatLine ChatFormatter::FormatGameMessageReceived(ChatCommand sendKind, StringView senderName, StringView text)
{
    const std::optional<GameMessageFormat> format = FindGameMessageFormat(sendKind);
    // Unlike the sent line, this one passes the sender's name first and then the text, so the two
    // string table entries of a kind take different arguments.
    return format ? MakeLine(format->receivedId, format->receivedContext, senderName, text) : ChatLine();
}

ChatParserNameVector ChatFormatter::GetOnlineFriendNames() const
{
    ChatParserNameVector names;
    for (const WireName& name : lobbyClient.GetFriends())
    {
        // A friend may have no player info, in which case the pointer is null and the friend is
        // left out, just like one who is logged out.
        const NOXPlayerInfo* info = lobbyClient.FindPlayerInfo(name);
        if (info && info->isLoggedIn)
            names.PushBack(name.View());
    }
    return names;
}

ChatLine ChatFormatter::FormatGameSetupChanged() const
{
    return MakeLine(u"IDSChatFormatGameSetupChanged", ChatTextContext::GameSystemMessage);
}

ChatLine ChatFormatter::FormatIgnoreNameChange(bool isAdded, StringView name) const
{
    // The flag is the result of the toggle in SubmitLobbyLine: true when the name has just been
    // put on the list, false when it has just been taken off.
    if (isAdded)
        return MakeLine(u"IDSChatFormatIgnoreNameAdded", ChatTextContext::IgnoreNameAdded, name);
    return MakeLine(u"IDSChatFormatIgnoreNameRemoved", ChatTextContext::IgnoreNameRemoved, name);
}

void ChatFormatter::SubmitLobbyLine(ChatLine& line, bool& isHandled, const ParsedChatLine& parsed) const
{
    if (parsed.command == ChatCommand::Ignore)
    {
        // One command both adds and removes: typing it twice with the same name leaves the list as
        // it was, with a line for each step.
        const bool isAdded = IgnoreList::Get().Toggle(parsed.name);
        isHandled = true;
        line = FormatIgnoreNameChange(isAdded, parsed.name);
    }

    const std::optional<LobbyChatAudience> audience = FindLobbyAudience(parsed.command);
    // An empty message, or any message while disconnected, is dropped without a line to tell the
    // user. The name is passed for every audience, not just for a whisper.
    if (audience && lobbyClient.IsConnected() && !parsed.message.IsEmpty())
        lobbyClient.SendChatMessage(parsed.message, parsed.name, *audience);
}

} // namespace Velk
