#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/lists/TextList.h"
#include "engine/ui/widgets/textentries/TextEntry.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/lobby/chat/ChatParser.h"

namespace Velk
{

class CommandSystem;
class Entity;
class Galaxy;
class NOXClient;

/// Where the chat window lies and how long its lines stay, from the definition "ChatWindow".
struct ChatWindowDef final : WindowDef
{
    /// Centred across the HUD, `offsetFromTop` pixels below its top.
    struct AreasDef
    {
        void Describe(Fields& fields);

        int offsetFromTop = 0;
        Size size;
    };

    void Describe(Fields& fields) override;

    float messageVisibleTime = 0.0f; ///< Real seconds at full strength after a line arrives.
    float messageFadeTime = 0.0f;    ///< Real seconds of the fade after them.
    int textEntryHeight = 0;         ///< Pixels, at the window's top.
    int textListTopOffset = 0;       ///< Pixels from the window's top to its lines.
    AreasDef lowResFloatingAreasDef; ///< While the HUD is at most this wide.
    AreasDef highResFloatingAreasDef;
    AreasDef embeddedAreasDef; ///< While a full-screen in-game screen is open.
};

/// The lines of the game's chat and of its notices, which fade a while after they come, and the entry in which the
/// local player types a line. The lines run on real time, so they fade while the game is paused.
class ChatWindow final : public FocusWindow
{
public:
    /// The widest HUD that takes the low-resolution place, in pixels.
    static constexpr int lowResMaxWidth = 768;
    static constexpr int maxTextLength = 199;

    /// The galaxy gives the game's rule on chat after a loss, the players and their standing; the lines go out through
    /// the commands. Both are borrowed.
    ChatWindow(const Galaxy& galaxy, CommandSystem& commands);

    /// A line at the end, which stays a while and then fades; the oldest goes once the list is full.
    void AddMessage(StringView text, const Color& color);
    /// A notice of the game itself, in the colour of its messages.
    void AddGameSystemMessage(StringView text);

    /// A player's line as every peer executes it, in the send kind it was typed with. A line from a slot that has no
    /// player, or from a player on the user's ignore list, is dropped; another sender's name becomes the newest of the
    /// recent names either way.
    void AddPlayerChatMessage(int senderIndex, StringView message, ChatCommand command);

    /// A line of the online lobby that reaches the user during a game. The sender of a whisper becomes the newest of
    /// the recent names.
    void AddLobbyMessage(LobbyChatKind kind, StringView name, StringView message);

    /// Sends the entry's line to those it names, or answers it here, and closes the entry. The entry keeps the
    /// command of a line to the allies or to one player, so that the next line goes the same way.
    void SubmitTextEntry();

    /// Shows the entry and every line again; while the game keeps a player who has lost from chatting and the local
    /// player has lost, says so instead.
    void OpenTextEntry();
    void CloseTextEntry();
    bool IsTextEntryOpen() const { return entryOpen; }

    /// No line, and the entry empty and closed, as at the start of a game.
    void Reset();

    /// Borrowed; null for none. Whispers to friends complete the names of those who are logged in there.
    void SetLobbyClient(NOXClient* client) { lobbyClient = client; }

    /// Whether a full-screen screen lies over the HUD, which the window then stands aside for.
    void SetEmbedded(bool isEmbedded) { embedded = isEmbedded; }

    const TextList& GetTextList() const { return textList; }
    TextEntry& GetTextEntry() { return textEntry; }

private:
    /// Over the lines the wheel scrolls them back while the entry is open, and shows them all again; otherwise it
    /// goes on to the galaxy view.
    class CustomTextList final : public TextList
    {
    public:
        explicit CustomTextList(ChatWindow& owner);

    private:
        bool OnScrollWheelMoved(Point point, float notches) override;

        ChatWindow& owner;
    };

    /// The entry reads and completes its line with the chat's parser, over the names of the game's human players.
    class CustomTextEntry final : public TextEntry, public ChatParserCallback
    {
    public:
        explicit CustomTextEntry(ChatWindow& owner);

        StringView GetText() const override { return TextEntry::GetText(); }
        void SetText(StringView text) override { TextEntry::SetText(text); }
        ChatParserNameVector GetNames(ChatCompletionMode mode) const override;

        ChatParser& GetParser() { return parser; }

    private:
        bool OnKeyEvent(const KeyEvent& event) override;

        ChatWindow& owner;
        ChatParser parser{*this};
    };

    /// The players of the lobby slots that a human plays, other than the local player's.
    ChatParserNameVector GetOtherHumanPlayerNames() const { return CollectOtherHumanPlayerNames(false); }
    /// Of those, the ones at peace with the local player.
    ChatParserNameVector GetAlliedHumanPlayerNames() const { return CollectOtherHumanPlayerNames(true); }
    ChatParserNameVector CollectOtherHumanPlayerNames(bool alliesOnly) const;
    /// Of the other human players, the one of that name ignoring case; -1 for none.
    int FindOtherHumanPlayer(StringView name) const;
    /// The player of a lobby slot, or null.
    Entity* GetPlayer(int index) const;

    bool OwnsKeyboard() const override { return false; }
    void Render(Point cursor) override;

    /// Every line fully seen again, fading as if it had just come.
    void RefreshMessageTimes();
    void LayOut();
    bool IsChatRefusedToLocalPlayer() const;
    void PlayNoticeSound() const;

    const Galaxy& galaxy;
    CommandSystem& commands;
    NOXClient* lobbyClient = nullptr;
    ChatWindowDef def;
    CustomTextList textList;
    CustomTextEntry textEntry;
    bool entryOpen = false;
    bool embedded = false;
};

} // namespace Velk
