#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/lobby/chat/ChatParserCallback.h"
#include "game/net/transport/lobby/chat/ParsedChatLine.h"

namespace Velk
{

class NOXClient;
struct NOXPlayerInfo;

/// One line of a chat as it is shown: its text and the colour of its context.
struct ChatLine
{
    bool IsEmpty() const { return text.IsEmpty(); }

    TempString text;
    Color color = {0.0f, 0.0f, 0.0f, 0.0f}; ///< The HUD's colour of the line's context, alpha and all.
};

/// Turns every chat event of the online lobby, the in-game chat and the lobbies into one line to show, formatted from
/// the string tables. A line is a value, so a caller keeps it as long as it likes. Any kind without a line of its own
/// gives the empty line, which callers skip.
class ChatFormatter
{
public:
    /// The client is borrowed; it answers the player's name and takes the lines the user types in the online chat.
    explicit ChatFormatter(NOXClient& lobbyClient);

    static ChatLine FormatLobbyMessage(LobbyChatKind kind, StringView name, StringView text);
    ChatLine FormatJoinedChannel(StringView channel) const;
    ChatLine FormatChannelPlayerChange(bool isAdded, StringView name) const;

    /// Nothing while quiet, and nothing for a change that is neither a login, a logout nor a move to a named channel.
    ChatLine FormatFriendStatusChange(const NOXPlayerInfo& previous, const NOXPlayerInfo& current, bool isQuiet) const;

    /// The send kinds are those that the chat parser gives the in-game chat: Say is to all, SayToAll to the allies,
    /// Whisper to one player and WhisperToAlly to one ally.
    static ChatLine FormatGameMessageSent(ChatCommand sendKind, StringView text);
    static ChatLine FormatGameMessageReceived(ChatCommand sendKind, StringView senderName, StringView text);

    /// The friends whom the lobby has announced as logged in, in the order of the friends' list: the names that
    /// complete a whisper to a friend. Borrowed from the client until its next message.
    ChatParserNameVector GetOnlineFriendNames() const;

    ChatLine FormatGameSetupChanged() const;
    ChatLine FormatIgnoreNameChange(bool isAdded, StringView name) const;

    /// A line typed in the online chat. An ignore command toggles its name, and sets the line and the flag; any
    /// other command leaves them as the caller set them. While connected, a line with a message to the channel, the
    /// friends or one player is then sent.
    void SubmitLobbyLine(ChatLine& line, bool& isHandled, const ParsedChatLine& parsed) const;

private:
    NOXClient& lobbyClient;
};

} // namespace Velk
