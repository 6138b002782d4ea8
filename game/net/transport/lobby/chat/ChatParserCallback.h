#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whose names complete a whisper.
enum class ChatCompletionMode
{
    Everyone, ///< The others in the channel or the game.
    Allies,
    Friends, ///< Those who are logged in.
    Recent   ///< The parser keeps these itself, and never asks for them.
};

/// The names are borrowed for one completion.
using ChatParserNameVector = DynamicVector<StringView>;

/// The entry line that a ChatParser works on.
class ChatParserCallback
{
public:
    virtual ~ChatParserCallback() = default;

    virtual StringView GetText() const = 0;
    virtual void SetText(StringView text) = 0;
    virtual ChatParserNameVector GetNames(ChatCompletionMode mode) const = 0;
};

} // namespace Velk
