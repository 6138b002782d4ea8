#pragma once

#include "engine/foundation/text/FixedString.h"

namespace Velk
{

/// A chat line, or a part of one.
using ChatText = FixedString<256>;

enum class ChatCommand
{
    NotParsed = -1,
    Unknown,         ///< Also a reply with nobody to reply to.
    Help,            ///< /?
    Say,             ///< No command: to the current audience.
    SayToAll,        ///< /a
    SayToFriends,    ///< /f
    Whisper,         ///< /w, /wr, /r
    WhisperToAlly,   ///< /wa
    WhisperToFriend, ///< /wf
    Ignore           ///< /ignore
};

/// What a typed line asks for. A part that its command does not take is empty.
struct ParsedChatLine
{
    ChatCommand command = ChatCommand::NotParsed;
    ChatText name;
    ChatText message;
};

} // namespace Velk
