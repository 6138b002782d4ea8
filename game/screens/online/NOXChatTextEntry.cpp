/*
 * Turns a typed chat line into a command or message for the lobby, and completes names with Tab.
 * The parser works on this entry's own text through the callback interface and asks GetNames for
 * candidates, while the formatter carries out the parsed line.
 */
#include "game/screens/online/NOXChatTextEntry.h"

#include "engine/ui/windows/MainWindow.h"
#include "game/net/transport/lobby/NOXClient.h"

namespace Velk
{

NOXChatTextEntry::NOXChatTextEntry(NOXClient& client, const ScreenTextEntryDef& def)
    : ScreenTextEntry(def), client(client), formatter(client)
{
    GetTextEntry().SetMaxLength(maxLength);
}

ChatLine NOXChatTextEntry::SubmitLine()
{
    // SubmitLobbyLine fills both the answer and the flag; the answer counts only if the flag is
    // set.
    ChatLine answer;
    bool isAnswered = false;
    formatter.SubmitLobbyLine(answer, isAnswered, parser.ParseLine());
    // Must follow the parsing, since the parser reads the line from this entry.
    ScreenTextEntry::SetText({});
    return isAnswered ? answer : ChatLine();
}

void NOXChatTextEntry::StartWhisper(StringView playerName)
{
    ScreenTextEntry::SetText(ChatParser::MakeWhisperLine(playerName));
    TakeFocus();
}

ChatParserNameVector NOXChatTextEntry::GetChannelPlayerNames() const
{
    const std::span<const WireName> members = client.GetChannelMembers();
    const StringView self = client.GetSelectedPlayer();
    ChatParserNameVector names;
    names.Reserve(int(members.size()));
    for (const WireName& member : members)
    {
        // Leaves out the user's own name, so that completion does not offer a whisper to oneself.
        if (member.View() != self)
            names.PushBack(member.View());
    }
    return names;
}

ChatParserNameVector NOXChatTextEntry::GetOnlineFriendNames() const
{
    return formatter.GetOnlineFriendNames();
}

// A mode other than these two gets no names from here.
ChatParserNameVector NOXChatTextEntry::GetNames(ChatCompletionMode mode) const
{
    switch (mode)
    {
    case ChatCompletionMode::Everyone:
        return GetChannelPlayerNames();
    case ChatCompletionMode::Friends:
        return GetOnlineFriendNames();
    default:
        return {};
    }
}

bool NOXChatTextEntry::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Tab)
        return false;
    // Tab alone passes true, Tab with Shift passes false.
    parser.CompleteName(!MainWindow::Get().GetModifiers().isShiftDown, ChatContext::Lobby);
    return true;
}

} // namespace Velk
