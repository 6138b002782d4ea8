#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/online/NOXChatTextEntry.h"
#include "game/screens/online/NOXPlayerInfoDialogWindow.h"
#include "game/screens/setup/ChatFormatter.h"

namespace Velk
{

class NOXClient;
class NOXLobbyNavigation;

/// The lines of an online chat, oldest first, each in the colour of its kind. A new line brings the newest into view,
/// unless the user holds the list's scroll bar; once the list is full, it takes the place of the oldest.
class NOXChatReceivedList final : public ScreenTextList
{
public:
    /// The client is borrowed.
    explicit NOXChatReceivedList(NOXClient& client);

    void AddLobbyMessage(LobbyChatKind kind, StringView sender, StringView text);
    void AddJoinedChannel(StringView channel);

    /// Nothing while the setting NoxShowChannelPlayerChanges is off.
    void AddChannelPlayerChange(bool isAdded, StringView name);

    void AddLine(StringView text, const Color& color);
    /// The empty line adds nothing.
    void AddLine(const ChatLine& line);

private:
    ChatFormatter formatter;
};

/// The online lobby's chat: the lines of the channel that the player is in, the channel's players, its name and the
/// number of users of the service; a line to type, and the buttons that change the channel and show a player's
/// information. Its two dialogs lie over the whole lobby screen, which adds them.
class NOXChatContentWindow final : public FixedIconAndTextTabContentWindow, private ScreenLabelCallback
{
public:
    static constexpr int maxChannelNameLength = 20;

    /// The channel's label and its name, which the lobby client holds.
    class ChannelNameWindow final : public ScreenWindow
    {
    public:
        /// The client is borrowed.
        explicit ChannelNameWindow(const NOXClient& client);

        /// "area", "labelArea", "valueArea", "labelFontId", "valueFontId", "labelStringId"; the two areas are the
        /// window's own.
        void Describe(Fields& fields) override;

    private:
        void Render(Point cursor) override;

        const NOXClient& client;
        Rectangle labelArea;
        Rectangle valueArea;
        FontId labelFontId = FontId::Invalid;
        FontId valueFontId = FontId::Invalid;
        StringId labelStringId;
    };

    /// Joins the channel whose name is typed, or picked among those visited and the service's usual ones.
    class ChangeChannelDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"NOXChangeChannelDialog";

        /// Both borrowed.
        ChangeChannelDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef);
        ~ChangeChannelDialogWindow() override;

        /// The dialog's own labels, the title, the entry, the list, then the usual channels:
        /// "defaultChannelNameStringIdCount" and as many "channelName".
        void Describe(Fields& fields) override;

        /// The first also lists the usual channels, ahead of it; a name that is listed already is not added again.
        void AddVisitedChannel(StringView name);

        ScreenTextEntry& GetChannelNameEntry() { return channelNameTextEntry; }
        ScreenTextList& GetVisitedChannelList() { return visitedChannelNamesTextList; }

    private:
        bool CanAccept() const override { return !channelNameTextEntry.GetText().empty(); }
        bool OnAccept() override;
        void OnOpened() override { channelNameTextEntry.TakeFocus(); }
        void OnAreaChanged() override;
        void TakeSelectedChannel();

        NOXClient& client;
        ScreenTextEntry channelNameTextEntry;
        ScreenTextList visitedChannelNamesTextList;
        DynamicVector<StringId> defaultChannels;
        bool needsDefaultChannels = true;
    };

    /// Each borrowed.
    NOXChatContentWindow(NOXClient& client, NOXLobbyNavigation& navigation, const ScreenTextEntryDef& textEntryDef,
                         const ScreenCheckBoxDef& checkBoxDef);
    ~NOXChatContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then the widgets.
    void Describe(Fields& fields) override;

    /// A player came into the channel or left it; without a name, the list changed as a whole. The list is built
    /// anew, keeping the selected player where that player is still listed.
    void OnChannelPlayersChanged(bool isAdded, StringView name);

    /// The lobby client has joined the channel.
    void OnJoinedChannel(StringView channel);

    void OnTabOpened() override { chatTextEntry.TakeFocus(); }
    bool IsWindowEnabled(const Window& child) const override;

    NOXChatReceivedList& GetChatMessageList() { return chatMessageList; }
    NOXChatTextEntry& GetChatTextEntry() { return chatTextEntry; }
    ScreenTextList& GetChannelPlayerList() { return channelPlayerNameList; }
    FixedIconAndTextScreenButton& GetChangeChannelButton() { return changeChannelButton; }
    FixedIconAndTextScreenButton& GetShowPlayerInfoButton() { return showPlayerInfoButton; }
    ChangeChannelDialogWindow& GetChangeChannelDialog() { return changeChannelDialog; }
    NOXPlayerInfoDialogWindow& GetPlayerInfoDialog() { return playerInfoDialog; }

private:
    bool OnKeyEvent(const KeyEvent& event) override;
    void OnChildActivated(Window& child) override;
    WindowText GetLabelText(const ScreenLabel& label) const override;
    void ShowSelectedPlayerInfo();

    NOXClient& client;
    ScreenLabel noxUsersCountLabel{*this};
    NOXChatReceivedList chatMessageList;
    NOXChatTextEntry chatTextEntry;
    ScreenTextList channelPlayerNameList;
    ChannelNameWindow channelNameWindow;
    FixedIconAndTextScreenButton changeChannelButton;
    FixedIconAndTextScreenButton showPlayerInfoButton;
    BoolSettingCheckBox showChannelPlayerChangesCheckBox;
    ChangeChannelDialogWindow changeChannelDialog;
    NOXPlayerInfoDialogWindow playerInfoDialog;
};

} // namespace Velk
