#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/tabs/TabContentWindow.h"
#include "game/infocards/PlayerScreenInfoCard.h"
#include "game/screens/players/PlayerAllianceWindow.h"
#include "game/screens/players/PlayerGoToWarWindow.h"
#include "game/screens/players/PlayerHappinessWindow.h"
#include "game/screens/players/PlayerQuestWindow.h"
#include "game/screens/players/PlayerRankingWindow.h"
#include "game/screens/players/PlayerTradeResourcesWindow.h"

namespace Velk
{

class CommandSystem;
class Entity;
class Galaxy;
class IPlayer;

/// The layout that every page of the player screen shares; rectangles relative to the page's top-left corner.
struct PlayerTabContentWindowDef
{
    void Describe(Fields& fields);

    Rectangle portraitFrameArea;
    Rectangle portraitPictureArea;
    BrushRef portraitUnderlay;
    BrushRef portraitOverlay;
    BrushRef portraitOverlayWhenDead;
    Rectangle iconArea;
    Rectangle nameArea;
    FontId nameFont = FontId::Invalid;
    PlayerRankingWindow::Def rankingWindowDef;
    PlayerTradeResourcesWindow::Def tradeResourcesWindowDef;
    Rectangle alliancesBackdropArea;
    BrushRef alliancesBackdrop;
    PlayerAllianceWindow::SharedDef allianceWindowSharedDef;
    PlayerAllianceWindow::SpecificDef ceaseFireAllianceWindowDef;
    PlayerAllianceWindow::SpecificDef peaceTreatyAllianceWindowDef;
    PlayerAllianceWindow::SpecificDef tradeAllianceWindowDef;
    PlayerAllianceWindow::SpecificDef externalVisionAllianceWindowDef;
    PlayerAllianceWindow::SpecificDef internalVisionAllianceWindowDef;
    PlayerGoToWarWindow::Def goToWarWindowDef;
    PlayerHappinessWindow::Def happinessWindowDef;
    PlayerQuestWindow::Def questWindowDef;
};

/// The page of one player on the player screen: its portrait, race picture and name; on the local player's own page
/// its rankings, on any other the alliances, war and gifts toward that player; on every page the happiness and quest
/// of a computer player. Its tab calls for attention while an alliance offer or a quest of that player waits.
class PlayerTabContentWindow final : public TabContentWindow
{
public:
    static constexpr int allianceWindowCount = 5;

    /// The galaxy, the commands and the definition are borrowed.
    PlayerTabContentWindow(Galaxy& galaxy, CommandSystem& commands, const PlayerTabContentWindowDef& def,
                           int playerIndex);
    ~PlayerTabContentWindow() override;

    int GetPlayerIndex() const { return playerIndex; }

    /// The page's player; null when it has left the galaxy.
    Entity* GetPlayerEntity() const;
    IPlayer* GetPlayer() const;

    /// Null without a local player.
    IPlayer* GetLocalPlayer() const;
    bool IsLocalPlayersPage() const;

    /// A player that its computer plays: it has happiness and quests.
    bool IsComputerPlayer() const;

    Galaxy& GetGalaxy() const { return galaxy; }
    CommandSystem& GetCommands() const { return commands; }
    PlayerScreenInfoCard& GetInfoCard() { return infoCard; }

    void SetAttention() { attention = true; }
    bool HasAttention() const { return attention; }

    const Brush* GetTabButtonIcon() const override;
    WindowText GetTabButtonText() const override;
    Color GetTabButtonIconColor() const override { return GetPlayerColor(); }
    Color GetTabButtonTextColor() const override { return GetPlayerColor(); }
    void OnTabOpened() override { attention = false; }
    void OnTabClosed() override { attention = false; }
    void RenderTabButtonIndicator(const Rectangle& indicatorArea) override;

    PlayerAllianceWindow& GetAllianceWindow(AllianceType type);
    PlayerGoToWarWindow& GetGoToWarWindow() { return goToWarWindow; }
    PlayerTradeResourcesWindow& GetTradeResourcesWindow() { return tradeResourcesWindow; }
    PlayerRankingWindow& GetRankingWindow() { return rankingWindow; }
    PlayerHappinessWindow& GetHappinessWindow() { return happinessWindow; }
    PlayerQuestWindow& GetQuestWindow() { return questWindow; }

private:
    void Render(Point cursor) override;
    void RenderPortrait() const;
    void RenderNameAndRace() const;
    void ShowChildrenOfPage();

    Color GetPlayerColor() const;

    Galaxy& galaxy;
    CommandSystem& commands;
    const PlayerTabContentWindowDef& def;
    int playerIndex = -1;
    PlayerScreenInfoCard infoCard;
    PlayerRankingWindow rankingWindow;
    PlayerTradeResourcesWindow tradeResourcesWindow;
    PlayerAllianceWindow ceaseFireAllianceWindow;
    PlayerAllianceWindow peaceTreatyAllianceWindow;
    PlayerAllianceWindow tradeAllianceWindow;
    PlayerAllianceWindow externalVisionAllianceWindow;
    PlayerAllianceWindow internalVisionAllianceWindow;
    PlayerGoToWarWindow goToWarWindow;
    PlayerHappinessWindow happinessWindow;
    PlayerQuestWindow questWindow;
    bool attention = false;
};

} // namespace Velk
