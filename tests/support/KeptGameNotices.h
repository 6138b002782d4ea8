#pragma once

// What the game tells its user, kept for a test to read.

#include "engine/foundation/text/Utf.h"
#include "game/session/Game.h"

#include <string>
#include <vector>

namespace Velk
{

/// The chat window's game-system lines, and the message windows as "title: text".
class KeptGameNotices final : public GameNotices
{
public:
    void ShowSystemMessage(StringView text) override { lines.push_back(ToUtf8(text)); }
    void ShowMessageWindow(StringView title, StringView text) override
    {
        windows.push_back(ToUtf8(title) + ": " + ToUtf8(text));
    }

    std::vector<std::string> lines;
    std::vector<std::string> windows;
};

} // namespace Velk
