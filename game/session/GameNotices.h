#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Where the game tells its user what happens: the chat window's game-system lines and the message window.
class GameNotices
{
public:
    virtual ~GameNotices() = default;

    virtual void ShowSystemMessage(StringView /*text*/) {}
    virtual void ShowMessageWindow(StringView /*title*/, StringView /*text*/) {}
};

} // namespace Velk
