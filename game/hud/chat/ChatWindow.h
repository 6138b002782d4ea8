#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Size.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/lists/TextList.h"
#include "engine/ui/widgets/textentries/TextEntry.h"
#include "engine/ui/windows/FocusWindow.h"

namespace Velk
{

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

    ChatWindow();

    /// A line at the end, which stays a while and then fades; the oldest goes once the list is full.
    void AddMessage(StringView text, const Color& color);

    /// Shows the entry and every line again.
    void OpenTextEntry();
    void CloseTextEntry();
    bool IsTextEntryOpen() const { return entryOpen; }

    /// No line, and the entry empty and closed, as at the start of a game.
    void Reset();

    /// Whether a full-screen screen lies over the HUD, which the window then stands aside for.
    void SetEmbedded(bool isEmbedded) { embedded = isEmbedded; }

    const TextList& GetTextList() const { return textList; }

private:
    bool OwnsKeyboard() const override { return false; }
    void Render(Point cursor) override;

    /// Every line fully seen again, fading as if it had just come.
    void RefreshMessageTimes();
    void LayOut();

    ChatWindowDef def;
    TextList textList;
    TextEntry textEntry;
    bool entryOpen = false;
    bool embedded = false;
};

} // namespace Velk
