/*
 * Shows the game's chat as lines that fade, and turns what the local player types into commands
 * for other players. Text from players, the lobby and the game itself ends up in AddMessage, which
 * stamps each line with the time at which its fade begins. A typed line passes from the entry
 * through its parser to SubmitTextEntry, which marks the receiving slots and sends one command.
 * The sender's line is not listed at that point; it comes in through AddPlayerChatMessage like
 * those of other players. Layout runs from Render, because the place depends on the HUD's width
 * and on the embedded flag, which can change between frames.
 */
#include "game/hud/chat/ChatWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/setup/ChatFormatter.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

constexpr StringView chatNoticeSound = u"UI_COMMON_DEFAULTNOTICE";

} // namespace

void ChatWindowDef::AreasDef::Describe(Fields& fields)
{
    fields("offsetFromTop", offsetFromTop);
    fields("size", size);
}

void ChatWindowDef::Describe(Fields& fields)
{
    fields("messageVisibleTime", messageVisibleTime);
    fields("messageFadeTime", messageFadeTime);
    fields("textEntryHeight", textEntryHeight);
    fields("textListTopOffset", textListTopOffset);
    fields("lowResFloatingAreasDef", lowResFloatingAreasDef);
    fields("highResFloatingAreasDef", highResFloatingAreasDef);
    fields("embeddedAreasDef", embeddedAreasDef);
}

// Only the reference is kept here: the owner is still under construction, so its later members
// must not be touched yet.
ChatWindow::CustomTextList::CustomTextList(ChatWindow& owner)
    : TextList(u"ChatTextList", FontId::ChatListItem, {.hasScrollBar = false, .drawBackdrop = false}), owner(owner)
{}

bool ChatWindow::CustomTextList::OnScrollWheelMoved(Point point, float notches)
{
    if (!owner.entryOpen)
        return false;
    // Lines scrolled back into view may have faded out long ago, so without this the wheel would
    // reveal nothing.
    owner.RefreshMessageTimes();
    return TextList::OnScrollWheelMoved(point, notches);
}

ChatWindow::CustomTextEntry::CustomTextEntry(ChatWindow& owner) : TextEntry(u"ChatTextEntry"), owner(owner) {}

ChatParserNameVector ChatWindow::CustomTextEntry::GetNames(ChatCompletionMode mode) const
{
    switch (mode)
    {
    case ChatCompletionMode::Everyone:
        return owner.GetOtherHumanPlayerNames();
    case ChatCompletionMode::Allies:
        return owner.GetAlliedHumanPlayerNames();
    case ChatCompletionMode::Friends:
        // Without a lobby client there are no friends to ask for, and completion gets no
        // candidates.
        return owner.lobbyClient ? ChatFormatter(*owner.lobbyClient).GetOnlineFriendNames() : ChatParserNameVector();
    default:
        return {};
    }
}

bool ChatWindow::CustomTextEntry::OnKeyEvent(const KeyEvent& event)
{
    switch (event.kind)
    {
    case KeyEvent::Kind::Enter:
        owner.SubmitTextEntry();
        return true;
    case KeyEvent::Kind::Tab:
    {
        // Holding Shift passes false instead of true; with no input state the key counts as not
        // held.
        const InputState* input = InputState::Find();
        parser.CompleteName(!(input && input->IsShiftDown()), ChatContext::InGame);
        return true;
    }
    default:
        return TextEntry::OnKeyEvent(event);
    }
}

ChatWindow::ChatWindow(const Galaxy& galaxy, CommandSystem& commands)
    : FocusWindow(u"ChatWindow"), galaxy(galaxy), commands(commands), textList(*this), textEntry(*this)
{
    // The window and its list let the cursor through, so that clicks over the chat lines still
    // reach what lies beneath.
    SetBlocksCursor(false);
    textList.SetBlocksCursor(false);
    textEntry.SetMaxLength(maxTextLength);
    textEntry.SetVisible(false);
    AddChildren(textList, textEntry);
    UseDefinition(def, u"ChatWindow");
}

void ChatWindow::AddMessage(StringView text, const Color& color)
{
    const float now = Clock::Get().GetProgramTime();
    // The blink holds an absolute start and a duration. With a visible time of 10 and a fade time
    // of 2, a line added at 50 begins to fade at 60 and is gone at 62.
    textList.AppendDroppingFirst({.text = DynamicString(text),
                                  .color = color,
                                  .blink = TextListItem::Blink{now + def.messageVisibleTime, def.messageFadeTime}});
    // A new line brings the view back to the end, even if the player had scrolled up.
    textList.ScrollToItem(textList.GetItemCount() - 1);
}

void ChatWindow::AddGameSystemMessage(StringView text)
{
    AddMessage(text, HUDColor::Get().chatTextContextColors[ChatTextContext::GameSystemMessage]);
}

