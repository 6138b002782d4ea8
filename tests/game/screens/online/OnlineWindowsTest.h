#pragma once

#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXLobbyNavigation.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/network/ScriptedLobby.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{

/// Where the pages and dialogs under test would lead the user, kept as "join Duel", "chat", "whisper Bob".
class KeptNavigation final : public NOXLobbyNavigation
{
public:
    void ShowJoinGameTab(StringView gameName) override { steps.push_back("join " + ToUtf8(gameName)); }
    void ShowChatTab() override { steps.push_back("chat"); }
    void StartWhisper(StringView playerName) override { steps.push_back("whisper " + ToUtf8(playerName)); }

    std::vector<std::string> steps;
};

/// The lobby client's news for the windows under test, as the lobby screen passes it on.
class OnlineWindowScreens final : public SessionScreens
{
public:
    void RefreshFriends() override { Forward(onFriendsChanged); }
    void RefreshCustomGames() override { Forward(onGamesChanged); }
    void ShowChannel(StringView channel) override
    {
        if (onChannelJoined)
            onChannelJoined(channel);
    }
    void ChangeChannelMember(StringView name, bool hasJoined) override
    {
        if (onMemberChanged)
            onMemberChanged(hasJoined, name);
    }
    void TakePlayerInfo(const NOXPlayerInfo& info) override
    {
        if (onPlayerInfo)
            onPlayerInfo(info);
    }

    std::function<void()> onFriendsChanged;
    std::function<void()> onGamesChanged;
    std::function<void(StringView)> onChannelJoined;
    std::function<void(bool, StringView)> onMemberChanged;
    std::function<void(const NOXPlayerInfo&)> onPlayerInfo;

private:
    static void Forward(const std::function<void()>& step)
    {
        if (step)
            step();
    }
};

/// The online lobby's windows on the game's data, their look from the game's definitions, with the game's lobby
/// client logged in to the scripted service as the account's one player, "Ada".
class OnlineWindowsTest : public InterfaceTest
{
protected:
    static constexpr Size screenSize = {1280, 800};

    OnlineWindowsTest()
    {
        devices.StartGraphics(screenSize);
        CopyData("data");
        // The sounds that its definitions name, beside the interface's own.
        LoadUISounds();
        StringSystem::Get().Reload();
        FontSystem::Get().LoadFonts();
        BrushSystem::Get().LoadBrushSets();
        HUDColor::Get().Load();
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &screens);
        Client().Connect(service.GetEndPoint());
        session.emplace(service.Accept());
        Client().Login(u"ada", u"secret");
        session->AdmitLogin(u"Ada");
    }

    ~OnlineWindowsTest() override
    {
        for (Window* window : shown)
            screen.RemoveChild(*window);
        if (!shown.empty())
            GetRoot().RemoveChild(screen);
        network.reset();
        game->Shutdown();
    }

    NOXClient& Client() { return network->GetLobbyClient(); }
    ScriptedLobby::Session& Service() { return *session; }

    /// Fills the definition from a record of a window file of the game's data, as its screen would: "chatContentWindow"
    /// of "NOXLobbyScreen", or a record nested in that, "joinGameContentWindow/customGameInfoWindow".
    static void ReadRecord(std::string_view fileName, std::string_view path, const ArchiveSubject& definition)
    {
        std::string body = ReadWholeFile(GetSourcePath("data/Window/" + std::string(fileName) + ".window"));
        for (std::string_view rest = path; !rest.empty();)
        {
            const std::size_t slash = rest.find('/');
            const std::string_view label = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            body = GetNestedBody(body, label);
        }
        ASSERT_FALSE(body.empty()) << path;
        EXPECT_TRUE(bool(ReadFromText(body, definition))) << path;
    }

    /// The lines of the record, one tab less indented; empty when the body has no such record at its top.
    static std::string GetNestedBody(const std::string& body, std::string_view label)
    {
        const std::string heading = std::string(label) + "\n";
        std::size_t start = body.starts_with(heading) ? 0 : body.find("\n" + heading);
        if (start == std::string::npos)
            return {};
        start += body[start] == '\n' ? heading.size() + 1 : heading.size();
        std::string nested;
        for (std::size_t line = start; line < body.size() && body[line] == '\t';)
        {
            const std::size_t end = body.find('\n', line) + 1;
            nested += body.substr(line + 1, end - line - 1);
            line = end;
        }
        return nested;
    }

    /// Over the whole screen, laid out, as a screen shows its page or a dialog.
    void Show(Window& window, const Rectangle& area = {0, 0, screenSize.width, screenSize.height})
    {
        if (shown.empty())
        {
            GetRoot().AddChild(screen);
            screen.SetArea({0, 0, screenSize.width, screenSize.height});
        }
        screen.AddChild(window);
        shown.push_back(&window);
        window.SetArea(area);
        window.UpdateLayout();
        RunFrame();
    }

    /// The requests of the client since the last call, each with its kind first.
    std::vector<RawBytes> TakeRequests() { return session->TakeRequests(); }

    ScriptedLobby service;
    std::optional<ScriptedLobby::Session> session;
    KeptGameNotices notices;
    OnlineWindowScreens screens;
    KeptNavigation navigation;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    /// Holds what the test shows, with the focus of its text entries, as a screen does.
    FocusWindow screen{u"Screen"};
    std::vector<Window*> shown;
};

} // namespace Velk
