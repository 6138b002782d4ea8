/*
 * Shows the online chat: the received lines, the players of the channel, its name and the count of
 * users. The client holds the channel's state; the window reads it when it draws or when it is
 * told of a change, and rebuilds the player list from it. Enter passes the typed line to the text
 * entry, which may give back an answer to show. Joining a channel writes a line in the chat and
 * also adds the channel to the dialog's list of visited ones.
 */
#include "game/screens/online/NOXChatContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

NOXChatReceivedList::NOXChatReceivedList(NOXClient& client) : ScreenTextList(u"NOXChatReceivedList"), formatter(client)
{}

void NOXChatReceivedList::AddLobbyMessage(LobbyChatKind kind, StringView sender, StringView text)
{
    AddLine(formatter.FormatLobbyMessage(kind, sender, text));
}

void NOXChatReceivedList::AddJoinedChannel(StringView channel)
{
    AddLine(formatter.FormatJoinedChannel(channel));
}

// Reads the setting for each change, so switching it affects later lines and leaves those already
// listed.
void NOXChatReceivedList::AddChannelPlayerChange(bool isAdded, StringView name)
{
    if (Settings::Get().GetBool(SettingKey::NoxShowChannelPlayerChanges))
        AddLine(formatter.FormatChannelPlayerChange(isAdded, name));
}

// The line must be in the list before the view follows, or the view would stop at the one before
// it.
void NOXChatReceivedList::AddLine(StringView text, const Color& color)
{
    AppendDroppingFirst({.text = DynamicString(text), .color = color});
    FollowLastItem();
}

// SubmitLine gives an empty line when there is nothing to answer, and this test keeps it out of
// the list. The overload with a colour makes no such test.
void NOXChatReceivedList::AddLine(const ChatLine& line)
{
    if (!line.IsEmpty())
        AddLine(line.text, line.color);
}

NOXChatContentWindow::ChannelNameWindow::ChannelNameWindow(const NOXClient& client)
    : ScreenWindow(u"ChannelNameWindow"), client(client)
{}

void NOXChatContentWindow::ChannelNameWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("labelArea", labelArea);
    fields("valueArea", valueArea);
    fields("labelFontId", labelFontId);
    fields("valueFontId", valueFontId);
    fields("labelStringId", labelStringId);
}

// Takes the channel's name from the client at each draw, so a change of channel needs no notice to
// this window.
void NOXChatContentWindow::ChannelNameWindow::Render(Point /*cursor*/)
{
    const Rectangle label = ToScreen(labelArea);
    const Rectangle value = ToScreen(valueArea);
    RenderTextWithShadow(labelStringId.GetText(), label, labelFontId, HorizontalAlignment::Left);
    AddTextPaintItem(client.GetChannel(), value, HUDColor::Get().GetHighlightColor(GetAlpha()), valueFontId,
                     Font::GetLeftCenteredTextFormat());
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::White);
    painter.OutlineArea(label, NamedColor::Blue);
    painter.OutlineArea(value, NamedColor::BlueViolet);
}

// The button callbacks name members that are constructed after the buttons, such as the dialogs.
// That holds because they run only on a press, once the whole window exists.
NOXChatContentWindow::NOXChatContentWindow(NOXClient& client, NOXLobbyNavigation& navigation,
                                           const ScreenTextEntryDef& textEntryDef, const ScreenCheckBoxDef& checkBoxDef)
    : FixedIconAndTextTabContentWindow(u"NOXChatContentWindow"), client(client), chatMessageList(client),
      chatTextEntry(client, textEntryDef), channelNameWindow(client),
      changeChannelButton([this] { changeChannelDialog.Open(); }),
      showPlayerInfoButton([this] { ShowSelectedPlayerInfo(); }),
      showChannelPlayerChangesCheckBox(checkBoxDef, SettingKey::NoxShowChannelPlayerChanges),
      changeChannelDialog(client, textEntryDef), playerInfoDialog(client, &navigation, true)
{
    AddDescribedChildren(*this);
}

// Takes out the children while the members still exist, as the base class is destroyed after them.
NOXChatContentWindow::~NOXChatContentWindow()
{
    RemoveAllChildren();
}

// The two dialogs are left out on purpose of this list, as they belong to the lobby screen and not
// to the tab's content.
void NOXChatContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("noxUsersCountLabel", noxUsersCountLabel);
    fields("chatMessageList", chatMessageList);
    fields("chatTextEntry", chatTextEntry);
    fields("channelPlayerNameList", channelPlayerNameList);
    fields("channelNameWindow", channelNameWindow);
    fields("changeChannelButton", changeChannelButton);
    fields("showPlayerInfoButton", showPlayerInfoButton);
    fields("showChannelPlayerChangesCheckBox", showChannelPlayerChangesCheckBox);
}

// The count must be read before the refill, as it tells whether the list held anyone until now. If
// "Ann" comes into an empty list, no line is written; if three players are listed already, one is.
void NOXChatContentWindow::OnChannelPlayersChanged(bool isAdded, StringView name)
{
    // The first fill after joining a channel is no news.
    if (!name.empty() && channelPlayerNameList.GetItemCount() > 0)
        chatMessageList.AddChannelPlayerChange(isAdded, name);

    const HUDColor& colors = HUDColor::Get();
    channelPlayerNameList.Refill([&] {
        for (const WireName& member : client.GetChannelMembers())
        {
            const StringView player = member.View();
            // The order decides the colour: the client's own selected player is highlighted even
            // if also a friend, then come friends, then the others.
            const Color color = player == client.GetSelectedPlayer() ? colors.GetHighlightColor(1.0f)
                                : client.IsFriend(player)            ? colors.GetPositiveColor(1.0f)
                                                                     : colors.GetNormalColor(1.0f);
            channelPlayerNameList.AddItem({.text = DynamicString(player), .color = color});
        }
    });
}

void NOXChatContentWindow::OnJoinedChannel(StringView channel)
{
    chatMessageList.AddJoinedChannel(channel);
    changeChannelDialog.AddVisitedChannel(channel);
}

// The information button needs a player selected in the list; the other children are always
// enabled as far as this window is concerned.
bool NOXChatContentWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &showPlayerInfoButton)
        return channelPlayerNameList.GetFirstSelected() != TextList::noSelection;
    return true;
}

// Enter counts as handled even when no line results. A line that is passed on without a local
// answer adds nothing here. Other keys are reported as unhandled.
bool NOXChatContentWindow::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    chatMessageList.AddLine(chatTextEntry.SubmitLine());
    return true;
}

// Activating a player in the list presses the information button, so both ways obey the same
// enabled rule and run the same callback.
void NOXChatContentWindow::OnChildActivated(Window& child)
{
    if (&child == &channelPlayerNameList && showPlayerInfoButton.IsEnabled())
        showPlayerInfoButton.PressFromCode();
}

// Looks up the selection at the press itself and does nothing if there is none, whatever state the
// button was in.
void NOXChatContentWindow::ShowSelectedPlayerInfo()
{
    if (const TextListItem* selected = channelPlayerNameList.GetFirstSelectedItem())
        playerInfoDialog.OpenForPlayer(selected->text);
}

// The window answers for one label; for another it returns empty text. The count comes from the
// client at each call.
WindowText NOXChatContentWindow::GetLabelText(const ScreenLabel& label) const
{
    if (&label != &noxUsersCountLabel)
        return {};
    WindowText text;
    text.Format(StringSystem::Get().GetString(u"IDSNOXLobbyScreenNOXUsersCountLabelFormat"), client.GetUserCount());
    return text;
}

} // namespace Velk