void ChatWindow::AddPlayerChatMessage(int senderIndex, StringView message, ChatCommand command)
{
    Entity* sender = GetPlayer(senderIndex);
    if (!sender)
        return;
    ChatLine line;
    if (senderIndex == LocalPlayer::Get().GetIndex())
        line = ChatFormatter::FormatGameMessageSent(command, message);
    else
    {
        const StringView name = sender->GetIPlayer()->GetName();
        const IgnoreList* ignored = IgnoreList::Find();
        line = ChatFormatter::FormatGameMessageReceived(command, name, message);
        textEntry.GetParser().AddRecentName(name);
        if (ignored && ignored->Contains(name))
            return;
    }
    // A line that the formatter leaves empty gets neither a place in the list nor a sound.
    if (line.IsEmpty())
        return;
    AddMessage(line.text, line.color);
    PlayNoticeSound();
}

void ChatWindow::AddLobbyMessage(LobbyChatKind kind, StringView name, StringView message)
{
    const ChatLine line = ChatFormatter::FormatLobbyMessage(kind, name, message);
    if (kind == LobbyChatKind::ReceivedWhisper)
        textEntry.GetParser().AddRecentName(name);
    if (line.IsEmpty())
        return;
    AddMessage(line.text, line.color);
    PlayNoticeSound();
}

void ChatWindow::PlayNoticeSound() const
{
    // The sound also accompanies the local player's own line, but not notices added through
    // AddGameSystemMessage. Without a sound system the line simply arrives silently.
    if (SoundSystem* sounds = SoundSystem::Find())
        sounds->PlaySound(chatNoticeSound);
}

void ChatWindow::SubmitTextEntry()
{
    // The line is parsed before anything else because the parser reads the entry's text, which
    // SetText replaces at the end.
    const ParsedChatLine parsed = textEntry.GetParser().ParseLine();
    const int local = LocalPlayer::Get().GetIndex();
    InGameChatMessageCommand line;
    bool hasRecipients = false;
    ChatText nextLine;
    switch (parsed.command)
    {
    case ChatCommand::Say:
        // Each slot is marked, with or without a player in it, the local one included.
        for (int k = 0; k < normalPlayerCount; ++k)
            line.SetRecipient(k, true);
        hasRecipients = true;
        break;
    case ChatCommand::SayToAll:
        // The recipients follow from the local player's alliance, so without a local player nobody
        // is marked and nothing is sent.
        if (Entity* player = GetPlayer(local))
        {
            for (int k = 0; k < normalPlayerCount; ++k)
                line.SetRecipient(k, player->GetIPlayer()->GetAlliance().IsAtPeaceWith(k));
            // Set outright, so that the sender sees the line whatever the alliance answers about
            // its own index.
            line.SetRecipient(local, true);
            hasRecipients = true;
        }
        nextLine = ChatParser::MakeAllLine();
        break;
    case ChatCommand::Whisper:
    case ChatCommand::WhisperToAlly:
        // An unknown name leaves `nextLine` empty: the player gets the notice, and the entry is
        // cleared rather than kept for another try.
        if (const int target = FindOtherHumanPlayer(parsed.name); target >= 0)
        {
            line.SetRecipient(local, true);
            line.SetRecipient(target, true);
            hasRecipients = true;
            // The target is known to have a player, since FindOtherHumanPlayer skips empty slots.
            // The name comes from that player, so a name typed in the wrong case is corrected in
            // the next line.
            nextLine = ChatParser::MakeWhisperLine(GetPlayer(target)->GetIPlayer()->GetName());
        }
        else
            AddGameSystemMessage(StringSystem::Get().GetString(u"IDS_CHATPLAYERNOTFOUND"));
        break;
    case ChatCommand::Help:
        AddGameSystemMessage(StringSystem::Get().GetString(u"IDS_CHATHELP"));
        break;
    // Commands without a case above are answered locally and never sent.
    default:
        AddGameSystemMessage(StringSystem::Get().GetString(u"IDS_CHATCOMMANDNOTINGAME"));
        break;
    }
    // An empty message sends nothing, yet the steps below still run: a whisper command with a
    // valid name and no text closes the entry and leaves it addressed to that player.
    if (hasRecipients && !parsed.message.IsEmpty() && local >= 0)
    {
        line.SetFromPlayer(local);
        // The command travels as a number, so that the receiving side can format the line by the
        // kind it was typed with.
        line.SetMessageType(int(parsed.command));
        line.SetMessage(parsed.message);
        commands.SendCommand(line);
    }
    textEntry.SetText(nextLine);
    CloseTextEntry();
}

