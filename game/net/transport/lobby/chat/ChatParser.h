#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/StringView.h"
#include "game/net/transport/lobby/chat/ChatParserCallback.h"
#include "game/net/transport/lobby/chat/ParsedChatLine.h"

#include <optional>

namespace Velk
{

enum class ChatContext
{
    Lobby,
    InGame
};

/// Reads and completes the line of a chat entry, such as `/w "Red Baron" hello`. It knows nothing of where lines go.
class ChatParser
{
public:
    static constexpr int maxRecentNames = 20;

    /// The entry is borrowed.
    explicit ChatParser(ChatParserCallback& callback) : callback(callback) {}

    /// An empty part is left out, and a name with a blank is quoted.
    static ChatText BuildLine(StringView commandWord, StringView message, StringView name = {});
    static ChatText MakeWhisperLine(StringView name);
    static ChatText MakeAllLine();

    ParsedChatLine ParseLine() const;

    /// For the completion key: steps the line on to the next or the previous addressee, and keeps its message.
    void CompleteName(bool forward, ChatContext context);

    /// Remembers a partner in a whisper as the newest, whom a reply goes to.
    void AddRecentName(StringView name);

private:
    struct Parts;

    // Each gives the new line, or nothing where the line is to stay.

    std::optional<ChatText> Complete(const Parts& parts, bool forward, ChatContext context) const;
    std::optional<ChatText> CycleName(const Parts& parts, ChatCompletionMode mode, bool forward) const;
    std::optional<ChatText> StartWhisper(StringView commandWord, ChatCompletionMode mode, StringView message,
                                         bool forward) const;

    ChatParserNameVector GetCandidates(ChatCompletionMode mode) const;

    ChatParserCallback& callback;
    FixedVector<ChatText, maxRecentNames> recentNames; ///< Oldest first.
};

} // namespace Velk
