#include "game/screens/escape/EscapeMenuQuitGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/Game.h"

namespace Velk
{

EscapeMenuQuitGameContentWindow::EscapeMenuQuitGameContentWindow(EscapeMenuScreen& owner)
    : FixedIconAndTextTabContentWindow(u"EscapeMenuQuitGameContentWindow"), owner(owner),
      quitGameButton([this] { QuitGame(); }), surrenderButton([this] { Surrender(); })
{
    AddDescribedChildren(*this);
}

EscapeMenuQuitGameContentWindow::~EscapeMenuQuitGameContentWindow()
{
    RemoveAllChildren();
}

void EscapeMenuQuitGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsReading())
        FixedIconAndTextTabContentWindow::Describe(fields);
    fields("quitGameButton", quitGameButton);
    fields("surrenderButton", surrenderButton);
}

bool EscapeMenuQuitGameContentWindow::CanSurrender() const
{
    Game* game = owner.GetGame();
    if (!game || GameModeSystem::Get().IsPlayback() || owner.IsTutorial())
        return false;
    Entity* player = game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(LocalPlayer::Get().GetIndex());
    return player && player->GetIPlayer()->GetVictoryStatus() == PlayerVictoryStatus::Playing;
}

bool EscapeMenuQuitGameContentWindow::IsWindowEnabled(const Window& child) const
{
    return &child != &surrenderButton || CanSurrender();
}

void EscapeMenuQuitGameContentWindow::QuitGame()
{
    Game* game = owner.GetGame();
    if (!game)
        return;
    // The menu goes with the game's windows; it holds the ticks no longer.
    owner.Hide();
    owner.GetSession().ExitGameToFrontEnd();
}

void EscapeMenuQuitGameContentWindow::Surrender()
{
    Game* game = owner.GetGame();
    if (!game || !CanSurrender())
        return;
    // Alone or connected alike, so that every peer and the recording defeat the player at the same tick.
    InGamePlayerDisconnectedCommand surrender;
    surrender.Set(LocalPlayer::Get().GetIndex(), true);
    game->GetCommands().SendCommand(surrender);
    // The dialog opens at once, before the command runs; the defeat at its tick then finds it open.
    HUD::Get().OpenGameOverDialog();
}

} // namespace Velk