ChatParserNameVector ChatWindow::CollectOtherHumanPlayerNames(bool alliesOnly) const
{
    ChatParserNameVector names;
    const int local = LocalPlayer::Get().GetIndex();
    Entity* localPlayer = GetPlayer(local);
    const PlayerSetup& setup = galaxy.GetPlayerSystem().GetCurrentSetup();
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        Entity* player = GetPlayer(k);
        // Player indices and setup slots run in parallel, so `k` serves both. A slot set up for a
        // human but without a player is skipped as well.
        if (k == local || !player || setup.slots[k].status != PlayerSetupSlotStatus::Human)
            continue;
        // Without a local player there is nobody to be at peace with, and the list of allies stays
        // empty.
        if (alliesOnly && !(localPlayer && localPlayer->GetIPlayer()->GetAlliance().IsAtPeaceWith(k)))
            continue;
        names.PushBack(player->GetIPlayer()->GetName());
    }
    return names;
}

int ChatWindow::FindOtherHumanPlayer(StringView name) const
{
    const int local = LocalPlayer::Get().GetIndex();
    const PlayerSetup& setup = galaxy.GetPlayerSystem().GetCurrentSetup();
    // If two names differ only in case, the lower slot wins.
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        Entity* player = GetPlayer(k);
        if (k != local && player && setup.slots[k].status == PlayerSetupSlotStatus::Human &&
            StringEqualsNoCase(player->GetIPlayer()->GetName(), name))
            return k;
    }
    return -1;
}

Entity* ChatWindow::GetPlayer(int index) const
{
    // The range check lets callers pass an index of -1, as for a missing local player, and get
    // null instead of reading outside the slots.
    return index >= 0 && index < normalPlayerCount ? galaxy.GetPlayerSystem().GetNormalPlayer(index) : nullptr;
}

void ChatWindow::OpenTextEntry()
{
    // The refusal leaves the entry closed and the focus where it was.
    if (IsChatRefusedToLocalPlayer())
        return AddGameSystemMessage(StringSystem::Get().GetString(u"IDS_CHATDISABLEDWHENLOST"));
    textEntry.SetVisible(true);
    SetFocus(textEntry);
    entryOpen = true;
    RefreshMessageTimes();
}

void ChatWindow::CloseTextEntry()
{
    // The text stays in the entry, so a line abandoned by closing is there again at the next
    // opening; SubmitTextEntry and Reset replace it themselves.
    textEntry.SetVisible(false);
    entryOpen = false;
}

void ChatWindow::Reset()
{
    textList.ClearItems();
    textEntry.SetText(u"");
    CloseTextEntry();
}

bool ChatWindow::IsChatRefusedToLocalPlayer() const
{
    // The game's rule comes first: where it allows chat after a loss, the player's state does not
    // matter. Without a local player nothing is refused.
    if (galaxy.GetSetup().isChatEnabledWhenLost)
        return false;
    Entity* player = GetPlayer(LocalPlayer::Get().GetIndex());
    return player && player->GetIPlayer()->HasLost();
}

void ChatWindow::RefreshMessageTimes()
{
    // The lines share one start time and so fade together afterwards, whatever their age.
    const float now = Clock::Get().GetProgramTime();
    for (TextListItem& item : textList.GetItems())
        item.blink = TextListItem::Blink{now + def.messageVisibleTime, def.messageFadeTime};
}

void ChatWindow::LayOut()
{
    const Window* hud = GetParent();
    if (!hud)
        return;
    // Embedding outranks the width. Otherwise a HUD 768 pixels wide still takes the low-resolution
    // place, and one of 769 the other.
    const ChatWindowDef::AreasDef& place = embedded                                     ? def.embeddedAreasDef
                                           : hud->GetArea().GetWidth() > lowResMaxWidth ? def.highResFloatingAreasDef
                                                                                        : def.lowResFloatingAreasDef;
    // With the HUD's centre at 512 and a width of 400, the window runs from 312 to 712.
    const int left = hud->GetArea().GetCenter().x - place.size.width / 2;
    const Rectangle area{left, place.offsetFromTop, left + place.size.width, place.offsetFromTop + place.size.height};
    // This runs on each drawing, so an unchanged area must end here; going on would scroll the
    // list to its end every frame and undo the player's scrolling.
    if (area == GetArea())
        return;
    SetArea(area);
    textList.SetArea({area.left, area.top + def.textListTopOffset, area.right, area.bottom});
    textEntry.SetArea({area.left, area.top, area.right, area.top + def.textEntryHeight});
    textList.ScrollToItem(textList.GetItemCount() - 1);
}

void ChatWindow::Render(Point /*cursor*/)
{
    LayOut();
    const std::span<const TextListItem> lines = textList.GetItems();
    // The last line decides for the whole list. Lines are appended in order of time and a refresh
    // gives them equal times, so once the last has faded the earlier ones have too.
    const bool isListShown = !lines.empty() && lines.back().GetBlinkAlpha() > 0.0f;
    if (textList.IsVisible() != isListShown)
        textList.SetVisible(isListShown);
    if (entryOpen)
        WindowPainter::Get().AddRectangleBorder(textEntry.GetArea(), GetAlphaColor(Color(NamedColor::DarkCyan)), 1);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
