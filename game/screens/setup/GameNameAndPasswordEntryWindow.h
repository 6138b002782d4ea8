#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"

namespace Velk
{

class NetworkSystem;

/// The name and the password of a game that this peer is about to host. The name starts as the definition's format of
/// the user's name, once; the password is masked as it is typed. Both are locked while this peer hosts, joins or plays
/// a network game.
class GameNameAndPasswordEntryWindow final : public ScreenWindow
{
public:
    static constexpr const char16_t* windowDefName = u"GameNameAndPasswordEntry";
    static constexpr int maxNameLength = 49;     ///< Of what a host announces.
    static constexpr int maxPasswordLength = 20; ///< Of what a host compares.

    /// Both borrowed.
    GameNameAndPasswordEntryWindow(const NetworkSystem& network, const ScreenTextEntryDef& entryDef);

    /// "area" in the holder, the two fields, and "gameNameFormat"; read from "GameNameAndPasswordEntry".
    void Describe(Fields& fields) override;

    /// The holder's, whenever its page is shown: the first time, the name takes its default.
    void OnPageOpened();

    /// At least one character that is not a space.
    bool IsGameNameValid() const;

    StringView GetGameName() const { return gameNameTextEntry.GetText(); }
    StringView GetPassword() const { return gamePasswordTextEntry.GetText(); }

    ScreenTextEntry& GetGameNameEntry() { return gameNameTextEntry; }
    ScreenTextEntry& GetPasswordEntry() { return gamePasswordTextEntry; }

    bool IsWindowEnabled(const Window& child) const override;

private:
    void Render(Point cursor) override;

    const NetworkSystem& network;
    ScreenTextEntry gameNameTextEntry;
    ScreenTextEntry gamePasswordTextEntry;
    FixedString<256> gameNameFormat; ///< A string identifier, of a format of the user's name.
    bool isDefaultNamePending = true;
};

} // namespace Velk
