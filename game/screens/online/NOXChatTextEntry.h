#pragma once

#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/net/transport/lobby/chat/ChatParser.h"
#include "game/screens/setup/ChatFormatter.h"

namespace Velk
{

class NOXClient;

/// The chat line of the online lobby and of its game lobby. Tab completes the name of a whisper from the players of
/// the channel, the friends who are online and the partners of recent whispers; a submitted line goes to the lobby
/// client, or, for the commands that only this computer answers, comes back as a line to show.
class NOXChatTextEntry final : public ScreenTextEntry, private ChatParserCallback
{
public:
    static constexpr int maxLength = 199;

    /// Both borrowed.
    NOXChatTextEntry(NOXClient& client, const ScreenTextEntryDef& def);

    /// Parses the typed line and hands it on, then empties the entry. The line that this computer answers with, or
    /// the empty line.
    ChatLine SubmitLine();

    /// The whisper command to the player, with nothing to say yet; the entry takes the focus.
    void StartWhisper(StringView playerName);

    /// A partner in a whisper, whom completion offers first.
    void AddRecentName(StringView playerName) { parser.AddRecentName(playerName); }

    /// The others in the lobby client's channel, in its order. Valid until its next message.
    ChatParserNameVector GetChannelPlayerNames() const;

    /// The friends whom the lobby client knows to be online, in the friend list's order.
    ChatParserNameVector GetOnlineFriendNames() const;

    // The line that the parser reads and completes is the entry's.
    StringView GetText() const override { return ScreenTextEntry::GetText(); }
    void SetText(StringView text) override { ScreenTextEntry::SetText(text); }

private:
    bool OnKeyEvent(const KeyEvent& event) override;
    ChatParserNameVector GetNames(ChatCompletionMode mode) const override;

    NOXClient& client;
    ChatFormatter formatter;
    ChatParser parser{*this};
};

} // namespace Velk
