/*
 * Asks for a channel to join, typed or picked from a list, and sends it to the client. A picked
 * name is copied into the text entry, so accepting reads from that one place however the name was
 * chosen. The list grows through AddVisitedChannel, which the chat window calls for each channel
 * joined.
 */
#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXChatContentWindow.h"

#include <algorithm>

namespace Velk
{

using ChangeChannelDialogWindow = NOXChatContentWindow::ChangeChannelDialogWindow;

ChangeChannelDialogWindow::ChangeChannelDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef)
    : FixedTitleDialogWindow(u"ChangeChannelDialogWindow", windowDefName, DialogButtons::Both), client(client),
      channelNameTextEntry(entryDef), visitedChannelNamesTextList([this] { TakeSelectedChannel(); })
{
    channelNameTextEntry.GetTextEntry().SetMaxLength(maxChannelNameLength);
    channelNameTextEntry.SetPlaceFromDefinition(false);
    visitedChannelNamesTextList.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

// The list and the entry are members, so they leave the dialog before they are destroyed.
ChangeChannelDialogWindow::~ChangeChannelDialogWindow()
{
    RemoveChild(channelNameTextEntry);
    RemoveChild(visitedChannelNamesTextList);
}

void ChangeChannelDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("channelNameTextEntry", channelNameTextEntry);
    fields("visitedChannelNamesTextList", visitedChannelNamesTextList);
    fields.List("defaultChannelNameStringIdCount", "channelName", defaultChannels);
}

// With usual channels A and B, a first visit to C lists A, B, C; a later visit to B changes
// nothing.
void ChangeChannelDialogWindow::AddVisitedChannel(StringView name)
{
    // The usual channels are known only once Describe has read them, so they are listed at the
    // first visit. They go in before the search below, which thus also finds a visited channel
    // that is one of them.
    if (needsDefaultChannels)
    {
        needsDefaultChannels = false;
        for (const StringId& channel : defaultChannels)
            visitedChannelNamesTextList.AddItem({.text = DynamicString(channel.GetText())});
    }
    const std::span<const TextListItem> listed = visitedChannelNamesTextList.GetItems();
    if (std::ranges::none_of(listed, [name](const TextListItem& item) { return item.text == name; }))
        visitedChannelNamesTextList.AddItem({.text = DynamicString(name)});
}

bool ChangeChannelDialogWindow::OnAccept()
{
    // The client sends the request only while connected; the joined channel is announced when the service says so.
    client.JoinChannel(channelNameTextEntry.GetText());
    // OnOpened only takes the focus, so this is what keeps the joined name from showing at the
    // next opening.
    channelNameTextEntry.SetText({});
    return true;
}

void ChangeChannelDialogWindow::OnAreaChanged()
{
    const Point contentTopLeft = GetContentArea().GetTopLeft();
    channelNameTextEntry.SetArea(channelNameTextEntry.GetDefinedArea().Offset(contentTopLeft));
    visitedChannelNamesTextList.SetArea(visitedChannelNamesTextList.GetDefinedArea().Offset(contentTopLeft));
}

// Without a selection the entry is emptied, and CanAccept then refuses.
void ChangeChannelDialogWindow::TakeSelectedChannel()
{
    const TextListItem* selected = visitedChannelNamesTextList.GetFirstSelectedItem();
    channelNameTextEntry.SetText(selected ? StringView(selected->text) : StringView());
}

} // namespace Velk
